#include "clsDataPMrph.h"

#include "StillToBuy.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/db/TypedText.h"

#include <QHash>

namespace planstore {

using core::clsBOrderh;
using core::clsEBom;
using core::clsPMrph;
using core::clsPOrder;
using core::clsWStockQtys;
using qe::db::Conditions;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

// The batch's order: its review sheet's count plus the spare quantity of its sales-order line.
struct clsDataPMrph::Order {
    bool found = false;
    double quantity = 0;
    QString way;
};

// An item's stock and purchases as a batch sees them.
struct clsDataPMrph::Position {
    bool totals = false; // the item has a stock totals row
    double safety = 0;
    double notTied = 0; // stock not tied to a batch
    double open = 0;    // open purchases of this batch
    double reserved = 0;
    double free() const { return totals ? std::max(notTied - safety, 0.0) : 0.0; }
};

// One reservation to write: the quantity it holds afterwards and how much more that is than
// it held before (less when negative), which the item's stock not tied to a batch gives up.
struct clsDataPMrph::Booking {
    QString item;
    double reserved;
    double change;
    bool newTotals;
};

namespace {

using Booking = clsDataPMrph::Booking;

const QString directPurchase = QStringLiteral("直接采购");

// A reservation holds the whole quantity booked; the item's stock not tied to a batch moves by
// the difference to what it held before but never below 0, so a booking larger than that stock
// empties it and a release later gives the whole reservation back. An item without stock
// totals gets a row at 0.
Booking bookingOf(const QString &item, double quantity, double old, bool totals)
{
    return {item, quantity, quantity - old, !totals};
}

// "(?, ?), (?, ?) ..." for n rows of the given placeholders.
QString rowsOf(const QString &row, qsizetype n)
{
    QStringList rows;
    rows.fill(row, n);
    return rows.join(QStringLiteral(", "));
}

// A child of the bill as the run nets it: a part listed twice is one requirement.
struct Child {
    QString part;
    double dosage = 0;
    double factor = 0; // dosage with waste: the sum of Dosage * (1 + Waste) over its listings
    double waste = 0;  // the bill's rate; worked out from the factor only where listings differ
    bool mixed = false; // listed at more than one rate
    qint16 leadDay = 0;
};

QList<Child> childrenOf(const QList<clsEBom> &bom)
{
    QList<Child> children;
    QHash<QString, qsizetype> index;
    for (const clsEBom &b : bom) {
        const QString key = qe::db::comparedCode(b.PartNo);
        auto it = index.find(key);
        const bool first = it == index.end();
        if (first) {
            it = index.insert(key, children.size());
            children.append({b.PartNo});
        }
        Child &c = children[*it];
        c.dosage += b.Dosage;
        c.factor += b.Dosage * (1 + b.Waste);
        // The line keeps the rate the bill holds; listings of one part at different rates get
        // the one rate that gives their summed dosage the same requirement.
        c.mixed = c.mixed || (!first && b.Waste != c.waste);
        if (!c.mixed)
            c.waste = b.Waste;
        else if (c.dosage != 0)
            c.waste = c.factor / c.dosage - 1;
        c.leadDay = std::max(c.leadDay, b.LeadDay);
    }
    return children;
}

} // namespace

clsDataPMrph::Order clsDataPMrph::orderOf(double prodNo)
{
    Cursor q =
        exec({QStringLiteral("select c.F_OrderCount, c.F_Way, (select i.F_BkQty from T_BOrderi i "
                             "where i.F_ProdNo = c.F_ProdNo order by i.F_OrderNo, i.F_No "
                             "limit 1) as F_BkQty from T_POrderChk c where c.F_ProdNo = ?"),
              {exactNumber(prodNo)}});
    if (!q.next())
        return {};
    const Row row(q);
    return {true, row.number(u"F_OrderCount") + row.number(u"F_BkQty"), row.text(u"F_Way")};
}

// One read for the positions of all items, in the order given.
QList<clsDataPMrph::Position> clsDataPMrph::positionsOf(double prodNo, const QStringList &items)
{
    QStringList rows;
    Params params{exactNumber(prodNo), exactNumber(prodNo)};
    for (qsizetype n = 0; n < items.size(); ++n) {
        rows << QStringLiteral("select %1 as n, ? as item").arg(n);
        params << items[n];
    }
    Cursor q = execList(
        {QStringLiteral(
             "select t.n, h.F_ItemNo is not null as totals, h.F_SafeQty, h.F_NoPoStockQty, "
             "(select sum(i.F_PurQty) from T_CPuri i join T_CPurh p on p.F_PurNo = "
             "i.F_PurNo where i.F_ProdNo = ? and i.F_ItemNo = t.item "
             "and i.F_Status <> 3 and p.F_Status <> 3) as open, "
             "(select s.F_ReduceQty from T_WStockQtys s where s.F_ProdNo = ? "
             "and s.F_ItemNo = t.item) as reserved from (%1) t "
             "left join T_WStockQtyh h on h.F_ItemNo = t.item order by t.n")
             .arg(rows.join(QStringLiteral(" union all "))),
         params});
    QList<Position> positions;
    while (q.next()) {
        const Row row(q);
        positions.append({row.int16(u"totals") == 1, row.number(u"F_SafeQty"),
                          row.number(u"F_NoPoStockQty"), row.number(u"open"),
                          row.number(u"reserved")});
    }
    return positions;
}

double clsDataPMrph::onHandOf(const QString &item)
{
    Cursor q = exec(
        {QStringLiteral("select sum(F_StockQty) from T_WStockQtyi where F_ItemNo = ?"), {item}});
    q.next();
    return qe::kinds::doubleFromDb(q.value(0));
}

// The items' stock totals stay locked to the end of the transaction, in key order, so bookings
// of other batches wait instead of interleaving.
void clsDataPMrph::lockTotals(const QStringList &items)
{
    Params params(items.begin(), items.end());
    exec({QStringLiteral("select F_ItemNo from T_WStockQtyh where F_ItemNo in (%1) "
                         "order by F_ItemNo for update")
              .arg(rowsOf(QStringLiteral("?"), items.size())),
          params});
}

// Writes the bookings of a batch in three statements whatever their number. The stock not tied
// to a batch is worked out from the row as it stands, which the caller holds locked.
void clsDataPMrph::writeBookings(double prodNo, const QList<Booking> &bookings)
{
    Params missing, changes, reservations;
    qsizetype nMissing = 0;
    QStringList changeRows;
    for (const Booking &b : bookings) {
        if (b.newTotals) {
            missing << b.item;
            ++nMissing;
        } else {
            changeRows << QStringLiteral("select ? as item, ? as d");
            changes << b.item << b.change;
        }
        reservations << b.item << exactNumber(prodNo) << b.reserved;
    }
    if (nMissing > 0)
        exec({QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, "
                             "F_ReqQty) values %1 on duplicate key update F_ItemNo = F_ItemNo")
                  .arg(rowsOf(QStringLiteral("(?, 0, 0, 0)"), nMissing)),
              missing});
    if (!changeRows.isEmpty())
        exec({QStringLiteral("update T_WStockQtyh h join (%1) t on h.F_ItemNo = t.item "
                             "set h.F_NoPoStockQty = greatest(h.F_NoPoStockQty - t.d, 0)")
                  .arg(changeRows.join(QStringLiteral(" union all "))),
              changes});
    exec({QStringLiteral("insert into T_WStockQtys (F_ItemNo, F_ProdNo, F_ReduceQty) values %1 "
                         "on duplicate key update F_ReduceQty = values(F_ReduceQty)")
              .arg(rowsOf(QStringLiteral("(?, ?, ?)"), bookings.size())),
          reservations});
}

void clsDataPMrph::book(double prodNo, const QString &item, double quantity)
{
    lockTotals({item});
    Cursor r = exec({QStringLiteral("select F_ReduceQty from T_WStockQtys where F_ProdNo = ? "
                                    "and F_ItemNo = ? for update"),
                     {exactNumber(prodNo), item}});
    const double old = r.next() ? qe::kinds::doubleFromDb(r.value(0)) : 0;
    const bool totals =
        exec({QStringLiteral("select 1 from T_WStockQtyh where F_ItemNo = ?"), {item}}).next();
    writeBookings(prodNo, {bookingOf(item, quantity, old, totals)});
}

qint16 clsDataPMrph::BookReservation(const clsWStockQtys &Entity)
{
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        book(Entity.ProdNo, Entity.ItemNo, Entity.ReduceQty);
        return 1;
    });
}

namespace {

struct Netting {
    double taken;
    double net;
};

// What of an order the batch takes from free stock and what it still needs.
Netting netted(double order, double open, double free)
{
    const double shortage = order - open - free;
    if (shortage > 0)
        return {free, shortage};
    return {std::max(order - open, 0.0), 0};
}

} // namespace

qint16 clsDataPMrph::CalcPosition(const clsPMrph &Entity, double &openPurchases, double &freeStock,
                                  double &taken, double &orderQty, double &netRequirement,
                                  double &plannedPurchase, double &onHand, double &safetyStock)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const Order order = orderOf(Entity.ProdNo);
        if (order.found)
            orderQty = order.quantity;
        const Position p = positionsOf(Entity.ProdNo, {Entity.ItemNo}).value(0);
        safetyStock = p.safety;
        freeStock = p.free();
        onHand = onHandOf(Entity.ItemNo);
        openPurchases = p.open;
        const Netting n = netted(orderQty, openPurchases, freeStock);
        taken = n.taken;
        netRequirement = n.net;
        plannedPurchase = order.way == directPurchase && n.net > 0 ? n.net : 0;
        return 1;
    });
}

qint16 clsDataPMrph::AccountData(const clsPMrph &Entity, double &C1, double &A, double &P,
                                 double &M, double &K, double &S, double &SQ, double &AT,
                                 double &BN, double &ATi)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Cursor h = exec({QStringLiteral("select F_PlanPurQty from T_PMrph where F_ProdNo = ?"),
                         {exactNumber(Entity.ProdNo)}});
        if (!h.next())
            return 0;
        K = qe::kinds::doubleFromDb(h.value(0));
        const Order order = orderOf(Entity.ProdNo);
        if (order.found)
            P = order.quantity;
        const Position p = positionsOf(Entity.ProdNo, {Entity.ItemNo}).value(0);
        SQ = p.safety;
        if (p.totals)
            BN = p.notTied;
        S = onHandOf(Entity.ItemNo);
        C1 = p.open;
        AT = ATi = p.reserved;
        const double free = p.free();
        if (P - C1 - free - ATi >= 0) {
            A = free;
            AT = ATi + A;
            M = P - C1 - AT;
        } else {
            A = std::max(P - C1 - ATi, 0.0);
            AT = ATi + A;
            M = 0;
        }
        if (K >= M)
            K = M;
        else if (K <= 0)
            K = 0;
        return 1;
    });
}

qint16 clsDataPMrph::AddRecord(clsPMrph &Entity)
{
    return cursorUpdateTested(
        updateOf(QStringLiteral("T_PMrph"), Entity,
                 {"OrderQty", "SafeQty", "NeedQty", "PlanPurQty"},
                 {QStringLiteral("F_ProdNo = ?"), {exactNumber(Entity.ProdNo)}}),
        0, 0);
}

qint16 clsDataPMrph::AddRecord1(clsPMrph &Entity, QList<clsEBom> &objCollD)
{
    clsPMrph run;
    qint16 outcome = 0;
    const QList<Child> children = childrenOf(objCollD);
    // The run is whole or absent, so a failed run can simply be run again; a refused or
    // childless run keeps what it wrote (nothing, or the header) and answers 0.
    const qint16 r = trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx;
        run = Entity;
        outcome = 0;
        const QVariant batch = exactNumber(run.ProdNo);
        Cursor h =
            exec({QStringLiteral("select 1 from T_PMrph where F_ProdNo = ? for update"), {batch}});
        if (h.next()) {
            tx.commit();
            return 1;
        }
        QStringList items{run.ItemNo};
        for (const Child &c : children)
            items << c.part;
        lockTotals(items);

        const Order o = orderOf(run.ProdNo);
        const Position product = positionsOf(run.ProdNo, {run.ItemNo}).value(0);
        const Netting n = netted(o.quantity, product.open, product.free());
        run.OrderQty = o.quantity;
        run.SafeQty = product.safety;
        run.NeedQty = n.net;
        run.PlanPurQty = o.way == directPurchase && n.net > 0 ? n.net : 0;
        run.Status = 1;
        exec(insertOf(
            QStringLiteral("T_PMrph"), run,
            {"ProdNo", "ItemNo", "SafeQty", "NeedQty", "PlanPurQty", "OrderQty", "Status"}));
        writeBookings(run.ProdNo,
                      {bookingOf(run.ItemNo, n.taken, product.reserved, product.totals)});
        if (!children.isEmpty()) {
            // Read after the product's booking, as each child's netting sees it.
            const QList<Position> positions = positionsOf(run.ProdNo, items.mid(1));
            QList<Booking> bookings;
            Params lines;
            for (qsizetype i = 0; i < children.size(); ++i) {
                const Child &c = children[i];
                const Position &p = positions[i];
                // The part made of the product times the line's dosage and its waste, in that
                // order, as a refresh of the plan works it out from the line; a part listed at
                // two rates sums what each listing needs.
                const double made = run.NeedQty - run.PlanPurQty;
                const double gross = c.mixed ? made * c.factor : made * c.dosage * (1 + c.waste);
                const Netting cn = netted(gross, p.open, p.free());
                lines << batch << c.part << c.dosage << c.waste << p.safety << cn.net << c.leadDay;
                bookings << bookingOf(c.part, cn.taken, p.reserved, p.totals);
            }
            exec({QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_Waste, "
                                 "F_SafeQty, F_RequestQty, F_LeadTime, F_Status) values %1")
                      .arg(rowsOf(QStringLiteral("(?, ?, ?, ?, ?, ?, ?, 1)"), children.size())),
                  lines});
            writeBookings(run.ProdNo, bookings);
            outcome = 1;
        }
        tx.commit();
        Entity.OrderQty = run.OrderQty;
        Entity.SafeQty = run.SafeQty;
        Entity.NeedQty = run.NeedQty;
        Entity.PlanPurQty = run.PlanPurQty;
        return 1;
    });
    return r == 1 ? outcome : 0;
}

namespace {

Statement headerOf(double prodNo)
{
    return {QStringLiteral("select * from T_PMrph where F_ProdNo = ?"), {exactNumber(prodNo)}};
}

} // namespace

qint16 clsDataPMrph::QueryBOrderhRecordset(clsBOrderh &Entity, double ProdNo)
{
    return readRecord(
        {QStringLiteral("select h.F_OrderNo, h.F_OrderDate, h.F_CustNo from T_BOrderh h "
                        "join T_BOrderi i on i.F_OrderNo = h.F_OrderNo where i.F_ProdNo = ? "
                        "order by i.F_OrderNo, i.F_No limit 1"),
         {exactNumber(ProdNo)}},
        [&](const Row &row) {
            row.fill(Entity, {"OrderNo", "OrderDate", "CustNo"});
        },
        2, Trap::critical());
}

qint16 clsDataPMrph::QueryPMrphRecordset(QList<clsPMrph> &objColl, const PMrphFilter &filter)
{
    Conditions c;
    if (filter.prodNoFrom)
        c.add(QStringLiteral("F_ProdNo >= ?"), {exactNumber(*filter.prodNoFrom)});
    if (filter.prodNoTo)
        c.add(QStringLiteral("F_ProdNo <= ?"), {exactNumber(*filter.prodNoTo)});
    c.contains(QStringLiteral("F_ItemNo"), filter.itemNoContains);
    Statement s = c.appliedTo(QStringLiteral("select * from T_PMrph"));
    s.sql += QStringLiteral(" order by F_ProdNo");
    return readList<clsPMrph>(
        s, objColl,
        [](const Row &row, clsPMrph &e) {
            row.fill(e, {"ProdNo", "ItemNo", "OrderQty", "SafeQty", "NeedQty", "PlanPurQty"});
        },
        2, Trap::critical());
}

qint16 clsDataPMrph::QueryPMrphStatus(clsPMrph &Entity)
{
    return readRecord(
        headerOf(Entity.ProdNo),
        [&](const Row &row) {
            row.fill(Entity, {"Status", "PlanPurQty", "NeedQty"});
        },
        0, Trap::error());
}

qint16 clsDataPMrph::QueryByItemNo(clsPMrph &objEntPMrph)
{
    return QueryProdNoRecord(objEntPMrph);
}

qint16 clsDataPMrph::QueryProdNoRecord(clsPMrph &Entity)
{
    return readRecord(headerOf(Entity.ProdNo), [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataPMrph::UpdateRecord(clsPMrph &Entity)
{
    return cursorUpdateTested(
        updateOf(QStringLiteral("T_PMrph"), Entity,
                 {QStringLiteral("F_ProdNo = ?"), {exactNumber(Entity.ProdNo)}}),
        2, 0);
}

qint16 clsDataPMrph::QueryMonthDate(QList<clsPMrph> &objColl)
{
    const qint16 r = readList<clsPMrph>(
        {QStringLiteral("SELECT DISTINCT left(F_ProdNo,6) as F_ProdNo from T_PMrph "
                        "order by F_ProdNo desc limit 0,12")},
        objColl, [](const Row &row, clsPMrph &e) { e.ProdNo = row.number(u"F_ProdNo"); });
    return r == 0 ? 1 : r;
}

qint16 clsDataPMrph::QueryProdNo(QList<clsPMrph> &objColl)
{
    const qint16 r = readList<clsPMrph>(
        {QStringLiteral("select F_ProdNo, F_ItemNo from T_PMrph order by F_ProdNo desc")}, objColl,
        [](const Row &row, clsPMrph &e) {
            row.fill(e, {"ProdNo", "ItemNo"});
        });
    return r == 0 ? 1 : r;
}

qint16 clsDataPMrph::QueryStatus(clsPOrder &Entity)
{
    return readRecord({QStringLiteral("select F_ProdNo, F_Status from T_POrder where F_ProdNo = ?"),
                       {exactNumber(Entity.ProdNo)}},
                      [&](const Row &row) { Entity.Status = row.int16(u"F_Status", 5); });
}

qint16 clsDataPMrph::QueryByIDForPur(QList<clsPMrph> &colPMrph, double dblStart, double dblEnd,
                                     qint16 intCnt, const QString &strItemNo)
{
    const auto s = stillToBuy(QStringLiteral("T_PMrph"), QStringLiteral("F_PlanPurQty"),
                              QStringLiteral("F_ProdNo"), exactNumber(dblStart),
                              exactNumber(dblEnd), intCnt, strItemNo);
    return s ? readList(*s, colPMrph) : 0;
}

qint16 clsDataPMrph::QueryByDeliverDate(QList<clsPMrph> &colPMrph, const qe::OleDate &datStart,
                                        const qe::OleDate &datEnd, qint16 intCnt)
{
    const auto s = stillToBuy(QStringLiteral("T_PMrph"), QStringLiteral("F_PlanPurQty"),
                              QStringLiteral("F_DeliverDate"), datStart.toDateTime(),
                              datEnd.toDateTime(), intCnt);
    return s ? readList(*s, colPMrph) : 0;
}

} // namespace planstore
