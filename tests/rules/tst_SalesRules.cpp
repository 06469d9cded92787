/*
 * Exercises the sales rule classes against a test database: which code an operation answers, which
 * boxes it shows, and what it leaves in the tables. The fixture seeds one order type, one salesman
 * and one customer, which the cases then use as taken or known entries. One test takes away the
 * counter table to prove that an order and its counter step stand or fall together. Others cover
 * list and look-up operations, whose data comes back through arguments, and the creation of
 * classes by registered name.
 */
#include "rules/sales/CostEstimates.h"
#include "rules/sales/Customers.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/sales/Quotations.h"
#include "rules/sales/SalesRules.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/sales/clsBusBOrdChange.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/sales/clsBusBOrderh.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

using namespace salesrules;
using namespace Qt::StringLiterals;
using qe::test::ResultCase;
using qe::test::scalar;
using qe::test::told;
using qe::ui::Icon;

namespace {

// The sales classes speak under the program's title.
qe::test::Shown said(const QString &text, Icon icon = Icon::Information)
{
    // Fixing the title here lets a case state the text alone. A box under another title, such as
    // the order type's failure box, is built with told directly.
    return told(text, u"Quennick软件"_s, icon);
}

// Today's sales-order counter as the day rows hold it; 0 when there is none.
qint64 orderCounter()
{
    // max over no rows is NULL, which coalesce turns into 0. The filter on the server's date
    // leaves counters of other days out.
    return scalar(u"select coalesce(max(F_No), 0) from T_SItemNo where F_TableName = 'T_BOrderh' "
                  "and F_FnDate = curdate()"_s)
        .toLongLong();
}

class SalesRulesTable : public ::testing::Test {
protected:
    // Runs before each test, so a test may rename or delete the seeded rows without disturbing the
    // next one.
    void SetUp() override
    {
        qe::test::clearTables({"T_BOrderh", "T_SItemNo", "T_BOrdChange", "T_POrderChk",
                               "T_BOrderType", "T_BSaler", "T_BCustom", "T_BOutMakeh", "T_BCStudy"});
        qe::test::execute(u"insert into T_BOrderType (F_OrderType) values ('内销')"_s);
        qe::test::execute(u"insert into T_BSaler (F_SalerID) values ('S1')"_s);
        qe::test::execute(u"insert into T_BCustom (F_CustNo) values ('C1')"_s);
        // On 5 January 2024 this gives 20240105 * 1000 = 20240105000, the base to which a sequence
        // number is added.
        today = scalar(u"select curdate() + 0"_s).toLongLong() * 1000;
    }
    // order(1) on that base is 20240105001. The sequence has to stay below 1000, or it would carry
    // into the date digits: 1000 would give 20240106000. The customer is the one SetUp inserts.
    core::clsBOrderh order(qint64 sequence)
    {
        core::clsBOrderh h;
        h.OrderNo = double(today + sequence);
        h.OrderDate = qe::OleDate::fromDate(QDate::currentDate());
        h.CustNo = u"C1"_s;
        return h;
    }
    // Eleven digits do not fit into 32 bits, hence the 64-bit type.
    qint64 today = 0;
    qe::test::MessageRecorder messages;
};

TEST_F(SalesRulesTable, ResultsAreMappedAndRefusalsTold)
{
    clsBusBOrdChange notices;
    clsBusBOrderType orderTypes;
    clsBusBSaler salesmen;
    clsBusBCustom customers;
    clsBusBOutMakeh outsourcing;
    clsBusBCStudy surveys;

    core::clsBOrdChange notice;
    notice.UpNo = 20240105001;
    core::clsBOrderType domestic, badType;
    domestic.OrderType = u"内销"_s;
    // 300 characters are more than the column takes, so the failure comes from the database and
    // not from a duplicate.
    badType.OrderType = QString(300, u'x');
    core::clsBSaler taken;
    taken.SalerID = u"S1"_s;
    core::clsBCustom known, unknown;
    known.CustNo = u"C1"_s;
    unknown.CustNo = u"C9"_s;
    // missingOrder is used with number 1, which matches neither row inserted below; transfer asks
    // for the flag to become 1.
    core::clsBOutMakeh missingOrder, transfer;
    transfer.Flags = 1;
    // The first order is approved and already flagged, the second is neither. With mode 4 they
    // lead to two different refusals: 2 for the order already transferred and 3 for the one not
    // approved.
    qe::test::execute(u"insert into T_BOutMakeh (F_OrderOutNo, F_Approve, F_Flags) values "
                      "(20240105001, 'boss', 1), (20240105002, '', 0)"_s);
    core::clsBCStudy survey;
    // The same survey is added twice, so the second add meets the number the first one stored.
    survey.InvestNo = 20240105001;
    survey.InvestDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    // This box appears ahead of the business class's own failure box, so it stands first in the
    // expected list.
    const auto length = said(u"你输入的内容超过了允许长度，请检查"_s);

    // Operations with a plain return type are wrapped in QVariant so that they can be compared
    // like those that answer a QVariant themselves; std::nullopt stands for an empty answer. The
    // boxes follow in the order they are shown, and a case without them expects silence. The
    // survey cases depend on each other: the number is taken only once the add before has
    // succeeded.
    qe::test::expectCases(
        {
            {"a batch without an order review refuses the notice",
             [&] { return QVariant(notices.UpdateBOrderiRecord(notice, 7, u"ann"_s, 1, 0)); }, 2,
             {said(u"更新失败"_s)}},
            {"order type exists", [&] { return orderTypes.AddRecord(domestic); }, 2},
            {"order type add failed: empty after the word",
             [&] { return orderTypes.AddRecord(badType); }, std::nullopt,
             {length, told(u"失败"_s, u"错误提示"_s, Icon::Critical)}},
            {"salesman code taken", [&] { return QVariant(salesmen.AddRecord(taken)); }, 2,
             {said(u"已经成在相同的销售员代号！"_s)}},
            {"a known customer number answers true (-1)",
             [&] { return QVariant(customers.QueryBCustNo(known)); }, -1},
            {"an unknown customer", [&] { return QVariant(customers.queryBCuctom(unknown)); }, 0},
            {"the survey window's customer look-up",
             [&] { return QVariant(surveys.queryBCuctom(known)); }, 1},
            {"survey added", [&] { return QVariant(surveys.AddRecord(survey, u"T_BCStudy"_s, 0)); },
             1},
            {"survey number taken",
             [&] { return QVariant(surveys.AddRecord(survey, u"T_BCStudy"_s, 1)); }, 0,
             {said(u"未添加成功"_s)}},
            {"an outsourcing order that is not there is not rewritten",
             [&] { return QVariant(outsourcing.UpdateRecord(missingOrder, u"1"_s, 1)); }, 0,
             {said(u"更新主表失败"_s)}},
            {"an outsourcing order transferred already is not marked again",
             [&] { return QVariant(outsourcing.UpdateRecord(transfer, u"20240105001"_s, 4)); }, 2,
             {said(u"更新主表失败"_s)}},
            {"an outsourcing order not approved is left to the window to tell",
             [&] { return QVariant(outsourcing.UpdateRecord(transfer, u"20240105002"_s, 4)); },
             3},
        },
        messages);
}

TEST_F(SalesRulesTable, AnOrderIsAddedWithItsCounterAdvancedOrNotAtAll)
{
    clsBusBOrderh orders;
    // 998 lies far from 1, so a counter moved by the failed add would show clearly as today + 998.
    core::clsBOrderh first = order(1), last = order(998);
    qe::test::expectCases(
        {
            {"first order of the day", [&] { return QVariant(orders.AddRecord(first)); }, 1},
            {"number taken", [&] { return QVariant(orders.AddRecord(first)); }, 2},
        },
        messages);
    // Read after both adds: the refused duplicate left the counter at the number of the first
    // order.
    EXPECT_EQ(orderCounter(), today + 1);

    // The counter cannot advance (its table is away): the order goes with it.
    messages.clear();
    qe::test::execute(u"rename table T_SItemNo to s_away"_s);
    const QVariant failed = orders.AddRecord(last);
    // The table returns before anything is checked, since orderCounter below reads it and the next
    // SetUp clears it by this name.
    qe::test::execute(u"rename table s_away to T_SItemNo"_s);
    EXPECT_EQ(failed.toInt(), 0);
    EXPECT_FALSE(messages.messages().isEmpty());
    // The remaining row is the first order. The failed one must not stay behind, or its number
    // would be in use while the counter knows nothing of it.
    EXPECT_EQ(scalar(u"select count(*) from T_BOrderh"_s).toInt(), 1);
    EXPECT_EQ(orderCounter(), today + 1);
}

// Operations no window calls answer as their stores do; the quotation lines' two queries
// answer 0 whatever they read.
TEST_F(SalesRulesTable, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    // The fixture does not clear these three tables, and the list sizes checked below hold only if
    // they start empty.
    qe::test::clearTables({"T_BCosth", "T_SCurrency", "T_BPricei"});
    qe::test::execute(u"insert into T_BCosth (F_EstNo) values (20240105001)"_s);
    qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values ('USD', '美元')"_s);
    qe::test::execute(u"insert into T_BPricei (F_QuotNo, F_ItemNo, F_Price) values (7, 'I1', 5)"_s);
    clsBusBCosth estimates;
    clsBusBCustom customers;
    clsBusBOrdChange notices;
    clsBusBOrderType orderTypes;
    clsBusBOrderh orders;
    clsBusBOutMakeh outsourcing;
    clsBusBPriceh quotations;
    clsBusBPricei quotedLines;

    QList<core::clsBCosth> allEstimates;
    QList<core::clsBCustom> numbers, area;
    core::clsBOrderType export_;
    // The trailing underscore is needed because export is a C++ keyword.
    export_.OrderType = u"外销"_s;
    // This row exists to be deleted, while the seeded one is renamed; together they leave a single
    // type for the check at the end.
    qe::test::execute(u"insert into T_BOrderType (F_OrderType) values ('样品')"_s);
    core::clsBOrderType sample;
    sample.OrderType = u"样品"_s;
    // The order goes in by SQL, without AddRecord, so no counter row accompanies it. Its date is
    // the server's now(), which puts it into the month queried below.
    qe::test::execute(u"insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo) values "
                      "(%1, now(), 'C1')"_s.arg(today + 5));
    // The first seven characters of 2024-01-05 are 2024-01, the form in which the month is passed.
    const QString thisMonth = scalar(u"select left(curdate(), 7)"_s).toString();
    // Each list starts with an entry an earlier call left, which the business class drops.
    core::clsBOrderh stale;
    stale.OrderNo = 1;
    QList<core::clsBOrderh> allOrders{stale}, monthOrders{stale};
    core::clsBOutMakeh outsourced;
    // T_BOutMakeh is empty after SetUp, so no day would yield an order. The same record then goes
    // to QueryStatus, still without the number of an existing order.
    const auto someDay = qe::OleDate::fromDate(QDate(2024, 1, 5));
    core::clsSCurrency currency;
    core::clsBPricei slot;
    QList<core::clsBPricei> prices, lines;

    // Several of these answer 0 although they did read rows, so the code alone proves little; the
    // lists and records are checked after the table. The currency record passes through three
    // look-ups in turn.
    qe::test::expectCases(
        {
            {"every estimate", [&] { return QVariant(estimates.QueryAll(allEstimates)); }, 1},
            {"every customer number", [&] { return customers.QueryAllCustNo(numbers); }, 1},
            {"a customer's area: empty", [&] { return customers.QueryArea(area, u"C1"_s); },
             std::nullopt},
            {"no notice matches its shipped quantity", [&] { return QVariant(notices.QueryQty()); },
             2},
            {"a batch without an order line has shipped 0",
             [&] { return QVariant(notices.QueryNewQty(7)); }, 0},
            {"order type renamed",
             [&] { return QVariant(orderTypes.UpdateRecord(export_, u"内销"_s)); }, 1},
            {"order type deleted: 0", [&] { return QVariant(orderTypes.DeleteRecord(sample)); },
             0},
            {"every order header: 0", [&] { return QVariant(orders.QueryAllRecord(allOrders)); },
             0},
            {"the orders of a month: 0",
             [&] { return QVariant(orders.QueryAllRecordPre(monthOrders, thisMonth, u"U9"_s)); },
             0},
            {"a day without outsourcing orders",
             [&] { return QVariant(outsourcing.QueryOrderoutNo(outsourced, someDay)); }, 0},
            {"an order that does not exist is not transferred",
             [&] { return QVariant(outsourcing.QueryStatus(outsourced)); }, 2},
            {"a currency's name",
             [&] { return QVariant(quotations.QueryCurrencyName(currency, u"USD"_s)); }, 1},
            {"a currency's identifier",
             [&] { return QVariant(quotations.QueryCurrencyID(currency, u"美元"_s)); }, 1},
            {"no currency of that name",
             [&] { return QVariant(quotations.QueryCurrencyID(currency, u"欧元"_s)); }, 0},
            {"an item's quoted prices: 0",
             [&] { return QVariant(quotedLines.QueryPrice(prices, u"I1"_s)); }, 0},
            {"a quotation's lines: 0",
             [&] { return QVariant(quotedLines.QueryBPricei(slot, 7, lines)); }, 0},
        },
        messages);
    EXPECT_EQ(allEstimates.size(), 1);
    ASSERT_EQ(numbers.size(), 1);
    EXPECT_EQ(numbers[0].CustNo, u"C1"_s);
    EXPECT_EQ(area.size(), 1);
    // The name was filled in by the look-up by identifier. Both fields are read after the failed
    // look-up of a third currency, which therefore left the record as it was.
    EXPECT_EQ(currency.CurrencyName, u"美元"_s);
    EXPECT_EQ(currency.CurrencyID, u"USD"_s);
    EXPECT_EQ(prices.size(), 1);
    EXPECT_EQ(lines.size(), 1);
    // group_concat joins the rows that are left with commas, so one bare word shows that the
    // rename and the delete each hit their own row.
    EXPECT_EQ(scalar(u"select group_concat(F_OrderType) from T_BOrderType"_s).toString(),
              u"外销"_s);
    // Size 1 together with the inserted number shows that the stale entry, number 1, was replaced
    // and not added to.
    for (const QList<core::clsBOrderh> *read : {&allOrders, &monthOrders}) {
        ASSERT_EQ(read->size(), 1);
        EXPECT_EQ(read->at(0).OrderNo, double(today + 5));
    }
}

TEST_F(SalesRulesTable, ClassesAreMadeByTheirRegisteredNames)
{
    // Registration has to come first, because create finds a class by its name with the SalesRules
    // prefix. A name that cannot be made is printed by the streamed text, and the loop goes on to
    // the rest.
    registerClasses();
    for (const char *name :
         {"clsBusBOrderh", "clsBusBOrderi", "clsBusBOrdChange", "clsBusBOrderType", "clsBusBPriceh",
          "clsBusBPricei", "clsBusBPriceAttach", "clsBusBCosth", "clsBusBCosti", "clsBusBCosts",
          "clsBusBWageSort", "clsBusBOutMakeh", "clsBusBOutMakei", "clsBusBCustom", "clsBusBSaler",
          "clsBusBCStudy", "clsBusBSample"})
        EXPECT_NE(qe::rules::create(u"SalesRules."_s + QLatin1StringView(name)), nullptr) << name;
}

} // namespace
