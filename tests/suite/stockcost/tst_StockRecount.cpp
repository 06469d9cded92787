/*
 * Tests the stock recount against a real database: movement documents go in as plain SQL,
 * RecoveryStockQtyi works out T_WStockQtyi from them, and the stored quantity is read back. The
 * fixture empties the tables and puts in two known stock rows before a test body runs, and the
 * table-driven test repeats that for each case. The remaining tests look at which rows a run
 * writes, at a posting that meets the recount from a second thread, and at a run that fails
 * halfway.
 */
#include "platform/db/Transaction.h"
#include "stores/suite/inventory/InventoryLineStore.h"
#include "stores/suite/stockcost/clsDataManagerSys.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using qe::test::execute;
using qe::test::scalar;

namespace {

// Twelve pairs of header and line table, and last the stock table itself, which has to be emptied
// too before SetUp inserts its rows. A table that a case fills must be listed here, or its lines
// would count in the cases after it.
const std::initializer_list<const char *> movementTables = {
    "T_WCheckh",   "T_WChecki",   "T_WInStockh",    "T_WInStocki",    "T_WOutBackh",
    "t_woutbacki", "t_oign",      "t_ign1",         "t_Owtr",         "t_wtr1",
    "T_WProdOuth", "T_WProdOuti", "T_WPurOuth",     "T_WPurOuti",     "T_WOuth",
    "t_wouti",     "t_Oige",      "t_ige1",         "T_WTakeh",       "T_WTakei",
    "t_wscraph",   "t_wscrapi",   "T_WItemChkOuth", "t_witemchkouti", "T_WStockQtyi"};

struct RecountCase {
    const char *name;
    std::vector<const char *> movements;
    // 999 means the recount left the row alone, while 0 is a real result: a transfer of 5 within A
    // counts as -5 and +5, and that sum replaces the 999.
    double expectedAtA; // item I at place A, stored as 999 before the recount
};

// Each case holds the documents of one movement source (or of an exclusion beside a receipt of
// 6), all of item I, so the expected figure names that source's sign.
const RecountCase cases[] = {
    {"stocktaking gain",
     {"insert into T_WCheckh (F_ChkNo, F_Flags) values (1, 1)",
      "insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_ChkQty, F_AccQty) "
      "values (1, 'I', 'A', 15, 10)"},
     5},
    {"stocktaking loss",
     {"insert into T_WCheckh (F_ChkNo, F_Flags) values (1, 1)",
      "insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_ChkQty, F_AccQty) "
      "values (1, 'I', 'A', 7, 10)"},
     -3},
    {"stocktaking not flagged is no movement",
     {"insert into T_WCheckh (F_ChkNo, F_Flags) values (1, 0)",
      "insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_ChkQty, F_AccQty) "
      "values (1, 'I', 'A', 15, 10)"},
     999},
    {"stock-in with its spare quantity",
     {"insert into T_WInStockh (F_ItemINo) values (1)",
      "insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PlaceID, F_InQty, F_BkQty) "
      "values (1, 1, 'I', 'A', 10, 2)"},
     12},
    {"sales return",
     {"insert into T_WOutBackh (F_Outbkno) values (1)",
      "insert into t_woutbacki (F_Outbkno, F_No, F_ItemNo, F_PlaceID, F_Outbkqty) "
      "values (1, 1, 'I', 'A', 4)"},
     4},
    {"goods receipt",
     {"insert into t_oign (F_DocNo) values (1)",
      "insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) values (1, 1, 'I', 'A', 6)"},
     6},
    {"transfer out of A",
     {"insert into t_Owtr (F_DocNo) values (1)",
      "insert into t_wtr1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_PlaceTo, F_Qty) "
      "values (1, 1, 'I', 'A', 'B', 5)"},
     -5},
    {"transfer into A",
     {"insert into t_Owtr (F_DocNo) values (1)",
      "insert into t_wtr1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_PlaceTo, F_Qty) "
      "values (1, 1, 'I', 'B', 'A', 5)"},
     5},
    {"transfer within A",
     {"insert into t_Owtr (F_DocNo) values (1)",
      "insert into t_wtr1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_PlaceTo, F_Qty) "
      "values (1, 1, 'I', 'A', 'A', 5)"},
     0},
    {"production return to stock",
     {"insert into T_WProdOuth (F_RetNo) values (1)",
      "insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_PlaceID, F_InQty) "
      "values (1, '1', 'I', 'A', 3)"},
     3},
    {"purchase return of type 2",
     {"insert into T_WPurOuth (F_BackNo) values (1)",
      "insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_PlaceID, F_BackQty, F_BackType) "
      "values (1, '1', 'I', 'A', 2, 2)"},
     -2},
    {"purchase return of another type is not counted",
     {"insert into t_oign (F_DocNo) values (1)",
      "insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) values (1, 1, 'I', 'A', 6)",
      "insert into T_WPurOuth (F_BackNo) values (1)",
      "insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_PlaceID, F_BackQty, F_BackType) "
      "values (1, '1', 'I', 'A', 2, 1)"},
     6},
    {"shipping with its spare quantity",
     {"insert into T_WOuth (F_OutNo) values (1)",
      "insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_PlaceID, F_OutQty, F_Outbkqty) "
      "values (1, 1, 'I', 'A', 3, 1)"},
     -4},
    {"goods issue",
     {"insert into t_Oige (F_DocNo) values (1)",
      "insert into t_ige1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) values (1, 1, 'I', 'A', 2)"},
     -2},
    {"material issue",
     {"insert into T_WTakeh (F_TakeNo) values (1)",
      "insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_PlaceID, F_AllowQty) "
      "values (1, 1, 'I', 'A', 7)"},
     -7},
    {"warehouse scrap",
     {"insert into t_wscraph (F_ScrapNo) values (1)",
      "insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_PlaceID, F_ScrapQty) values (1, 'I', 'A', 1)"},
     -1},
    {"product return of type 2, another type not counted",
     {"insert into T_WItemChkOuth (F_ItemONo) values (1)",
      "insert into t_witemchkouti (F_ItemONo, F_No, F_ItemNo, F_PlaceID, F_OutQty, F_BackType) "
      "values (1, '1', 'I', 'A', 2, 2), (1, '2', 'I', 'A', 50, 0)"},
     -2},
    {"lines without their header are not counted",
     {"insert into t_oign (F_DocNo) values (1)",
      "insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) "
      "values (1, 1, 'I', 'A', 6), (2, 1, 'I', 'A', 100)"},
     6},
    {"sum rounded to six decimals",
     {"insert into t_oign (F_DocNo) values (1)",
      "insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) "
      "values (1, 1, 'I', 'A', 1.0000002), (1, 2, 'I', 'A', 2.0000002)"},
     3},
};

// A new fixture object is built for each test, so the recorder starts empty and holds the messages
// of that test alone.
class StockRecount : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables(movementTables);
        // No movement case adds up to 999, so a row the recount failed to write shows up at once.
        // Item J appears in no movement and stands for the rows that must stay as they are.
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                               "values ('I', 'A', 999), ('J', 'A', 42)"));
    }
    // Reads the quantity with plain SQL and not through the store, so the check does not lean on
    // the class under test.
    static double stockOf(const char *item, const char *place)
    {
        return scalar(QStringLiteral("select F_StockQty from T_WStockQtyi where F_ItemNo = '%1' "
                                     "and F_PlaceID = '%2'")
                          .arg(QLatin1StringView(item), QLatin1StringView(place)))
            .toDouble();
    }

    suitestore::clsDataManagerSys store;
    qe::test::MessageRecorder messages;
};

// Whether another session of this database comes to wait for a row lock within half a minute:
// the sign that the second workstation has run into the rows the first one holds.
bool anotherSessionWaitsForALock()
{
    // 3000 rounds with a pause of 10 ms make up the half minute; the first sighting of a wait ends
    // the loop early.
    for (int i = 0; i < 3000; ++i) {
        // The InnoDB counter covers the whole server, so the process list narrows the match to
        // this database. This session is left out because it is itself running a query at that
        // moment and would always be found.
        if (scalar(QStringLiteral(
                       "select count(*) from information_schema.processlist "
                       "where db = database() and command = 'Query' and id <> connection_id() "
                       "and (select variable_value from information_schema.global_status "
                       "where variable_name = 'INNODB_ROW_LOCK_CURRENT_WAITS') > 0"))
                .toInt() > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(StockRecount, EachSourceMovesStockWithItsSign)
{
    for (const RecountCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once for the whole test, not once per case. Without this call
        // the lines would pile up: the stock-in of 12 would still be there when the sales return
        // of 4 is counted, giving 16.
        SetUp();
        for (const char *sql : c.movements)
            execute(QString::fromUtf8(sql));
        EXPECT_EQ(store.RecoveryStockQtyi(), 1);
        // The comparison allows only a few units in the last place, so the rounding case really
        // needs the rounding: 1.0000002 + 2.0000002 is 3.0000004, which passes as 3 only once cut
        // to six decimals.
        EXPECT_DOUBLE_EQ(stockOf("I", "A"), c.expectedAtA);
        // An item without movements keeps what it holds.
        EXPECT_DOUBLE_EQ(stockOf("J", "A"), 42);
    }
    // Nothing clears the recorder inside the loop, so this covers the runs of all the cases
    // together.
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StockRecount, CreatesNoRowAndASecondRunWritesNothing)
{
    execute(QStringLiteral("insert into t_oign (F_DocNo) values (1)"));
    execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) "
                           "values (1, 1, 'I', 'A', -4), (1, 2, 'K', 'A', 3)"));
    // The table outlives the test, so it may be there from an earlier run with its rows; creating
    // it only if absent and then emptying it starts the count at 0 either way.
    execute(QStringLiteral("create table if not exists recount_writes (n int)"));
    execute(QStringLiteral("delete from recount_writes"));
    execute(QStringLiteral("create trigger recount_written after update on T_WStockQtyi "
                           "for each row insert into recount_writes values (1)"));

    EXPECT_EQ(store.RecoveryStockQtyi(), 1);
    EXPECT_DOUBLE_EQ(stockOf("I", "A"), -4);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_WStockQtyi")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from recount_writes")).toInt(), 1);

    EXPECT_EQ(store.RecoveryStockQtyi(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from recount_writes")).toInt(), 1);
    // The trigger belongs to the table and would go on recording in later tests, and creating it
    // again under the same name would fail.
    execute(QStringLiteral("drop trigger recount_written"));
}

// A goods receipt line posted on one workstation while another recounts: whichever comes first
// holds its rows until it commits and the other waits, so the stock ends as the lines say.
TEST_F(StockRecount, APostingBesideTheRecountLeavesTheStockRight)
{
    for (const bool postingFirst : {true, false}) {
        SCOPED_TRACE(postingFirst ? "a posting open when the recount starts"
                                  : "a posting while the recount holds its rows");
        SetUp();
        execute(QStringLiteral("insert into t_oign (F_DocNo, F_DocDate) values (1, '2024-01-02')"));
        execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) "
                               "values (1, 1, 'I', 'A', 10)"));
        suite::clsIgn1 line;
        line.DocNo = 1;
        line.No = 2;
        line.ItemNo = QStringLiteral("I");
        line.PlaceId = QStringLiteral("A");
        line.Qty = 6;
        qint16 posted = 0;
        qint16 recounted = 0;
        {
            // The first one's transaction, open until the second waits for it.
            qe::db::Transaction first;
            std::thread second;
            // Whoever goes first works in this thread, inside the open transaction, and the other
            // in a second thread. The results are written through references, so they are read
            // only after the join.
            if (postingFirst) {
                suitestore::clsDataIgn1 receipts;
                posted = receipts.AddRecord(line);
                second = std::thread([&] {
                    suitestore::clsDataManagerSys other;
                    recounted = other.RecoveryStockQtyi();
                });
            } else {
                // Here the recount sees only the committed line of 10, and the waiting posting has
                // to bring the stock to 16 afterwards. In the other order the recount must take in
                // both lines, 10 + 6.
                recounted = store.RecoveryStockQtyi();
                second = std::thread([&] {
                    suitestore::clsDataIgn1 other;
                    posted = other.AddRecord(line);
                });
            }
            // A check that does not abort: returning here would destroy a thread not yet joined,
            // which ends the program.
            EXPECT_TRUE(anotherSessionWaitsForALock());
            // The commit must come before the join, since the second thread is waiting for the
            // rows this transaction holds.
            first.commit();
            second.join();
        }
        EXPECT_EQ(posted, 1);
        EXPECT_EQ(recounted, 1);
        EXPECT_DOUBLE_EQ(stockOf("I", "A"), 16);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StockRecount, AnErrorIsShownAndAnswersZero)
{
    execute(QStringLiteral("rename table t_wscrapi to t_wscrapi_away"));
    EXPECT_EQ(store.RecoveryStockQtyi(), 0);
    // The table gets its name back before the ASSERT below, which leaves the test when it fails
    // and would otherwise keep the table away from the tests that follow.
    execute(QStringLiteral("rename table t_wscrapi_away to t_wscrapi"));
    ASSERT_EQ(messages.texts().size(), 1);
    // The failed run has written nothing, so the starting figure is still there.
    EXPECT_DOUBLE_EQ(stockOf("I", "A"), 999);
    // The server-wide lock was given back: the next run goes through.
    EXPECT_EQ(store.RecoveryStockQtyi(), 1);
}

} // namespace
