#include "clsDataManagerSys.h"

#include "StockRecount.h"

namespace suitestore {

using qe::db::Statement;
using qe::db::Trap;

namespace {

// An order's lines and header, as the totals see them.
struct OrderTables {
    const char *lines;
    const char *quantity;
    const char *header;
    const char *key;
};

constexpr OrderTables purchaseOrders{"T_CPuri", "F_PurQty", "T_CPurh", "F_PurNo"};
constexpr OrderTables outsourcingOrders{"T_BOutMakei", "F_OrdoutQty", "T_BOutMakeh",
                                        "F_OrderOutNo"};
constexpr OrderTables salesOrders{"T_BOrderi", "F_OrdQty", "T_BOrderh", "F_OrderNo"};

// Line amounts, then the header's amount before tax and its tax from its lines, then every
// header's total. An empty discount, tax, rate or freight counts as none.
QList<Statement> orderTotals(const OrderTables &t)
{
    const QString rate = QStringLiteral("(case when coalesce(F_Rate, 0) = 0 then 1 "
                                        "else F_Rate end)");
    const QString net = QStringLiteral("%1 * F_Price * (1 - coalesce(F_DisPerRow, 0) / 100)")
                            .arg(QLatin1StringView(t.quantity));
    return {
        {QStringLiteral("update %1 set F_FcTotal = %2, "
                        "F_LcTotal = %2 * (1 + coalesce(F_Tax, 0) / 100) * %3")
             .arg(QLatin1StringView(t.lines), net, rate)},
        {QStringLiteral("update %1 h join (select %2, sum(F_FcTotal * %3) as b, "
                        "sum(F_FcTotal * %3 * coalesce(F_Tax, 0) / 100) as t "
                        "from %4 group by %2) x on x.%2 = h.%2 "
                        "set h.F_TotalBefore = x.b, h.F_Tax = x.t")
             .arg(QLatin1StringView(t.header), QLatin1StringView(t.key), rate,
                  QLatin1StringView(t.lines))},
        {QStringLiteral("update %1 set F_Total = coalesce(F_TotalBefore, 0) * "
                        "(1 - coalesce(F_DisCount, 0) / 100) + coalesce(F_Greight, 0) "
                        "+ coalesce(F_Tax, 0)")
             .arg(QLatin1StringView(t.header))},
    };
}

// Stock-ins of a batch less its product returns of return type 2, per batch.
const char *const batchNetIn =
    "select p.F_ProdNo, coalesce(i.q, 0) - coalesce(b.q, 0) as q "
    "from (select F_ProdNo from T_WInStocki union select F_ProdNo from t_witemchkouti "
    "where F_BackType = 2) p "
    "left join (select F_ProdNo, sum(F_InQty) as q from T_WInStocki group by F_ProdNo) i "
    "on i.F_ProdNo = p.F_ProdNo "
    "left join (select F_ProdNo, sum(F_OutQty) as q from t_witemchkouti where F_BackType = 2 "
    "group by F_ProdNo) b on b.F_ProdNo = p.F_ProdNo";

} // namespace

qint16 clsDataManagerSys::runAll(const QList<Statement> &statements)
{
    return qe::db::atomically(Trap::plain(), 0, [&]() -> qint16 {
        for (const Statement &s : statements)
            exec(s);
        return 1;
    });
}

qint16 clsDataManagerSys::RecoverCpuri()
{
    // The net receipt of each order and item is shared out over its lines in line order, each
    // line taking at most its ordered quantity, so one receipt is never counted on two lines.
    // A line then fully received is received (1); one no longer fully received is open again
    // (2); any other line keeps its status.
    const Statement reopen{
        QStringLiteral("update T_CPuri set F_Status = 2 "
                       "where F_Status = 1 and coalesce(F_PurQty, 0) <> coalesce(F_SendQty, 0)")};
    const Statement share{QStringLiteral(
        "update T_CPuri l join ("
        " select c.F_PurNo, c.F_ItemNo, c.F_No,"
        "  greatest(0, least(coalesce(c.F_PurQty, 0), n.q - coalesce(sum(coalesce(c.F_PurQty, 0))"
        "   over (partition by c.F_PurNo, c.F_ItemNo order by length(c.F_No), c.F_No"
        "   rows between unbounded preceding and 1 preceding), 0))) as sendQty"
        " from T_CPuri c join ("
        "  select k.F_PurNo, k.F_ItemNo, coalesce(i.q, 0) - coalesce(r.q, 0) as q,"
        "   k.sent from (select F_PurNo, F_ItemNo, sum(coalesce(F_SendQty, 0)) as sent"
        "   from T_CPuri group by F_PurNo, F_ItemNo) k"
        "  left join (select F_PurNo, F_ItemNo, sum(coalesce(F_InQty, 0)) as q from T_WInStocki"
        "   group by F_PurNo, F_ItemNo) i on i.F_PurNo = k.F_PurNo and i.F_ItemNo = k.F_ItemNo"
        "  left join (select F_PurNo, F_ItemNo, sum(coalesce(F_BackQty, 0)) as q from T_WPurOuti"
        "   group by F_PurNo, F_ItemNo) r on r.F_PurNo = k.F_PurNo and r.F_ItemNo = k.F_ItemNo"
        "   and i.F_PurNo is not null"
        " ) n on n.F_PurNo = c.F_PurNo and n.F_ItemNo = c.F_ItemNo and n.sent <> n.q"
        ") x on x.F_PurNo = l.F_PurNo and x.F_ItemNo = l.F_ItemNo and x.F_No = l.F_No "
        "set l.F_SendQty = x.sendQty, "
        "l.F_Status = if(x.sendQty >= coalesce(l.F_PurQty, 0), 1, "
        "if(l.F_Status = 1, 2, l.F_Status))")};
    const Statement headersReceived{QStringLiteral(
        "update T_CPurh h set F_Status = 1 where coalesce(F_Status, 0) <> 1 "
        "and exists (select 1 from T_CPuri l where l.F_PurNo = h.F_PurNo and l.F_Status = 1)")};
    const Statement headersOpen{QStringLiteral(
        "update T_CPurh h set F_Status = 2 where coalesce(F_Status, 0) <> 2 "
        "and exists (select 1 from T_CPuri l where l.F_PurNo = h.F_PurNo and l.F_Status = 2)")};
    return runAll(QList<Statement>{reopen, share, headersReceived, headersOpen} +
                  orderTotals(purchaseOrders));
}

qint16 clsDataManagerSys::RecoveryOutMakei()
{
    // An outsourcing order holds one line per batch, so each line takes its batch's net
    // receipt whole.
    const Statement received{QStringLiteral(
        "update T_BOutMakei l "
        "left join (select F_OrderOutNo, F_ProdNo, sum(F_InQty) as q from T_WInStocki"
        " group by F_OrderOutNo, F_ProdNo) i"
        " on i.F_OrderOutNo = l.F_OrderOutNo and i.F_ProdNo = l.F_ProdNo "
        "left join (select F_OrderOutNo, F_ProdNo, sum(F_OutQty) as q from t_witemchkouti"
        " where F_BackType = 2 group by F_OrderOutNo, F_ProdNo) b"
        " on b.F_OrderOutNo = l.F_OrderOutNo and b.F_ProdNo = l.F_ProdNo "
        "set l.F_InQty = coalesce(i.q, 0) - coalesce(b.q, 0) "
        "where l.F_ProdNo <> 0 and coalesce(l.F_InQty, 0) <> coalesce(i.q, 0) - coalesce(b.q, 0)")};
    return runAll(QList<Statement>{received} + orderTotals(outsourcingOrders));
}

qint16 clsDataManagerSys::RecoveryBorderi()
{
    // The batch's net stock-in is shared out over the order lines of the batch in line order,
    // each taking up to its ordered quantity and the last line what the others left over, so
    // the lines together hold the batch's stock-in once; a batch without documents has none.
    // With more returned than stocked in, the last line holds the shortfall.
    const QString share = QStringLiteral("if(x.fromLast = 1, greatest(x.rest, least(x.net, 0)), "
                                         "greatest(0, least(x.ordered, x.rest)))");
    const Statement producedIn{
        QStringLiteral(
            "update T_BOrderi l join ("
            " select c.F_OrderNo, c.F_No, coalesce(n.q, 0) as net,"
            "  coalesce(n.q, 0) - coalesce(sum(coalesce(c.F_OrdQty, 0))"
            "   over (partition by c.F_ProdNo order by c.F_OrderNo, length(c.F_No), c.F_No"
            "   rows between unbounded preceding and 1 preceding), 0) as rest,"
            "  row_number() over (partition by c.F_ProdNo order by c.F_OrderNo desc, "
            "length(c.F_No) desc, c.F_No desc)"
            "   as fromLast, coalesce(c.F_OrdQty, 0) as ordered"
            " from T_BOrderi c left join (%1) n on n.F_ProdNo = c.F_ProdNo where c.F_ProdNo <> 0"
            ") x on x.F_OrderNo = l.F_OrderNo and x.F_No = l.F_No "
            "set l.F_InQty = %2 where not (l.F_InQty <=> %2)")
            .arg(QLatin1StringView(batchNetIn), share)};
    const Statement delivered{QStringLiteral(
        "update T_BOrderi l left join ("
        " select o.F_ProdNo, o.F_BaseCode, o.F_BaseLine,"
        "  sum(coalesce(o.F_OutQty, 0) + coalesce(o.F_Outbkqty, 0)) - sum(coalesce(r.q, 0)) as q"
        " from t_wouti o left join (select F_BaseCode, F_BaseLine, F_ProdNo,"
        "  sum(coalesce(F_Outbkqty, 0)) as q from t_woutbacki"
        "  group by F_BaseCode, F_BaseLine, F_ProdNo) r"
        "  on r.F_BaseCode = o.F_OutNo and r.F_BaseLine = o.F_No and r.F_ProdNo = o.F_ProdNo"
        " group by o.F_ProdNo, o.F_BaseCode, o.F_BaseLine"
        ") d on d.F_ProdNo = l.F_ProdNo and d.F_BaseCode = l.F_OrderNo and d.F_BaseLine = l.F_No "
        "set l.F_OutQty = coalesce(d.q, 0) "
        "where coalesce(l.F_OutQty, 0) <> coalesce(d.q, 0)")};
    const Statement closing{QStringLiteral(
        "update T_BOrderi set F_Status = 1 where F_Status = 0 "
        "and coalesce(F_OrdQty, 0) + coalesce(F_BkQty, 0) <= coalesce(F_OutQty, 0)")};
    return runAll(QList<Statement>{producedIn, delivered, closing} + orderTotals(salesOrders));
}

qint16 clsDataManagerSys::RecoveryPorder()
{
    // Each quantity is summed per batch once and joined; a batch without documents sums to 0.
    const auto perBatch = [](const char *column, const QString &sums) {
        return Statement{QStringLiteral("update T_POrder p left join (%1) x "
                                        "on x.F_ProdNo = p.F_ProdNo set p.%2 = coalesce(x.q, 0) "
                                        "where coalesce(p.%2, 0) <> coalesce(x.q, 0)")
                             .arg(sums, QLatin1StringView(column))};
    };
    Statement netIn = perBatch("F_InQty", QLatin1StringView(batchNetIn));
    netIn.sql += QStringLiteral(" and p.F_ProdNo <> 0");
    return runAll({
        netIn,
        perBatch("F_OutQty", QStringLiteral("select F_ProdNo, sum(coalesce(F_OutQty, 0)) as q "
                                            "from t_wouti group by F_ProdNo")),
        perBatch("F_Outbkqty", QStringLiteral("select F_ProdNo, sum(coalesce(F_Outbkqty, 0)) "
                                              "as q from t_woutbacki group by F_ProdNo")),
        {QStringLiteral("update T_POrder set F_BalQty = coalesce(F_OrdQty, 0) - "
                        "coalesce(F_OutQty, 0) + coalesce(F_Outbkqty, 0) where "
                        "coalesce(F_BalQty, 0) <> coalesce(F_OrdQty, 0) - coalesce(F_OutQty, 0) "
                        "+ coalesce(F_Outbkqty, 0)")},
        perBatch("F_ProdQty",
                 QStringLiteral("select F_ProdNo, sum(q) as q from ("
                                "select F_ProdNo, coalesce(F_ProdQty, 0) as q from T_MMakePlanh "
                                "union all select F_ProdNo, coalesce(F_OrdoutQty, 0) "
                                "from T_BOutMakei) m group by F_ProdNo")),
    });
}

qint16 clsDataManagerSys::RecoveryStockQtyi()
{
    // One recount at a time on the whole server, so two workstations starting together do
    // not wait on each other's rows. Postings need no lock of their own: at the server's
    // REPEATABLE READ, an UPDATE reads the tables it joins with shared next-key locks, so a
    // posting still open when the recount reaches its lines is waited for and counted, and
    // one that comes later waits for the lines and stock rows the recount holds until its
    // transaction ends, then moves the recounted stock.
    return qe::db::atomically(Trap::plain(), 0, [&]() -> qint16 {
        qe::db::Cursor lock = exec({QStringLiteral("select get_lock('qe.stock_recount', 60)")});
        if (!lock.next() || lock.value(0).toInt() != 1)
            throw qe::db::DbError(0, QStringLiteral("库存校验正在另一工作站进行，请稍后再试"));
        const auto release = [&] { exec({QStringLiteral("do release_lock('qe.stock_recount')")}); };
        try {
            exec(stockRecountStatement());
        } catch (...) {
            release();
            throw;
        }
        release();
        return 1;
    });
}

} // namespace suitestore
