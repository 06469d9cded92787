/*
 * Gives the shared ChargeLineStore its line and header tables, and adds the deletion of one line,
 * found by statement number and line name together.
 */
#include "clsDataFShouldPayv.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

clsDataFShouldPayv::clsDataFShouldPayv()
    : ChargeLineStore(QStringLiteral("T_FShouldPayv"), QStringLiteral("T_FShouldPayh"))
{
}

qint16 clsDataFShouldPayv::DeleteRecord(core::clsFShouldPayv &entity)
{
    return cursorDeleteTested(QStringLiteral("T_FShouldPayv"),
                              {QStringLiteral("F_AccNo = ? and F_No = ?"),
                               {qe::db::exactNumber(entity.Accno), entity.No}},
                              0, 2, qe::db::Trap::plain());
}

} // namespace finstore
