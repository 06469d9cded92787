/*
 * Keeps the return lines of payables statements through the Store helpers, handing each its SQL,
 * the bound values and the answers to give. Document numbers pass through exactNumber before they
 * are bound. The purge by date needs two deletes, so it runs them inside one atomic block.
 */
#include "clsDataFShouldPays.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

using core::clsFShouldPays;
using qe::db::exactNumber;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_FShouldPays");

} // namespace

qint16 clsDataFShouldPays::QueryAll(QList<clsFShouldPays> &objColl, double AccNo)
{
    return readList({QStringLiteral("select * from T_FShouldPays where F_AccNo = ? "
                                    "order by F_BackNo, F_PurNo, F_ItemNo"),
                     {exactNumber(AccNo)}},
                    objColl);
}

qint16 clsDataFShouldPays::AddRecord(clsFShouldPays &entity)
{
    // The test covers the whole key, so the same item on the same note under another order number
    // is a separate line, not a duplicate.
    return guardedAdd({QStringLiteral("select 1 from T_FShouldPays where F_AccNo = ? and "
                                      "F_BackNo = ? and F_PurNo = ? and F_ItemNo = ?"),
                       {exactNumber(entity.Accno), exactNumber(entity.BackNo),
                        exactNumber(entity.PurNo), entity.ItemNo}},
                      insertOf(lines, entity));
}

qint16 clsDataFShouldPays::DeleteRecord(clsFShouldPays &entity)
{
    // Item and order are left out of the condition, so a note with three lines on the statement
    // loses all three in one call.
    return cursorDeleteEvery(lines,
                             {QStringLiteral("F_AccNo = ? and F_BackNo = ?"),
                              {exactNumber(entity.Accno), exactNumber(entity.BackNo)}},
                             2, Trap::plain(), 0);
}

qint16 clsDataFShouldPays::DeleteOneRecord(clsFShouldPays &entity)
{
    return cursorDeleteEvery(
        lines,
        {QStringLiteral("F_AccNo = ? and F_BackNo = ? and F_ItemNo = ? and F_PurNo = ?"),
         {exactNumber(entity.Accno), exactNumber(entity.BackNo), entity.ItemNo,
          exactNumber(entity.PurNo)}},
        2, Trap::plain(), 0);
}

qint16 clsDataFShouldPays::DeleteByItemINo(const qe::OleDate &datset)
{
    const QVariant cutOff = qe::kinds::dateToDb(datset);
    return qe::db::atomically(Trap::stop(), 2, [&]() -> qint16 {
        // The date is read from the note headers, so these must still exist when the purge runs. A
        // note dated on the cut-off day keeps its lines.
        exec({QStringLiteral("delete from T_FShouldPays where F_BackNo in "
                             "(select F_BackNo from T_WPurOuth where F_BackDate < date(?))"),
              {cutOff}});
        exec({QStringLiteral("delete from T_FShouldPays where F_BackNo in "
                             "(select F_ItemONo from T_WItemChkOuth where F_ItemODate < date(?))"),
              {cutOff}});
        return 1;
    });
}

} // namespace finstore
