#include "stores/purchasing/clsDataCPurh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPurh;
using purchstore::clsDataCPurh;
using purchstore::CPurhFilter;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;

namespace {

// The header store with the server's day set on its own connection, as a test of the
// twelve-month list needs a known "today".
class PurchaseOrders : public clsDataCPurh {
public:
    void setServerDay(const QString &day)
    {
        exec({QStringLiteral("set timestamp = unix_timestamp(?)"),
              {day + QStringLiteral(" 10:00:00")}});
    }
};

// A stored header with the given number, date and supplier, and further columns as SQL.
void header(qint64 no, const char *date, const char *provider = "A", const QString &more = {})
{
    execute(QStringLiteral("insert into T_CPurh set F_PurNo = %1, F_PurDate = '%2', "
                           "F_ProviderNo = '%3'%4")
                .arg(no)
                .arg(QLatin1StringView(date), QLatin1StringView(provider),
                     more.isEmpty() ? QString() : QStringLiteral(", ") + more));
}

void orderLine(qint64 no, const char *line, const char *item, qint64 prodNo)
{
    execute(QStringLiteral("insert into T_CPuri set F_PurNo = %1, F_No = '%2', F_ItemNo = '%3', "
                           "F_ProdNo = %4")
                .arg(no)
                .arg(QLatin1StringView(line), QLatin1StringView(item))
                .arg(prodNo));
}

QList<double> numbersOf(const QList<clsCPurh> &list)
{
    QList<double> out;
    for (const clsCPurh &h : list)
        out << h.PurNo;
    std::sort(out.begin(), out.end());
    return out;
}

class PurchaseOrderHeaders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Headers carried over from older data may hold nulls.
        execute(QStringLiteral("alter table T_CPurh modify F_Comments varchar(199) null, "
                               "modify F_PayDay int null, modify F_DueDate datetime null"));
    }
    void SetUp() override { qe::test::clearTables({"T_CPurh", "T_CPuri", "t_dataright"}); }

    PurchaseOrders store;
    qe::test::MessageRecorder messages;
};

TEST_F(PurchaseOrderHeaders, AddStoresEveryColumnAndReadsItBack)
{
    clsCPurh h;
    h.PurNo = 20130827001;
    h.PurDate = OleDate::fromDate(QDate(2013, 8, 27));
    h.ProviderNo = QStringLiteral("P01");
    h.BuYerID = QStringLiteral("B7");
    h.F_Currency = QStringLiteral("USD");
    h.Status = 2;
    h.DisCount = 5;
    ASSERT_EQ(store.AddRecord(h), 1);
    EXPECT_EQ(scalar(QStringLiteral("select F_CheckTime from T_CPurh")).toDateTime(),
              QDateTime(QDate(1899, 12, 30), QTime(0, 0)));

    clsCPurh back;
    back.PurNo = h.PurNo;
    ASSERT_EQ(store.QueryByID(back), 1);
    EXPECT_EQ(back.ProviderNo, u"P01");
    EXPECT_EQ(back.BuYerID, u"B7");
    EXPECT_EQ(back.F_Currency, u"USD");
    EXPECT_EQ(back.Status, 2);
    EXPECT_EQ(back.DisCount, 5);
    EXPECT_EQ(back.PurDate, h.PurDate);
    EXPECT_TRUE(back.DueDate.isZero());
    EXPECT_TRUE(back.ApproveTime.isZero());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseOrderHeaders, AddOfExistingNumberReturnsTwoAndKeepsTheRow)
{
    header(20130827001, "2013-08-27", "OLD");
    clsCPurh h;
    h.PurNo = 20130827001;
    h.ProviderNo = QStringLiteral("NEW");
    EXPECT_EQ(store.AddRecord(h), 2);
    EXPECT_EQ(scalar(QStringLiteral("select F_ProviderNo from T_CPurh")).toString(), u"OLD");
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseOrderHeaders, MissingOrderGivesTwoSilentlyAndLeavesRecord)
{
    clsCPurh h;
    h.PurNo = 20130827009;
    h.ProviderNo = QStringLiteral("KEEP");
    EXPECT_EQ(store.QueryByID(h), 0);
    EXPECT_EQ(h.ProviderNo, u"KEEP");
    EXPECT_EQ(h.PurNo, 20130827009);
    EXPECT_EQ(store.UpdateRecord(h), 2);
    EXPECT_EQ(store.DeleteRecord(h), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPurh")).toInt(), 0);

    header(20130827009, "2013-08-27");
    EXPECT_EQ(store.DeleteRecord(h), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPurh")).toInt(), 0);
}

TEST_F(PurchaseOrderHeaders, UpdateAfterLoadReplacesNullsAndKeepsCarriedColumns)
{
    header(20130827001, "2013-08-27", "A",
           QStringLiteral("F_Comments = null, F_PayDay = null, F_DueDate = null, "
                          "F_UpdataUser = 'carried', F_Status = 1"));
    clsCPurh h;
    h.PurNo = 20130827001;
    ASSERT_EQ(store.QueryByID(h), 1);
    EXPECT_EQ(h.PayDay, 0);
    h.Status = 2;
    ASSERT_EQ(store.UpdateRecord(h), 1);
    EXPECT_EQ(scalar(QStringLiteral("select concat(F_Comments, '|', F_PayDay, '|', F_DueDate, '|',"
                                    " F_UpdataUser, '|', F_Status) from T_CPurh"))
                  .toString(),
              u"|0|1899-12-30 00:00:00|carried|2");
    // Rewriting the same values is still a rewrite of an existing order.
    EXPECT_EQ(store.UpdateRecord(h), 1);
}

TEST_F(PurchaseOrderHeaders, TooLongTextShowsLengthMessageAndStoresNothing)
{
    header(20130827001, "2013-08-27", "A");
    clsCPurh h;
    h.PurNo = 20130827001;
    ASSERT_EQ(store.QueryByID(h), 1);
    h.Comments = QString(400, QLatin1Char('x'));
    EXPECT_EQ(store.UpdateRecord(h), 0);
    h.PurNo = 20130827002;
    EXPECT_EQ(store.AddRecord(h), 0);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.text, u"你输入的内容超过了允许长度，请检查");
        EXPECT_EQ(m.title, u"Quennick软件");
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
    }
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from T_CPurh where length(F_Comments) > 0")).toInt(),
        0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPurh")).toInt(), 1);
}

TEST_F(PurchaseOrderHeaders, NumberingLooksAtTheOrderDate)
{
    const OleDate day = OleDate::fromDate(QDate(2013, 8, 27));
    double max = -1;
    EXPECT_EQ(store.QueryDate(day), 0);
    EXPECT_EQ(store.QueryMaxPurNo(day, max), 0);
    EXPECT_EQ(max, -1);
    for (qint64 no : {20130827001LL, 20130827004LL, 20130827002LL, 20130827003LL})
        header(no, "2013-08-27");
    // Numbered on another day but dated this one: the date decides.
    header(20130826009, "2013-08-28");
    EXPECT_EQ(store.QueryDate(day), 1);
    EXPECT_EQ(store.QueryMaxPurNo(day, max), 1);
    EXPECT_EQ(max, 20130827004);
}

TEST_F(PurchaseOrderHeaders, QueryAllAppliesEveryCriterionSet)
{
    header(20130801001, "2013-08-01", "ACME", QStringLiteral("F_BuyerID = 'B1', F_Status = 2"));
    header(20130802001, "2013-08-02", "BETA", QStringLiteral("F_BuyerID = 'B2', F_Status = 1"));
    header(20130902001, "2013-09-02", "AC%E", QStringLiteral("F_BuyerID = 'B1', F_Status = 2"));
    orderLine(20130801001, "1", "BOLT", 201308001);
    orderLine(20130801001, "2", "NUT", 201309001);
    orderLine(20130802001, "1", "BOLT", 201307001);

    struct Case {
        const char *what;
        CPurhFilter filter;
        QList<double> expected;
    } const cases[] = {
        {"empty", {}, {20130801001, 20130802001, 20130902001}},
        {"supplier", {.ProviderNo = QStringLiteral("AC")}, {20130801001, 20130902001}},
        {"a percent sign stands for any run",
         {.ProviderNo = QStringLiteral("C%")},
         {20130801001, 20130902001}},
        {"an underscore stands for one character",
         {.ProviderNo = QStringLiteral("A_M")},
         {20130801001}},
        {"buyer and status",
         {.BuyerID = QStringLiteral("B1"), .Status = 2},
         {20130801001, 20130902001}},
        {"number digits", {.PurNo = QStringLiteral("0802")}, {20130802001}},
        {"date text", {.PurDate = QStringLiteral("-08-")}, {20130801001, 20130802001}},
        {"item and batch on different lines",
         {.ItemNo = QStringLiteral("BOL"), .ProdNoFrom = 201309001},
         {20130801001}},
        {"batch range", {.ProdNoFrom = 201307001, .ProdNoTo = 201307999}, {20130802001}},
        {"nothing", {.ItemNo = QStringLiteral("SCREW")}, {}},
    };
    for (const Case &c : cases) {
        QList<clsCPurh> list;
        EXPECT_EQ(store.QueryAll(list, c.filter), c.expected.isEmpty() ? 0 : 1) << c.what;
        EXPECT_EQ(numbersOf(list), c.expected) << c.what;
    }
}

TEST_F(PurchaseOrderHeaders, TwelveMonthListStartsAfterFirstOfElevenMonthsBack)
{
    struct Case {
        const char *today;
        const char *excluded; // the first of the month eleven months back
        const char *included; // the day after it
    } const cases[] = {
        {"2013-08-27", "2012-09-01", "2012-09-02"},
        {"2013-12-05", "2013-01-01", "2013-01-02"},
        {"2014-01-10", "2013-02-01", "2013-02-02"},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_CPurh"});
        store.setServerDay(QLatin1StringView(c.today));
        header(10000000001, c.excluded);
        header(10000000002, c.included);
        header(10000000003, "2030-01-01"); // after the server's date: listed too
        QList<double> numbers{7, 7};
        EXPECT_EQ(store.QueryAllPurNo(numbers, QStringLiteral("u1")), 1) << c.today;
        EXPECT_EQ(numbers, (QList<double>{0, 10000000003, 10000000002})) << c.today;
    }
    qe::test::clearTables({"T_CPurh"});
    QList<double> numbers{5};
    EXPECT_EQ(store.QueryAllPurNo(numbers, QStringLiteral("u1")), 0);
    EXPECT_EQ(numbers, QList<double>{0});
}

TEST_F(PurchaseOrderHeaders, TwelveMonthListKeepsToTheUsersSuppliers)
{
    store.setServerDay(QStringLiteral("2013-08-27"));
    header(20130801001, "2013-08-01", "A");
    header(20130801002, "2013-08-01", "B");
    header(20130801003, "2013-08-01", "C");
    QList<double> numbers;
    EXPECT_EQ(store.QueryAllPurNo(numbers, QStringLiteral("u1")), 1);
    EXPECT_EQ(numbers, (QList<double>{0, 20130801003, 20130801002, 20130801001}));

    execute(QStringLiteral("insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
                           "('S', 'u1', 'A'), ('S', 'u1', 'B'), ('S', 'u2', 'C')"));
    EXPECT_EQ(store.QueryAllPurNo(numbers, QStringLiteral("u1")), 1);
    EXPECT_EQ(numbers, (QList<double>{0, 20130801002, 20130801001}));
}

} // namespace
