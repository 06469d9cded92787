/*
 * Turns each request on order lines into SQL text with bound values and hands it to the inherited
 * read, add, update and delete helpers. Small condition builders near the top are shared by reads
 * and writes, so a read and a later write with the same keys look for the same line. Renumbering
 * and the recomputing of amounts are the exceptions: they run several statements in one
 * transaction, because each later statement builds on what the earlier ones wrote.
 */
#include "clsDataBOrderi.h"

namespace salesstore {

using core::clsBOrderi;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_BOrderi");

// Line order: by the integer value of the line number ("10" after "9").
const QString byLine = QStringLiteral("cast(F_No as signed), F_No");

// The values of a line that a rewrite takes from the record.
#define QE_BORDERI_VALUES                                                                          \
    "ItemNo", "Package", "F_Currency", "Price", "OrdQty", "DeliverDate", "Remark", "InQty",        \
        "InDate", "OutQty", "BkQty", "OutDate", "Status", "Flags", "SendMode", "Rate", "TaxSort",  \
        "Tax", "CustItemNo", "DisPerRow", "PrjCode", "ItemName", "FcTotal", "LcTotal",             \
        "CustOrderNo", "ItemGross", "TrgType", "TrgCode", "TrgLine", "BaseType", "BaseCode",       \
        "BaseLine"

// A line as every full read gives it: a null remark, delivery mode or tax kind reads "0".
void readLine(const Row &row, clsBOrderi &e)
{
    // The whole row goes in first and the three defaults after it; the other way round the fill
    // would overwrite them.
    row.fill(e);
    e.Remark = row.text(u"F_Remark", QStringLiteral("0"));
    e.SendMode = row.text(u"F_SendMode", QStringLiteral("0"));
    e.TaxSort = row.text(u"F_TaxSort", QStringLiteral("0"));
}

// An item may stand on several lines of an order. With the item on lines "9" and "10", the integer
// order puts "9" first, where a text order would put "10" first. The order by is part of the
// condition text, so no further "and" can be appended to it.
Statement lineOfItem(const clsBOrderi &e)
{
    return {QStringLiteral("F_OrderNo = ? and F_ItemNo = ? order by ") + byLine,
            {e.OrderNo, e.ItemNo}};
}

// Should lines of several orders carry the batch, the lowest order number comes first, then line
// order within it.
Statement lineOfBatch(double prodNo)
{
    return {QStringLiteral("F_ProdNo = ? order by F_OrderNo, ") + byLine, {prodNo}};
}

// The line an order batch reaches: by its batch, or with no batch by order and item.
Statement lineOfBatch(const clsBOrderi &e)
{
    // New lines are stored with batch 0, so a search for batch 0 would meet lines of unrelated
    // orders. That is why 0 switches to the order and item.
    return e.ProdNo != 0 ? lineOfBatch(e.ProdNo) : lineOfItem(e);
}

// The select adds no placeholder of its own, so the condition's values are passed on unchanged.
Statement selectLines(const Statement &condition)
{
    return {QStringLiteral("select * from T_BOrderi where ") + condition.sql, condition.params};
}

} // namespace

qint16 clsDataBOrderi::QueryBkQty(clsBOrderi &Entity)
{
    // Calls the overload that takes the number alone, so there is no fallback to order and item
    // here. Only BkQty is filled; the other fields of Entity keep their values.
    return readRecord(selectLines(lineOfBatch(Entity.ProdNo)),
                      [&](const Row &row) { row.fill(Entity, {"BkQty"}); });
}

// Works in two passes over the locked lines. Lines "2", "5", "10" first become "~1", "~2", "~3"
// and then "1", "2", "3". The result of the trapped block is dropped, so the return value does not
// tell whether the renumbering was done.
QVariant clsDataBOrderi::UpdateNo(clsBOrderi &Entity)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx(database());
        qe::db::Cursor q =
            exec({QStringLiteral("select F_No from T_BOrderi where F_OrderNo = ? order by ") +
                      byLine + QStringLiteral(" for update"),
                  {Entity.OrderNo}});
        // The old numbers are collected before the first update, because the updates change the
        // very column the select reads and sorts by.
        QStringList numbers;
        while (q.next())
            numbers << q.value(0).toString();
        // Through interim numbers no line holds, so no step meets a number still in use.
        for (qsizetype k = 0; k < numbers.size(); ++k)
            exec({QStringLiteral("update T_BOrderi set F_No = ? where F_OrderNo = ? and F_No = ?"),
                  {QStringLiteral("~%1").arg(k + 1), Entity.OrderNo, numbers[k]}});
        // substring counts from 1, so starting at 2 drops just the "~". The condition on the order
        // keeps the step away from the lines of other orders.
        exec({QStringLiteral("update T_BOrderi set F_No = substring(F_No, 2) "
                             "where F_OrderNo = ? and F_No like '~%'"),
              {Entity.OrderNo}});
        // The commit follows the second pass, so no interim "~" number is ever committed.
        tx.commit();
        return 1;
    });
    return {};
}

qint16 clsDataBOrderi::QueryByID(clsBOrderi &Entity)
{
    // The full row is copied into Entity, so its No afterwards tells which of several lines with
    // the item was met.
    return readRecord(selectLines(lineOfItem(Entity)),
                      [&](const Row &row) { readLine(row, Entity); });
}

qint16 clsDataBOrderi::DeleteAllRecorder(double OrderNo)
{
    // The condition names the order alone, and the 2 is the answer for an order that has no lines.
    return cursorDeleteEvery(lines, {QStringLiteral("F_OrderNo = ?"), {OrderNo}}, 0,
                             Trap::critical(), 2);
}

qint16 clsDataBOrderi::DeleteBOrderi(clsBOrderi &Entityi)
{
    // Uses the same condition as QueryByID, so it aims at the line that read would show.
    return cursorDeleteTested(lines, lineOfItem(Entityi), 2, 0, Trap::critical());
}

qint16 clsDataBOrderi::DeleteLine(clsBOrderi &Entity)
{
    return cursorDeleteTested(
        lines,
        {QStringLiteral("F_OrderNo = ? and F_No = ? and F_ItemNo = ?"),
         {Entity.OrderNo, Entity.No, Entity.ItemNo}},
        2, 0, Trap::critical());
}

qint16 clsDataBOrderi::QueryAllRecord(QList<clsBOrderi> &objColl, double OrderNo)
{
    // The outcome of readList is not passed on, so an empty list may mean an order without lines
    // or a failed read.
    readList<clsBOrderi>(
        {QStringLiteral("select * from T_BOrderi where F_OrderNo = ? order by F_ItemNo, ") +
             byLine,
         {OrderNo}},
        objColl, readLine, 0, Trap::error());
    return 0;
}

QVariant clsDataBOrderi::AddBOrderi(clsBOrderi &Entityi)
{
    // Batch, received and shipped quantity and the change flag start at 0; F_InDate keeps
    // its default.
    clsBOrderi row = Entityi;
    // The starting values are set on a copy, so the caller's record keeps its own batch,
    // quantities and flag.
    row.ProdNo = 0;
    row.InQty = 0;
    row.OutQty = 0;
    row.Flags = 0;
    const qint16 result = guardedAdd(
        {QStringLiteral("select 1 from T_BOrderi where F_OrderNo = ? and F_No = ?"),
         {Entityi.OrderNo, Entityi.No}},
        insertOf(lines, row,
                 {"OrderNo", "ItemNo",   "F_Currency",  "Price",     "OrdQty",  "DeliverDate",
                  "Remark",  "ProdNo",   "InQty",       "OutQty",    "BkQty",   "No",
                  "OutDate", "Status",   "Flags",       "SendMode",  "Package", "Rate",
                  "TaxSort", "Tax",      "CustItemNo",  "DisPerRow", "PrjCode", "ItemName",
                  "FcTotal", "LcTotal",  "CustOrderNo", "ItemGross", "TrgType", "TrgCode",
                  "TrgLine", "BaseType", "BaseCode",    "BaseLine"}),
        0);
    // Failure becomes an empty QVariant. Converting that to an integer gives 0 too, so a caller
    // that needs a number can compare with 1 and 2.
    return result == 0 ? QVariant() : QVariant(result);
}

qint16 clsDataBOrderi::UpdateRecord(clsBOrderi &Entity)
{
    // The key comes from Entity itself, so this method cannot move a line to another order or
    // number. InQty, OutQty and Flags are among the rewritten values: Entity must hold the line's
    // current ones, or the received and shipped quantities are replaced.
    return cursorUpdateTested(
        updateOf(lines, Entity, {QE_BORDERI_VALUES},
                 {QStringLiteral("F_OrderNo = ? and F_No = ?"), {Entity.OrderNo, Entity.No}}),
        2, 0);
}

qint16 clsDataBOrderi::QueryOutQtyProdNo(clsBOrderi &Entity)
{
    // Reads T_POrder, not the order lines. Entity's OrderNo is overwritten with the one found
    // there.
    return readRecord(
        {QStringLiteral("select F_OrderNo, F_OutQty from T_POrder where F_ProdNo = ?"),
         {Entity.ProdNo}},
        [&](const Row &row) {
            row.fill(Entity, {"OrderNo", "OutQty"});
        });
}

qint16 clsDataBOrderi::QueryByProdNo(clsBOrderi &Entity)
{
    return readRecord(selectLines(lineOfBatch(Entity)), [&](const Row &row) {
        // The full read overwrites ProdNo. If Entity came with 0 and the line holds batch 5012,
        // ProdNo would turn into 5012, and UpdateRecordByProdNo with the same record would then
        // search by batch instead of by order and item.
        const double batch = Entity.ProdNo;
        readLine(row, Entity);
        Entity.ProdNo = batch;
    });
}

qint16 clsDataBOrderi::UpdateRecordByProdNo(clsBOrderi &Entity)
{
    // OrderNo is written and, when ProdNo is 0, is also part of the condition; so only a search by
    // batch can move the line to another order.
    return cursorUpdate(
        updateOf(lines, Entity, {"OrderNo", QE_BORDERI_VALUES}, lineOfBatch(Entity)), 0);
}

// Both sides are summed per order and item before the join, so several requisition lines cannot
// multiply the ordered quantity. With 100 ordered, 5 spare and 80 requisitioned the row is listed,
// as 105 > 80; at 105 requisitioned it drops out. The ifnull keeps rows without any requisition,
// since a comparison with null would remove them.
qint16 clsDataBOrderi::QueryBuyForMreqBuy(QList<clsBOrderi> &collAllNeedPurItem)
{
    // A requisition line made from an order carries the order number in its remark.
    return readList<clsBOrderi>(
        {QStringLiteral(
            "select o.F_OrderNo, o.F_ItemNo, o.F_OrdQty, o.F_BkQty, r.F_ReqQty as F_OutQty "
            "from (select h.F_OrderNo, i.F_ItemNo, sum(i.F_OrdQty) as F_OrdQty, "
            "             sum(i.F_BkQty) as F_BkQty "
            "      from T_BOrderh h join T_BOrderi i on i.F_OrderNo = h.F_OrderNo "
            "      where h.F_approve <> '' and h.F_Flags = 0 and i.F_Status = 0 "
            "      group by h.F_OrderNo, i.F_ItemNo) o "
            "left join (select F_Remark, F_ItemNo, sum(F_ReqQty) as F_ReqQty from T_MReqBuyi "
            "           group by F_Remark, F_ItemNo) r "
            "  on r.F_Remark = o.F_OrderNo and r.F_ItemNo = o.F_ItemNo "
            "where o.F_OrdQty + o.F_BkQty > ifnull(r.F_ReqQty, 0) "
            "order by o.F_OrderNo, o.F_ItemNo")},
        collAllNeedPurItem, [](const Row &row, clsBOrderi &e) {
            row.fill(e, {"OrderNo", "ItemNo", "OrdQty", "BkQty", "OutQty"});
        });
}

// Shipments and returns are each summed per order line before they are joined, so a line comes
// back once however often it was shipped. Shipments of 60 with 2 spare and 30 with none give
// OutQty 92. Nothing compares shipped with ordered: a fully shipped line is listed as long as its
// status is 0. OrderNo is bound twice, once to switch the filter off at 0 and once to compare.
qint16 clsDataBOrderi::QueryOutForOrder(QList<clsBOrderi> &collAllNeedOutItem,
                                        const QString &CardCode, double OrderNo)
{
    // Shipped: the shipping lines that point at the order line; returned: the return lines
    // that point at those shipping lines.
    return readList<clsBOrderi>(
        {QStringLiteral(
             "select p.F_ProdNo, i.F_OrderNo, i.F_No, i.F_ItemNo, i.F_OrdQty, i.F_BkQty, "
             "       ifnull(s.F_OutQty, 0) + ifnull(s.F_OutBkQty, 0) as F_OutQty, "
             "       r.F_BackQty as F_InQty, i.F_CustOrderNo, i.F_CustItemNo, h.F_CustNo "
             "from T_BOrderh h join T_BOrderi i on i.F_OrderNo = h.F_OrderNo "
             "left join T_POrder p on p.F_ProdNo = i.F_ProdNo "
             "left join (select F_BaseCode, F_BaseLine, F_ItemNo, sum(F_OutQty) as F_OutQty, "
             "                  sum(F_OutBkQty) as F_OutBkQty "
             "           from t_wouti group by F_BaseCode, F_BaseLine, F_ItemNo) s "
             "  on s.F_BaseCode = i.F_OrderNo and s.F_BaseLine = i.F_No "
             " and s.F_ItemNo = i.F_ItemNo "
             "left join (select w.F_BaseCode, w.F_BaseLine, w.F_ItemNo, "
             "                  sum(b.F_OutBkQty) as F_BackQty "
             "           from t_wouti w join t_woutbacki b on b.F_BaseCode = w.F_OutNo "
             "            and b.F_BaseLine = w.F_No and b.F_ItemNo = w.F_ItemNo "
             "           group by w.F_BaseCode, w.F_BaseLine, w.F_ItemNo) r "
             "  on r.F_BaseCode = s.F_BaseCode and r.F_BaseLine = s.F_BaseLine "
             " and r.F_ItemNo = s.F_ItemNo "
             "where h.F_approve <> '' and i.F_Status = 0 and h.F_CustNo = ? "
             "  and (? = 0 or i.F_OrderNo = ?) "
             "order by i.F_OrderNo, cast(i.F_No as signed), i.F_No"),
         {CardCode, OrderNo, OrderNo}},
        collAllNeedOutItem, [](const Row &row, clsBOrderi &e) {
            row.fill(e, {"ProdNo", "OrderNo", "No", "ItemNo", "OrdQty", "BkQty", "OutQty", "InQty",
                         "CustOrderNo", "CustItemNo"});
        });
}

// Example: quantity 10, price 20, line discount 10, tax 5, rate 2. The line gets 180 and, in local
// currency with tax, 180*1.05*2 = 378. The header gets 360 net and 18 tax. With a header discount
// of 10 and freight 20 the total is 360*0.9+20+18 = 362, so the header discount does not reduce
// the tax.
qint16 clsDataBOrderi::UpdateFCorLC(double OrderNo)
{
    // Line amount after the line discount; in local currency with tax, a rate of 0 counting
    // as 1. Header: the lines' local amounts and taxes, then the total after the header
    // discount with freight added.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx(database());
        // The local amount repeats the whole product instead of using F_FcTotal, so it does not
        // depend on the order in which the server assigns the columns.
        exec({QStringLiteral(
                  "update T_BOrderi set "
                  "F_FcTotal = F_OrdQty*F_Price*(1-ifnull(F_DisPerRow,0)/100), "
                  "F_LcTotal = F_OrdQty*F_Price*(1-ifnull(F_DisPerRow,0)/100)*(1+F_Tax/100)"
                  "*if(ifnull(F_Rate,0)=0,1,F_Rate) "
                  "where F_OrderNo = ?"),
              {OrderNo}});
        // Must follow the line update, as it sums the F_FcTotal just written. The rate is applied
        // per line before summing, so lines in different currencies add up.
        exec({QStringLiteral(
                  "update T_BOrderh h join "
                  "(select F_OrderNo, sum(F_FcTotal*if(ifnull(F_Rate,0)=0,1,F_Rate)) as net, "
                  "        sum(F_FcTotal*if(ifnull(F_Rate,0)=0,1,F_Rate)*F_Tax/100) as tax "
                  " from T_BOrderi where F_OrderNo = ? group by F_OrderNo) t "
                  "on t.F_OrderNo = h.F_OrderNo "
                  "set h.F_TotalBefore = t.net, h.F_Tax = t.tax"),
              {OrderNo}});
        // Runs last because it reads the F_TotalBefore and F_Tax that the statement before it has
        // set.
        exec({QStringLiteral("update T_BOrderh set "
                             "F_Total = F_TotalBefore*(1-F_DisCount/100)+F_Greight+F_Tax "
                             "where F_OrderNo = ?"),
              {OrderNo}});
        tx.commit();
        return 1;
    });
}

} // namespace salesstore
