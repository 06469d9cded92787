/*
 * Keeps the review sheets in T_POrderChk and hands out the batch numbers they are stored under. A
 * transfer locks the sales order, reads the month's highest batch under a lock, then writes one
 * sheet per line, stamps the number on the line and finally marks the order. NextOwnProdNo draws
 * from the same sequence for batches without an order. Both rely on a transaction that stays open
 * until the number is stored, since the lock taken in monthsHighest ends with it. The other
 * methods write a department's sign-off or look up sheets, stock and sales lines.
 */
#include "clsDataPOrderChk.h"

#include "platform/db/DocumentNumbers.h"

namespace planstore {

using core::clsBOrderh;
using core::clsBOrderi;
using core::clsPOrderChk;
using qe::db::Conditions;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString sheets = QStringLiteral("T_POrderChk");

// The month's number after the given one of that month: its sequence plus one, grown in place,
// so the batch after yyyymm9999 is yyyymm10000 and stays in its month.
qint64 nextInMonth(const QString &month, qint64 number)
{
    // What follows the month is the sequence. It is padded back to its former width so that
    // leading zeros survive: 2024050009 gives 0009, then 0010, then 2024050010.
    const QString sequence = QString::number(number).mid(month.size());
    return (month +
            QString::number(sequence.toLongLong() + 1).rightJustified(sequence.size(), u'0'))
        .toLongLong();
}

// The first number a transfer hands out: the month's highest batch plus one, else the month
// followed by 1 in the given width.
qint64 firstNumber(const QString &month, const QVariant &highest, qint16 width)
{
    // The width matters only for the month's first batch: 202405 with width 4 gives 2024050001,
    // with width 2 it gives 20240501. Later numbers follow the width of the highest one.
    if (highest.isNull())
        return (month + QString::number(1).rightJustified(width, u'0')).toLongLong();
    return nextInMonth(month, highest.toLongLong());
}

} // namespace

qint16 clsDataPOrderChk::QueryBOrderiBkQty(clsBOrderi &Entity)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Cursor line = exec({QStringLiteral("select F_BkQty from T_BOrderi where F_ProdNo = ? "
                                           "order by F_OrderNo, F_No limit 1"),
                            {exactNumber(Entity.ProdNo)}});
        // When several lines carry the batch, the one with the lowest order and line number
        // counts.
        if (!line.next())
            return 0;
        const double spare = Row(line).number(u"F_BkQty");
        Cursor stock = exec({QStringLiteral("select sum(F_StockQty) as q from T_WStockQtyi "
                                            "where F_ItemNo = ?"),
                             {Entity.ItemNo}});
        // A sum without grouping returns exactly one row even when the item has no stock, so the
        // result of next needs no test.
        stock.next();
        // The record is written only after both reads have succeeded; a failure leaves it as it
        // came.
        Entity.BkQty = spare;
        Entity.OrdQty = Row(stock).number(u"q");
        return 1;
    });
}

qint16 clsDataPOrderChk::JudgeExits(const QString &GoodsNo)
{
    // Only the existence of a row matters, so no column is read and the search ends at the first
    // hit.
    return readRecord(
        {QStringLiteral("select 1 from T_EBom where F_GoodsNo = ? limit 1"), {GoodsNo}},
        [](const Row &) {}, 0, Trap::error());
}

qint16 clsDataPOrderChk::UpdateRecord(clsPOrderChk &Entity, const QString &stypeName)
{
    const Statement batch{QStringLiteral("F_ProdNo = ?"), {exactNumber(Entity.ProdNo)}};
    Statement update;
    // The department names must match exactly. Each one selects only its own columns, so a
    // signature never overwrites another department's block with values from a stale record.
    if (stypeName == QStringLiteral("业务"))
        update =
            updateOf(sheets, Entity,
                     {"BStradCon", "BSAlertNote", "BSNote", "BSChecker", "BSCheckTime"}, batch);
    else if (stypeName == QStringLiteral("工程"))
        update = updateOf(sheets, Entity,
                          {"EGAdmit", "EGNote", "EGModel", "EGChecker", "EGCheckTime"}, batch);
    else if (stypeName == QStringLiteral("仓库"))
        update = updateOf(
            sheets, Entity,
            {"WIFill", "WIEndtime", "WPStock", "WPEndTime", "WINote", "WIChecker", "WIChecktime"},
            batch);
    else if (stypeName == QStringLiteral("采购"))
        update =
            updateOf(sheets, Entity, {"PUprovider", "PUNote", "PUChecker", "PUCheckTime"}, batch);
    else if (stypeName == QStringLiteral("品保"))
        update = updateOf(sheets, Entity, {"QCStd", "QCNote", "QChecker", "QCheckTime"}, batch);
    else if (stypeName == QStringLiteral("生管"))
        update = updateOf(sheets, Entity, {"MKDate", "MKNote", "MKChecker", "MKCheckTime"}, batch);
    else if (stypeName == QStringLiteral("终审"))
        update = updateOf(sheets, Entity, {"CSNote", "Way", "CSChecker", "CSCheckTime"}, batch);
    else
        return 1;
    return statementUpdate(update, 0);
}

qint16 clsDataPOrderChk::QueryAll(clsPOrderChk &Entity, double ProdNo)
{
    // The read's answer is dropped, so the return value does not tell whether a sheet was found;
    // without one the record keeps what it held.
    readRecord({QStringLiteral("select distinct * from T_POrderChk where F_ProdNo = ?"),
                {exactNumber(ProdNo)}},
               [&](const Row &row) {
                   // The general fill has to come first, because the six assignments after it
                   // replace what it made of null columns by 2.
                   row.fill(Entity);
                   // A department that has not signed is undecided.
                   Entity.BStradCon = row.int16(u"F_BStradCon", 2);
                   Entity.EGAdmit = row.int16(u"F_EGAdmit", 2);
                   Entity.EGModel = row.int16(u"F_EGModel", 2);
                   Entity.PUprovider = row.int16(u"F_PUprovider", 2);
                   Entity.QCStd = row.int16(u"F_QCStd", 2);
                   Entity.Status = row.int16(u"F_Status", 2);
               });
    return 0;
}

qint16 clsDataPOrderChk::QueryForUpdate(clsPOrderChk &Entity, double ProdNo)
{
    // The row lock lasts only as long as the caller's transaction, so reading and then changing
    // the sheet must both happen inside one. Null columns are not turned into 2 here, unlike in
    // QueryAll.
    return readRecord({QStringLiteral("select * from T_POrderChk where F_ProdNo = ? for update"),
                       {exactNumber(ProdNo)}},
                      [&](const Row &row) { row.fill(Entity); }, 0, qe::db::Trap::error());
}

qint16 clsDataPOrderChk::QueryProdNoView(clsPOrderChk &Entity)
{
    // 1 found, 2 none, 0 error: the read's own "none" and its error must stay apart.
    constexpr qint16 failed = -1;
    const qint16 r = readRecord(
        {QStringLiteral("select distinct F_ProdNo, F_OrderNo, F_ItemNo, F_CustNo, F_CorderNo, "
                        "F_OrderCount, F_DeliverDate, F_CItemNo from T_POrderChk "
                        "where F_ProdNo = ?"),
         {exactNumber(Entity.ProdNo)}},
        [&](const Row &row) { row.fill(Entity); }, failed);
    // Found stays 1, the read's 0 for no row becomes 2, and its -1 for an error becomes 0.
    return r == 1 ? 1 : r == 0 ? 2 : 0;
}

qint16 clsDataPOrderChk::QueryMonthDate(QList<clsPOrderChk> &objColl)
{
    // ProdNo carries a month here, not a batch: 2024050012 is cut to 202405. Duplicates are
    // removed before the limit applies, so the twelve rows are twelve different months.
    readList<clsPOrderChk>(
        {QStringLiteral("select distinct left(F_ProdNo, 6) as F_ProdNo "
                        "from T_POrderChk order by F_ProdNo desc limit 0, 12")},
        objColl,
        [](const Row &row, clsPOrderChk &e) { e.ProdNo = row.text(u"F_ProdNo").toDouble(); }, 0,
        Trap::error());
    return 0;
}

qint16 clsDataPOrderChk::QueryProdNo(QList<clsPOrderChk> &objColl)
{
    readList<clsPOrderChk>(
        {QStringLiteral("select F_ProdNo from T_POrderChk order by F_ProdNo desc")}, objColl,
        [](const Row &row, clsPOrderChk &e) { e.ProdNo = row.number(u"F_ProdNo"); }, 0);
    return 0;
}

qint16 clsDataPOrderChk::AddRecord(const QList<clsBOrderi> &objColl, const QString &OrderNo,
                                   const QString &CustNo, const QString &CorderNo, qint16 LenInt)
{
    // Width 1 would start a month at 2024051, which lies below the 20240500 where monthsHighest
    // begins its search, so later numbering would not see it.
    if (objColl.isEmpty() || LenInt < 2 || LenInt > 5)
        return 0;
    const qint64 order = exactNumber(OrderNo.toDouble());
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        // Decided on the order as it stands under its lock: one another workstation
        // transferred meanwhile is not transferred again, one whose check or approval was
        // withdrawn meanwhile is not transferred, nor is one it deleted meanwhile (4).
        Cursor o = exec({QStringLiteral("select F_Flags, F_Checker, F_Approve from T_BOrderh "
                                        "where F_OrderNo = ? for update"),
                         {order}});
        if (!o.next())
            return 4;
        if (o.value(0).toInt() == 1)
            return 2;
        // A null column reads as empty text, so an order never signed and one whose signature was
        // withdrawn are treated alike.
        if (o.value(1).toString().isEmpty() || o.value(2).toString().isEmpty())
            return 3;
        // The highest batch is read once and the following numbers are counted in memory. This
        // holds because the locked range keeps others from adding batches of the month before the
        // commit.
        const auto [month, highest] = monthsHighest();
        qint64 n = firstNumber(month, highest, LenInt);
        for (const clsBOrderi &line : objColl) {
            clsPOrderChk sheet;
            sheet.ProdNo = double(n);
            // The sheet takes the order number from the line, while the stamp and the final mark
            // use OrderNo, so all lines passed must belong to that order.
            sheet.OrderNo = line.OrderNo;
            sheet.CustNo = CustNo;
            sheet.ItemNo = line.ItemNo;
            sheet.COrderNo = CorderNo;
            sheet.OrderCount = line.OrdQty;
            sheet.DeliverDate = line.DeliverDate;
            sheet.CItemNo = line.CustItemNo;
            exec(insertOf(sheets, sheet,
                          {"ProdNo", "OrderNo", "CustNo", "ItemNo", "COrderNo", "OrderCount",
                           "DeliverDate", "CItemNo"}));
            // The line number is part of the condition because an order may list the same item
            // twice, and each line must keep its own batch.
            exec({QStringLiteral("update T_BOrderi set F_ProdNo = ? "
                                 "where F_OrderNo = ? and F_ItemNo = ? and F_No = ?"),
                  {n, order, line.ItemNo, line.No}});
            n = nextInMonth(month, n);
        }
        // This is the flag tested at the start. Being set in the same transaction, it never marks
        // an order whose sheets were rolled back.
        exec({QStringLiteral("update T_BOrderh set F_Flags = 1 where F_OrderNo = ?"), {order}});
        return 1;
    });
}

// The month comes from the database server's date, so all workstations agree on it. The test on
// the first six digits is needed beside the key range: an April batch 20240410000 is larger than
// 20240500 and would otherwise pass as May's.
std::pair<QString, QVariant> clsDataPOrderChk::monthsHighest()
{
    Cursor m = exec({QStringLiteral("select left(cast(curdate() + 0 as char), 6)")});
    m.next();
    const QString month = m.value(0).toString();
    // Every batch of the month is at least yyyymm00; the key range from there up stays locked
    // to the end of the caller's transaction, so a workstation numbering meanwhile waits and
    // then numbers after it. Batches have no fixed length, so that range also holds the longer
    // numbers of earlier months.
    Cursor h = exec({QStringLiteral("select max(F_ProdNo) from T_POrderChk where F_ProdNo >= ? "
                                    "and left(cast(F_ProdNo as char), 6) = ? for update"),
                     {month.toLongLong() * 100, month}});
    h.next();
    return {month, h.value(0)};
}

double clsDataPOrderChk::NextOwnProdNo()
{
    // Nothing is reserved by the call itself: until the caller stores a sheet under the number, a
    // second call in the same transaction returns the same one.
    const auto [month, highest] = monthsHighest();
    return double(firstNumber(month, highest, 4));
}

qint16 clsDataPOrderChk::QureyDatabase(const SalesLineFilter &filter, QList<clsBOrderh> &objColl)
{
    Conditions c;
    c.contains(QStringLiteral("cast(i.F_OrderNo as char)"), filter.orderNoContains);
    c.contains(QStringLiteral("cast(i.F_ProdNo as char)"), filter.prodNoContains);
    c.contains(QStringLiteral("i.F_ItemNo"), filter.itemNoContains);
    c.contains(QStringLiteral("h.F_CustNo"), filter.custNoContains);
    c.contains(QStringLiteral("h.F_CorderNo"), filter.cOrderNoContains);
    if (filter.orderDateFrom)
        c.add(QStringLiteral("h.F_OrderDate >= ?"), {filter.orderDateFrom->startOfDay()});
    // The upper bound is the start of the following day, excluded, so orders with a time of day on
    // the last day still count: up to 31 May means before 1 June 00:00.
    if (filter.orderDateTo)
        c.add(QStringLiteral("h.F_OrderDate < ?"), {filter.orderDateTo->addDays(1).startOfDay()});
    Statement s = c.appliedTo(QStringLiteral(
        "select i.F_OrderNo, i.F_ProdNo, i.F_ItemNo, h.F_CustNo, h.F_OrderDate, "
        "h.F_CorderNo from T_BOrderi i join T_BOrderh h on h.F_OrderNo = i.F_OrderNo"));
    s.sql += QStringLiteral(" order by i.F_OrderNo, i.F_No");
    const qint16 r = readList<clsBOrderh>(
        s, objColl,
        [](const Row &row, clsBOrderh &e) {
            // An order without a customer order number or customer shows "0" there.
            const auto orZero = [&row](QStringView column) {
                const QString t = row.text(column);
                return t.isEmpty() ? QStringLiteral("0") : t;
            };
            e.OrderNo = row.number(u"F_OrderNo");
            e.OrderDate = row.date(u"F_OrderDate");
            e.COrderNo = orZero(u"F_CorderNo");
            e.CustNo = orZero(u"F_CustNo");
            // A line not yet transferred shows 0. The whole-number form keeps all digits, where
            // formatting the double directly would give 2.02405e+09.
            e.Tabler = row.isNull(u"F_ProdNo")
                           ? QStringLiteral("0")
                           : QString::number(exactNumber(row.number(u"F_ProdNo")));
            e.Checker = row.text(u"F_ItemNo");
        },
        0, Trap::error());
    return r == 1 ? 1 : 0;
}

qint16 clsDataPOrderChk::QuerySalerID(clsBOrderh &Entity)
{
    // Entity.OrderNo holds a batch number on entry and is left unchanged; only SalerID is filled.
    // If several orders carry the batch, the lowest order number decides.
    return readRecord(
        {QStringLiteral("select h.F_SalerID from T_BOrderh h where h.F_OrderNo in "
                        "(select i.F_OrderNo from T_BOrderi i where i.F_ProdNo = ?) "
                        "order by h.F_OrderNo limit 1"),
         {exactNumber(Entity.OrderNo)}},
        [&](const Row &row) { Entity.SalerID = row.text(u"F_SalerID"); }, 0, Trap::error());
}

} // namespace planstore
