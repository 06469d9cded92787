/*
 * Keeps the lines of t_mrepairi under two different handles. UpdateForPur, QueryByID and the
 * duplicate test of the add find a line by note and item, while UpdateRecord and DeleteRecord go
 * by note and order batch. InNo is written by UpdateForPur alone and read by QueryByID alone.
 */
#include "clsDataMRepairi.h"

#include "platform/db/DocumentNumbers.h"

namespace prodstore {

using core::clsMRepairi;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("t_mrepairi");

// What the repair window writes of a line; InNo is written only with the whole line.
#define QE_MREPAIRI_TERMS "RepairNo", "ProdNo", "ItemNo", "RepairQty", "Remark"

// A line by note and item.
Statement itemKey(double repairNo, const QString &itemNo)
{
    return {QStringLiteral("F_RepairNo = ? and F_ItemNo = ?"), {exactNumber(repairNo), itemNo}};
}

// The lines of a note with an order batch, the handle the repair window shows.
Statement batchKey(double repairNo, double prodNo)
{
    return {QStringLiteral("F_RepairNo = ? and F_ProdNo = ?"),
            {exactNumber(repairNo), exactNumber(prodNo)}};
}

// The order text is joined on directly, so it must begin with a blank.
Statement linesWhere(const Statement &condition, const QString &order = {})
{
    return {QStringLiteral("select * from t_mrepairi where ") + condition.sql + order,
            condition.params};
}

} // namespace

qint16 clsDataMRepairi::UpdateForPur(clsMRepairi &Entity)
{
    // Without a column list the whole record is written, so Entity must carry valid values for
    // every column, best read with QueryByID beforehand.
    return cursorUpdateTested(updateOf(lines, Entity, itemKey(Entity.RepairNo, Entity.ItemNo)), 0,
                              2);
}

qint16 clsDataMRepairi::QueryByID(clsMRepairi &Entity)
{
    return readRecord(
        linesWhere(itemKey(Entity.RepairNo, Entity.ItemNo)),
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataMRepairi::QueryMRpairi(double RepairNo, QList<clsMRepairi> &collMRpairi)
{
    return readList<clsMRepairi>(
        linesWhere({QStringLiteral("F_RepairNo = ?"), {exactNumber(RepairNo)}},
                   QStringLiteral(" order by F_ItemNo")),
        collMRpairi, [](const Row &row, clsMRepairi &e) { row.fill(e, {QE_MREPAIRI_TERMS}); }, 2,
        Trap::stop());
}

qint16 clsDataMRepairi::AddRecord(clsMRepairi &Entity)
{
    const Statement key = itemKey(Entity.RepairNo, Entity.ItemNo);
    // The select only tests for the key; the final 0 is the answer for an item already on the
    // note, the 2 before it the answer for an error.
    return guardedAdd({QStringLiteral("select 1 from t_mrepairi where ") + key.sql, key.params},
                      insertOf(lines, Entity, {QE_MREPAIRI_TERMS}), 2, Trap::error(), 0);
}

qint16 clsDataMRepairi::UpdateRecord(clsMRepairi &Entity, double PrevProdNo)
{
    // The line is found by its former batch because Entity may carry a new one: to move a line
    // from batch 7 to 9, PrevProdNo is 7 and Entity.ProdNo 9.
    return cursorUpdateTested(
        updateOf(lines, Entity, {QE_MREPAIRI_TERMS}, batchKey(Entity.RepairNo, PrevProdNo)), 0, 2);
}

qint16 clsDataMRepairi::DeleteRecord(clsMRepairi &Entity, double RepairNo)
{
    // The note comes from the argument, not from Entity.RepairNo; Entity supplies only the batch.
    const Statement key = batchKey(RepairNo, Entity.ProdNo);
    return statementUpdate({QStringLiteral("delete from t_mrepairi where ") + key.sql, key.params},
                           2, Trap::plain());
}

} // namespace prodstore
