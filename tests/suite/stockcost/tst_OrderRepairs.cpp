#include "stores/suite/stockcost/clsDataManagerSys.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

using qe::test::execute;
using qe::test::scalar;

namespace {

struct PurchaseLine {
    const char *no;
    double ordered, received;
    int status;
};
struct ReceiptCase {
    const char *name;
    std::vector<PurchaseLine> lines; // all of item I on order 1
    double stockedIn;                // 0: no stock-in line at all
    double returned;
    std::vector<PurchaseLine> expected;
    int headerStatus;
};

const ReceiptCase receipts[] = {
    {"open line fully received closes", {{"1", 10, 5, 2}}, 10, 0, {{"1", 10, 10, 1}}, 1},
    {"a return reopens", {{"1", 10, 10, 1}}, 10, 3, {{"1", 10, 7, 2}}, 2},
    {"an over-receipt is recorded as ordered", {{"1", 10, 0, 2}}, 12, 0, {{"1", 10, 10, 1}}, 1},
    {"a closed over-received line is reopened and kept",
     {{"1", 10, 12, 1}},
     12,
     0,
     {{"1", 10, 12, 2}},
     2},
    {"a receipt is shared over two lines of one item",
     {{"1", 5, 0, 2}, {"2", 5, 0, 2}},
     6,
     0,
     {{"1", 5, 5, 1}, {"2", 5, 1, 2}},
     2},
    {"a short receipt fills the first line first",
     {{"1", 5, 0, 2}, {"2", 5, 0, 2}},
     4,
     0,
     {{"1", 5, 4, 2}, {"2", 5, 0, 2}},
     2},
    {"a return without stock-ins is not counted", {{"1", 10, 0, 2}}, 0, 3, {{"1", 10, 0, 2}}, 2},
};

class OrderRepairs : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_CPuri", "T_CPurh", "T_WInStocki", "T_WPurOuti"});
    }

    suitestore::clsDataManagerSys store;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderRepairs, RecoverCpuriRecountsReceiptsAndStatuses)
{
    for (const ReceiptCase &c : receipts) {
        SCOPED_TRACE(c.name);
        SetUp();
        execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) values (1, 0)"));
        for (const PurchaseLine &l : c.lines)
            execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, "
                                   "F_SendQty, F_Status) values (1, '%1', 'I', %2, %3, %4)")
                        .arg(QLatin1StringView(l.no))
                        .arg(l.ordered)
                        .arg(l.received)
                        .arg(l.status));
        if (c.stockedIn != 0)
            execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_ItemNo, "
                                   "F_InQty, F_BkQty) values (1, 1, 1, 'I', %1, 99)")
                        .arg(c.stockedIn));
        if (c.returned != 0)
            execute(QStringLiteral("insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, "
                                   "F_BackQty, F_BackType) values (1, '1', 1, 'I', %1, 1)")
                        .arg(c.returned));
        EXPECT_EQ(store.RecoverCpuri(), 1);
        for (const PurchaseLine &l : c.expected) {
            SCOPED_TRACE(l.no);
            const QString where =
                QStringLiteral(" from T_CPuri where F_No = '%1'").arg(QLatin1StringView(l.no));
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_SendQty") + where).toDouble(),
                             l.received);
            EXPECT_EQ(scalar(QStringLiteral("select F_Status") + where).toInt(), l.status);
        }
        EXPECT_EQ(scalar(QStringLiteral("select F_Status from T_CPurh")).toInt(), c.headerStatus);
    }
}

TEST_F(OrderRepairs, RecoverCpuriTotalsTheOrders)
{
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_DisCount, F_Greight, F_TotalBefore, "
                           "F_Tax) values (1, 10, 5, 0, 0), (2, 0, 3, 100, 7)"));
    execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, "
                           "F_DisPerRow, F_Tax, F_Rate) values "
                           "(1, '1', 'I', 10, 2, 50, 10, 0), (1, '2', 'J', 1, 100, 0, 0, 2)"));
    EXPECT_EQ(store.RecoverCpuri(), 1);
    // Line 1: 10 × 2 at half price = 10, taxed 11 at rate 1; line 2: 100, at rate 2 = 200.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_LcTotal from T_CPuri where F_No = '1'")).toDouble(), 11);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_TotalBefore from T_CPurh where F_PurNo = 1")).toDouble(),
        210);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_Total from T_CPurh where F_PurNo = 1")).toDouble(),
        210 * 0.9 + 5 + 1);
    // A header without lines keeps its amounts and is totalled from them.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_Total from T_CPurh where F_PurNo = 2")).toDouble(), 110);
}

TEST_F(OrderRepairs, AnErrorLeavesNothingOfTheRepair)
{
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) values (1, 0)"));
    execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, "
                           "F_Status) values (1, '1', 'I', 10, 4, 1)"));
    execute(QStringLiteral("rename table T_WPurOuti to T_WPurOuti_away"));
    EXPECT_EQ(store.RecoverCpuri(), 0);
    execute(QStringLiteral("rename table T_WPurOuti_away to T_WPurOuti"));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select F_Status from T_CPuri")).toInt(), 1);
}

TEST_F(OrderRepairs, TheOtherRepairsRun)
{
    EXPECT_EQ(store.RecoveryOutMakei(), 1);
    EXPECT_EQ(store.RecoveryBorderi(), 1);
    EXPECT_EQ(store.RecoveryPorder(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
