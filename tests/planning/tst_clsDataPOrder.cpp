/*
 * Checks clsDataPOrder against the test database. Each test builds orders in memory with batch(),
 * sends them through the store and looks at the outcome with raw SQL through scalar() or by
 * reading back through the store. The fixture empties the tables before each test, so queries
 * without a where clause see just that test's rows. The recorder collects the messages shown,
 * which tells a reported failure from a silent one.
 */
#include "stores/planning/clsDataPOrder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsPOrder;
using planstore::clsDataPOrder;
using planstore::POrderFilter;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// Fills an order with defaults that the tests override where they matter. The ten-digit batch
// numbers fit a double exactly, so the tests can compare them with ==.
clsPOrder batch(double prodNo, const QString &mode = u"自制加工"_s, qint16 status = 0)
{
    clsPOrder e;
    e.ProdNo = prodNo;
    e.OrderMode = mode;
    e.OrderNo = 20240105001;
    e.ItemNo = u"P1"_s;
    e.CustNo = u"C1"_s;
    e.COrderNo = u"PO-1"_s;
    e.OrdQty = 100;
    e.BalQty = 100;
    e.Status = status;
    e.SalerID = u"S1"_s;
    return e;
}

class OrderRequirements : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_POrder", "T_BOrderi", "T_BOutMakei", "T_BOrderh"});
    }

    clsDataPOrder store;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderRequirements, AddWritesElevenColumnsAndACancelledBatchCancelsItsLines)
{
    // Both lines belong to order 1 but carry different batches, which shows that the cancellation
    // picks lines by batch and not by order.
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_Status) values "
            "(1, '1', 2024050001, 0), (1, '2', 2024050002, 0)"_s);
    clsPOrder e = batch(2024050001, u"取消订单"_s, 2);
    // An add leaves these three columns at 0 whatever the object holds; the check below means
    // something only because the values here are not 0.
    e.WoNo = 7;
    e.ProdQty = 9;
    e.OrderOutNo = 3;
    ASSERT_EQ(store.AddRecord(e), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Status, F_WoNo, F_ProdQty, F_OrderOutNo, F_SalerID) "
                     "from T_POrder"_s)
                  .toString(),
              u"2/0/0/0/S1"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_Status order by F_No) from T_BOrderi"_s).toString(),
              u"2,0"_s);

    clsPOrder open = batch(2024050002);
    ASSERT_EQ(store.AddRecord(open), 1);
    EXPECT_EQ(scalar(u"select F_Status from T_BOrderi where F_No = '2'"_s).toInt(), 0);

    // A second row for a batch is refused by the key, with the database's message.
    EXPECT_EQ(store.AddRecord(open), 0);
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(OrderRequirements, AddIsWholeWhenTheLineCancellationFails)
{
    // The line step fails after the row was written: nothing of the add stays.
    execute(u"rename table T_BOrderi to T_BOrderi_away"_s);
    clsPOrder e = batch(2024050001, u"取消订单"_s, 2);
    // EXPECT and not ASSERT: a failed ASSERT would leave the test before the table gets its name
    // back, and the next SetUp clears T_BOrderi.
    EXPECT_EQ(store.AddRecord(e), 0);
    execute(u"rename table T_BOrderi_away to T_BOrderi"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_POrder"_s).toInt(), 0);
}

TEST_F(OrderRequirements, UpdateRewritesAndAMissingRowIsAnError)
{
    clsPOrder e = batch(2024050001);
    ASSERT_EQ(store.AddRecord(e), 1);
    e.InQty = 40;
    e.InDate = qe::OleDate::fromDate(QDate(2024, 5, 9));
    e.WoNo = 20240509001;
    EXPECT_EQ(store.UpdateRecord(e), 1);
    // A fresh object with just the key, so the values compared below can come only from the row.
    clsPOrder read;
    read.ProdNo = 2024050001;
    ASSERT_EQ(store.QueryItem(read), 1);
    EXPECT_EQ(read.InQty, 40);
    EXPECT_EQ(read.WoNo, 20240509001);
    EXPECT_EQ(read.InDate, e.InDate);

    clsPOrder missing = batch(2024050009);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_POrder"_s).toInt(), 1);
}

TEST_F(OrderRequirements, UpdateOrderOutNoAddsOnTheStoredQuantity)
{
    clsPOrder e = batch(2024050001);
    ASSERT_EQ(store.AddRecord(e), 1);
    clsPOrder booking;
    booking.ProdNo = 2024050001;
    booking.OrderOutNo = 20240510001;
    booking.ProdQty = 50;
    booking.ProdDate = qe::OleDate::fromDate(QDate(2024, 5, 10));
    EXPECT_EQ(store.UpdateOrderOutNo(booking), 1);
    // The quantity adds up, 50 + 30 = 80, while F_OrderOutNo is set: added twice it would read
    // 40481020002.
    booking.ProdQty = 30;
    EXPECT_EQ(store.UpdateOrderOutNo(booking), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_ProdQty, F_OrderOutNo, F_ProdDate) from T_POrder"_s)
                  .toString(),
              u"80/20240510001/2024-05-10 00:00:00"_s);
    // Unlike UpdateRecord, a batch that is not there still answers 1, so the result does not prove
    // that a row was booked.
    booking.ProdNo = 2024050009;
    EXPECT_EQ(store.UpdateOrderOutNo(booking), 1);
}

TEST_F(OrderRequirements, LookupsByBatchAndCustomer)
{
    clsPOrder e = batch(2024050001);
    ASSERT_EQ(store.AddRecord(e), 1);
    clsPOrder r;
    r.ProdNo = 2024050002;
    r.ItemNo = u"keep"_s;
    EXPECT_EQ(store.QueryItem(r), 0);
    EXPECT_EQ(r.ItemNo, u"keep"_s);
    // The batch exists but belongs to C1, so customer and batch must both match.
    EXPECT_EQ(store.CheckCustProdNo(r, u"C2"_s, 2024050001), 0);
    EXPECT_EQ(store.CheckCustProdNo(r, u"C1"_s, 2024050001), 1);
    EXPECT_EQ(r.ItemNo, u"P1"_s);
    EXPECT_EQ(r.ProdNo, 2024050002); // the batch number is not taken from the row
}

TEST_F(OrderRequirements, OutsourcingBatchesStillToOrder)
{
    // lines holds the quantities already ordered out, against the 100 that batch() orders: 60
    // leaves 40 open and the batch is listed, 60 + 40 = 100 leaves nothing. Status 1 or 2, or the
    // other mode, keeps a batch off the list.
    struct Case {
        const char *mode;
        int status;
        QList<int> lines;
        bool listed;
    };
    const Case cases[] = {
        {"外发加工", 0, {}, true},  {"外发加工", 0, {60}, true}, {"外发加工", 0, {60, 40}, false},
        {"外发加工", 1, {}, false}, {"外发加工", 2, {}, false},  {"自制加工", 0, {}, false},
    };
    for (const Case &c : cases) {
        // Each case reuses the same batch number, which the key of T_POrder accepts once.
        qe::test::clearTables({"T_POrder", "T_BOutMakei"});
        clsPOrder e = batch(2024050001, QString::fromUtf8(c.mode), qint16(c.status));
        ASSERT_EQ(store.AddRecord(e), 1);
        int n = 0;
        for (int q : c.lines)
            execute(u"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_OrdoutQty) values (%1, "
                    "2024050001, %2)"_s.arg(++n)
                        .arg(q));
        QList<clsPOrder> list;
        EXPECT_EQ(store.GetALLChkList(list), c.listed ? 1 : 0) << c.mode << c.status;
        EXPECT_EQ(list.size(), c.listed ? 1 : 0);
    }
}

TEST_F(OrderRequirements, FilterBindsTheUsersTextWithItsWildcards)
{
    for (double no : {2024050001.0, 2024050002.0, 2024060001.0}) {
        clsPOrder e = batch(no);
        e.ItemNo = no == 2024050002.0 ? u"A%B"_s : u"AXYB"_s;
        ASSERT_EQ(store.AddRecord(e), 1);
    }
    QList<clsPOrder> list;
    EXPECT_EQ(store.QueryByStrSql(list, {}), 1);
    EXPECT_EQ(list.size(), 3);

    // A typed % stands for any run of characters, a typed _ for exactly one.
    POrderFilter f;
    f.itemNoContains = u"%"_s;
    QList<clsPOrder> percent;
    EXPECT_EQ(store.QueryByStrSql(percent, f), 1);
    EXPECT_EQ(percent.size(), 3);
    // Matches A%B, with the _ standing for its %, but not AXYB, which has two characters between A
    // and B.
    f.itemNoContains = u"A_B"_s;
    QList<clsPOrder> one;
    EXPECT_EQ(store.QueryByStrSql(one, f), 1);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].ProdNo, 2024050002);

    POrderFilter range;
    range.prodNoFrom = 2024050002;
    range.prodNoTo = 2024059999;
    QList<clsPOrder> ranged;
    EXPECT_EQ(store.QueryByStrSql(ranged, range), 1);
    EXPECT_EQ(ranged.size(), 1);

    POrderFilter none;
    // The quote stays part of the searched text. Nothing matches, and ranged keeps the row of the
    // query before.
    none.custNoContains = u"' or 1=1 -- "_s;
    EXPECT_EQ(store.QueryByStrSql(ranged, none), 0);
    EXPECT_EQ(ranged.size(), 1);
}

TEST_F(OrderRequirements, BatchesOfTheLastElevenMonthsNewestFirst)
{
    // The old entries are replaced even when no batch is found: the list then holds the single 0
    // that also leads a filled one.
    QList<double> numbers{5, 6};
    EXPECT_EQ(store.QueryAllProdNo(numbers), 0);
    EXPECT_EQ(numbers, QList<double>{0});

    const QDate today = scalar(u"select curdate()"_s).toDate();
    // May 2024 and 1 give 202405 * 10000 + 1 = 2024050001.
    auto batchOf = [](QDate month, int seq) {
        return double(qint64(month.year() * 100 + month.month()) * 10000 + seq);
    };
    // With May 2024 as the current month, July 2023 (2023070001) is the oldest month listed and
    // June 2023 is out. A batch numbered for next month is listed too.
    const double thisMonth = batchOf(today, 1), tenBack = batchOf(today.addMonths(-10), 1),
                 elevenBack = batchOf(today.addMonths(-11), 1),
                 nextMonth = batchOf(today.addMonths(1), 1);
    for (double no : {elevenBack, tenBack, thisMonth, nextMonth}) {
        clsPOrder e = batch(no);
        ASSERT_EQ(store.AddRecord(e), 1);
    }
    EXPECT_EQ(store.QueryAllProdNo(numbers), 1);
    EXPECT_EQ(numbers, (QList<double>{0, nextMonth, thisMonth, tenBack}));
}

} // namespace
