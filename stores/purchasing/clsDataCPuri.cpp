/*
 * Runs the SQL behind the purchase order lines: access to one line by order and line number, reads
 * of the lines an item has on an order, and two recomputations that also write the order headers.
 * The reads by item share one statement builder. Each recomputation runs its statements in one
 * transaction and in a fixed order, since later ones read what earlier ones stored. The result
 * code for an error is not the same in every method.
 */
#include "clsDataCPuri.h"

namespace purchstore {

using core::clsCPurh;
using core::clsCPuri;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_CPuri");

// Line order: by the number the line number's leading digits form (none counts as 0), so
// "2" comes before "10".
const QString byLine =
    QStringLiteral("cast(concat('0', regexp_substr(F_No, '^[0-9]+')) as unsigned), F_No");

// The exchange rate a line's amounts are converted at: none or 0 counts as 1.
const QString rateOfLine = QStringLiteral("if(F_Rate is null or F_Rate = 0, 1, F_Rate)");

Statement lineKey(const clsCPuri &e)
{
    return {QStringLiteral("F_PurNo = ? and F_No = ?"), {e.PurNo, e.No}};
}

// An item may stand on several lines of an order and no sort is given, so a caller that takes a
// single row must not rely on which line it gets.
Statement linesOfItem(const QString &columns, const clsCPuri &e)
{
    return {
        QStringLiteral("select %1 from T_CPuri where F_PurNo = ? and F_ItemNo = ?").arg(columns),
        {e.PurNo, e.ItemNo}};
}

// A line as every full read gives it: a null tax kind or delivery mode reads "0".
void readLine(const Row &row, clsCPuri &e)
{
    row.fill(e);
    e.TaxSort = row.text(u"F_TaxSort", QStringLiteral("0"));
    e.SendMode = row.text(u"F_SendMode", QStringLiteral("0"));
}

// The pairs of order and item whose recorded received total differs from their net receipts:
// stocked in less returned, returns counting only for a pair with a stock-in line.
const QString outOfStep =
    QStringLiteral("select * from ("
                   " select p.F_PurNo, p.F_ItemNo, p.sendqty,"
                   " case when w.F_PurNo is null then 0"
                   " else coalesce(w.inqty, 0) - coalesce(r.backqty, 0) end as inqty"
                   " from (select F_PurNo, F_ItemNo, coalesce(sum(F_SendQty), 0) as sendqty"
                   " from T_CPuri group by F_PurNo, F_ItemNo) p"
                   " left join (select F_PurNo, F_ItemNo, sum(F_InQty) as inqty"
                   " from T_WInStocki group by F_PurNo, F_ItemNo) w"
                   " on w.F_PurNo = p.F_PurNo and w.F_ItemNo = p.F_ItemNo"
                   " left join (select F_PurNo, F_ItemNo, sum(F_BackQty) as backqty"
                   " from T_WPurOuti group by F_PurNo, F_ItemNo) r"
                   " on r.F_PurNo = p.F_PurNo and r.F_ItemNo = p.F_ItemNo"
                   ") b where b.sendqty <> b.inqty");

// Each line of those pairs with its share of the pair's net receipts, handed out in line
// order up to each line's ordered quantity; the first line also carries a negative net.
const QString shares =
    QStringLiteral(
        "select l.F_PurNo, l.F_No, l.F_PurQty, l.F_Status,"
        " case when row_number() over (partition by l.F_PurNo, l.F_ItemNo order by %1) = 1"
        " then least(l.F_PurQty, b.inqty)"
        " else greatest(0, least(l.F_PurQty, b.inqty - coalesce(sum(l.F_PurQty) over"
        " (partition by l.F_PurNo, l.F_ItemNo order by %1"
        " rows between unbounded preceding and 1 preceding), 0))) end as share"
        " from T_CPuri l join (%2) b on b.F_PurNo = l.F_PurNo and b.F_ItemNo = l.F_ItemNo")
        .arg(byLine, outOfStep);

} // namespace

// Looks for any line of the order first, which separates the answer 0 from the 2 that cursorUpdate
// is told to give when the key matches no line.
qint16 clsDataCPuri::UpdateRecord(clsCPuri &objEntCPuri)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        if (!exec({QStringLiteral("select 1 from T_CPuri where F_PurNo = ? limit 1"),
                   {objEntCPuri.PurNo}})
                 .next())
            return 0;
        return cursorUpdate(
            updateOf(lines, objEntCPuri,
                     {"PurType",  "ReqNo",       "ProdNo",   "ItemNo",   "PurQty",   "CurrencyID",
                      "Price",    "DeliverDate", "TestMode", "Remark",   "SendQty",  "Status",
                      "Flags",    "Rate",        "TaxSort",  "Tax",      "BkQty",    "OrdQty",
                      "InQty",    "InDate",      "BackQty",  "BackDate", "SendMode", "Package",
                      "SItemNo",  "DisPerRow",   "PrjCode",  "ItemName", "FcTotal",  "LcTotal",
                      "SOrderNo", "ItemGross",   "TrgType",  "TrgCode",  "TrgLine",  "BaseType",
                      "BaseCode", "BaseLine"},
                     lineKey(objEntCPuri)),
            2);
    });
}

// Searches for one line that is not closed. Statuses 1, 1 and null give 0: null has its own test
// because null <> 1 is not true in SQL. An order without lines yields no row and so counts as
// closed.
qint16 clsDataCPuri::QueryForStatus(clsCPurh &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        return exec({QStringLiteral("select 1 from T_CPuri where F_PurNo = ? "
                                    "and (F_Status is null or F_Status <> 1) limit 1"),
                     {Entity.PurNo}})
                       .next()
                   ? 0
                   : 1;
    });
}

qint16 clsDataCPuri::QueryForUpdate(QList<clsCPuri> &colCPuri, clsCPuri &Entity)
{
    return readList<clsCPuri>(linesOfItem(QStringLiteral("*"), Entity), colCPuri, readLine, 2,
                              Trap::stop());
}

qint16 clsDataCPuri::QueryForInStock2(clsCPuri &Entity)
{
    return readRecord(
        linesOfItem(QStringLiteral("F_CurrencyID, F_Price, F_DisPerRow, F_Tax"), Entity),
        [&](const Row &row) {
            row.fill(Entity, {"CurrencyID", "Price", "DisPerRow", "Tax"});
        },
        2, Trap::stop());
}

// The totals are added to, not set, so the caller starts them at 0 for a fresh count. A line of 10
// without a batch and one of 5 with batch 7 add 10 to dblReq and 5 to dblProd.
qint16 clsDataCPuri::QueryForInStock(double &dblProd, double &dblReq, clsCPuri &Entity,
                                     double &dblBk)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Cursor q = exec(linesOfItem(QStringLiteral("F_ProdNo, F_PurQty, F_BkQty"), Entity));
        qint16 found = 0;
        while (q.next()) {
            const Row row(q);
            (row.number(u"F_ProdNo") == 0 ? dblReq : dblProd) += row.number(u"F_PurQty");
            dblBk += row.number(u"F_BkQty");
            found = 1;
        }
        return found;
    });
}

qint16 clsDataCPuri::DeleteRecord(clsCPuri &objEntCPuri)
{
    return cursorDeleteTested(lines, lineKey(objEntCPuri), 2, 0, Trap::stop());
}

qint16 clsDataCPuri::AddRecord(clsCPuri &objEntCPuri)
{
    const Statement key = lineKey(objEntCPuri);
    return guardedAdd({QStringLiteral("select 1 from T_CPuri where ") + key.sql, key.params},
                      insertOf(lines, objEntCPuri));
}

// F_No is text, so byLine does the sorting: "2", "2A" and "10" come in this order, the first two
// tied on the number 2 and separated by the full text.
qint16 clsDataCPuri::QueryByPurNo(QList<clsCPuri> &colCPuri, clsCPurh &objEntCPurh)
{
    return readList<clsCPuri>(
        {QStringLiteral("select * from T_CPuri where F_PurNo = ? order by ") + byLine,
         {objEntCPurh.PurNo}},
        colCPuri, readLine, 2, Trap::stop());
}

qint16 clsDataCPuri::QueryItemNo(clsCPuri &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // The sums take only lines with status 2. An open line of 10 and a closed one of 5 give
        // PurQty 10 and the answer 1; with both closed the answer is 3.
        Cursor q = exec(
            linesOfItem(QStringLiteral("count(*) as n, sum(F_Status = 2) as nopen,"
                                       " sum(case when F_Status = 2 then F_PurQty end) as purqty,"
                                       " sum(case when F_Status = 2 then F_SendQty end) as sendqty,"
                                       " sum(case when F_Status = 2 then F_BkQty end) as bkqty"),
                        Entity));
        // An aggregate without group by gives exactly one row even when no line matches, so the
        // result of next() is not tested; n tells whether the item is on the order.
        q.next();
        const Row row(q);
        if (row.number(u"n") == 0)
            return 0;
        // With no open line the totals read as 0.
        Entity.PurQty = row.number(u"purqty");
        Entity.SendQty = row.number(u"sendqty");
        Entity.BkQty = row.number(u"bkqty");
        return row.number(u"nopen") > 0 ? 1 : 3;
    });
}

qint16 clsDataCPuri::QueryPriceAndCurrencyID(clsCPuri &Entity)
{
    return readRecord(
        linesOfItem(QStringLiteral("*"), Entity),
        [&](const Row &row) {
            row.fill(Entity,
                     {"PurNo", "No", "ItemNo", "CurrencyID", "Price", "DisPerRow", "Tax", "Rate"});
        },
        2, Trap::stop());
}

// Works in three steps: line amounts, their sums into the header, then the header total. A line of
// 10 at price 5 with 20 % row discount, 10 % tax and rate 2 gets F_FcTotal 40 and F_LcTotal 40 *
// 1.1 * 2 = 88. The header gets F_TotalBefore 80 and F_Tax 8; with F_DisCount 5 and F_Greight 3
// its F_Total is 80 * 0.95 + 3 + 8 = 87.
qint16 clsDataCPuri::UpdateFCorLC(double &PurNo)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx(database());
        const QString net =
            QStringLiteral("F_PurQty * F_Price * (1 - coalesce(F_DisPerRow, 0) / 100)");
        exec({QStringLiteral("update T_CPuri set F_FcTotal = %1,"
                             " F_LcTotal = %1 * (1 + F_Tax / 100) * %2 where F_PurNo = ?")
                  .arg(net, rateOfLine),
              {PurNo}});
        // An order without lines keeps its totals.
        exec({QStringLiteral("update T_CPurh h join (select F_PurNo,"
                             " sum(F_FcTotal * %1) as totalbefore,"
                             " sum(F_FcTotal * %1 * F_Tax / 100) as taxamount"
                             " from T_CPuri where F_PurNo = ? group by F_PurNo) l"
                             " on l.F_PurNo = h.F_PurNo"
                             " set h.F_TotalBefore = l.totalbefore, h.F_Tax = l.taxamount")
                  .arg(rateOfLine),
              {PurNo}});
        // Has to run last, as it reads the F_TotalBefore and F_Tax just stored. The header
        // discount lowers the goods amount but not the tax.
        exec({QStringLiteral("update T_CPurh set F_Total = F_TotalBefore * (1 - F_DisCount / 100)"
                             " + F_Greight + F_Tax where F_PurNo = ?"),
              {PurNo}});
        tx.commit();
        return 1;
    });
}

// Goes over all orders in one run. An item on lines of 10, 10 and 5 whose net receipts changed to
// 13 gets the shares 10, 3 and 0: the first line closes, the others reopen if they were closed. A
// net of -4 gives -4, 0 and 0. Receipts beyond the ordered quantities are not handed out: a net of
// 30 gives 10, 10 and 5.
qint16 clsDataCPuri::UpdateSendQtyAndStatus()
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx(database());
        // Also reaches lines of pairs whose totals agree, which the next statement passes over.
        exec({QStringLiteral(
            "update t_cpuri set f_status=2 where f_purqty<>f_sendqty and f_status=1")});
        // A line fully covered by its share closes; a closed line with less reopens.
        exec({QStringLiteral("update T_CPuri t join (%1) a on a.F_PurNo = t.F_PurNo"
                             " and a.F_No = t.F_No set t.F_SendQty = a.share,"
                             " t.F_Status = case when a.share = a.F_PurQty then 1"
                             " when a.F_Status = 1 then 2 else a.F_Status end")
                  .arg(shares)});
        // This and the next statement must keep their order. An order with one closed and one open
        // line is set to 1 here and to 2 right after; the other way round it would end as closed.
        exec({QStringLiteral("update t_cpurh t0 inner join t_cpuri t1 on t0.f_purno=t1.f_purno "
                             "and t0.f_status<> t1.f_status  set t0.f_status=1 "
                             "where t1.f_status=1")});
        exec({QStringLiteral("update t_cpurh t0 inner join t_cpuri t1 on t0.f_purno=t1.f_purno "
                             "and t0.f_status<> t1.f_status  set t0.f_status=2 "
                             "where t1.f_status=2")});
        tx.commit();
        return 1;
    });
}

} // namespace purchstore
