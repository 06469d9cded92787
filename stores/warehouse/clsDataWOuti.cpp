#include "clsDataWOuti.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/common/TaxedPrice.h"
#include "platform/runtime/Kinds.h"

#include <set>

namespace stockstore {

using core::clsWOuti;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// What a line belongs to: its order batch when it has one, else its sales-order line.
struct OrderLink {
    bool batch;
    QVariant prodNo;
    QVariant orderNo;
    QString line;

    explicit OrderLink(const clsWOuti &e)
        : batch(e.ProdNo != 0), prodNo(qe::db::exactNumber(e.ProdNo)),
          orderNo(qe::db::exactNumber(e.BaseCode)), line(e.BaseLine)
    {
    }
    bool complete() const { return batch || (orderNo.toLongLong() != 0 && !line.isEmpty()); }
    // The link as a condition on a table's batch column, or on its order and line columns.
    Statement on(const QString &batchColumn, const QString &orderColumn,
                 const QString &lineColumn) const
    {
        if (batch)
            return {batchColumn + QStringLiteral(" = ?"), {prodNo}};
        return {orderColumn + QStringLiteral(" = ? and ") + lineColumn + QStringLiteral(" = ?"),
                {orderNo, line}};
    }
    // The sales-order lines of the link.
    Statement salesLines() const
    {
        return on(QStringLiteral("F_ProdNo"), QStringLiteral("F_OrderNo"), QStringLiteral("F_No"));
    }
    // The shipping lines of the link.
    Statement shipped(const QString &alias = QString()) const
    {
        return on(alias + QStringLiteral("F_ProdNo"), alias + QStringLiteral("F_BaseCode"),
                  alias + QStringLiteral("F_BaseLine"));
    }
};

Statement where(const QString &sql, const Statement &condition, const Params &before = {})
{
    return {sql.arg(condition.sql), before + condition.params};
}

// A read of what other postings write, made as a locking read: it sees what they committed
// up to now, not the transaction's first snapshot (which the note's header add may have fixed
// before this line's order rows were locked), and keeps those rows as they are to the end.
Statement current(Statement read)
{
    read.sql += QStringLiteral(" lock in share mode");
    return read;
}

// The quantity customers returned against a link: by the batch, else against the shipping
// lines the condition selects (on the shipping-line alias "i.").
Statement returnedOn(const OrderLink &link, const Statement &shippedLines)
{
    if (link.batch)
        return {QStringLiteral("select sum(F_Outbkqty) from t_woutbacki where F_ProdNo = ?"),
                {link.prodNo}};
    return where(QStringLiteral("select sum(b.F_Outbkqty) from t_wouti i "
                                "join t_woutbacki b on b.F_BaseCode = i.F_OutNo "
                                "and b.F_BaseLine = i.F_No where %1"),
                 shippedLines);
}

// The first column of the first row, a null as 0; no row is an error.
double numberIn(Cursor &&q)
{
    if (!q.next())
        throw DbError::noCurrentRow();
    return qe::kinds::doubleFromDb(q.value(0));
}

} // namespace

qint16 clsDataWOuti::AddRecord(clsWOuti &Entity, const QString &Custno, const QVariant &OutNo)
{
    // The posting works on a copy, so a posting run again after a deadlock starts from the
    // caller's line; the caller's line takes the posted one once it is stored.
    clsWOuti posted;
    QString step;
    const qint16 result = atomically(stepTrap(step), 2, [&] {
        posted = Entity;
        return postSteps(posted, Custno, OutNo, step);
    });
    if (result == 1)
        Entity = posted;
    return result;
}

qint16 clsDataWOuti::postSteps(clsWOuti &Entity, const QString &Custno, const QVariant &OutNo,
                               QString &step)
{
    const OrderLink link(Entity);

    // The sales-order lines stay locked to the end, so no other posting of the link comes
    // between the owed test and the writes.
    step = QStringLiteral("操作前先获取币别和单价（根据订单批号）");
    if (!link.complete())
        return 3;
    SalesPrice price;
    double ordered = 0;
    double spareOwed = 0;
    {
        Cursor q = exec(where(QStringLiteral("select F_Currency, F_Price, F_DisPerRow, F_Tax, "
                                             "F_OrdQty, F_BKQty from T_BOrderi where %1 "
                                             "for update"),
                              link.salesLines()));
        if (!q.next())
            return 3;
        const Row row(q);
        price = {row.text(u"F_Currency"), row.number(u"F_Price"), row.number(u"F_DisPerRow"),
                 row.number(u"F_Tax")};
        ordered = row.number(u"F_OrdQty");
        spareOwed = row.number(u"F_BKQty");
    }

    step = QStringLiteral("核对用户添加数量是否大于订单数量");
    // The order requirement and then the customer order's prepayment are locked, and every
    // figure the owed test and the writes rest on is read current under those locks, so what
    // the posting decides on is what the postings before it committed.
    if (link.batch)
        ordered = numberIn(exec({QStringLiteral("select F_OrdQty from T_POrder "
                                                "where F_ProdNo = ? for update"),
                                 {link.prodNo}}));
    lockPrepayment(Custno, Entity.COrderNo);

    step = QStringLiteral("查找该订单的退货总量");
    const double returned =
        numberIn(exec(current(returnedOn(link, link.shipped(QStringLiteral("i."))))));

    step = QStringLiteral("记录下新增后的总数量");
    double shippedBefore = 0;
    double spareBefore = 0;
    {
        Cursor q = exec(current(where(QStringLiteral("select sum(F_OutQty), sum(F_Outbkqty) "
                                                     "from t_wouti where %1"),
                                      link.shipped())));
        if (!q.next())
            throw DbError::noCurrentRow();
        shippedBefore = qe::kinds::doubleFromDb(q.value(0));
        spareBefore = qe::kinds::doubleFromDb(q.value(1));
    }

    step = QStringLiteral("欠交数量=欠交总量 - 出货总量 - 出的备品总量 + 退货总量 - 本次出货数量 - "
                          "本次出的备品数量");
    const double owed = ordered + spareOwed - shippedBefore - spareBefore + returned -
                        Entity.OutQty - Entity.Outbkqty;
    if (owed < 0)
        return 4;

    step = QStringLiteral("条件满足执行出货明细表、订单需求表、客户订单明细表的操作");
    const QVariant note = qe::db::exactNumber(Entity.OutNo);
    if (guardedAdd({QStringLiteral("select 1 from t_wouti where F_OutNo = ? and F_No = ?"),
                    {note, Entity.No}},
                   insertOf(QStringLiteral("t_wouti"), Entity,
                            {"OutNo", "No", "ProdNo", "ItemNo", "COrderNo", "CItemNo", "OutQty",
                             "Outbkqty", "Remark", "PlaceID", "BaseCode", "BaseLine"}),
                   2, stepTrap(step), 0) == 0)
        return 0;

    step = QStringLiteral("更新该产品的库存量");
    exec({QStringLiteral("update T_WStockQtyi set F_StockQty = ifnull(F_StockQty,0) - ? - ? "
                         "where F_ItemNo = ? and F_PlaceID = ?"),
          {Entity.OutQty, Entity.Outbkqty, Entity.ItemNo, Entity.PlaceID}});

    step = QStringLiteral("记录下当前订单的出货日期");
    QVariant shipDate;
    {
        Cursor q =
            exec({QStringLiteral("select F_OutDate from T_WOuth where F_OutNo = ?"), {note}});
        if (!q.next())
            throw DbError::noCurrentRow();
        shipDate = qe::kinds::dateToDb(Row(q).date(u"F_OutDate"));
    }

    const bool closed = owed == 0;
    if (link.batch) {
        if (closed) {
            step =
                QStringLiteral("更新订单需求表的出货数量、和最后出货日、欠交数量、状态（结案或跟进"
                               "  1：结案  0： 跟进）");
            exec({QStringLiteral("update T_POrder set F_OutQty = ifnull(F_OutQty,0) + ?, "
                                 "F_OutDate = ?, F_Status = 1, F_Balqty = 0 where F_ProdNo = ?"),
                  {Entity.OutQty, shipDate, link.prodNo}});
        } else {
            step = QStringLiteral("更新订单需求表的出货数量、和最后出货日、欠交数量f");
            exec({QStringLiteral("update T_POrder set F_OutQty = ? + ifnull(F_OutQty,0), "
                                 "F_OutDate = ?, F_Balqty = ?, F_Status = 0 where F_ProdNo = ?"),
                  {Entity.OutQty, shipDate, owed, link.prodNo}});
        }
    }
    // The sales-order line holds the whole amount shipped on the link, spare included and
    // returns taken off; closed, that is what it ordered with its spare.
    const double salesShipped =
        closed ? ordered + spareOwed
               : Entity.OutQty + Entity.Outbkqty + spareBefore + shippedBefore - returned;
    step = closed ? QStringLiteral("更新客户订单明细表的已交数量、和最后出货日、状态（结案或跟进"
                                   "  1：结案  0： 跟进）")
                  : QStringLiteral("更新客户订单明细表的已交数量、和最后出货日");
    exec(where(QStringLiteral("update T_BOrderi set F_OutQty = ?, F_OutDate = ?, F_Status = ? "
                              "where %1"),
               link.salesLines(), {salesShipped, shipDate, closed ? 1 : 0}));

    if (Entity.OutQty > 0)
        postStatement(Entity, Custno, OutNo, price, step);
    return 1;
}

namespace {

// The order link that a query names by its arguments.
OrderLink linkOf(double prodNo, double baseCode, const QString &baseLine)
{
    clsWOuti e;
    e.ProdNo = prodNo;
    e.BaseCode = baseCode;
    e.BaseLine = baseLine;
    return OrderLink(e);
}

// The shipping lines of a link; a link with neither a batch nor a whole sales-order line has
// none.
Statement shippedOn(const OrderLink &link, const QString &alias = QString())
{
    return link.complete() ? link.shipped(alias) : Statement{QStringLiteral("1 = 0"), {}};
}

// The statement order key: the batch, else the sales order number's digits followed by the
// line number.
double statementKey(const clsWOuti &e)
{
    if (e.ProdNo != 0)
        return e.ProdNo;
    return (QString::number(qe::db::exactNumber(e.BaseCode)) + e.BaseLine).toDouble();
}

// The columns of a shipping line, as the line reads fill them.
#define QE_WOUTI_LINE                                                                              \
    "OutNo", "ProdNo", "ItemNo", "COrderNo", "CItemNo", "OutQty", "Outbkqty", "Remark", "PlaceID", \
        "BaseCode", "BaseLine"

const QString emptyDate = QStringLiteral("1899-12-30");

} // namespace

qint16 clsDataWOuti::QueryByProdNo(QList<clsWOuti> &colWouti, double dblProdNo, double BaseCode,
                                   const QString &BaseLine)
{
    return readList<clsWOuti>(
        where(QStringLiteral("select * from t_wouti where %1 order by F_OutNo, F_No"),
              shippedOn(linkOf(dblProdNo, BaseCode, BaseLine))),
        colWouti,
        [](const Row &row, clsWOuti &e) {
            row.fill(e, {"OutNo", "No", "ItemNo", "PlaceID", "COrderNo", "CItemNo", "OutQty",
                         "Outbkqty", "Remark", "BaseCode", "BaseLine"});
        },
        2, Trap::stop());
}

qint16 clsDataWOuti::QueryAll(QList<clsWOuti> &collitem, double mvarProno, double BaseCode,
                              const QString &BaseLine)
{
    return readList<clsWOuti>(
        where(QStringLiteral("select distinct F_OutNo from t_wouti where %1 order by F_OutNo"),
              shippedOn(linkOf(mvarProno, BaseCode, BaseLine))),
        collitem, [](const Row &row, clsWOuti &e) { e.OutNo = row.number(u"F_OutNo"); }, 2,
        Trap::stop());
}

qint16 clsDataWOuti::QueryWouti(clsWOuti &Entity, double OutNo, QList<clsWOuti> &collWouti)
{
    const qint16 found = readList<clsWOuti>(
        {QStringLiteral("select * from t_wouti where F_OutNo = ? order by F_No"),
         {qe::db::exactNumber(OutNo)}},
        collWouti, [](const Row &row, clsWOuti &e) { row.fill(e, {QE_WOUTI_LINE}); }, 2,
        Trap::stop());
    if (found == 1)
        Entity = clsWOuti();
    return found;
}

const CustomerStatementStore::StatementLines clsDataWOuti::shipmentLines{
    QStringLiteral("T_FShouldReceivei"), QStringLiteral("F_OutNo")};

void clsDataWOuti::postStatement(clsWOuti &Entity, const QString &Custno, const QVariant &OutNo,
                                 const SalesPrice &price, QString &step)
{
    const double note = OutNo.toDouble();
    const double key = statementKey(Entity);
    step = QStringLiteral("获取到帐款单号");
    // Every line works out its statement date, and tells missing terms, as the first line of
    // its order link did. A further line of the link joins the note's statement line where it
    // stands, so the note's shipment of the link is on one statement of the customer, which
    // its edit and delete take it back from, also after the terms changed.
    const qe::OleDate accDate =
        GetAccDate(Entity.ProdNo, Entity.OutNo, Entity.BaseCode, Entity.BaseLine);
    double accNo = statementHolding(shipmentLines, note, key, Custno);
    if (accNo == 0) {
        step = QStringLiteral("找到，帐款单号就是找到的那条帐款单号  ； "
                              "未找到则根据计算出来的日期去找当日的一条最大帐款单号");
        accNo = openStatement(accDate, Custno, step);
    }

    step = QStringLiteral("更新表t_FshouldReceivei(如果为空则添加一条记录到表t_fshouldreceivei，"
                          "否则更新该条记录的出货数量、金额)");
    const double netPrice = storecommon::taxedPrice(price.price, price.disPerRow, price.tax);
    // A further line of the same order link on the note adds to the statement line, at the
    // price it was opened with.
    exec({QStringLiteral("insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_COrderNo, "
                         "F_CItemNo, F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) on duplicate key update "
                         "F_Value = (F_Qty + values(F_Qty)) * F_Price, "
                         "F_Qty = F_Qty + values(F_Qty)"),
          {qe::db::exactNumber(accNo), qe::db::exactNumber(note), qe::db::exactNumber(key),
           Entity.COrderNo, Entity.CItemNo, Entity.ItemNo, Entity.OutQty, price.currency, netPrice,
           storecommon::amountAt(Entity.OutQty, netPrice)}});
    AddFreightCharge(note, accNo);

    step = QStringLiteral("本条明细的金额");
    const double amount =
        (1 - price.disPerRow / 100) * (Entity.OutQty * price.price) * (1 + price.tax / 100);

    step = QStringLiteral("计算本次冲抵金额并写入");
    Entity.ProdNo = key;
    UpdatePaySumPrice(Entity.COrderNo, Custno, price.currency, accNo, note, Entity.ProdNo, amount);
}

qe::OleDate clsDataWOuti::GetAccDate(double ProdNo, double OutNo, double OrderNo,
                                     const QString &OrderLine)
{
    const QVariant batch = qe::db::exactNumber(ProdNo);
    Statement terms{QStringLiteral("select h.F_PayMonth, h.F_PayDay from T_BOrderh h "
                                   "join T_POrder p on h.F_OrderNo = p.F_OrderNO "
                                   "where p.F_ProdNo = ? limit 1"),
                    {batch}};
    Statement payDay{QStringLiteral("select s.F_PayDay from T_FCustSet s "
                                    "join T_POrder p on s.F_CustNo = p.F_CustNo "
                                    "where p.F_ProdNo = ? limit 1"),
                     {batch}};
    if (ProdNo == 0) {
        // A line of a sales-order line: the order's own terms and customer; a line with
        // neither link has no terms.
        const QString order = linkOf(ProdNo, OrderNo, OrderLine).complete()
                                  ? QStringLiteral("F_OrderNo = ?")
                                  : QStringLiteral("1 = 0 and ? = 0");
        terms = {QStringLiteral("select F_PayMonth, F_PayDay from T_BOrderh where %1 limit 1")
                     .arg(order),
                 {qe::db::exactNumber(OrderNo)}};
        payDay = {QStringLiteral("select s.F_PayDay from T_FCustSet s "
                                 "join T_BOrderh h on s.F_CustNo = h.F_CustNo "
                                 "where h.F_OrderNo = ? limit 1"),
                  {qe::db::exactNumber(OrderNo)}};
    }
    return statementDate(dayOfNote(OutNo), terms, payDay, Trap::plain(), qe::OleDate(2));
}

void clsDataWOuti::AddFreightCharge(double OutNo, double Accno)
{
    static const FreightSource shipments{QStringLiteral("T_WOuth"), QStringLiteral("F_OutNo"),
                                         QStringLiteral("O")};
    putFreightCharge(shipments, OutNo, Accno);
}

void clsDataWOuti::lockOrderRows(const QList<clsWOuti> &lines, const QString &Custno)
{
    std::set<std::pair<qint64, QString>> salesLines; // sales order (or batch) and line
    std::set<qint64> batches;
    std::set<QString> customerOrders;
    for (const clsWOuti &l : lines) {
        const OrderLink link(l);
        salesLines.insert(link.batch ? std::pair{link.prodNo.toLongLong(), QString()}
                                     : std::pair{link.orderNo.toLongLong(), link.line});
        if (link.batch)
            batches.insert(link.prodNo.toLongLong());
        customerOrders.insert(l.COrderNo);
    }
    for (const auto &[number, line] : salesLines)
        exec(
            line.isNull()
                ? Statement{QStringLiteral("select 1 from T_BOrderi where F_ProdNo = ? for update"),
                            {number}}
                : Statement{QStringLiteral("select 1 from T_BOrderi where F_OrderNo = ? and "
                                           "F_No = ? for update"),
                            {number, line}});
    for (const qint64 batch : batches)
        exec({QStringLiteral("select 1 from T_POrder where F_ProdNo = ? for update"), {batch}});
    for (const QString &order : customerOrders)
        lockPrepayment(Custno, order);
}

void clsDataWOuti::lockPrepayment(const QString &Custno, const QString &COrderNo)
{
    exec({QStringLiteral("select 1 from T_FCustPreMoney where F_CustNo = ? and F_COrderNo = ? "
                         "for update"),
          {Custno, COrderNo}});
}

std::optional<double> clsDataWOuti::prepaymentLeft(const QString &Custno, const QString &COrderNo,
                                                   const QString &currency,
                                                   const Statement &exceptLine)
{
    Cursor q = exec({QStringLiteral("select F_CurrencyID, F_PreMoney from T_FCustPreMoney "
                                    "where F_CustNo = ? and F_COrderNo = ? for update"),
                     {Custno, COrderNo}});
    if (!q.next())
        return std::nullopt;
    core::clsFCustPreMoney prepayment;
    Row(q).fill(prepayment, {"CurrencyID", "PreMoney"});
    double prepaid = prepayment.PreMoney;
    if (prepaid <= 0)
        return std::nullopt;
    if (prepayment.CurrencyID != currency)
        prepaid = numberIn(exec({QStringLiteral("select round(? * (select F_CurrencyExchangeRate "
                                                "from T_SCurrency where F_CurrencyID = ?) / "
                                                "(select F_CurrencyExchangeRate from T_SCurrency "
                                                "where F_CurrencyID = ?), 4)"),
                                 {prepaid, prepayment.CurrencyID, currency}}));
    // What the customer order's prepayment has settled so far, on all of the customer's
    // statements and whatever batch or order line it went to.
    const double used = numberIn(exec(
        current(where(QStringLiteral("select sum(i.F_PaySumPrice) from T_FShouldReceivei i "
                                     "join T_FShouldReceiveh h on h.F_AccNo = i.F_AccNo "
                                     "where h.F_CustNo = ? and i.F_COrderNo = ? and not (%1)"),
                      exceptLine, {Custno, COrderNo}))));
    return prepaid - used;
}

qint16 clsDataWOuti::UpdatePaySumPrice(const QString &COrderNo, const QString &Custno,
                                       const QString &CurrentID, double Accno, double OutNo,
                                       double ProdNo, double ThisMoney)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        const std::optional<double> remaining =
            prepaymentLeft(Custno, COrderNo, CurrentID, {QStringLiteral("false"), {}});
        if (!remaining || *remaining <= 0)
            return 0;
        const double offset = *remaining - ThisMoney > 0 ? ThisMoney : *remaining;
        Cursor q = exec({QStringLiteral("update T_FShouldReceivei set F_PaySumPrice = "
                                        "if(F_PaySumPrice > 0, F_PaySumPrice + ?, ?) "
                                        "where F_AccNo = ? and F_OutNo = ? and F_ProdNo = ?"),
                         {offset, offset, qe::db::exactNumber(Accno), qe::db::exactNumber(OutNo),
                          qe::db::exactNumber(ProdNo)}});
        if (q.numRowsAffected() < 1)
            throw DbError::noCurrentRow();
        return 0;
    });
}

qint16 clsDataWOuti::DeleteRecord(bool ProdNoStatus, const QString &Custno, double OutNo,
                                  clsWOuti &Entity)
{
    clsWOuti reversed;
    const qint16 result = atomically(reversalTrap(), 2, [&] {
        reversed = Entity;
        return reverse(ProdNoStatus, Custno, OutNo, reversed);
    });
    if (result == 1)
        Entity = reversed;
    return result;
}

qint16 clsDataWOuti::reverse(bool ProdNoStatus, const QString &Custno, double OutNo,
                             clsWOuti &Entity)
{
    const OrderLink link(Entity);
    // The order rows are locked first, in the order a posting locks them, so a reversal and a
    // posting of one order wait for each other instead of deadlocking.
    lockOrderRows({Entity}, Custno);
    const Statement latest =
        where(QStringLiteral("select max(F_OutNo) from t_wouti where %1"), shippedOn(link));
    const double previousLatest = numberIn(exec(current(latest)));
    const double spareOrdered = numberIn(exec(current(where(
        QStringLiteral("select F_BKQty from T_BOrderi where %1 limit 1"), link.salesLines()))));

    const QVariant note = qe::db::exactNumber(OutNo);
    if (exec(where(QStringLiteral("delete from t_wouti where F_OutNo = ? and F_No = ? and %1"),
                   shippedOn(link), {note, Entity.No}))
            .numRowsAffected() < 1)
        return 1; // gone already: nothing of it is left to take back

    const double ordered = numberIn(exec(current(
        link.batch ? Statement{QStringLiteral("select coalesce((select F_OrdQty from T_POrder "
                                              "where F_ProdNo = ? limit 1), 0)"),
                               {link.prodNo}}
                   : where(QStringLiteral("select coalesce((select F_OrdQty from T_BOrderi "
                                          "where %1 limit 1), 0)"),
                           link.salesLines()))));

    // The last shipping date stays, unless the line was on the demand's latest note: then it
    // goes back to the latest note left, or to none.
    const double both = Entity.OutQty + Entity.Outbkqty;
    QString porder = QStringLiteral("F_OutQty = F_OutQty - ?, F_Status = 0");
    Params porderParams{Entity.OutQty};
    QString orderLine = QStringLiteral("F_OutQty = F_OutQty - ?, F_Status = 0");
    Params orderLineParams{both};
    const double newLatest =
        Entity.OutNo == previousLatest ? numberIn(exec(current(latest))) : -1;
    if (newLatest == 0) {
        porder += QStringLiteral(", F_OutDate = ?, F_Balqty = ?");
        porderParams << emptyDate << ordered + spareOrdered;
        orderLine = QStringLiteral("F_OutQty = 0, F_Status = 0, F_OutDate = ?");
        orderLineParams = {emptyDate};
    } else {
        if (newLatest > 0) {
            const QString date = QStringLiteral(", F_OutDate = coalesce((select F_OutDate from "
                                                "T_WOuth where F_OutNo = ?), ?)");
            porder += date;
            orderLine += date;
            porderParams << qe::db::exactNumber(newLatest) << emptyDate;
            orderLineParams << qe::db::exactNumber(newLatest) << emptyDate;
        }
        porder += QStringLiteral(", F_Balqty = F_Balqty + ?");
        porderParams << both;
    }
    if (link.batch)
        exec({QStringLiteral("update T_POrder set %1 where F_ProdNo = ?").arg(porder),
              porderParams << link.prodNo});
    exec(where(QStringLiteral("update T_BOrderi set ") + orderLine + QStringLiteral(" where %1"),
               link.salesLines(), orderLineParams));

    exec({QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty + ? "
                         "where F_ItemNo = ? and F_PlaceID = ?"),
          {both, Entity.ItemNo, Entity.PlaceID}});

    if (Entity.OutQty <= 0)
        return 1;
    // The line is taken back from the statement it stands on, not from the one today's terms
    // would give it.
    Entity.ProdNo = statementKey(Entity);
    const double accNo = statementHolding(shipmentLines, OutNo, Entity.ProdNo);
    const Params line{qe::db::exactNumber(accNo), note, qe::db::exactNumber(Entity.ProdNo)};
    if (ProdNoStatus) {
        exec({QStringLiteral("delete from T_FShouldReceivei "
                             "where F_AccNo = ? and F_OutNo = ? and F_ProdNo = ?"),
              line});
        return 1;
    }
    Cursor before = exec({QStringLiteral("select F_PaySumPrice, F_CurrencyID, F_COrderNo "
                                         "from T_FShouldReceivei where F_AccNo = ? and "
                                         "F_OutNo = ? and F_ProdNo = ? for update"),
                          line});
    if (!before.next())
        throw DbError::noCurrentRow();
    const Row settled(before);
    // Assignments run left to right: the value and the offset see the reduced quantity. The
    // offset falls by the line's amount, never below 0, and goes when nothing is owed.
    Cursor q =
        exec({QStringLiteral(
                  "update T_FShouldReceivei set F_Qty = F_Qty - ?, F_Value = F_Qty * F_Price, "
                  "F_PaySumPrice = case when F_Value <= 0 then 0 "
                  "when F_PaySumPrice <= 0 then F_PaySumPrice "
                  "when F_PaySumPrice - ? * F_Price > 0 then F_PaySumPrice - ? * F_Price "
                  "else 0 end where F_AccNo = ? and F_OutNo = ? and F_ProdNo = ?"),
              Params{Entity.OutQty, Entity.OutQty, Entity.OutQty} + line});
    if (q.numRowsAffected() < 1)
        throw DbError::noCurrentRow();
    // A line settled from the order's prepayment is settled again: what the prepayment still
    // covers of the reduced value beside the other lines, not the old offset less the amount
    // taken back, which may have been settled only in part.
    if (settled.number(u"F_PaySumPrice") > 0) {
        const std::optional<double> left = prepaymentLeft(
            Custno, settled.text(u"F_COrderNo"), settled.text(u"F_CurrencyID"),
            {QStringLiteral("i.F_AccNo = ? and i.F_OutNo = ? and i.F_ProdNo = ?"), line});
        if (left)
            exec({QStringLiteral("update T_FShouldReceivei set F_PaySumPrice = "
                                 "greatest(0, least(F_Value, ?)) "
                                 "where F_AccNo = ? and F_OutNo = ? and F_ProdNo = ?"),
                  Params{*left} + line});
    }
    return 1;
}

qint16 clsDataWOuti::UpdateRecord(clsWOuti &Entity, const QString &Custno, double OutNo)
{
    clsWOuti posted;
    const qint16 result = trapped(Trap::error(), 2, [&]() -> qint16 {
        posted = Entity;
        Transaction tx;
        const QVariant note = qe::db::exactNumber(OutNo);
        Cursor q = exec({QStringLiteral("select * from t_wouti where F_OutNo = ? and F_No = ? "
                                        "for update"),
                         {note, Entity.No}});
        std::optional<clsWOuti> stored;
        double sharing = 0;
        if (q.next()) {
            Row(q).fill(stored.emplace(), {"No", QE_WOUTI_LINE});
            // The order rows of both links before anything is read plainly, so the edit's
            // reads see what the postings before it committed on either link.
            lockOrderRows({*stored, Entity}, Custno);
            // Whether another line of the note shares the stored line's statement line.
            sharing = numberIn(
                exec(current(where(QStringLiteral("select count(*) from (select 1 from t_wouti "
                                                  "where F_OutNo = ? and %1 limit 2) l"),
                                   shippedOn(OrderLink(*stored)), {note}))));
        }
        const qint16 result = reverseThenPost(
            [&] {
                if (stored)
                    reverse(sharing != 2, Custno, OutNo, *stored);
            },
            [&](QString &step) {
                return postSteps(posted, Custno, QString::number(note.toLongLong()), step);
            },
            2);
        if (result == 1)
            tx.commit();
        return toldRepost(result, QStringLiteral("第%1行出货数量大于应出货数量！").arg(Entity.No),
                          2);
    });
    if (result == 1)
        Entity = posted;
    return result;
}

qint16 clsDataWOuti::UpdateF_No(clsWOuti &Entity, qint16 PrevNo)
{
    return statementUpdate(lineRenumbering(QStringLiteral("t_wouti"), QStringLiteral("F_OutNo"),
                                           Entity.OutNo, PrevNo, Entity.No),
                           2, Trap::plain()) == 1
               ? 0
               : 2;
}

qint16 clsDataWOuti::CheckProNoAndOutNo(double varmOutno, double varmProdNo, double BaseCode,
                                        const QString &BaseLine)
{
    return readRecord(
        where(QStringLiteral("select 1 from t_wouti where F_OutNo = ? and %1 limit 1"),
              shippedOn(linkOf(varmProdNo, BaseCode, BaseLine)), {qe::db::exactNumber(varmOutno)}),
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataWOuti::GetBalQty(core::clsPOrder &Entity, double SalesOrderNo,
                               const QString &SalesOrderLine)
{
    const OrderLink link = linkOf(Entity.ProdNo, SalesOrderNo, SalesOrderLine);
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        const double ordered = numberIn(
            exec(link.batch
                     ? Statement{QStringLiteral("select F_OrdQty from T_POrder where F_ProdNo = ?"),
                                 {link.prodNo}}
                     : where(QStringLiteral("select F_OrdQty from T_BOrderi where %1"),
                             link.salesLines())));
        const double shipped = numberIn(exec(
            where(QStringLiteral("select sum(F_OutQty) from t_wouti where %1"), shippedOn(link))));
        const double returned =
            numberIn(exec(returnedOn(link, shippedOn(link, QStringLiteral("i.")))));
        Entity.BalQty = ordered - shipped + returned;
        return 1;
    });
}

qint16 clsDataWOuti::GetOweQty(core::clsBOrderi &Entity)
{
    const OrderLink link = linkOf(Entity.ProdNo, Entity.OrderNo, Entity.No);
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        const double granted = numberIn(exec(
            where(QStringLiteral("select F_BKQty from T_BOrderi where %1"), link.salesLines())));
        const double shipped = numberIn(exec(where(
            QStringLiteral("select sum(F_Outbkqty) from t_wouti where %1"), shippedOn(link))));
        Entity.BkQty = granted - shipped;
        return 1;
    });
}

qint16 clsDataWOuti::QueryItemByID(clsWOuti &Entity)
{
    return readRecord(
        {QStringLiteral("select * from t_wouti where F_OutNo = ? and F_No = ?"),
         {qe::db::exactNumber(Entity.OutNo), Entity.No}},
        [&](const Row &row) {
            row.fill(Entity, {"No", QE_WOUTI_LINE});
        },
        2, Trap::stop());
}

qint16 clsDataWOuti::GetPreOutQty(clsWOuti &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Statement line{QStringLiteral("select F_OutQty, F_Outbkqty from t_wouti "
                                      "where F_OutNo = ? and F_No = ?"),
                       {qe::db::exactNumber(Entity.OutNo), Entity.No}};
        if (Entity.ProdNo != 0) {
            line.sql += QStringLiteral(" and F_ProdNo = ?");
            line.params << qe::db::exactNumber(Entity.ProdNo);
        }
        Cursor q = exec(line);
        const bool found = q.next();
        Entity.OutQty = found ? Row(q).number(u"F_OutQty") : 0;
        Entity.Outbkqty = found ? Row(q).number(u"F_Outbkqty") : 0;
        return 1;
    });
}

qint16 clsDataWOuti::GetProdQtyOfOutN0(clsWOuti &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Cursor q = exec(where(QStringLiteral("select sum(F_OutQty), sum(F_Outbkqty) from t_wouti "
                                             "where F_OutNo = ? and %1"),
                              shippedOn(OrderLink(Entity)), {qe::db::exactNumber(Entity.OutNo)}));
        if (!q.next())
            throw DbError::noCurrentRow();
        Entity.OutQty = qe::kinds::doubleFromDb(q.value(0));
        Entity.Outbkqty = qe::kinds::doubleFromDb(q.value(1));
        return 1;
    });
}

qint16 clsDataWOuti::QueryByID(core::clsFCustPreMoney &Entity)
{
    return readRecord(
        {QStringLiteral("select F_CurrencyID, F_PreMoney, F_PayDate from "
                        "T_FCustPreMoney where F_CustNo = ? and F_COrderNo = ?"),
         {Entity.CustNo, Entity.COrderNo}},
        [&](const Row &row) {
            row.fill(Entity, {"CurrencyID", "PreMoney", "PayDate"});
        },
        2, Trap::stop());
}

} // namespace stockstore
