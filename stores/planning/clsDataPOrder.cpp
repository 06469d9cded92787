/*
 * Reads and writes the order requirement rows of T_POrder by batch number, and lists them by
 * filter, by open outsourcing need or by recent month. The methods hand their statements to the
 * store base together with the answer to give on failure, so the codes are not uniform: the reads
 * answer 2 on error, the writes 0. Batch numbers are doubles in the records and go through
 * exactNumber before they are bound as values.
 */
#include "clsDataPOrder.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/db/ServerClock.h"

namespace planstore {

using core::clsPOrder;
using qe::db::Conditions;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// Every property but the batch number: what a look-up of a batch fills.
void fillAllButBatch(const Row &row, clsPOrder &e)
{
    // The fill overwrites ProdNo too, so the caller's number is kept aside and put back afterwards
    // as a whole number.
    const qint64 prodNo = exactNumber(e.ProdNo);
    row.fill(e);
    e.ProdNo = double(prodNo);
}

} // namespace

qint16 clsDataPOrder::QueryByStrSql(QList<clsPOrder> &colPOrder, const POrderFilter &filter)
{
    Conditions c;
    // The number is searched as text, so digits anywhere in it match: 12 also finds 20120003.
    c.contains(QStringLiteral("cast(F_OrderNO as char)"), filter.orderNoContains);
    // The order date stands on the sales order's header, hence the sub-select. It is matched as
    // text, so 2024-05 finds a whole month.
    if (!filter.orderDateContains.isEmpty())
        c.add(QStringLiteral("F_OrderNO in (select h.F_OrderNo from T_BOrderh h "
                             "where cast(h.F_OrderDate as char) like ?)"),
              {qe::db::likeContains(filter.orderDateContains)});
    c.contains(QStringLiteral("F_CustNo"), filter.custNoContains);
    c.contains(QStringLiteral("F_ItemNo"), filter.itemNoContains);
    if (filter.prodNoFrom)
        c.add(QStringLiteral("F_ProdNo >= ?"), {exactNumber(*filter.prodNoFrom)});
    if (filter.prodNoTo)
        c.add(QStringLiteral("F_ProdNo <= ?"), {exactNumber(*filter.prodNoTo)});
    Statement s = c.appliedTo(QStringLiteral("select * from T_POrder"));
    s.sql += QStringLiteral(" order by F_ProdNo");
    return readList<clsPOrder>(
        s, colPOrder, [](const Row &row, clsPOrder &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataPOrder::GetALLChkList(QList<clsPOrder> &collAllchklist)
{
    // A sum over no rows is null, and a comparison with null is not true, so the last condition is
    // what keeps batches without any outsourcing line. With 100 ordered, a batch with 60 placed is
    // listed, one with 100 is not, and one with no lines is.
    return readList<clsPOrder>(
        {QStringLiteral("select pi.* from t_porder pi where f_ordermode = '外发加工' "
                        "and (F_status is null or F_status = 0) "
                        "and (pi.F_Ordqty > (select sum(F_ordoutqty) from t_boutmakei "
                        "where F_ProdNo = pi.F_ProdNo) "
                        "or (select sum(F_ordoutqty) from t_boutmakei "
                        "where F_ProdNo = pi.F_ProdNo) is null)")},
        collAllchklist, [](const Row &row, clsPOrder &e) {
            row.fill(e, {"ProdNo", "ItemNo", "CustNo", "COrderNo"});
        });
}

qint16 clsDataPOrder::QueryItem(clsPOrder &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_POrder where F_ProdNo = ?"), {exactNumber(Entity.ProdNo)}},
        [&](const Row &row) { fillAllButBatch(row, Entity); });
}

qint16 clsDataPOrder::CheckCustProdNo(clsPOrder &Entity, const QString &CustNo, double ProNo)
{
    return readRecord({QStringLiteral("select * from T_POrder where F_CustNo = ? and F_ProdNo = ?"),
                       {CustNo, exactNumber(ProNo)}},
                      [&](const Row &row) { fillAllButBatch(row, Entity); });
}

qint16 clsDataPOrder::AddRecord(clsPOrder &Entity)
{
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        // The in, out and produced quantities and their dates are not part of the insert; a new
        // row gets the table's defaults there until UpdateRecord writes them.
        exec(insertOf(QStringLiteral("T_POrder"), Entity,
                      {"ProdNo", "CustNo", "SalerID", "ItemNo", "OrderMode", "OrderNo", "COrderNo",
                       "BalQty", "OrdQty", "DeliverDate", "Status"}));
        if (Entity.Status == 2)
            exec({QStringLiteral("update T_BOrderi set F_Status = 2 where F_ProdNo = ?"),
                  {exactNumber(Entity.ProdNo)}});
        return 1;
    });
}

qint16 clsDataPOrder::UpdateRecord(clsPOrder &Entity)
{
    // Every listed column takes the record's value, so the record should be loaded with QueryItem
    // first or stored values are replaced by its defaults. ProdQty is set here, not added to as in
    // UpdateOrderOutNo.
    return cursorUpdate(
        updateOf(QStringLiteral("T_POrder"), Entity,
                 {"CustNo", "SalerID", "ItemNo", "OrderMode", "OrderNo", "COrderNo", "InQty",
                  "InDate", "OutQty", "OutDate", "Outbkqty", "BalQty", "OrdQty", "DeliverDate",
                  "ProdQty", "ProdDate", "Status", "OrderOutNo", "WoNo"},
                 {QStringLiteral("F_ProdNo = ?"), {exactNumber(Entity.ProdNo)}}),
        0);
}

// Entity.ProdQty is the quantity of this booking, not the new total. The coalesce lets the first
// booking count: null plus 50 would stay null, 0 plus 50 gives 50.
qint16 clsDataPOrder::UpdateOrderOutNo(clsPOrder &Entity)
{
    // The quantity is added on the stored value, so no other workstation's booking is lost.
    return statementUpdate({QStringLiteral("update T_POrder set F_OrderOutNo = ?, F_ProdDate = ?, "
                                           "F_ProdQty = coalesce(F_ProdQty, 0) + ? "
                                           "where F_ProdNo = ?"),
                            {exactNumber(Entity.OrderOutNo), Entity.ProdDate.toDateTime(),
                             Entity.ProdQty, exactNumber(Entity.ProdNo)}},
                           0);
}

qint16 clsDataPOrder::QueryAllProdNo(QList<double> &dblProdNo)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblProdNo = {0.0};
        const QDate today = qe::db::GetServerDate().toDateTime().date();
        // The month eleven months before the server's: the window starts after it.
        const QDate start = today.addMonths(-11);
        // On 15 March 2024 the start is April 2023, giving 202304; batches from 202305 on pass,
        // which makes eleven months with the current one.
        const int startMonth = start.year() * 100 + start.month();
        Cursor q =
            execList({QStringLiteral("select F_ProdNo from T_POrder order by F_ProdNo desc")});
        // Set before the month is tested, so a table holding only old batches still answers 1 with
        // just the leading 0 in the list.
        qint16 any = 0;
        while (q.next()) {
            any = 1;
            const double no = Row(q).number(u"F_ProdNo");
            // The month is cut from the front of the digits because the sequence after it varies
            // in length: 2023050001 and 20230510000 both give 202305.
            if (QString::number(exactNumber(no)).left(6).toInt() > startMonth)
                dblProdNo.append(no);
        }
        return any;
    });
}

} // namespace planstore
