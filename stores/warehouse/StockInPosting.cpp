/*
 * Carries one stock-in line through to stock quantities, order progress and supplier payables, and
 * takes the same effects back when the line is removed. postLine and reverseLine are counterparts:
 * for a purchase both ask receiptOf how much of the quantity goes beyond the batch-bound order
 * lines, then spread the quantity over those lines in the same sequence. overReceipt belongs
 * before postLine, since it adds the line to what is already received. fileLine belongs after it,
 * since it writes the statement number onto the stored row. The tables are the only shared state,
 * held steady by locking reads until the transaction ends.
 */
#include "StockInPosting.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/common/TaxedPrice.h"

#include <cmath>

namespace stockstore {

using core::clsWInStockh;
using core::clsWInStocki;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;

// The lines with a batch first, then the others, each part in line order.
QList<StockInPosting::OrderLine *> StockInPosting::batchLinesFirst(QList<OrderLine> &lines)
{
    QList<OrderLine *> order;
    for (bool batch : {true, false})
        for (OrderLine &l : lines)
            if (l.ofBatch == batch)
                order.append(&l);
    return order;
}

// Keeps the sequence of the query, which decides later which order line is filled first. An
// F_ProdNo other than 0 is what marks a line as bound to a batch.
QList<StockInPosting::OrderLine> StockInPosting::orderLines(Cursor q)
{
    QList<OrderLine> lines;
    while (q.next()) {
        const Row row(q);
        lines.append({row.text(u"F_No"), row.number(u"F_ProdNo") != 0, row.number(u"F_PurQty"),
                      row.number(u"F_SendQty")});
    }
    return lines;
}

// Locks the order lines first and only then sums what was received, so two receipts of the same
// order and item work out their excess one after the other. The line itself must not be in
// T_WInStocki at this moment, because its InQty is added on top of the stored net.
StockInPosting::Receipt StockInPosting::receiptOf(const clsWInStocki &line)
{
    Receipt r;
    r.lines = orderLines(exec({QStringLiteral("select F_No, F_ProdNo, F_PurQty, F_SendQty "
                                              "from T_CPuri where F_PurNo = ? and F_ItemNo = ? "
                                              "order by cast(F_No as unsigned), F_No for update"),
                               {exactNumber(line.PurNo), line.ItemNo}}));
    // Without order lines quantity and excess stay 0, so the callers touch neither free stock nor
    // any order line.
    if (r.lines.isEmpty())
        return r;
    r.quantity = line.InQty;
    const double net = netReceived(line);
    double bound = 0;
    for (const OrderLine &l : std::as_const(r.lines))
        if (l.ofBatch)
            bound += l.ordered;
    // Only the part of this line above the bound counts. With 100 bound and 80 net, a line of 30
    // has an excess of 10; with 120 net the bound was passed earlier and all 30 are excess.
    if (r.quantity + net > bound)
        r.excess = net > bound ? r.quantity : r.quantity + net - bound;
    return r;
}

// The net stock-in of the order's item on the notes stored: received less given back to the
// supplier; nothing while no stock-in line of the item is stored, whatever was sent back before
// stock-in. Read locking, under the order lines' locks, so it counts what other workstations
// committed up to now and not the save's first snapshot.
double StockInPosting::netReceived(const clsWInStocki &line)
{
    // The count tells "no stock-in yet" from a sum of 0. Without it, 5 pieces sent back before the
    // first stock-in would give -5 and let 5 too many through. Only F_InQty is summed, so the
    // BkQty that postLine also puts into stock does not use up the order.
    Cursor received =
        exec({QStringLiteral("select count(*) as stored, coalesce(sum(F_InQty), 0) as received "
                             "from T_WInStocki where F_PurNo = ? and F_ItemNo = ? "
                             "lock in share mode"),
              {exactNumber(line.PurNo), line.ItemNo}});
    if (!received.next() || Row(received).number(u"stored") == 0)
        return 0;
    const double in = Row(received).number(u"received");
    Cursor returned =
        exec({QStringLiteral("select coalesce(sum(F_BackQty), 0) as returned from T_WPurOuti "
                             "where F_PurNo = ? and F_ItemNo = ? lock in share mode"),
              {exactNumber(line.PurNo), line.ItemNo}});
    return in - (returned.next() ? Row(returned).number(u"returned") : 0);
}

// Each kind compares received plus InQty with its own limit, and reaching the limit exactly still
// fits: with 100 ordered and 90 received, 10 passes and 11 is refused. The rows are read for
// update, so the figures checked here cannot be changed by another transaction before this one
// ends. When no order row is found there is nothing to compare and the line passes.
QString StockInPosting::overReceipt(StockInKind kind, const clsWInStocki &line)
{
    switch (kind) {
    case StockInKind::OwnMade: {
        Cursor q = exec({QStringLiteral("select F_InQty, F_ProdQty from T_POrder "
                                        "where F_ProdNo = ? for update"),
                         {exactNumber(line.ProdNo)}});
        if (q.next() && Row(q).number(u"F_InQty") + line.InQty > Row(q).number(u"F_ProdQty"))
            return QStringLiteral("累计入库数量不能大于累计生产数量！");
        return {};
    }
    case StockInKind::Outsourced: {
        Cursor q = exec({QStringLiteral("select F_InQty, F_OrdoutQty from T_BOutMakei "
                                        "where F_OrderOutNo = ? and F_ProdNo = ? for update"),
                         {exactNumber(line.OrderOutNo), exactNumber(line.ProdNo)}});
        if (q.next() && Row(q).number(u"F_InQty") + line.InQty > Row(q).number(u"F_OrdoutQty"))
            return QStringLiteral("累计入库数量不能大于生产数量！");
        return {};
    }
    case StockInKind::Purchased:
        break;
    }
    Cursor q = exec({QStringLiteral("select F_PurQty from T_CPuri where F_PurNo = ? "
                                    "and F_ItemNo = ? order by cast(F_No as unsigned), F_No "
                                    "for update"),
                     {exactNumber(line.PurNo), line.ItemNo}});
    double ordered = 0;
    // Keeps a missing order apart from one that ordered 0; otherwise the sum of 0 would refuse
    // every line that has no order lines.
    bool any = false;
    for (; q.next(); any = true)
        ordered += Row(q).number(u"F_PurQty");
    // Both sides to the cent, as the window holds them.
    const auto cents = [](double v) { return std::nearbyint(v * 100) / 100; };
    // Sums of doubles drift: 0.1 + 0.2 is slightly more than 0.3 and would be refused against an
    // order of 0.3, while rounded to hundredths both sides are equal.
    if (any && cents(line.InQty + netReceived(line)) > cents(ordered))
        return QStringLiteral("累计入库数量不能大于采购数量，请重新输入！");
    return {};
}

// Checks no limit itself. Quantities from the line are added to what the tables hold, so running
// it twice for one line would count it twice if the insert at the end did not fail and end the
// transaction.
void StockInPosting::postLine(StockInKind kind, const clsWInStocki &line)
{
    // reverseLine trims the same way, so both address the same item and place row.
    const QString place = line.PlaceID.trimmed();
    // Marks the inspection line as taken into this note; reverseLine sets the number back to 0. A
    // Chkitemino of 0 means the line came from no inspection.
    if (line.Chkitemino != 0)
        exec({QStringLiteral("update T_QItemi set F_ItemINo = ? "
                             "where F_ChkItemINo = ? and F_ItemNo = ?"),
              {exactNumber(line.ItemINo), exactNumber(line.Chkitemino), line.ItemNo}});
    // Sales-order lines without a batch carry F_ProdNo 0, so the test against 0 keeps a line
    // without a batch from raising all of them. The exists test limits the update to batches that
    // T_POrder knows.
    if (kind != StockInKind::Purchased) {
        exec({QStringLiteral("update T_BOrderi set F_InQty = F_InQty + ?, F_InDate = curdate() "
                             "where F_ProdNo = ? and F_ProdNo <> 0 and exists "
                             "(select 1 from T_POrder where F_ProdNo = ?)"),
              {line.InQty, exactNumber(line.ProdNo), exactNumber(line.ProdNo)}});
        exec({QStringLiteral("update T_POrder set F_InQty = F_InQty + ?, F_InDate = curdate() "
                             "where F_ProdNo = ?"),
              {line.InQty, exactNumber(line.ProdNo)}});
    }
    // Adds to the row when its key is already there and creates it otherwise. InQty and BkQty both
    // enter stock: 100 and 5 raise it by 105, while the orders are credited with 100 only.
    exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_LastDay) "
                         "values (?, ?, ?, curdate()) on duplicate key update "
                         "F_StockQty = F_StockQty + values(F_StockQty), F_LastDay = curdate()"),
          {line.ItemNo, place, line.InQty + line.BkQty}});
    if (kind == StockInKind::Purchased) {
        Receipt receipt = receiptOf(line);
        double remaining = receipt.quantity;
        if (receipt.excess != 0)
            // What goes beyond the batch-bound quantity is free stock, no longer wanted.
            exec({QStringLiteral("update T_WStockQtyh set F_NoPoStockQty = F_NoPoStockQty + ?, "
                                 "F_ReqQty = F_ReqQty - ? where F_ItemNo = ?"),
                  {receipt.excess, receipt.excess, line.ItemNo}});
        // Fills one order line after the other and passes the rest on. With 25 to hand out, a line
        // at 40 of 50 takes 10 and closes, and the next at 0 of 30 takes the other 15 and stays
        // open. What is left after the last line is written to no order line.
        for (OrderLine *l : batchLinesFirst(receipt.lines)) {
            bool closed = false;
            if (l->received + remaining >= l->ordered) {
                closed = true;
                remaining -= l->ordered - l->received;
                l->received = l->ordered;
            } else {
                l->received += remaining;
                remaining = 0;
            }
            // The quantity is written as an absolute value, which holds because receiptOf locked
            // these rows. A line that is not filled keeps the status it had.
            exec({QStringLiteral("update T_CPuri set F_SendQty = ?, "
                                 "F_Status = if(?, 1, F_Status) where F_PurNo = ? and F_No = ?"),
                  {l->received, closed, exactNumber(line.PurNo), l->no}});
        }
        // Looks at all lines of the order, not just this item's. The null test is needed because a
        // null status compared with 1 is neither true nor false, and such a line would otherwise
        // not count as open.
        exec({QStringLiteral("update T_CPurh set F_Status = 1 where F_PurNo = ? and not exists "
                             "(select 1 from T_CPuri where F_PurNo = ? "
                             "and (F_Status is null or F_Status <> 1))"),
              {exactNumber(line.PurNo), exactNumber(line.PurNo)}});
    }
    if (kind == StockInKind::Outsourced) {
        // Locked between reading and writing, since the new F_InQty is worked out here and written
        // as a whole.
        Cursor q = exec({QStringLiteral("select F_InQty, F_OrdoutQty, F_BkQty, F_Status "
                                        "from T_BOutMakei where F_OrderOutNo = ? and F_ProdNo = ? "
                                        "for update"),
                         {exactNumber(line.OrderOutNo), exactNumber(line.ProdNo)}});
        if (q.next()) {
            const Row row(q);
            // With 100 ordered and 60 in, a line of 40 gives 100 and closes the order line with
            // status 1; a line of 30 gives 90 and leaves it at 0.
            const double taken = row.number(u"F_InQty") + line.InQty;
            const double ordered = row.number(u"F_OrdoutQty");
            // Beyond the ordered quantity and its spare allowance the order line stays as it is.
            if (row.int16(u"F_Status") == 0 && row.number(u"F_BkQty") + ordered >= taken)
                exec({QStringLiteral("update T_BOutMakei set F_InQty = ?, F_InDate = curdate(), "
                                     "F_Status = ? where F_OrderOutNo = ? and F_ProdNo = ?"),
                      {taken, qint16(taken == ordered ? 1 : 0), exactNumber(line.OrderOutNo),
                       exactNumber(line.ProdNo)}});
        }
    }
    // Stored last because netReceived sums this table. Stored earlier, a line of 20 on top of 80
    // with 100 bound would be counted twice, as 120, and show an excess of 20 instead of 0.
    lineStep(insertOf(QStringLiteral("T_WInStocki"), line), qe::db::Trap::error(),
             QStringLiteral("保存明细出错！"));
}

// Comes back only when the step succeeded. Otherwise a retriable or lost-server error passes on
// unchanged, so the caller can still recognise it, and any other error is replaced by the one
// failWith throws.
void StockInPosting::lineStep(const qe::db::Statement &step, const qe::db::Trap &trap,
                              const QString &failed)
{
    try {
        exec(step);
    } catch (const qe::db::DbError &e) {
        // A deadlock is still retried and a lost server still told as such.
        if (e.isRetriable() || e.isServerLost())
            throw;
        // A duplicate key skips the first report, so only the text in failed is told.
        if (!e.isDuplicateKey())
            qe::db::report(trap, e);
        failWith(failed);
    }
}

// The error is marked as reported before it is thrown, because the throw copies it and the mark
// has to travel along to whoever catches it.
void StockInPosting::failWith(const QString &message)
{
    qe::db::DbError failed(0, message);
    qe::db::report(qe::db::Trap::error(), failed);
    failed.setReported();
    throw failed;
}

// Works from the values in line, not from the stored row, so they must be the ones the line was
// posted with; other quantities or another place would leave stock and orders off by the
// difference.
void StockInPosting::reverseLine(StockInKind kind, const clsWInStocki &line)
{
    // Deleted first so that netReceived sees the other lines only. With 100 bound, 80 from other
    // lines and this one at 30, the excess comes out at 10 again, as it did on posting.
    lineStep({QStringLiteral("delete from T_WInStocki where F_ItemINo = ? and F_No = ?"),
              {exactNumber(line.ItemINo), line.No}},
             qe::db::Trap::stop(), QStringLiteral("删除明细失败！"));
    exec({QStringLiteral("update T_QItemi set F_ItemINo = 0 "
                         "where F_ChkItemINo = ? and F_ItemNo = ?"),
          {exactNumber(line.Chkitemino), line.ItemNo}});
    // A line whose note is no longer stored is not taken back: the note's change ends there.
    if (!exec({QStringLiteral("select 1 from T_WInStockh where F_ItemINo = ? lock in share mode"),
               {exactNumber(line.ItemINo)}})
             .next())
        failWith(QStringLiteral("查询入库单失败！"));
    if (kind == StockInKind::Purchased && line.PurNo == 0)
        return;
    // Takes back the quantities only; F_InDate keeps the date of the latest posting.
    if (kind != StockInKind::Purchased) {
        exec({QStringLiteral("update T_BOrderi set F_InQty = F_InQty - ? "
                             "where F_ProdNo = ? and F_ProdNo <> 0 and exists "
                             "(select 1 from T_POrder where F_ProdNo = ?)"),
              {line.InQty, exactNumber(line.ProdNo), exactNumber(line.ProdNo)}});
        exec({QStringLiteral("update T_POrder set F_InQty = F_InQty - ? where F_ProdNo = ?"),
              {line.InQty, exactNumber(line.ProdNo)}});
    }
    exec({QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty - ? "
                         "where F_ItemNo = ? and F_PlaceID = ?"),
          {line.InQty + line.BkQty, line.ItemNo, line.PlaceID.trimmed()}});
    if (kind == StockInKind::Purchased) {
        Receipt receipt = receiptOf(line);
        double remaining = receipt.quantity;
        // Free stock may have shrunk since the posting, so both figures stop at 0: taking 8 from 5
        // leaves 0, not -3.
        if (receipt.excess != 0)
            exec({QStringLiteral("update T_WStockQtyh set "
                                 "F_NoPoStockQty = greatest(F_NoPoStockQty - ?, 0), "
                                 "F_ReqQty = greatest(F_ReqQty + ?, 0) where F_ItemNo = ?"),
                  {receipt.excess, receipt.excess, line.ItemNo}});
        // Empties lines in the same sequence that postLine fills them. Taking 25 from lines at 50
        // and 15 leaves 25 and 15: the total falls by 25, though the split may differ from the one
        // before the posting.
        for (OrderLine *l : batchLinesFirst(receipt.lines)) {
            if (l->received - remaining > 0) {
                l->received -= remaining;
                remaining = 0;
            } else {
                remaining -= l->received;
                l->received = 0;
            }
            // Status 2 counts as open for the check in postLine, so the order head cannot close
            // again until these lines are filled.
            exec({QStringLiteral("update T_CPuri set F_SendQty = ?, F_Status = 2 "
                                 "where F_PurNo = ? and F_No = ?"),
                  {l->received, exactNumber(line.PurNo), l->no}});
        }
        exec({QStringLiteral("update T_CPurh set F_Status = 2 where F_PurNo = ?"),
              {exactNumber(line.PurNo)}});
    }
    // MySQL assigns the columns of such an update from left to right, so F_Status is judged by the
    // reduced F_InQty: 100 of 100 less 10 gives 90 and status 0. Swapping the two assignments
    // would judge the old quantity.
    if (kind == StockInKind::Outsourced)
        exec({QStringLiteral("update T_BOutMakei set F_InQty = F_InQty - ?, "
                             "F_Status = if(F_OrdoutQty <= F_InQty, 1, 0) "
                             "where F_OrderOutNo = ? and F_ProdNo = ?"),
              {line.InQty, exactNumber(line.OrderOutNo), exactNumber(line.ProdNo)}});
    // F_PurNo holds the outsourcing order number for outsourced lines, as fileLine writes it. Own
    // production has no payable to remove.
    if (kind != StockInKind::OwnMade)
        exec({QStringLiteral("delete from T_FShouldPayi where F_AccNo = ? and F_ItemINo = ? "
                             "and F_PurNo = ? and F_ItemNo = ? limit 1"),
              {exactNumber(line.Accno), exactNumber(line.ItemINo),
               exactNumber(kind == StockInKind::Outsourced ? line.OrderOutNo : line.PurNo),
               line.ItemNo}});
}

// Finds the pay date from the order's terms, the statement for that date, the price from the order
// line, and then files the payable. Where it joins a stored payable, F_Value is set before F_Qty
// because MySQL assigns from left to right: price 2 with 10 stored and 5 more gives 30. The note's
// record is not changed, so the caller takes the number from the return value.
double StockInPosting::fileLine(StockInKind kind, const clsWInStockh &note,
                                const clsWInStocki &line)
{
    const bool outsourced = kind == StockInKind::Outsourced;
    const double source = outsourced ? line.OrderOutNo : line.PurNo;
    if (kind == StockInKind::OwnMade || line.InQty == 0 || source == 0)
        return 0;
    Cursor terms = exec(
        {outsourced ? QStringLiteral("select F_PayMonth, F_PayDay, F_ProviderNo from T_BOutMakeh "
                                     "where F_OrderOutNo = ?")
                    : QStringLiteral("select F_PayMonth, F_PayDay, F_ProviderNo from T_CPurh "
                                     "where F_PurNo = ?"),
         {exactNumber(source)}});
    if (!terms.next())
        return 0;
    const Row order(terms);
    const QString supplier = order.text(u"F_ProviderNo");
    Cursor set = exec(
        {QStringLiteral("select F_PayDay from T_FSuppSet where F_ProviderNo = ?"), {supplier}});
    // With 0, payDate moves on one more month and takes day 1. A note of 10 March with no pay days
    // and one pay month falls due on 1 May; with a supplier day of 25 it is 25 April.
    const int supplierDay = set.next() ? int(Row(set).number(u"F_PayDay")) : 0;
    const QDate due = payDate(note.ItemIDate.toDate(), int(order.number(u"F_PayDay")), supplierDay,
                              int(order.number(u"F_PayMonth")));
    const double accNo = statementOf(supplier, due);

    // An item on several purchase-order lines is priced by the first of them. Without a priced
    // line the payable is still filed, at price 0.
    Cursor priced = exec(
        {outsourced ? QStringLiteral("select F_CurrencyID, F_Price, F_DisPerRow, F_Tax "
                                     "from T_BOutMakei where F_OrderOutNo = ? and F_ProdNo = ?")
                    : QStringLiteral("select F_CurrencyID, F_Price, F_DisPerRow, F_Tax "
                                     "from T_CPuri where F_PurNo = ? and F_ItemNo = ? "
                                     "order by cast(F_No as unsigned), F_No limit 1"),
         outsourced ? qe::db::Params{exactNumber(source), exactNumber(line.ProdNo)}
                    : qe::db::Params{exactNumber(source), line.ItemNo}});
    QString currency;
    double price = 0;
    if (priced.next()) {
        const Row row(priced);
        currency = row.text(u"F_CurrencyID");
        price = storecommon::taxedPrice(row.number(u"F_Price"), row.number(u"F_DisPerRow"),
                                        row.number(u"F_Tax"));
    }
    const double value = storecommon::amountAt(line.InQty, price);

    double offset = 0;
    // Prepayments are looked up for purchase orders only. The row stays locked, so stock-ins of
    // one order use up its prepayment one after the other.
    if (!outsourced) {
        Cursor pre = exec({QStringLiteral("select F_CurrencyID, F_PreMoney from T_FSuppPreMoney "
                                          "where F_ProviderNo = ? and F_PurNo = ? for update"),
                           {supplier, exactNumber(source)}});
        if (pre.next()) {
            const Row prepaid(pre);
            double amount = prepaid.number(u"F_PreMoney");
            const QString preCurrency = prepaid.text(u"F_CurrencyID");
            // Read as it stands now, past the snapshot the order's reads fixed: a stock-in of
            // the same order that held the prepayment before this one has its offset counted.
            Cursor used =
                exec({QStringLiteral("select coalesce(sum(F_PaySumPrice), 0) as used "
                                     "from T_FShouldPayi where F_PurNo = ? and F_AccNo in "
                                     "(select F_AccNo from T_FShouldPayh "
                                     "where F_ProviderNo = ?) lock in share mode"),
                      {exactNumber(source), supplier}});
            const double offsetBefore = used.next() ? Row(used).number(u"used") : 0;
            // Brings the prepayment into the line's currency through both rates: 100 at rate 7
            // becomes 700 in a currency at rate 1.
            if (preCurrency != currency) {
                Cursor rates =
                    exec({QStringLiteral("select (select F_CurrencyExchangeRate from T_SCurrency "
                                         "where F_CurrencyID = ?) as pre, (select "
                                         "F_CurrencyExchangeRate from T_SCurrency "
                                         "where F_CurrencyID = ?) as line"),
                          {preCurrency, currency}});
                if (rates.next()) {
                    const Row r(rates);
                    if (r.number(u"pre") != 0 && r.number(u"line") != 0)
                        amount = amount * r.number(u"pre") / r.number(u"line");
                }
            }
            // Uses what earlier payables left over, but never more than this line is worth: of
            // 1000 prepaid with 700 used, a line of 500 gets 300.
            if (amount > offsetBefore)
                offset = std::min(amount - offsetBefore, value);
        }
    }
    // A second receipt of the same order and item on the note joins the line stored.
    exec({QStringLiteral("insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo, F_Qty, "
                         "F_CurrencyID, F_Price, F_Value, F_PaySumPrice, F_ReqPrice, F_ReqQty, "
                         "F_ActPrice, F_ActQty) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                         "on duplicate key update F_Value = F_Price * (F_Qty + values(F_Qty)), "
                         "F_Qty = F_Qty + values(F_Qty), F_ReqQty = F_ReqQty + values(F_ReqQty), "
                         "F_ActQty = F_ActQty + values(F_ActQty)"),
          {exactNumber(accNo), exactNumber(line.ItemINo), exactNumber(source), line.ItemNo,
           line.InQty, currency, price, value, offset, price, line.InQty, price, line.InQty}});
    // reverseLine needs this number to find the payable again, and the update reaches a row only
    // once postLine has stored the line.
    exec({QStringLiteral("update T_WInStocki set F_AccNo = ? where F_ItemINo = ? and F_No = ?"),
          {exactNumber(accNo), exactNumber(line.ItemINo), line.No}});
    return accNo;
}

// The name built from the note number is the only link between note and charge, so dropFreight has
// to build it identically. fileCharge first removes the charge from other statements, which covers
// a note that moved to another one. A freight of -50 is stored as 50 with F_Sort 2.
void StockInPosting::fileFreight(double accNo, const clsWInStockh &note)
{
    fileCharge(accNo, QStringLiteral("I%1").arg(exactNumber(note.ItemINo)), note.Greight,
               note.F_Currency);
}

void StockInPosting::dropFreight(double noteNo)
{
    dropCharge(QStringLiteral("I%1").arg(exactNumber(noteNo)));
}

// The discount is a percentage: price 10 less 5 at rate 7 costs 66.5. Tax is left out, unlike in
// the price fileLine files, and the item's first order line decides.
double StockInPosting::purchaseCost(double purNo, const QString &itemNo)
{
    Cursor q = exec({QStringLiteral("select F_Price, F_DisPerRow, F_Rate from T_CPuri "
                                    "where F_PurNo = ? and F_ItemNo = ? "
                                    "order by cast(F_No as unsigned), F_No limit 1"),
                     {exactNumber(purNo), itemNo}});
    if (!q.next())
        return 0;
    const Row row(q);
    const double cost = row.number(u"F_Price") * (1 - row.number(u"F_DisPerRow") / 100);
    return row.number(u"F_Rate") > 0 ? cost * row.number(u"F_Rate") : cost;
}

// Waste is a fraction here, not a percentage: dosage 2 with waste 0.1 at price 5 adds 11. Only the
// direct components of the product are read; a component's own bill is not followed.
double StockInPosting::materialCost(const QString &itemNo)
{
    Cursor q = exec({QStringLiteral("select b.F_Dosage, b.F_Waste, (select max(s.F_StockPrice) "
                                    "from T_EItem e join T_WStockQtyi s on s.F_ItemNo = e.F_ItemNo "
                                    "where e.F_ItemNo = b.F_PartNo "
                                    "and (e.F_PlaceID = s.F_PlaceID or e.F_PlaceID = '')) as price "
                                    "from T_EBom b where b.F_GoodsNo = ? order by b.F_PartNo"),
                     {itemNo}});
    double cost = 0;
    while (q.next()) {
        const Row row(q);
        cost += row.number(u"F_Dosage") * (1 + row.number(u"F_Waste")) * row.number(u"price");
    }
    return cost;
}

} // namespace stockstore
