/*
 * Applies the shared invoice header operations to the purchase table t_Opch, passing PchNo as the
 * number to use or fill.
 */
#include "clsDataOpch.h"

namespace suitestore {

using suite::clsOpch;

clsDataOpch::clsDataOpch()
    : InvoiceHeaderStore({QStringLiteral("t_Opch"), QStringLiteral("F_PchNo"),
                          QStringLiteral("F_PchDate"), QStringLiteral("F_ProviderNo"),
                          QStringLiteral("S")})
{
}

qint16 clsDataOpch::AddRecord(clsOpch &Entity, const QString &, qint16)
{
    return addHeader(Entity, Entity.PchNo);
}

qint16 clsDataOpch::UpdateRecord(clsOpch &Entity)
{
    return updateHeader(Entity, Entity.PchNo);
}

qint16 clsDataOpch::DeleteRecord(clsOpch &Entity, const QString &)
{
    return deleteHeader(Entity.PchNo);
}

QVariant clsDataOpch::QueryLasted12month(QList<clsOpch> &objcollMonth, const QString &UserId)
{
    return appendMonths(objcollMonth, UserId, &clsOpch::PchNo);
}

qint16 clsDataOpch::QueryMonthItem(QList<clsOpch> &objcollMonthItem, double pchno,
                                   const QString &UserId)
{
    // Here pchno is a month such as 202403, not a full invoice number.
    return appendMonthItems(objcollMonthItem, pchno, UserId, &clsOpch::PchNo);
}

qint16 clsDataOpch::GetItemBypchno(clsOpch &Entity)
{
    return readHeader(Entity, Entity.PchNo);
}

qint16 clsDataOpch::GetLastestItem(clsOpch &Entity)
{
    return readNewest(Entity);
}

qint16 clsDataOpch::GetMaxNo(clsOpch &Entity, const qe::OleDate &pchdate)
{
    // Overwrites Entity.PchNo, so a number the caller still needs must be kept elsewhere.
    return readHighestOfDay(Entity.PchNo, pchdate);
}

} // namespace suitestore
