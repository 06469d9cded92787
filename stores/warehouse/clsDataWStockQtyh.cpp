/*
 * Maintains the one row per item in T_WStockQtyh that holds its safety stock, free stock and
 * requisitioned quantity. Most writers set absolute values taken from the record, while
 * UpdateStockQtyh shifts the stored values by a difference worked out in SQL. The two list queries
 * compare the quantities to find items running short, and RepairTotals brings free stock back in
 * line with the place rows of T_WStockQtyi. The methods hold no state of their own between calls;
 * the record passed in carries both the key and the values.
 */
#include "clsDataWStockQtyh.h"

#include "platform/db/Transaction.h"

namespace stockstore {

using core::clsWStockQtyh;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString items = QStringLiteral("T_WStockQtyh");

Statement itemRow(const QString &itemNo)
{
    return {QStringLiteral("F_ItemNo = ?"), {itemNo}};
}

const QString columns = QStringLiteral("h.F_ItemNo, h.F_SafeQty, h.F_NoPoStockQty, h.F_ReqQty");

} // namespace

qint16 clsDataWStockQtyh::UpdateRecordByItemNo(clsWStockQtyh &Entity)
{
    // Naming the one field keeps safety stock and requisitions in the row as they are, whatever
    // the record holds for them.
    return statementUpdate(updateOf(items, Entity, {"NoPoStockQty"}, itemRow(Entity.ItemNo)), 2);
}

qint16 clsDataWStockQtyh::UpdateRecord(clsWStockQtyh &Entity)
{
    return statementUpdate(updateOf(items, Entity, itemRow(Entity.ItemNo)), 2);
}

qint16 clsDataWStockQtyh::QueryByID(clsWStockQtyh &Entity)
{
    return readRecord(
        {QStringLiteral("select %1 from T_WStockQtyh h where h.F_ItemNo = ?").arg(columns),
         {Entity.ItemNo}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataWStockQtyh::GetAllItemLowWarn(QList<clsWStockQtyh> &collAllNeedPurItem,
                                            const QString &ItemNoType)
{
    // A null quantity counts as 0, since a null difference would drop the item from the list.
    // Safety 10 with null free stock gives 10 and is listed; 10 against 10 gives 0 and is not.
    const QString below = QStringLiteral("ifnull(h.F_SafeQty,0) - ifnull(h.F_NoPoStockQty,0) > 0");
    // The one fixed text skips the join; other text is bound as the item type, and the inner join
    // then leaves out items without a t_eitem row.
    const Statement select =
        ItemNoType == QStringLiteral("低于安全库存物料")
            ? Statement{QStringLiteral("select %1 from T_WStockQtyh h where %2")
                            .arg(columns, below),
                        {}}
            : Statement{QStringLiteral("select %1 from T_WStockQtyh h join t_eitem e "
                                       "on e.F_ItemNo = h.F_ItemNo where e.F_type = ? and %2")
                            .arg(columns, below),
                        {ItemNoType}};
    return readList<clsWStockQtyh>(
        select, collAllNeedPurItem, [](const Row &row, clsWStockQtyh &e) { row.fill(e); }, 2,
        Trap::plain());
}

qint16 clsDataWStockQtyh::RepairTotals()
{
    return qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        // With 3 and 4 at two places the total is 7: free stock of 9 or -1 becomes 7, while 5
        // stays, since part of the stock may be earmarked.
        exec({QStringLiteral(
            "update T_WStockQtyh h join (select F_ItemNo, sum(F_StockQty) as total "
            "from T_WStockQtyi group by F_ItemNo) i on i.F_ItemNo = h.F_ItemNo "
            "set h.F_NoPoStockQty = i.total "
            "where h.F_NoPoStockQty > i.total or h.F_NoPoStockQty < 0")});
        exec({QStringLiteral("update T_WStockQtyh set F_ReqQty = 0 where F_ReqQty < 0")});
        return 1;
    });
}

qint16 clsDataWStockQtyh::GetNeedPurItem(QList<clsWStockQtyh> &collAllNeedPurItem)
{
    // Rounding keeps a tiny floating-point remainder from counting as a need. Safety 10, free 6
    // and requisitions 4 leave 0, so the item is not listed; with requisitions of 3 it is, as 1 is
    // still uncovered.
    return readList<clsWStockQtyh>(
        {QStringLiteral("select %1 from T_WStockQtyh h where round(ifnull(h.F_SafeQty,0) - "
                        "ifnull(h.F_NoPoStockQty,0) - ifnull(h.F_ReqQty,0), 6) > 0")
             .arg(columns)},
        collAllNeedPurItem, [](const Row &row, clsWStockQtyh &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWStockQtyh::QueryAll(clsWStockQtyh &Entity, const QString &ItemNo)
{
    return readRecord(
        {QStringLiteral("select h.F_ItemNo, h.F_SafeQty, h.F_NoPoStockQty from T_WStockQtyh h "
                        "where h.F_ItemNo = ?"),
         {ItemNo}},
        [&](const Row &row) {
            // The fields are named to match the shorter select, which has no F_ReqQty.
            row.fill(Entity, {"ItemNo", "SafeQty", "NoPoStockQty"});
        },
        2, Trap::stop());
}

qint16 clsDataWStockQtyh::UpdateAddStockQtyh(clsWStockQtyh &Entity)
{
    // The quantity replaces the stored one and is not added to it. An existing row keeps its other
    // columns.
    return statementUpdate(
        {QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values (?, ?) "
                        "on duplicate key update F_NoPoStockQty = values(F_NoPoStockQty)"),
         {Entity.ItemNo, Entity.NoPoStockQty}},
        2);
}

void clsDataWStockQtyh::UpdateStockQtyh(core::clsWPurOuti &Entity, QString &SaveStatus, double &Qty)
{
    // BackQty 8 with Qty 5 moves 3. When nothing is left to move, no statement runs.
    const double moved = Entity.BackQty - Qty;
    if (moved <= 0)
        return;
    // With free stock 10, requisitions 2 and 3 moved, "Add" gives 7 and 5; with free stock 3 it
    // gives 0 and leaves 2. MySQL assigns from left to right, so setting free stock first would
    // make the requisition test see the lowered value: 5 less 3 is 2, which would then fail the
    // test against 3.
    if (SaveStatus == QLatin1StringView("Add")) {
        // Free stock that the return would take below nothing is emptied and the requisitions
        // stay; otherwise the returned part leaves free stock for the requisitions. Decided
        // and written in one statement, the requisitions first while free stock is unchanged.
        statementUpdate(
            {QStringLiteral(
                 "update T_WStockQtyh set "
                 "F_ReqQty = if(ifnull(F_NoPoStockQty,0) - ? <= 0, F_ReqQty, F_ReqQty + ?), "
                 "F_NoPoStockQty = if(ifnull(F_NoPoStockQty,0) - ? <= 0, 0, "
                 "F_NoPoStockQty - ?) where F_ItemNo = ?"),
             {moved, moved, moved, moved, Entity.ItemNo}},
            2);
    } else if (SaveStatus == QLatin1StringView("Delete")) {
        // An item without a row gets the line's whole returned quantity.
        statementUpdate(
            {QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, "
                            "F_ReqQty) values (?, 0, ?, 0) on duplicate key update "
                            "F_NoPoStockQty = F_NoPoStockQty + ?"),
             {Entity.ItemNo, Entity.BackQty, moved}},
            2);
    }
}

} // namespace stockstore
