#include "stores/purchasing/clsDataCChangei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPuri;
using purchstore::clsDataCChangei;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 order = 20240105001;
constexpr qint64 batch = 202401001;

clsCPuri changeOf(qint16 status, double prodNo = batch)
{
    clsCPuri e;
    e.PurNo = order;
    e.ProdNo = prodNo;
    e.ItemNo = u"A"_s;
    e.Status = status;
    e.PurQty = 80;
    e.Price = 3;
    e.CurrencyID = u"USD"_s;
    e.Rate = 0;
    e.TaxSort = u"含税"_s;
    e.Tax = 10;
    e.DeliverDate = qe::OleDate::fromDate(QDate(2024, 3, 1));
    e.Flags = 1;
    return e;
}

QString line(const char *no)
{
    return scalar(QStringLiteral("select concat_ws('/', F_Status, F_PurQty, F_Price, F_Rate, "
                                 "cast(round(F_FcTotal, 6) as double), cast(round(F_LcTotal, 6) as "
                                 "double), F_Flags, F_ProdNo) from T_CPuri "
                                 "where F_No = '%1'")
                      .arg(QLatin1StringView(no)))
        .toString();
}

QString mrp()
{
    return scalar(u"select concat_ws('/', h.F_NeedQty, h.F_PlanPurQty, i.F_RequestQty) "
                  "from T_PMrph h, T_PMrpi i"_s)
        .toString();
}

class ChangeLineApplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_CPuri", "T_PMrph", "T_PMrpi"});
        // Line 1: 100 at 2 with 10% discount, rate 0, no tax.
        execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, "
                               "F_Price, F_DisPerRow, F_Rate, F_Tax, F_Status) values "
                               "(%1, '1', %2, 'A', 100, 2, 10, 0, 0, 2), "
                               "(%1, '9', %2, 'B', 5, 1, 0, 1, 0, 2)")
                    .arg(order)
                    .arg(batch));
        execute(QStringLiteral("insert into T_PMrph (F_ProdNo, F_ItemNo, F_NeedQty, F_PlanPurQty) "
                               "values (%1, 'A', 500, 400)")
                    .arg(batch));
        execute(QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty) "
                               "values (%1, 'A', 300)")
                    .arg(batch));
    }

    clsDataCChangei store;
    qe::test::MessageRecorder messages;
};

TEST_F(ChangeLineApplication, EachKindWritesItsColumnsTotalsAndMrp)
{
    struct Case {
        qint16 status;
        double qty;
        const char *lineAfter;
    };
    // Totals: 100 * 2 * 0.9 = 180 with rate 1; changed: 80 * 3 * 0.9 = 216, * 1.1 = 237.6.
    const QList<Case> cases{
        {1, 100, "1/100/2/1/180/180/1/202401001"},
        {3, 100, "3/100/2/1/180/180/1/202401001"},
        {2, 20, "2/80/3/1/216/237.6/1/202401001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        SetUp();
        clsCPuri e = changeOf(c.status);
        double qty = c.qty;
        EXPECT_EQ(store.UpdateCPuri(e, qty), 1);
        EXPECT_EQ(line("1"), QString::fromLatin1(c.lineAfter));
        EXPECT_EQ(mrp(), QStringLiteral("%1/%2/300").arg(500 - c.qty).arg(400 - c.qty));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeLineApplication, AddingALineTakesTheNextNumberAndRaisesTheMrp)
{
    clsCPuri e = changeOf(4, 202401002);
    double qty = -80;
    EXPECT_EQ(store.UpdateCPuri(e, qty), 1);
    EXPECT_EQ(line("10"), u"2/80/3/1/240/264/1/202401002"_s);
    EXPECT_EQ(mrp(), u"500/400/300"_s); // no MRP row for the new batch

    execute(u"insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty) values (202401003, 'A', 7)"_s);
    clsCPuri other = changeOf(4, 202401003);
    other.PurNo = 20240105002;
    EXPECT_EQ(store.UpdateCPuri(other, qty), 1);
    EXPECT_EQ(scalar(u"select F_No from T_CPuri where F_PurNo = 20240105002"_s).toString(), u"1"_s);
    EXPECT_EQ(scalar(u"select F_RequestQty from T_PMrpi where F_ProdNo = 202401003"_s).toDouble(),
              87);
}

TEST_F(ChangeLineApplication, LineNumbersUpTo1000NameTheOrderLineAndCorrectNoMrp)
{
    double qty = 100;
    clsCPuri byNumber = changeOf(1, 1);
    EXPECT_EQ(store.UpdateCPuri(byNumber, qty), 1);
    EXPECT_EQ(line("1"), u"1/100/2/1/180/180/1/202401001"_s);
    EXPECT_EQ(mrp(), u"500/400/300"_s);
    EXPECT_EQ(store.QueryStatus(byNumber), 1);
    byNumber.ProdNo = 9; // line 9 holds item B
    EXPECT_EQ(store.QueryStatus(byNumber), 0);
}

TEST_F(ChangeLineApplication, MissingLinesRefuseOrFailWithNothingWritten)
{
    double qty = 100;
    for (qint16 status : {1, 3}) {
        clsCPuri e = changeOf(status, 202409999);
        EXPECT_EQ(store.UpdateCPuri(e, qty), 0);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
    for (qint16 status : {2, 0}) {
        clsCPuri e = changeOf(status, 202409999);
        EXPECT_EQ(store.UpdateCPuri(e, qty), 2);
    }
    EXPECT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(mrp(), u"500/400/300"_s);
    EXPECT_EQ(line("1"), u"2/100/2/0/0/0/0/202401001"_s);
}

TEST_F(ChangeLineApplication, AnErrorLeavesTheOrderLineAndMrpAsTheyWere)
{
    clsCPuri e = changeOf(2);
    e.CurrencyID = QString(100, u'x');
    double qty = 20;
    EXPECT_EQ(store.UpdateCPuri(e, qty), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(line("1"), u"2/100/2/0/0/0/0/202401001"_s);
    EXPECT_EQ(mrp(), u"500/400/300"_s);
}

} // namespace
