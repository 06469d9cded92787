/*
 * Posts, reverses and reads the lines of sales-return notes, where one line touches the sales
 * order, the order batch, the stock and the customer's statement together. Every line is tied
 * either to an order batch or to one shipping line, and that choice picks the tables and
 * conditions in nearly every method. Posting checks first and writes afterwards; reversing undoes
 * the same amounts. An edit is a reversal of the stored line followed by a posting of the new one,
 * in a single transaction. The statement line is found by the note number and a key made from the
 * batch or the shipping line, so several return lines may share it.
 */
#include "clsDataWOutBacki.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/common/CarriedCost.h"
#include "stores/common/TaxedPrice.h"

namespace stockstore {

using core::clsWOutBacki;
using qe::OleDate;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("t_woutbacki");

// What a return line stands for: its order batch, or else the one shipping line it returns.
enum class Link { Batch, ShippingLine, None };

// The batch wins when both links are filled. With prodNo 0, baseCode 24010500 and baseLine "3" the
// result is ShippingLine; with the same code and an empty baseLine it is None, since a shipping
// note alone does not name a line.
Link linkOf(double prodNo, double baseCode, const QString &baseLine)
{
    if (prodNo != 0)
        return Link::Batch;
    if (baseCode != 0 && !baseLine.isEmpty())
        return Link::ShippingLine;
    return Link::None;
}

Link linkOf(const clsWOutBacki &l)
{
    return linkOf(l.ProdNo, l.BaseCode, l.BaseLine);
}

// The sales-order lines of a return line, as the tables to name and the condition to put on
// them: the batch's lines, or the one reached through the returned shipping line. A line of
// neither kind reaches none.
struct SalesLines {
    // Both forms call the sales-order table o, so one select or update text fits either, with the
    // tables and the condition put in as a pair.
    QString tables;
    Statement where;
};

SalesLines salesLines(const clsWOutBacki &l)
{
    switch (linkOf(l)) {
    case Link::Batch:
        return {QStringLiteral("T_BOrderi o"),
                {QStringLiteral("o.F_ProdNo = ?"), {qe::db::exactNumber(l.ProdNo)}}};
    case Link::ShippingLine:
        return {QStringLiteral("T_BOrderi o join t_wouti w on o.F_OrderNo = w.F_BaseCode "
                               "and o.F_No = w.F_BaseLine"),
                {QStringLiteral("w.F_OutNo = ? and w.F_No = ?"),
                 {qe::db::exactNumber(l.BaseCode), l.BaseLine}}};
    case Link::None:
        break;
    }
    // The condition false matches no row, so a posting without a link ends with 3 and a reversal
    // throws, instead of touching unrelated order lines.
    return {QStringLiteral("T_BOrderi o"), {QStringLiteral("false"), {}}};
}

// The line's key on the statement: the batch, or the shipping note's digits followed by the
// shipping line's.
double statementKey(const clsWOutBacki &l)
{
    // For a shipping line the digits are joined as text, not added: BaseCode 24010500 and BaseLine
    // "3" give 240105003. Posting and reversal must both use this key, or a reversal would look
    // for a statement line that posting did not write.
    if (l.ProdNo != 0)
        return l.ProdNo;
    return (QString::number(qe::db::exactNumber(l.BaseCode)) + l.BaseLine).toDouble();
}

// The first row of a read that needs one; none is an error.
Cursor firstRow(Cursor q)
{
    // Throwing, rather than returning a code, lets the surrounding trap end the whole unit of work
    // when a row that has to exist is missing. The cursor comes back standing on its first row,
    // ready to be read.
    if (!q.next())
        throw DbError::noCurrentRow();
    return q;
}

const QString lineColumns = QStringLiteral(
    "F_OutbkNo, F_No, F_ProdNo, F_ItemNo, F_CustItemNo, F_Outbkqty, F_Remark, F_PlaceID, "
    "F_OutNo, F_BaseCode, F_BaseLine");

} // namespace

// The statement table and its column for the return note number, which statementHolding needs to
// find where a line of the note already stands.
const CustomerStatementStore::StatementLines clsDataWOutBacki::returnLines{
    QStringLiteral("T_FShouldReceives"), QStringLiteral("F_OutbkNo")};

// Works out the date from the note's day and the payment terms of the sales order, with the
// customer's own pay day as a second source. A batch reaches both through T_POrder; a shipping
// line reaches its order through F_BaseCode and its customer through the shipping note's header.
OleDate clsDataWOutBacki::statementDateOf(const clsWOutBacki &line)
{
    const OleDate base = dayOfNote(line.Outbkno);
    const bool batch = linkOf(line) == Link::Batch;
    const Statement terms =
        batch ? Statement{QStringLiteral("select h.F_PayMonth, h.F_PayDay from T_POrder p "
                                         "join T_BOrderh h on h.F_OrderNo = p.F_OrderNo "
                                         "where p.F_ProdNo = ?"),
                          {qe::db::exactNumber(line.ProdNo)}}
              : Statement{QStringLiteral("select h.F_PayMonth, h.F_PayDay from t_wouti w "
                                         "join T_BOrderh h on h.F_OrderNo = w.F_BaseCode "
                                         "where w.F_OutNo = ? and w.F_No = ?"),
                          {qe::db::exactNumber(line.BaseCode), line.BaseLine}};
    const Statement payDay =
        batch ? Statement{QStringLiteral("select s.F_PayDay from T_POrder p join T_FCustSet s "
                                         "on s.F_CustNo = p.F_CustNo where p.F_ProdNo = ?"),
                          {qe::db::exactNumber(line.ProdNo)}}
              : Statement{QStringLiteral("select s.F_PayDay from T_WOuth h join T_FCustSet s "
                                         "on s.F_CustNo = h.F_CustNo where h.F_OutNo = ?"),
                          {qe::db::exactNumber(line.BaseCode)}};
    return statementDate(base, terms, payDay, Trap::stop(), OleDate());
}

// Gives 1 posted, 0 when the note already has a line of that number, 3 when no order line is
// reached and 4 when more comes back than was shipped. All these refusals come before the first
// write, so they leave nothing behind. The caller supplies the transaction, because the row locks
// and the writes further down must stand or fall together. Before each stage step is set to its
// description, for the caller's error trap.
qint16 clsDataWOutBacki::post(const clsWOutBacki &Entity, const QString &Custno, double OutBkno,
                              QString &step)
{
    const Link link = linkOf(Entity);
    const SalesLines orderLines = salesLines(Entity);
    const double qty = Entity.Outbkqty;

    step = QStringLiteral("操作前先获取币别和单价（根据订单批号）");
    Cursor priced = exec({QStringLiteral("select o.F_Currency, o.F_Price, o.F_DisPerRow, o.F_Tax, "
                                         "o.F_OutQty from %1 where %2 for update")
                              .arg(orderLines.tables, orderLines.where.sql),
                          orderLines.where.params});
    if (!priced.next())
        return 3;
    // Currency and price come from the sales order and not from the return record, so the credit
    // follows the order's terms. The row stays in use further down for the shipped quantity, read
    // under the same lock.
    const Row order(priced);
    const QString currency = order.text(u"F_Currency");
    const double price = storecommon::taxedPrice(
        order.number(u"F_Price"), order.number(u"F_DisPerRow"), order.number(u"F_Tax"));

    step = QStringLiteral("核对该条订单订单数量和欠交数量");
    // The balance itself is not used here: the read locks the batch's row before it is updated and
    // turns a missing batch into an error.
    if (link == Link::Batch)
        firstRow(exec({QStringLiteral("select F_Balqty from T_POrder where F_ProdNo = ? "
                                      "for update"),
                       {qe::db::exactNumber(Entity.ProdNo)}}));

    step = QStringLiteral("核对该条订单在客户订单明细表的已交数量");
    // A return may equal the shipped quantity but not exceed it: with 60 shipped, 60 passes and
    // leaves 0, while 61 gives 4.
    const double shipped = order.number(u"F_OutQty");
    if (shipped < qty)
        return 4;

    step = QStringLiteral("条件满足执行出货明细表、订单需求表操作");
    // Tested before the insert so that a taken line number comes back as 0 rather than as a
    // database error.
    if (exec({QStringLiteral("select 1 from t_woutbacki where F_OutbkNo = ? and F_No = ? "
                             "for update"),
              {qe::db::exactNumber(Entity.Outbkno), Entity.No}})
            .next())
        return 0;
    exec(insertOf(lines, Entity,
                  {"Outbkno", "No", "ProdNo", "ItemNo", "CustItemNo", "Outbkqty", "Remark",
                   "PlaceID", "OutNo", "BaseCode", "BaseLine"}));

    // The quantity goes back onto what is owed and off what was shipped; both rows open again.
    if (link == Link::Batch) {
        // With 100 ordered, 60 shipped and 40 owed, a return of 10 raises the batch's returned
        // quantity by 10 and its balance to 50, and the order line's shipped quantity falls to 50.
        // The coalesce calls let a null quantity count as 0; without them the sum would stay null.
        step = QStringLiteral("更新订单需求表的退货数量、欠交数量、状态（结案或跟进  1：结案  "
                              "0： 跟进）");
        exec({QStringLiteral("update T_POrder set F_Outbkqty = coalesce(F_Outbkqty, 0) + ?, "
                             "F_Status = 0, F_Balqty = coalesce(F_Balqty, 0) + ? "
                             "where F_ProdNo = ?"),
              {qty, qty, qe::db::exactNumber(Entity.ProdNo)}});
    }
    step = QStringLiteral("更新客户订单明细表的已交数量、状态（结案或跟进  1：结案  0： 跟进）");
    // The new quantity is written as a fixed value, which is right only because the order line was
    // read with a lock above. Its parameters go ahead of those of the condition, in the order of
    // the placeholders.
    exec({QStringLiteral("update %1 set o.F_OutQty = ?, o.F_Status = 0 where %2")
              .arg(orderLines.tables, orderLines.where.sql),
          Params{shipped - qty} + orderLines.where.params});

    step = QStringLiteral("更新库存表t_wstockqtyi");
    // Returned goods enter stock at the line's place. The statement relies on a unique key to tell
    // an existing stock row: a new row gets the quantity and today's date, while an existing one
    // gains the quantity and keeps its F_LastDay.
    exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_LastDay) "
                         "values (?, ?, ?, curdate()) on duplicate key update "
                         "F_StockQty = F_StockQty + values(F_StockQty)"),
          {Entity.ItemNo, Entity.PlaceID, qty}});

    step = QStringLiteral("获取到帐款单号");
    // Every line works out its statement date, and tells missing terms; a further line of the
    // same key joins the note's statement line where it stands, so its edit and delete find it
    // there.
    const OleDate accDate = statementDateOf(Entity);
    double accNo = statementHolding(returnLines, OutBkno, statementKey(Entity), Custno);
    // A number of 0 means that the note has no statement line for this key yet; only then is a
    // statement chosen or opened by the computed date.
    if (accNo == 0) {
        step = QStringLiteral("找到，帐款单号就是找到的那条帐款单号  ； "
                              "未找到则根据计算出来的日期去找当日的一条最大帐款单号");
        accNo = openStatement(accDate, Custno, step);
    }

    step = QStringLiteral("根据订单批号查找客户订单号、客户料号");
    // Both forms return the same two column names, so the code below need not know the link. A
    // batch takes the customer's item number from the item table, a shipping line from the shipped
    // row itself. A missing row throws and ends the posting.
    Cursor refs = firstRow(
        exec(link == Link::Batch
                 ? Statement{QStringLiteral("select p.F_COrderNo, e.F_CItemNo from T_POrder p "
                                            "join T_EItem e on e.F_ItemNo = p.F_ItemNo "
                                            "where p.F_ProdNo = ?"),
                             {qe::db::exactNumber(Entity.ProdNo)}}
                 : Statement{QStringLiteral("select F_COrderNo, F_CItemNo from t_wouti "
                                            "where F_OutNo = ? and F_No = ?"),
                             {qe::db::exactNumber(Entity.BaseCode), Entity.BaseLine}}));
    const Row ref(refs);
    // The number entered on the return line goes first; the looked-up one only fills a blank.
    const QString custItemNo =
        Entity.CustItemNo.isEmpty() ? ref.text(u"F_CItemNo") : Entity.CustItemNo;
    // Further lines of the note for the same batch or shipping line collect on one statement
    // line at its first price.
    exec({QStringLiteral("insert into T_FShouldReceives (F_AccNo, F_OutbkNo, F_ProdNo, "
                         "F_COrderNo, F_CItemNo, F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) on duplicate key update "
                         "F_Qty = F_Qty + values(F_Qty), F_Value = F_Price * F_Qty"),
          {qe::db::exactNumber(accNo), qe::db::exactNumber(OutBkno),
           qe::db::exactNumber(statementKey(Entity)), ref.text(u"F_COrderNo"), custItemNo,
           Entity.ItemNo, qty, currency, price, storecommon::amountAt(qty, price)}});

    // The freight charge is given the statement number that this line ended up on, so goods and
    // freight are handled against the same statement. It names the header table and the same
    // letter "B" that the header store is built with.
    putFreightCharge(
        {QStringLiteral("T_WOutBackh"), QStringLiteral("F_OutbkNo"), QStringLiteral("B")},
        OutBkno, accNo);
    return 1;
}

qint16 clsDataWOutBacki::AddRecord(clsWOutBacki &Entity, const QString &Custno, double OutBkno)
{
    // Declared outside the unit of work because the trap is built on it: when post throws, the
    // text still tells the stage it had reached.
    QString step;
    return atomically(stepTrap(step), 0, [&] { return post(Entity, Custno, OutBkno, step); });
}

// Undoes what post did for one line and returns false, with nothing changed, when the note has no
// such line. Entity must carry the values the line was posted with, since its quantity, item,
// place and link decide what is taken back. ProdNoStatus true removes the whole statement line;
// false takes off only this line's quantity, for when other lines of the note share it. A missing
// order line or batch throws.
bool clsDataWOutBacki::reverse(bool ProdNoStatus, double OutBkno, const clsWOutBacki &Entity)
{
    const Link link = linkOf(Entity);
    const SalesLines orderLines = salesLines(Entity);
    const double qty = Entity.Outbkqty;

    Cursor order = firstRow(exec({QStringLiteral("select o.F_OrdQty, o.F_BKQty, o.F_OutQty "
                                                 "from %1 where %2 for update")
                                      .arg(orderLines.tables, orderLines.where.sql),
                                  orderLines.where.params}));
    const Row o(order);
    // What is owed on the order line is worked out from its own columns: 100 ordered, 5 in F_BKQty
    // and 60 shipped leave 45. For a batch this figure is replaced by the balance kept in
    // T_POrder.
    double owed = o.number(u"F_OrdQty") + o.number(u"F_BKQty") - o.number(u"F_OutQty");
    if (link == Link::Batch)
        owed = Row(firstRow(exec({QStringLiteral("select F_Balqty from T_POrder "
                                                 "where F_ProdNo = ? for update"),
                                  {qe::db::exactNumber(Entity.ProdNo)}})))
                   .number(u"F_Balqty");
    const double shipped = o.number(u"F_OutQty");
    // Taking a return back lowers what is owed again. An owed quantity of 10 less a return of 10
    // gives 0 and closes the rows with status 1; 15 less 10 leaves 5 and status 0.
    const double newOwed = owed - qty;
    const qint16 status = newOwed <= 0 ? 1 : 0;

    // Nothing of a line that is no longer there is undone.
    if (exec({QStringLiteral("delete from t_woutbacki where F_OutbkNo = ? and F_No = ?"),
              {qe::db::exactNumber(OutBkno), Entity.No}})
            .numRowsAffected() <= 0)
        return false;

    // The balance is set from the value read under lock, so it agrees with the status computed
    // from it.
    if (link == Link::Batch)
        exec({QStringLiteral("update T_POrder set F_Outbkqty = coalesce(F_Outbkqty, 0) - ?, "
                             "F_Status = ?, F_Balqty = ? where F_ProdNo = ?"),
              {qty, status, newOwed, qe::db::exactNumber(Entity.ProdNo)}});
    // The shipped quantity regains what post took off, and the order line gets the same status as
    // the batch.
    exec({QStringLiteral("update %1 set o.F_OutQty = ?, o.F_Status = ? where %2")
              .arg(orderLines.tables, orderLines.where.sql),
          Params{shipped + qty, status} + orderLines.where.params});

    // A plain update is enough here, because posting the line created or raised this stock row.
    exec({QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty - ? "
                         "where F_ItemNo = ? and F_PlaceID = ?"),
          {qty, Entity.ItemNo, Entity.PlaceID}});

    // Taken back from the statement the line stands on, whatever today's terms give.
    const double accNo = statementHolding(returnLines, OutBkno, statementKey(Entity));
    // The values follow the order of the three conditions used below: statement, note, key. The
    // update puts the quantity in front of them because its placeholder comes first.
    const Params statementLine{qe::db::exactNumber(accNo), qe::db::exactNumber(OutBkno),
                               qe::db::exactNumber(statementKey(Entity))};
    // With no other line on the statement line it goes altogether, instead of staying behind with
    // quantity 0.
    if (ProdNoStatus) {
        exec({QStringLiteral("delete from T_FShouldReceives "
                             "where F_AccNo = ? and F_OutbkNo = ? and F_ProdNo = ?"),
              statementLine});
        return true;
    }
    // The shared line has to exist: without this read the update would change no row and the
    // reversal would still pass as done.
    firstRow(exec({QStringLiteral("select 1 from T_FShouldReceives "
                                  "where F_AccNo = ? and F_OutbkNo = ? and F_ProdNo = ? "
                                  "for update"),
                   statementLine}));
    // MySQL assigns from left to right, so F_Value is computed from the quantity already reduced:
    // 14 at 2.50 less 4 gives 10 and 25.00. Swapping the two assignments would leave the old
    // value.
    exec({QStringLiteral("update T_FShouldReceives set F_Qty = F_Qty - ?, "
                         "F_Value = F_Qty * F_Price "
                         "where F_AccNo = ? and F_OutbkNo = ? and F_ProdNo = ?"),
          Params{qty} + statementLine});
    return true;
}

// The customer is not needed: the line's statement is found by the note and the line's key.
qint16 clsDataWOutBacki::DeleteRecord(bool ProdNoStatus, [[maybe_unused]] const QString &Custno,
                                      double OutBkno, clsWOutBacki &Entity)
{
    // Kept outside the unit of work because the result is 1 even when the line was already gone;
    // only a line really undone changes the caller's record. For a shipping line Entity.ProdNo
    // then holds the joined key, so linkOf would afterwards take that record for a batch line.
    bool undone = false;
    const qint16 result = atomically(reversalTrap(), 0, [&]() -> qint16 {
        undone = reverse(ProdNoStatus, OutBkno, Entity);
        return 1;
    });
    // The caller's line names its statement line by its key once it has been taken back.
    if (result == 1 && undone)
        Entity.ProdNo = statementKey(Entity);
    return result;
}

qint16 clsDataWOutBacki::UpdateRecord(clsWOutBacki &Entity, const QString &Custno, double OutBkno)
{
    // Replaces the stored line by undoing it and posting Entity in its place. The line is found by
    // OutBkno and Entity.No, so the number itself cannot change here; UpdateF_No does that.
    // Entity.Outbkno has to equal OutBkno, because post inserts under the first while the lookup
    // and the cost update use the second.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx;
        clsWOutBacki stored;
        const Statement line{QStringLiteral("F_OutbkNo = ? and F_No = ?"),
                             {qe::db::exactNumber(OutBkno), Entity.No}};
        Cursor q = exec({QStringLiteral("select %1, %2 from t_woutbacki where %3 for update")
                             .arg(lineColumns, storecommon::CarriedCost::columns(), line.sql),
                         line.params});
        // The carried cost columns are not among those post inserts, and the reversal deletes the
        // row that holds them. They are read here beforehand and written onto the new row after
        // posting.
        storecommon::CarriedCost cost;
        if (q.next()) {
            Row(q).fill(stored, {"Outbkno", "No", "ProdNo", "ItemNo", "CustItemNo", "Outbkqty",
                                 "Remark", "PlaceID", "OutNo", "BaseCode", "BaseLine"});
            cost = storecommon::CarriedCost(Row(q));
        }
        // Whether another line of the note shares the stored line's statement line.
        const Link link = linkOf(stored);
        // This form serves a batch; a shipping line replaces it below with its own two columns.
        // Two rows are enough to know that the statement line is shared, hence the limit.
        Statement same{QStringLiteral("select 1 from t_woutbacki where F_OutbkNo = ? and "
                                      "F_ProdNo = ? limit 2"),
                       {qe::db::exactNumber(OutBkno), qe::db::exactNumber(stored.ProdNo)}};
        if (link == Link::ShippingLine)
            same = {QStringLiteral("select 1 from t_woutbacki where F_OutbkNo = ? and "
                                   "F_BaseCode = ? and F_BaseLine = ? limit 2"),
                    {qe::db::exactNumber(OutBkno), qe::db::exactNumber(stored.BaseCode),
                     stored.BaseLine}};
        Cursor c = exec(same);
        // The stored line counts itself, so 1 means it stands alone and 2 that another line shares
        // its statement line. The count has to be taken before the reversal deletes the row.
        int count = 0;
        while (count < 2 && c.next())
            ++count;
        // The order matters. With 60 shipped and a stored return of 10 the order line shows 50; an
        // edit to 55 passes only because the reversal first brings it back to 60. Posting first
        // would also meet the line's own number and give 0. A count of 2 makes the reversal reduce
        // the statement line instead of deleting it.
        const qint16 posted =
            reverseThenPost([&] { reverse(count != 2, OutBkno, stored); },
                            [&](QString &step) { return post(Entity, Custno, OutBkno, step); },
                            0);
        // A refused posting leaves the stored line as it was.
        if (posted == 1) {
            // Only a posting that gave 1 gets the cost back and is committed; after any other
            // outcome the transaction ends without a commit.
            exec(cost.update(lines, line));
            tx.commit();
        }
        // Turns the posting's outcome into the method's result; the text handed over says that the
        // return exceeds the shipped quantity.
        return toldRepost(posted, QStringLiteral("退货数量大于出货数量！"), 0);
    });
}

qint16 clsDataWOutBacki::UpdateF_No(clsWOutBacki &Entity, qint16 PrevNo)
{
    // PrevNo is the stored line number and Entity.No the new one. The statement needs no change,
    // because its key is made from the batch or shipping line and not from the return line's
    // number.
    return statementUpdate(lineRenumbering(QStringLiteral("t_woutbacki"),
                                           QStringLiteral("F_OutbkNo"), Entity.Outbkno, PrevNo,
                                           Entity.No),
                           2, Trap::plain());
}

qint16 clsDataWOutBacki::QueryProdNo(QList<clsWOutBacki> &colProdNo, const QString &Custno)
{
    // One entry per return line, in note and line order, so a batch returned twice appears twice.
    // Only the five selected columns are read into each entry.
    return readList<clsWOutBacki>(
        {QStringLiteral("select i.F_ProdNo, i.F_OutNo, i.F_ItemNo, i.F_BaseCode, i.F_BaseLine "
                        "from t_woutbacki i join T_WOutBackh h on h.F_OutbkNo = i.F_OutbkNo "
                        "where h.F_CustNo = ? order by i.F_OutbkNo, i.F_No"),
         {Custno}},
        colProdNo, [](const Row &row, clsWOutBacki &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWOutBacki::QueryByProdNo(QList<clsWOutBacki> &colWoutbacki, double dblProdNo,
                                       double BaseCode, const QString &BaseLine)
{
    // Without a usable link the condition stays false and the list gains nothing; comparing with a
    // batch number of 0 instead would gather the lines that have no batch.
    Statement where{QStringLiteral("false"), {}};
    switch (linkOf(dblProdNo, BaseCode, BaseLine)) {
    case Link::Batch:
        where = {QStringLiteral("F_ProdNo = ?"), {qe::db::exactNumber(dblProdNo)}};
        break;
    case Link::ShippingLine:
        where = {QStringLiteral("F_BaseCode = ? and F_BaseLine = ?"),
                 {qe::db::exactNumber(BaseCode), BaseLine}};
        break;
    case Link::None:
        break;
    }
    return readList<clsWOutBacki>(
        {QStringLiteral("select F_OutbkNo, F_ItemNo, F_CustItemNo, F_Outbkqty, F_OutNo, "
                        "F_Remark, F_PlaceID, F_BaseCode, F_BaseLine from t_woutbacki "
                        "where %1 order by F_OutbkNo, F_No")
             .arg(where.sql),
         where.params},
        colWoutbacki, [](const Row &row, clsWOutBacki &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWOutBacki::QueryWoutBacki(clsWOutBacki &Entity, double OutBkno,
                                        QList<clsWOutBacki> &collWoutbacki)
{
    const qint16 found = readList<clsWOutBacki>(
        {QStringLiteral("select %1 from t_woutbacki where F_OutbkNo = ? order by F_No")
             .arg(lineColumns),
         {qe::db::exactNumber(OutBkno)}},
        collWoutbacki, [](const Row &row, clsWOutBacki &e) { row.fill(e); }, 0, Trap::stop());
    // The lines go into the list only. Entity is blanked when some were found and left alone
    // otherwise.
    if (found == 1)
        Entity = clsWOutBacki();
    return found;
}

qint16 clsDataWOutBacki::QueryItemByID(clsWOutBacki &Entity)
{
    // Entity is both question and answer: its note and line number select the row, which is then
    // read back into it.
    return readRecord(
        {QStringLiteral("select %1 from t_woutbacki where F_OutbkNo = ? "
                        "and F_No = ?")
             .arg(lineColumns),
         {qe::db::exactNumber(Entity.Outbkno), Entity.No}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataWOutBacki::GetOutBackQty(clsWOutBacki &Entity)
{
    // Puts into Entity.Outbkqty what can still come back: shipped plus spare quantity less the
    // returns so far. The returns of every note count, including the one in hand if it is already
    // stored.
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Statement shippedOf{QStringLiteral("false"), {}};
        Statement returnedOf{QStringLiteral("false"), {}};
        switch (linkOf(Entity)) {
        case Link::Batch:
            // Both tables have F_ProdNo and F_OutNo, so one condition serves the shipped and the
            // returned sum.
            shippedOf = returnedOf = {
                QStringLiteral("F_ProdNo = ? and F_OutNo = ?"),
                {qe::db::exactNumber(Entity.ProdNo), qe::db::exactNumber(Entity.OutNo)}};
            break;
        case Link::ShippingLine:
            // The shipping table knows the line by its own note and line number, the return table
            // by its base columns. Entity.OutNo must therefore be filled along with BaseCode, or
            // the returns are not found.
            shippedOf = {QStringLiteral("F_OutNo = ? and F_No = ?"),
                         {qe::db::exactNumber(Entity.BaseCode), Entity.BaseLine}};
            returnedOf = {QStringLiteral("F_BaseCode = ? and F_OutNo = ? and F_BaseLine = ?"),
                          {qe::db::exactNumber(Entity.BaseCode), qe::db::exactNumber(Entity.OutNo),
                           Entity.BaseLine}};
            break;
        case Link::None:
            break;
        }
        // A sum without grouping gives one row even when nothing matches, so firstRow does not
        // throw for a line without shipments or returns.
        const Cursor shipped = firstRow(
            exec({QStringLiteral("select sum(F_OutQty) as q, sum(F_Outbkqty) as spare from t_wouti "
                                 "where %1")
                      .arg(shippedOf.sql),
                  shippedOf.params}));
        const Cursor returned =
            firstRow(exec({QStringLiteral("select sum(F_Outbkqty) as q from t_woutbacki where %1")
                               .arg(returnedOf.sql),
                           returnedOf.params}));
        // With 100 shipped, 2 spare and 30 already returned the result is 72. It overwrites
        // whatever quantity the caller had in the record.
        Entity.Outbkqty =
            Row(shipped).number(u"q") + Row(shipped).number(u"spare") - Row(returned).number(u"q");
        return 1;
    });
}

qint16 clsDataWOutBacki::GetTotalOutBkCount(clsWOutBacki &Entity)
{
    // Sums what one return note, Entity.Outbkno, takes back of a batch or shipping line. The
    // answer replaces Entity.Outbkqty, so a caller who still needs the line's own quantity must
    // keep it first.
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Statement of{QStringLiteral("false"), {}};
        switch (linkOf(Entity)) {
        case Link::Batch:
            of = {QStringLiteral("F_OutbkNo = ? and F_ProdNo = ? and F_OutNo = ?"),
                  {qe::db::exactNumber(Entity.Outbkno), qe::db::exactNumber(Entity.ProdNo),
                   qe::db::exactNumber(Entity.OutNo)}};
            break;
        case Link::ShippingLine:
            of = {QStringLiteral("F_OutbkNo = ? and F_BaseLine = ? and F_OutNo = ?"),
                  {qe::db::exactNumber(Entity.Outbkno), Entity.BaseLine,
                   qe::db::exactNumber(Entity.OutNo)}};
            break;
        case Link::None:
            break;
        }
        const Cursor returned = firstRow(exec(
            {QStringLiteral("select sum(F_Outbkqty) as q from t_woutbacki where %1").arg(of.sql),
             of.params}));
        Entity.Outbkqty = Row(returned).number(u"q");
        return 1;
    });
}

qint16 clsDataWOutBacki::QueryOutBackForOut(QList<clsWOutBacki> &collAllNeedOutItem,
                                            const QString &CardCode, double OutNo)
{
    // An OutNo of 0 lists all the customer's shipping notes, any other value just that one; the
    // number is bound twice because the condition tests it twice. Notes with text in F_jrnlMemo
    // are left out. The line number is cast to text to compare it with the base line, and the left
    // join keeps lines without a return.
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        // What came back is matched through the base line, so lines of an order batch, whose
        // returns carry none, show nothing returned.
        Cursor q =
            exec({QStringLiteral("select h.F_CustNo, w.F_ProdNo, w.F_OutNo, w.F_No, w.F_ItemNo, "
                                 "w.F_CItemNo as F_CustItemNo, w.F_COrderNo, w.F_OutQty, "
                                 "w.F_Outbkqty, b.f_OutBackQty from t_wouti w "
                                 "join T_WOuth h on h.F_OutNo = w.F_OutNo "
                                 "left join (select F_OutNo, F_BaseLine, F_ItemNo, "
                                 "sum(F_Outbkqty) as f_OutBackQty from t_woutbacki "
                                 "group by F_OutNo, F_BaseLine, F_ItemNo) b "
                                 "on b.F_OutNo = w.F_OutNo and b.F_BaseLine = cast(w.F_No as char) "
                                 "where (h.F_jrnlMemo is null or h.F_jrnlMemo = '') "
                                 "and (? = 0 or w.F_OutNo = ?) and h.F_CustNo = ? "
                                 "order by w.F_OutNo, w.F_No"),
                  {qe::db::exactNumber(OutNo), qe::db::exactNumber(OutNo), CardCode}});
        qint16 found = 0;
        while (q.next()) {
            // Set before the test below, so 1 says that shipping lines were read, even if each of
            // them was skipped and the list gained nothing.
            found = 1;
            const Row row(q);
            // A line stays listed while something can still come back: 100 shipped and 2 spare
            // with 101 returned is kept, with 102 returned it is dropped. A null in either shipped
            // quantity also drops it.
            if (row.isNull(u"F_OutQty") || row.isNull(u"F_Outbkqty") ||
                row.number(u"F_OutQty") + row.number(u"F_Outbkqty") <= row.number(u"f_OutBackQty"))
                continue;
            clsWOutBacki line;
            row.fill(line);
            collAllNeedOutItem.append(line);
        }
        return found;
    });
}

} // namespace stockstore
