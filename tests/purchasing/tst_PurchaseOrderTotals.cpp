#include "stores/purchasing/clsDataCPuri.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using purchstore::clsDataCPuri;
using qe::test::execute;
using qe::test::scalar;

namespace {

// The line values "F_SendQty/F_Status" of an order and item, in line order.
QString linesOf(qint64 order, const char *item = "BOLT")
{
    QSqlQuery q(qe::test::database());
    q.exec(QStringLiteral("select F_SendQty, F_Status from T_CPuri where F_PurNo = %1 and "
                          "F_ItemNo = '%2' order by cast(F_No as unsigned)")
               .arg(order)
               .arg(QLatin1StringView(item)));
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    return out.join(QLatin1Char(' '));
}

int headerStatus(qint64 order)
{
    return scalar(QStringLiteral("select F_Status from T_CPurh where F_PurNo = %1").arg(order))
        .toInt();
}

class PurchaseOrderTotals : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_CPurh", "T_CPuri", "T_WInStocki", "T_WPurOuti"});
    }

    clsDataCPuri store;
    qe::test::MessageRecorder messages;
};

TEST_F(PurchaseOrderTotals, AmountsFollowQuantityPriceDiscountTaxAndRate)
{
    struct Case {
        double rate, disCount, greight;
        double fc, lc, before, tax, total;
    } const cases[] = {
        {0, 0, 0, 45, 52.65, 45, 7.65, 52.65},
        {7, 10, 20, 45, 368.55, 315, 53.55, 357.05},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_CPurh", "T_CPuri"});
        execute(QStringLiteral("insert into T_CPurh set F_PurNo = 1, F_DisCount = %1, "
                               "F_Greight = %2")
                    .arg(c.disCount)
                    .arg(c.greight));
        execute(QStringLiteral("insert into T_CPuri set F_PurNo = 1, F_No = '1', F_PurQty = 10, "
                               "F_Price = 5, F_DisPerRow = 10, F_Tax = 17, F_Rate = %1")
                    .arg(c.rate));
        double no = 1;
        ASSERT_EQ(store.UpdateFCorLC(no), 1);
        EXPECT_NEAR(scalar(QStringLiteral("select F_FcTotal from T_CPuri")).toDouble(), c.fc, 1e-9);
        EXPECT_NEAR(scalar(QStringLiteral("select F_LcTotal from T_CPuri")).toDouble(), c.lc, 1e-9);
        EXPECT_NEAR(scalar(QStringLiteral("select F_TotalBefore from T_CPurh")).toDouble(),
                    c.before, 1e-9);
        EXPECT_NEAR(scalar(QStringLiteral("select F_Tax from T_CPurh")).toDouble(), c.tax, 1e-9);
        EXPECT_NEAR(scalar(QStringLiteral("select F_Total from T_CPurh")).toDouble(), c.total,
                    1e-9);
    }
}

TEST_F(PurchaseOrderTotals, OrderWithoutLinesKeepsItsSumsAndTotalsThem)
{
    execute(QStringLiteral("insert into T_CPurh set F_PurNo = 1, F_TotalBefore = 100, F_Tax = 17, "
                           "F_DisCount = 10, F_Greight = 3"));
    execute(QStringLiteral("insert into T_CPuri set F_PurNo = 2, F_No = '1', F_PurQty = 1, "
                           "F_Price = 1"));
    double no = 1;
    ASSERT_EQ(store.UpdateFCorLC(no), 1);
    EXPECT_EQ(scalar(QStringLiteral("select concat(F_TotalBefore, '|', F_Tax, '|', F_Total) "
                                    "from T_CPurh"))
                  .toString(),
              u"100|17|110");
    EXPECT_EQ(scalar(QStringLiteral("select F_FcTotal from T_CPuri")).toDouble(), 0);
}

TEST_F(PurchaseOrderTotals, ReceiptsAndReturnsRollUpIntoLinesAndHeaders)
{
    struct Case {
        const char *what;
        QList<double>
            ordered; // BOLT lines "1", "2" ... of order 1, each open with nothing received
        QList<double> stockIns; // stock-in lines of order 1 and BOLT
        QList<double> returns;  // return lines of order 1 and BOLT
        const char *lines;
        int header;
    } const cases[] = {
        {"fully received", {100}, {100}, {}, "100/1", 1},
        {"received and partly returned", {100}, {100}, {30}, "70/2", 2},
        {"received more than ordered", {100}, {70, 50}, {}, "100/1", 1},
        {"partly received", {100}, {40}, {}, "40/2", 2},
        {"shared out in line order", {60, 50}, {40}, {}, "40/2 0/2", 2},
        {"first line filled first", {60, 50}, {80}, {}, "60/1 20/2", 2},
        {"both lines filled", {60, 50}, {110}, {}, "60/1 50/1", 1},
        {"return without stock-in counts as nothing", {100}, {}, {30}, "0/2", 2},
        {"returns beyond receipts", {100}, {10}, {30}, "-20/2", 2},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_CPurh", "T_CPuri", "T_WInStocki", "T_WPurOuti"});
        execute(QStringLiteral("insert into T_CPurh set F_PurNo = 1, F_Status = 2"));
        for (int i = 0; i < c.ordered.size(); ++i)
            execute(QStringLiteral("insert into T_CPuri set F_PurNo = 1, F_No = '%1', "
                                   "F_ItemNo = 'BOLT', F_PurQty = %2, F_Status = 2")
                        .arg(i + 1)
                        .arg(c.ordered[i]));
        for (int i = 0; i < c.stockIns.size(); ++i)
            execute(QStringLiteral("insert into T_WInStocki set F_ItemINo = %1, F_PurNo = 1, "
                                   "F_ItemNo = 'BOLT', F_InQty = %2")
                        .arg(i + 1)
                        .arg(c.stockIns[i]));
        for (int i = 0; i < c.returns.size(); ++i)
            execute(QStringLiteral("insert into T_WPurOuti set F_BackNo = %1, F_No = '1', "
                                   "F_PurNo = 1, F_ItemNo = 'BOLT', F_BackQty = %2")
                        .arg(i + 1)
                        .arg(c.returns[i]));
        ASSERT_EQ(store.UpdateSendQtyAndStatus(), 1) << c.what;
        EXPECT_EQ(linesOf(1), QLatin1StringView(c.lines)) << c.what;
        EXPECT_EQ(headerStatus(1), c.header) << c.what;
        // A second run finds everything in step.
        ASSERT_EQ(store.UpdateSendQtyAndStatus(), 1) << c.what;
        EXPECT_EQ(linesOf(1), QLatin1StringView(c.lines)) << c.what;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseOrderTotals, CancelledLinesAndPairsInStep)
{
    execute(
        QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) values (1, 2), (2, 2), (3, 3)"));
    // Order 1: a cancelled line in a fully received pair closes with it.
    execute(
        QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, "
                       "F_Status) values (1, '1', 'BOLT', 10, 0, 3), (1, '2', 'BOLT', 5, 0, 2), "
                       // Order 2: in step already, one open line left as it is.
                       "(2, '1', 'BOLT', 10, 10, 2), "
                       // Order 3: partly received cancelled line keeps its status.
                       "(3, '1', 'BOLT', 10, 0, 3)"));
    execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_PurNo, F_ItemNo, F_InQty) "
                           "values (1, 1, 'BOLT', 15), (2, 2, 'BOLT', 10), (3, 3, 'BOLT', 4)"));
    ASSERT_EQ(store.UpdateSendQtyAndStatus(), 1);
    EXPECT_EQ(linesOf(1), u"10/1 5/1");
    EXPECT_EQ(headerStatus(1), 1);
    EXPECT_EQ(linesOf(2), u"10/2");
    EXPECT_EQ(headerStatus(2), 2);
    EXPECT_EQ(linesOf(3), u"4/3");
    EXPECT_EQ(headerStatus(3), 3);
}

TEST_F(PurchaseOrderTotals, ClosedLineWithDifferentQuantitiesReopens)
{
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) values (1, 1), (2, 2)"));
    execute(
        QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, "
                       "F_Status) values (1, '1', 'BOLT', 10, 10, 1), (1, '2', 'NUT', 10, 4, 1), "
                       "(2, '1', 'BOLT', 10, 10, 1), (2, '2', 'NUT', 10, 10, 1)"));
    execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_PurNo, F_ItemNo, F_InQty) "
                           "values (1, 1, 'BOLT', 10), (2, 1, 'NUT', 4), (3, 2, 'BOLT', 10), "
                           "(4, 2, 'NUT', 10)"));
    ASSERT_EQ(store.UpdateSendQtyAndStatus(), 1);
    EXPECT_EQ(linesOf(1, "NUT"), u"4/2");
    EXPECT_EQ(headerStatus(1), 2);
    EXPECT_EQ(headerStatus(2), 1);
}

} // namespace
