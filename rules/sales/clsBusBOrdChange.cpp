/*
 * Holds the change-notice operations that do more than pass one call on.
 */
#include "clsBusBOrdChange.h"

#include "rules/sales/SalesMessages.h"

namespace salesrules {

qint16 clsBusBOrdChange::AddRecord(core::clsBOrdChange &Entity)
{
    return addCounted([&] { return data().AddRecord(Entity); },
                           [&] { data().UpdateAddSitemNo(); });
}

qint16 clsBusBOrdChange::UpdateBOrderiRecord(core::clsBOrdChange &Entity, double ProdNo,
                                             const QString &Username, qint16 status, qint16 i)
{
    // Success is said with saysDone, so a rollback of the surrounding transaction withdraws it;
    // the refusal uses says and has no such tie.
    return mappedCall(
        [&] { return data().UpdateBOrderiRecord(Entity, ProdNo, Username, status, i); },
        {{1, 1, saysDone(QStringLiteral("更新成功"))}, {2, 2, says(QStringLiteral("更新失败"))}});
}

} // namespace salesrules
