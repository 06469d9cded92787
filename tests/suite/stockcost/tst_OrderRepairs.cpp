/*
 * Runs the order repairs of the store against seeded tables and checks the quantities, statuses
 * and totals they leave behind. A table-driven test walks its array of cases: it empties the
 * tables, inserts order rows whose stored figures disagree with the documents, inserts the
 * documents, runs one repair and reads the rows back. The repairs take no arguments and work on
 * whatever the tables hold, so the emptying between cases is what keeps one case out of the next.
 * A repair answers 1 when it ran and 0 when it failed. The message recorder is not emptied between
 * cases, so a check after the loop speaks for all of them.
 */
#include "stores/suite/stockcost/clsDataManagerSys.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

using qe::test::execute;
using qe::test::scalar;

namespace {

// Serves both as the row to store and as the row expected after the repair. In the cases below
// status 1 is a closed line and 2 an open one; 0 stands for a status the recount leaves alone.
struct PurchaseLine {
    const char *no;
    double ordered, received;
    int status;
};
// A case describes its documents by two quantities, because the receipts all belong to the same
// order and item; the repair has to share them over the lines itself.
struct ReceiptCase {
    const char *name;
    std::vector<PurchaseLine> lines; // all of item I on order 1
    double stockedIn;                // 0: no stock-in line at all
    double returned;
    std::vector<PurchaseLine> expected;
    int headerStatus;
};

// The net receipt is stock-ins less returns, dealt out in line order and capped at the ordered
// quantity: 6 over lines of 5 and 5 gives 5 and 1, and 12 on a line of 10 is recorded as 10. A
// closed line that already stores more than ordered is the exception and keeps its 12. The header
// ends at 1 where its lines are closed and at 2 where one is open.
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
    {"a part receipt keeps a status that is neither received nor open",
     {{"1", 10, 0, 0}},
     4,
     0,
     {{"1", 10, 4, 0}},
     0},
};

// Test names follow the repair they run. The fixture holds the store and the recorder, and the
// tests fill the tables through plain SQL so that no other store code shapes the data.
class OrderRepairs : public ::testing::Test {
protected:
    // GoogleTest calls this before a test, and the table-driven tests call it again for each case.
    // It must therefore stay repeatable and do nothing beyond emptying tables.
    void SetUp() override
    {
        // A table that a new case writes to must be added here, or its rows would be counted in
        // the cases and tests that follow.
        qe::test::clearTables({"T_CPuri", "T_CPurh", "T_WInStocki", "T_WPurOuti", "T_BOutMakeh",
                               "T_BOutMakei", "T_BOrderh", "T_BOrderi", "T_POrder",
                               "t_witemchkouti", "t_wouti", "t_woutbacki", "T_MMakePlanh"});
    }
    // Runs the documents of a case.
    static void executeAll(const std::vector<const char *> &statements)
    {
        for (const char *sql : statements)
            execute(QString::fromUtf8(sql));
    }
    // A NULL reads as 0 here, so a check against 0 cannot tell an empty column from a stored zero.
    static double number(const QString &sql) { return scalar(sql).toDouble(); }

    suitestore::clsDataManagerSys store;
    qe::test::MessageRecorder messages;
};

// Checks the rows of a case after one run, with the quantity and status of its lines first and
// then the header's status, which follows from the lines.
TEST_F(OrderRepairs, RecoverCpuriRecountsReceiptsAndStatuses)
{
    for (const ReceiptCase &c : receipts) {
        SCOPED_TRACE(c.name);
        // Without this the lines of the previous case would still be there, and reading by F_No
        // alone would find more than one row.
        SetUp();
        // The header starts at 0, so an expected 1 or 2 can only have been written by the repair.
        execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) values (1, 0)"));
        for (const PurchaseLine &l : c.lines)
            execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, "
                                   "F_SendQty, F_Status) values (1, '%1', 'I', %2, %3, %4)")
                        .arg(QLatin1StringView(l.no))
                        .arg(l.ordered)
                        .arg(l.received)
                        .arg(l.status));
        // The F_BkQty of 99 is there to be ignored: if it counted as received, the case with 4
        // stocked in could not end with 4 on its first line.
        if (c.stockedIn != 0)
            execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_ItemNo, "
                                   "F_InQty, F_BkQty) values (1, 1, 1, 'I', %1, 99)")
                        .arg(c.stockedIn));
        // Purchase returns of type 1 are the ones taken off here, whereas the product returns
        // further down count with type 2.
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
    // Order 2 gets no lines on purpose. Its total comes from the amounts stored here: 100 with no
    // discount, plus freight 3 and tax 7, is 110.
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_DisCount, F_Greight, F_TotalBefore, "
                           "F_Tax) values (1, 10, 5, 0, 0), (2, 0, 3, 100, 7)"));
    execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, "
                           "F_DisPerRow, F_Tax, F_Rate) values "
                           "(1, '1', 'I', 10, 2, 50, 10, 0), (1, '2', 'J', 1, 100, 0, 0, 2)"));
    EXPECT_EQ(store.RecoverCpuri(), 1);
    // Line 1: 10 × 2 at half price = 10, taxed 11 at rate 1; line 2: 100, at rate 2 = 200.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_LcTotal from T_CPuri where F_No = '1'")).toDouble(), 11);
    // The amount before tax adds the lines after their own discount and at their own rate, 10 +
    // 200.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_TotalBefore from T_CPurh where F_PurNo = 1")).toDouble(),
        210);
    // The header's 10% comes off the amount before tax alone; freight 5 and the tax of 1 are added
    // afterwards in full, giving 189 + 5 + 1 = 195.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_Total from T_CPurh where F_PurNo = 1")).toDouble(),
        210 * 0.9 + 5 + 1);
    // A header without lines keeps its amounts and is totalled from them.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select F_Total from T_CPurh where F_PurNo = 2")).toDouble(), 110);
}

// Makes the repair fail by taking away a table it reads, then checks that the purchase line is as
// it was and that the user was told once.
TEST_F(OrderRepairs, AnErrorLeavesNothingOfTheRepair)
{
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) values (1, 0)"));
    // Closed with 4 of 10 received and no stock-in behind it, so the stored figures disagree with
    // the documents and the repair has something to change.
    execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, "
                           "F_Status) values (1, '1', 'I', 10, 4, 1)"));
    execute(QStringLiteral("rename table T_WPurOuti to T_WPurOuti_away"));
    EXPECT_EQ(store.RecoverCpuri(), 0);
    // The name is put back before the remaining checks, since later tests empty this table by its
    // usual name.
    execute(QStringLiteral("rename table T_WPurOuti_away to T_WPurOuti"));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select F_Status from T_CPuri")).toInt(), 1);
}

// The documents a batch's receipts are counted from: stock-ins (F_ItemINo, F_No, F_OrderOutNo,
// F_ProdNo, F_InQty, F_BkQty) and product returns (F_ItemONo, F_No, F_OrderOutNo, F_ProdNo,
// F_OutQty, F_BackType).
#define STOCK_IN                                                                                   \
    "insert into T_WInStocki (F_ItemINo, F_No, F_OrderOutNo, F_ProdNo, F_InQty, "                  \
    "F_BkQty) values "
// These prefixes are macros, not constants, so that the compiler joins them with the literal that
// follows into a single statement.
#define PRODUCT_RETURN                                                                             \
    "insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo, F_ProdNo, "                        \
    "F_OutQty, F_BackType) values "

struct OutsourcingCase {
    const char *name;
    qint64 batch; // of the one line of outsourcing order 1
    double storedIn;
    std::vector<const char *> documents;
    double expectedIn;
};

// In the first case order 1 and batch 7 have 6 + 4 = 10 stocked in, less the type 2 return of 3,
// which is 7. The rows of order 2 and of batch 8, the F_BkQty of 50 and the type 1 return stay
// out. Unlike a purchase line, a return without stock-ins does count here and takes the quantity
// to -2.
const OutsourcingCase outsourcing[] = {
    {"stock-ins of the order and batch less its product returns of type 2",
     7,
     0,
     {STOCK_IN
      "(1, 1, 1, 7, 6, 50), (1, 2, 1, 7, 4, 0), (2, 1, 2, 7, 100, 0), (3, 1, 1, 8, 100, 0)",
      PRODUCT_RETURN "(1, '1', 1, 7, 3, 2), (1, '2', 1, 7, 5, 1)"},
     7},
    {"a return without stock-ins", 7, 4, {PRODUCT_RETURN "(1, '1', 1, 7, 2, 2)"}, -2},
    {"no documents: nothing received", 7, 5, {}, 0},
    {"batch 0 keeps its received quantity", 0, 5, {STOCK_IN "(1, 1, 1, 0, 10, 0)"}, 5},
};

// The totals are the same in all cases because they come from the ordered 10, not from the
// received quantity that varies.
TEST_F(OrderRepairs, RecoveryOutMakeiRecountsReceiptsAndTotals)
{
    for (const OutsourcingCase &c : outsourcing) {
        SCOPED_TRACE(c.name);
        SetUp();
        execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_DisCount, F_Greight) "
                               "values (1, 10, 5)"));
        execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, "
                               "F_OrdoutQty, F_Price, F_Tax, F_InQty) "
                               "values (1, %1, 'I', 10, 2, 10, %2)")
                    .arg(c.batch)
                    .arg(c.storedIn));
        executeAll(c.documents);
        EXPECT_EQ(store.RecoveryOutMakei(), 1);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_InQty from T_BOutMakei")), c.expectedIn);
        // 10 at 2 is 20 before tax, 2 of tax; the header's 10% off and freight of 5 give 25.
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_LcTotal from T_BOutMakei")), 22);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_Total from T_BOutMakeh")), 25);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A sales order line of order 1 and batch 7: its quantities and status.
struct SalesLine {
    const char *no;
    // The spare is an extra quantity agreed on top of the ordered one; a line closes when the two
    // together are delivered.
    double ordered, spare, producedIn, delivered;
    int status;
};
struct SalesCase {
    const char *name;
    std::vector<SalesLine> lines;
    std::vector<const char *> documents;
    std::vector<SalesLine> expected;
};

// Shipping lines (F_OutNo, F_No, F_ProdNo, F_BaseCode, F_BaseLine, F_OutQty, F_OutbkQty) and
// sales returns (F_OutbkNo, F_No, F_ProdNo, F_BaseCode, F_BaseLine, F_OutbkQty) that point at
// them.
#define SHIPPING                                                                                   \
    "insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_BaseCode, F_BaseLine, F_OutQty, "             \
    "F_OutbkQty) values "
// The base fields mean different things in the two documents. A shipping line names the sales
// order and its line, while a return names the shipping note and its line, so a return reaches the
// order line through the shipping line.
#define SALES_RETURN                                                                               \
    "insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_BaseCode, "                             \
    "F_BaseLine, F_OutbkQty) values "

const SalesCase sales[] = {
    {"a batch's stock-in fills its lines in line order, the last taking the excess",
     {{"1", 5, 0, 0, 0, 0}, {"2", 5, 0, 0, 0, 0}},
     {STOCK_IN "(1, 1, 0, 7, 12, 3)"},
     {{"1", 5, 0, 5, 0, 0}, {"2", 5, 0, 7, 0, 0}}},
    {"a short stock-in leaves the later lines empty",
     {{"1", 5, 0, 9, 0, 0}, {"2", 5, 0, 9, 0, 0}},
     {STOCK_IN "(1, 1, 0, 7, 4, 0)"},
     {{"1", 5, 0, 4, 0, 0}, {"2", 5, 0, 0, 0, 0}}},
    {"lines in the order of their numbers",
     {{"9", 5, 0, 0, 0, 0}, {"10", 5, 0, 0, 0, 0}},
     {STOCK_IN "(1, 1, 0, 7, 6, 0)"},
     {{"9", 5, 0, 5, 0, 0}, {"10", 5, 0, 1, 0, 0}}},
    {"product returns of type 2 taken off",
     {{"1", 10, 0, 0, 0, 0}},
     {STOCK_IN "(1, 1, 0, 7, 10, 0)", PRODUCT_RETURN "(1, '1', 0, 7, 3, 2), (1, '2', 0, 7, 4, 1)"},
     {{"1", 10, 0, 7, 0, 0}}},
    {"more returned than stocked in: the last line holds the shortfall",
     {{"1", 5, 0, 9, 0, 0}, {"2", 5, 0, 9, 0, 0}},
     {STOCK_IN "(1, 1, 0, 7, 1, 0)", PRODUCT_RETURN "(1, '1', 0, 7, 3, 2)"},
     {{"1", 5, 0, 0, 0, 0}, {"2", 5, 0, -2, 0, 0}}},
    {"a batch without documents: nothing produced",
     {{"1", 10, 0, 5, 0, 0}},
     {},
     {{"1", 10, 0, 0, 0, 0}}},
    {"delivered with the spare, net of returns, closes at ordered plus spare",
     {{"1", 100, 5, 0, 0, 0}, {"2", 1, 0, 0, 0, 0}},
     {SHIPPING "(1, 1, 7, 1, '1', 100, 5), (1, 2, 7, 1, '1', 2, 0), (1, 3, 7, 2, '1', 50, 0)",
      SALES_RETURN "(1, 1, 7, 1, 2, 2)"},
     {{"1", 100, 5, 0, 105, 1}, {"2", 1, 0, 0, 0, 0}}},
    {"delivered the ordered quantity without the spare stays open",
     {{"1", 100, 5, 0, 0, 0}},
     {SHIPPING "(1, 1, 7, 1, '1', 100, 0)"},
     {{"1", 100, 5, 0, 100, 0}}},
    {"a return lowers the delivered quantity and a closed line stays closed",
     {{"1", 100, 0, 0, 100, 1}},
     {SHIPPING "(1, 1, 7, 1, '1', 100, 0)", SALES_RETURN "(1, 1, 7, 1, 1, 10)"},
     {{"1", 100, 0, 0, 90, 1}}},
};

// Produced quantities are found by batch and delivered ones by order line, so a case may fill one
// kind of document and leave the other out.
TEST_F(OrderRepairs, RecoveryBorderiRecountsProducedAndDelivered)
{
    for (const SalesCase &c : sales) {
        SCOPED_TRACE(c.name);
        SetUp();
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo) values (1)"));
        for (const SalesLine &l : c.lines)
            execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, "
                                   "F_OrdQty, F_BkQty, F_InQty, F_OutQty, F_Status) "
                                   "values (1, '%1', 7, 'I', %2, %3, %4, %5, %6)")
                        .arg(QLatin1StringView(l.no))
                        .arg(l.ordered)
                        .arg(l.spare)
                        .arg(l.producedIn)
                        .arg(l.delivered)
                        .arg(l.status));
        executeAll(c.documents);
        EXPECT_EQ(store.RecoveryBorderi(), 1);
        for (const SalesLine &l : c.expected) {
            SCOPED_TRACE(l.no);
            const QString where =
                QStringLiteral(" from T_BOrderi where F_No = '%1'").arg(QLatin1StringView(l.no));
            EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_InQty") + where), l.producedIn);
            EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_OutQty") + where), l.delivered);
            EXPECT_EQ(scalar(QStringLiteral("select F_Status") + where).toInt(), l.status);
        }
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Covers the amounts of a sales order, which the cases above leave at zero.
TEST_F(OrderRepairs, RecoveryBorderiTotalsTheOrders)
{
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_DisCount, F_Greight) "
                           "values (1, 50, 3)"));
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                           "F_DisPerRow, F_Tax, F_Rate) values (1, '1', 'I', 4, 5, 10, 0, 2)"));
    EXPECT_EQ(store.RecoveryBorderi(), 1);
    // 4 at 5 less 10% is 18, at rate 2 is 36 before tax: half of it plus freight.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_FcTotal from T_BOrderi")), 18);
    // The line's F_FcTotal stays at 18, before the rate, while the header works with the 36 after
    // it.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_Total from T_BOrderh")), 21);
}

// The order requirement row of batch 7 (or of batch 0) as stored and as recounted.
struct BatchRow {
    double in, out, returned, balance, ordered, produced;
};
struct BatchCase {
    const char *name;
    qint64 batch;
    BatchRow stored;
    std::vector<const char *> documents;
    BatchRow expected;
    int writes; // statements that wrote the row
};

// For batch 7 the stock-ins give 10 - 3 = 7, shipping 4, sales returns 2, and production 8 planned
// plus 5 outsourced, 13. The balance is ordered less shipped plus returned, 20 - 4 + 2 = 18. Rows
// of batch 0 are mixed in to show that the batches are kept apart.
const std::vector<const char *> batchDocuments = {
    STOCK_IN "(1, 1, 0, 7, 10, 2), (1, 2, 0, 0, 50, 0)",
    PRODUCT_RETURN "(1, '1', 0, 7, 3, 2), (1, '2', 0, 7, 4, 1)",
    SHIPPING "(1, 1, 7, 0, '', 4, 1), (1, 2, 0, 0, '', 9, 0)",
    SALES_RETURN "(1, 1, 7, 0, '', 2)",
    "insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ProdQty) values (1, 7, 8), (2, 0, 30)",
    "insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_OrdoutQty) values (1, 7, 5)",
};

// The write count equals the number of quantities that differ from the documents. Batch 0 needs 3:
// shipped 0 to 9, balance 0 to 11 and produced 0 to 30, while its returned quantity already agrees
// and its stock-in quantity is left alone.
const BatchCase batches[] = {
    {"counted from the batch's documents",
     7,
     {0, 0, 0, 0, 20, 0},
     batchDocuments,
     {7, 4, 2, 18, 20, 13},
     5},
    {"no documents: nothing in or out, the balance is the order",
     7,
     {7, 4, 2, 18, 20, 13},
     {},
     {0, 0, 0, 20, 20, 0},
     5},
    {"a row that agrees with its documents is not written",
     7,
     {7, 4, 2, 18, 20, 13},
     batchDocuments,
     {7, 4, 2, 18, 20, 13},
     0},
    {"batch 0 keeps its stock-in quantity",
     0,
     {1, 0, 0, 0, 20, 0},
     batchDocuments,
     {1, 9, 0, 11, 20, 30},
     3},
};

TEST_F(OrderRepairs, RecoveryPorderRecountsTheBatchRows)
{
    execute(QStringLiteral("create table if not exists porder_writes (n int)"));
    // The trigger counts updates from inside the database, which reveals a needless write that
    // leaves the values unchanged. Inserting the row of a case does not fire it.
    execute(QStringLiteral("create trigger porder_written after update on T_POrder "
                           "for each row insert into porder_writes values (1)"));
    for (const BatchCase &c : batches) {
        SCOPED_TRACE(c.name);
        SetUp();
        // SetUp does not know this table, so the count is reset separately.
        execute(QStringLiteral("delete from porder_writes"));
        const BatchRow &s = c.stored;
        execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_InQty, F_OutQty, F_Outbkqty, "
                               "F_BalQty, F_OrdQty, F_ProdQty) values (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(c.batch)
                    .arg(s.in)
                    .arg(s.out)
                    .arg(s.returned)
                    .arg(s.balance)
                    .arg(s.ordered)
                    .arg(s.produced));
        executeAll(c.documents);
        EXPECT_EQ(store.RecoveryPorder(), 1);
        // The table holds a single row per case, so no condition is needed.
        const QString row = QStringLiteral(" from T_POrder");
        const BatchRow &e = c.expected;
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_InQty") + row), e.in);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_OutQty") + row), e.out);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_Outbkqty") + row), e.returned);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_BalQty") + row), e.balance);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select F_ProdQty") + row), e.produced);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from porder_writes")).toInt(), c.writes);
    }
    // Dropped so that updates in later tests are no longer counted.
    execute(QStringLiteral("drop trigger porder_written"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Runs the repairs on empty tables, where finding no orders counts as success and gives no
// message.
TEST_F(OrderRepairs, TheOtherRepairsRun)
{
    EXPECT_EQ(store.RecoveryOutMakei(), 1);
    EXPECT_EQ(store.RecoveryBorderi(), 1);
    EXPECT_EQ(store.RecoveryPorder(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
