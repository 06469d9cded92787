/*
 * Keeps the lines of a stocktaking note in T_WChecki and reads the items and stock quantities
 * those lines are made from. A line is found by note, item and place, and the add, the delete, the
 * locking check and the update share that one condition. The position F_No takes no part in
 * finding a line, so it can be rewritten freely, which the renumbering does after lines have come
 * and gone. Most methods return a small code, but two report nothing of an error to the caller.
 */
#include "clsDataWChecki.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsEItem;
using core::clsWChecki;
using qe::db::Cursor;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_WChecki");

// A line is its note's item at a place.
Statement lineOf(double chkNo, const QString &itemNo, const QString &placeId)
{
    // The parameters stand in the order of the placeholders. The statements below append this text
    // after their own "where", and no other parameters may come before these.
    return {QStringLiteral("F_ChkNo = ? and F_ItemNo = ? and F_PlaceID = ?"),
            {qe::db::exactNumber(chkNo), itemNo, placeId}};
}

Statement lineOf(const clsWChecki &e)
{
    return lineOf(e.ChkNo, e.ItemNo, e.PlaceID);
}

// Line numbers are text; they order as the numbers they hold, other text as 0.
const QString numericOrder = QStringLiteral(" order by cast(F_No as signed)");

} // namespace

qint16 clsDataWChecki::getAccQtyStocki(clsWChecki &Entity)
{
    // The result of the trapped work is dropped, so the caller gets 0 on an error too, and AccQty
    // then keeps the value it came with.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select F_StockQty from T_WStockQtyi "
                                        "where F_ItemNo = ? and F_PlaceID = ?"),
                         {Entity.ItemNo, Entity.PlaceID}});
        // An item without a stock row at the place sets AccQty to 0 rather than leaving an earlier
        // quantity in the record.
        Entity.AccQty = q.next() ? Row(q).number(u"F_StockQty") : 0;
        return 0;
    });
    return 0;
}

qint16 clsDataWChecki::QueryCheckiRecord(QList<clsWChecki> &objColl, double ChkNo)
{
    return readList<clsWChecki>(
        {QStringLiteral("select * from T_WChecki where F_ChkNo = ?") + numericOrder,
         {qe::db::exactNumber(ChkNo)}},
        objColl, [](const Row &row, clsWChecki &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWChecki::QueryEItemNo(clsEItem &Entity)
{
    return readRecord(
        {QStringLiteral("select F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit, F_WempID, "
                        "F_PlaceID from T_EItem where F_ItemNo = ?"),
         {Entity.ItemNo}},
        [&](const Row &row) {
            row.fill(Entity,
                     {"ItemNo", "F_Type", "ItemName", "ItemDesc", "Unit", "WempID", "PlaceID"});
        },
        2, Trap::stop());
}

qint16 clsDataWChecki::QueryItemNoSum(QList<core::clsWStockQtyh> &objColl, const QString &ChkNo)
{
    // An item counted at several places comes out as one row. Quantities of 5 and -2 give 3, while
    // 2 and -5 sum to -3 and are raised to 0.
    return readList<core::clsWStockQtyh>(
        {QStringLiteral("select F_ItemNo, greatest(coalesce(sum(F_NoPoStockQty),0),0) "
                        "as F_NoPoStockQty from T_WChecki where F_ChkNo = ? group by F_ItemNo"),
         {ChkNo}},
        objColl,
        [](const Row &row, core::clsWStockQtyh &e) {
            row.fill(e, {"ItemNo", "NoPoStockQty"});
        },
        2, Trap::stop());
}

qint16 clsDataWChecki::QueryBetweenEItemNo(QList<clsEItem> &objColl, const QString &ItemType,
                                           const QString &ItemNo1, const QString &ItemNo2)
{
    qe::db::Conditions c;
    // An empty type selects the items without one.
    if (ItemType != QStringLiteral("所有类型"))
        c.add(QStringLiteral("F_Type = ?"), {ItemType});
    // Both bounds belong to the range. They compare as text, so A10 lies between A1 and A2, and
    // bounds given in reverse order select nothing.
    if (!ItemNo1.isEmpty() && !ItemNo2.isEmpty())
        c.add(QStringLiteral("F_ItemNo between ? and ?"), {ItemNo1, ItemNo2});
    return readList<clsEItem>(
        c.appliedTo(
            QStringLiteral("select F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit from T_EItem")),
        objColl,
        [](const Row &row, clsEItem &e) {
            row.fill(e, {"ItemNo", "F_Type", "ItemName", "ItemDesc", "Unit"});
        },
        2, Trap::stop());
}

qint16 clsDataWChecki::AddRecord(clsWChecki &Entity)
{
    const Statement where = lineOf(Entity);
    // The test looks at item and place, not at F_No: the same item at a second place is a new
    // line, and a position number already in use does not stop the add.
    return guardedAdd({QStringLiteral("select 1 from T_WChecki where ") + where.sql, where.params},
                      insertOf(lines, Entity), 2, Trap::error(), 0);
}

qint16 clsDataWChecki::DeleteAllRecorder(double OrderNo)
{
    return statementUpdate(
        {QStringLiteral("delete from T_WChecki where F_ChkNo = ?"), {qe::db::exactNumber(OrderNo)}},
        0, Trap::critical());
}

qint16 clsDataWChecki::DeleteWChecki(clsWChecki &Entity)
{
    // Only ChkNo, ItemNo and PlaceID of the record matter here; its other fields are not compared.
    const Statement where = lineOf(Entity);
    return statementUpdate(
        {QStringLiteral("delete from T_WChecki where ") + where.sql, where.params}, 0,
        Trap::critical());
}

bool clsDataWChecki::storedNow(const clsWChecki &Entity)
{
    const Statement where = lineOf(Entity);
    // The lock keeps a line that was found from being changed or deleted by another session until
    // the caller's transaction ends, so a decision based on it still holds when the caller writes.
    return exec({QStringLiteral("select 1 from T_WChecki where ") + where.sql +
                     QStringLiteral(" for update"),
                 where.params})
        .next();
}

QVariant clsDataWChecki::UpdateNo(clsWChecki &Entity)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const QVariant note = qe::db::exactNumber(Entity.ChkNo);
        // Reading the order and writing the new numbers belong to one transaction, and the commit
        // is reached only after the last line has been updated. A failure halfway must not leave
        // half of the note renumbered.
        Transaction tx(database());
        Cursor q = exec({QStringLiteral("select F_ItemNo, F_PlaceID from T_WChecki "
                                        "where F_ChkNo = ?") +
                             numericOrder + QStringLiteral(" for update"),
                         {note}});
        // The whole order is collected before the first update, because the updates change F_No,
        // the very column the query sorts by.
        QList<Params> order;
        while (q.next())
            order.append({note, Row(q).text(u"F_ItemNo"), Row(q).text(u"F_PlaceID")});
        // Positions start at 1 while k starts at 0, so lines at 1, 3 and 7 become 1, 2 and 3. Each
        // collected entry holds note, item and place, which follow the new number in the order of
        // the placeholders.
        for (qsizetype k = 0; k < order.size(); ++k)
            exec({QStringLiteral("update T_WChecki set F_No = ? "
                                 "where F_ChkNo = ? and F_ItemNo = ? and F_PlaceID = ?"),
                  Params{QString::number(k + 1)} + order[k]});
        tx.commit();
        return 1;
    });
    return {};
}

qint16 clsDataWChecki::UpdateRecord(clsWChecki &Entity, const QString &ItemNo,
                                    const QString &PlaceID)
{
    // The line is looked up by the old item and place from the parameters, while the record
    // carries the new ones. To move item A from P1 to P2, PlaceID is P1 in the call and P2 in
    // Entity.
    return cursorUpdateTested(
        updateOf(lines, Entity,
                 {"ItemNo", "PlaceID", "EmpID", "F_Type", "AccQty", "ChkQty", "NoPoStockQty"},
                 lineOf(Entity.ChkNo, ItemNo, PlaceID)),
        0, 2);
}

} // namespace stockstore
