/*
 * Checks clsDataPOrderChk against the test database: the transfer of a sales order's lines to
 * numbered sheets in T_POrderChk, the sign-off of a sheet, and the reads around them. orderLines()
 * stores an order and returns its lines in memory, AddRecord() turns them into sheets, and the
 * transfer tests look at T_POrderChk, T_BOrderi and T_BOrderh, since one transfer writes all
 * three. New batch numbers start with the server's month, so the expected ones are computed from
 * serverMonth().
 */
#include "stores/planning/clsDataPOrderChk.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>

using core::clsBOrderh;
using core::clsBOrderi;
using core::clsPOrderChk;
using planstore::clsDataPOrderChk;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The server's month as yyyymm, which every new batch begins with.
qint64 serverMonth()
{
    // curdate() + 0 turns the date into a number such as 20240507, whose first six digits are
    // 202405.
    return scalar(u"select left(cast(curdate() + 0 as char), 6)"_s).toLongLong();
}

// The lines of a checked and approved sales order as the sales-order window hands them over,
// stored too.
QList<clsBOrderi> orderLines(qint64 orderNo, int count)
{
    execute(u"insert into T_BOrderh (F_OrderNo, F_SalerID, F_Checker, F_Approve) values (%1, "
            "'S9', 'U1', 'U1')"_s.arg(orderNo));
    QList<clsBOrderi> lines;
    for (int i = 1; i <= count; ++i) {
        clsBOrderi l;
        l.OrderNo = double(orderNo);
        l.ItemNo = u"I%1"_s.arg(i);
        l.No = QString::number(i);
        l.OrdQty = 10 * i;
        l.CustItemNo = u"CI%1"_s.arg(i);
        execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_BkQty) values (%1, '%2', "
                "'%3', %4)"_s.arg(orderNo)
                    .arg(i)
                    .arg(l.ItemNo)
                    .arg(i));
        lines << l;
    }
    return lines;
}

class OrderReview : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_POrderChk", "T_BOrderi", "T_BOrderh", "T_WStockQtyi", "T_EBom"});
    }

    clsDataPOrderChk store;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderReview, TransferNumbersLinesStampsThemAndMarksTheOrder)
{
    const qint64 month = serverMonth();
    QList<clsBOrderi> lines = orderLines(20240105001, 3);
    lines[2].CustItemNo = QString(60, u'c'); // as long as a sales line's customer item number
    ASSERT_EQ(store.AddRecord(lines, u"20240105001"_s, u"C1"_s, u"PO-9"_s, 4), 1);
    EXPECT_EQ(scalar(u"select group_concat(F_ProdNo order by F_No) from T_BOrderi"_s).toString(),
              u"%1,%2,%3"_s.arg(month * 10000 + 1).arg(month * 10000 + 2).arg(month * 10000 + 3));
    EXPECT_EQ(scalar(u"select F_Flags from T_BOrderh"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_OrderNo, F_ItemNo, F_CustNo, F_CorderNo, "
                     "F_OrderCount, F_CItemNo) from T_POrderChk where F_ProdNo = %1"_s.arg(
                         month * 10000 + 2))
                  .toString(),
              u"20240105001/I2/C1/PO-9/20/CI2"_s);
    EXPECT_EQ(
        scalar(u"select F_CItemNo from T_POrderChk where F_ProdNo = %1"_s.arg(month * 10000 + 3))
            .toString(),
        lines[2].CustItemNo);

    EXPECT_EQ(store.AddRecord({}, u"1"_s, u"C1"_s, u""_s, 4), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(OrderReview, FirstNumberOfAMonthAndTheNextAfterItsHighest)
{
    const qint64 month = serverMonth();
    struct Case {
        QList<qint64> stored; // batches already on file
        qint16 width;
        QList<qint64> numbers; // the batches the order's lines get, one a line
    };
    // The width counts only for the first batch of a month. After that the highest stored number
    // goes up by one and keeps its length, so 2024050017 is followed by 2024050018 even at width
    // 2. When the digits run out the sequence grows by one digit and the month stays in front:
    // 2024059999 is followed by 20240510000, and 20240598 by 20240599, 202405100 and 202405101.
    const QList<Case> cases = {
        {{}, 2, {month * 100 + 1}},
        {{}, 3, {month * 1000 + 1}},
        {{}, 5, {month * 100000 + 1}},
        {{201001001, 201001002}, 4, {month * 10000 + 1}}, // only earlier months
        {{month * 10000 + 17}, 2, {month * 10000 + 18}},
        {{month * 10000 + 9999}, 4, {month * 100000 + 10000}},
        {{month * 10000 + 9998}, 4, {month * 10000 + 9999, month * 100000 + 10000}},
        {{month * 100 + 98}, 2, {month * 100 + 99, month * 1000 + 100, month * 1000 + 101}},
    };
    // Each case takes a new order number, because the loop clears T_POrderChk but keeps the orders
    // and lines of the cases before.
    qint64 order = 20240105001;
    for (const Case &c : cases) {
        qe::test::clearTables({"T_POrderChk"});
        for (qint64 no : c.stored)
            execute(u"insert into T_POrderChk (F_ProdNo) values (%1)"_s.arg(no));
        const QList<clsBOrderi> lines = orderLines(++order, int(c.numbers.size()));
        ASSERT_EQ(store.AddRecord(lines, QString::number(order), u"C"_s, u""_s, c.width), 1);
        QStringList numbers;
        for (qint64 no : c.numbers)
            numbers << QString::number(no);
        EXPECT_EQ(scalar(u"select group_concat(F_ProdNo order by F_No) from T_BOrderi "
                         "where F_OrderNo = %1"_s.arg(order))
                      .toString(),
                  numbers.join(u','));
    }
}

// Two transfers at once on two workstations never share a batch number.
TEST_F(OrderReview, SimultaneousTransfersTakeDistinctNumbers)
{
    constexpr int workstations = 4;
    QList<QList<clsBOrderi>> orders;
    for (int w = 0; w < workstations; ++w)
        orders << orderLines(20240105001 + w, 3);
    std::mutex opening; // connections are named from one counter, so they open one at a time
    std::latch start(workstations);
    std::vector<std::thread> threads;
    std::atomic<int> done = 0;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&, w] {
            // The lock covers just the opening of this thread's own store. It must be released
            // before the latch: a thread waiting there with the lock would keep the others from
            // opening, and the latch would never reach zero.
            std::unique_lock lock(opening);
            clsDataPOrderChk other;
            lock.unlock();
            start.arrive_and_wait();
            done += other.AddRecord(orders[w], QString::number(20240105001 + w), u"C"_s, u""_s, 4);
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(done, workstations);
    EXPECT_EQ(scalar(u"select count(distinct F_ProdNo) from T_BOrderi"_s).toInt(),
              3 * workstations);
    // Twelve distinct numbers whose ends lie 11 apart leave no gap.
    EXPECT_EQ(scalar(u"select max(F_ProdNo) - min(F_ProdNo) from T_POrderChk"_s).toInt(),
              3 * workstations - 1);
}

TEST_F(OrderReview, TransferFailingPartWayLeavesNothing)
{
    // The first line fits and the second fails, so anything left of the first would show up in the
    // three checks below.
    QList<clsBOrderi> lines = orderLines(20240105001, 2);
    lines[1].CustItemNo = QString(200, u'x'); // too long for the sheet
    EXPECT_EQ(store.AddRecord(lines, u"20240105001"_s, u"C1"_s, u""_s, 4), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(u"select count(*) from T_POrderChk"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select sum(F_ProdNo) from T_BOrderi"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select F_Flags from T_BOrderh"_s).toInt(), 0);
}

// An order another workstation deleted between the reading of its lines and the transfer is
// transferred no more: no sheet, no batch number.
TEST_F(OrderReview, AnOrderDeletedMeanwhileIsNotTransferred)
{
    const QList<clsBOrderi> lines = orderLines(20240105001, 2);
    // Only the header goes. The lines stay in T_BOrderi, so the sum below can show that none of
    // them got a number. The answer 4 sets this case apart from a failed transfer, which answers
    // 0.
    execute(u"delete from T_BOrderh"_s);
    EXPECT_EQ(store.AddRecord(lines, u"20240105001"_s, u"C1"_s, u""_s, 4), 4);
    EXPECT_EQ(scalar(u"select count(*) from T_POrderChk"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select sum(F_ProdNo) from T_BOrderi"_s).toInt(), 0);
}

TEST_F(OrderReview, SignOffWritesOnlyItsDepartmentsColumns)
{
    execute(u"insert into T_POrderChk (F_ProdNo, F_ItemNo) values (2024050001, 'P')"_s);
    clsPOrderChk fresh;
    // QueryAll answers 0 here although the row exists, and again below for a batch that does not;
    // whether it found one shows in the filled fields.
    EXPECT_EQ(store.QueryAll(fresh, 2024050001), 0);
    EXPECT_EQ((QList<int>{fresh.BStradCon, fresh.EGAdmit, fresh.EGModel, fresh.PUprovider,
                          fresh.QCStd, fresh.Status, fresh.MKDate}),
              (QList<int>{2, 2, 2, 2, 2, 2, 0}));
    EXPECT_EQ(fresh.ItemNo, u"P"_s);

    clsPOrderChk sign;
    sign.ProdNo = 2024050001;
    sign.WIFill = 5;
    sign.WPStock = 6;
    sign.WINote = u"ok"_s;
    sign.WIChecker = u"wh"_s;
    // Belongs to another department: the sign-off for 仓库 must leave F_BSNote null.
    sign.BSNote = u"not mine"_s;
    EXPECT_EQ(store.UpdateRecord(sign, u"仓库"_s), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_WIFill, F_WPStock, F_WINote, F_WIChecker, "
                     "F_WIChecktime, ifnull(F_BSNote, 'null')) from T_POrderChk"_s)
                  .toString(),
              u"5/6/ok/wh/1899-12-30 00:00:00/null"_s);
    // Neither this department name nor the absent batch below is an error: both answer 1, which
    // therefore does not prove that a row was written.
    EXPECT_EQ(store.UpdateRecord(sign, u"其他"_s), 1);
    sign.ProdNo = 2024059999;
    EXPECT_EQ(store.UpdateRecord(sign, u"终审"_s), 1);

    clsPOrderChk untouched;
    untouched.ItemNo = u"keep"_s;
    EXPECT_EQ(store.QueryAll(untouched, 2024059999), 0);
    EXPECT_EQ(untouched.ItemNo, u"keep"_s);
    untouched.ProdNo = 2024059999;
    // Unlike QueryAll, this read tells the outcomes apart: 1 found, 2 no such batch, and 0 for a
    // failed read, as the next test expects.
    EXPECT_EQ(store.QueryProdNoView(untouched), 2);
    untouched.ProdNo = 2024050001;
    EXPECT_EQ(store.QueryProdNoView(untouched), 1);
    EXPECT_EQ(untouched.ItemNo, u"P"_s);
}

// A failed read answers its error code after the server's message, never "none".
TEST_F(OrderReview, ReadsThatFailAnswerTheirErrorCode)
{
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    const QString app = u"Quennick软件"_s;
    const auto info = qe::ui::Icon::Information;
    clsPOrderChk sheet;
    sheet.ProdNo = 2024050001;
    clsBOrderi line;
    line.ProdNo = 2024050001;
    clsBOrderh order;
    order.OrderNo = 2024050001;
    // For the spare quantity 0 is also the answer when the batch has no line, so there the message
    // alone marks a failure.
    const std::vector<qe::test::ErrorCase> cases = {
        {"order data", "T_POrderChk", [&] { return code(store.QueryProdNoView(sheet)); }, code(0),
         app, info},
        {"spare quantity", "T_BOrderi", [&] { return code(store.QueryBOrderiBkQty(line)); },
         code(0), app, info},
        {"salesman", "T_BOrderh", [&] { return code(store.QuerySalerID(order)); }, code(0), app,
         info},
    };
    qe::test::expectErrorCases(messages, cases);
}

TEST_F(OrderReview, MonthsAndBatchesNewestFirst)
{
    // Months 13 to 15 run on into the next year: 202300 + 88 + 13 = 202401. The fifteen months are
    // 202301 to 202403.
    for (int m = 1; m <= 15; ++m)
        execute(u"insert into T_POrderChk (F_ProdNo) values (%1)"_s.arg(
            (202300 + (m > 12 ? 88 + m : m)) * 10000LL + 1));
    QList<clsPOrderChk> months;
    // The list gets the newest twelve of the fifteen, 202403 back to 202304, each as yyyymm in
    // ProdNo. The answer is 0 even though the list is filled.
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first().ProdNo, 202403);
    EXPECT_EQ(months.last().ProdNo, 202304);
    QList<clsPOrderChk> all;
    store.QueryProdNo(all);
    EXPECT_EQ(all.size(), 15);
    EXPECT_EQ(all.first().ProdNo, 2024030001);
}

TEST_F(OrderReview, SpareQuantityStockBillAndSalesman)
{
    orderLines(20240105001, 1);
    execute(u"update T_BOrderi set F_ProdNo = 2024050001"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
            "('P', 'A', 3), ('P', 'B', 4)"_s);
    clsBOrderi line;
    line.ProdNo = 2024050001;
    line.ItemNo = u"P"_s;
    // OrdQty is used here for the stock of the item, summed over both places: 3 + 4 = 7. BkQty is
    // the spare quantity 1 that orderLines() stored.
    EXPECT_EQ(store.QueryBOrderiBkQty(line), 1);
    EXPECT_EQ(line.BkQty, 1);
    EXPECT_EQ(line.OrdQty, 7);
    line.ItemNo = u"none"_s;
    // The answer depends on the batch's line: an item without stock still gives 1 with a stock of
    // 0, whereas an unknown batch gives 0 and leaves BkQty alone.
    EXPECT_EQ(store.QueryBOrderiBkQty(line), 1);
    EXPECT_EQ(line.OrdQty, 0);
    line.ProdNo = 2024059999;
    line.BkQty = 42;
    EXPECT_EQ(store.QueryBOrderiBkQty(line), 0);
    EXPECT_EQ(line.BkQty, 42);

    execute(u"insert into T_EBom (F_GoodsNo, F_PartNo) values ('P', 'C')"_s);
    // P is a goods number in the bill and C merely a part, so only P counts as having one.
    EXPECT_EQ(store.JudgeExits(u"P"_s), 1); // no approval asked for
    EXPECT_EQ(store.JudgeExits(u"C"_s), 0);

    clsBOrderh h;
    // OrderNo carries a batch number here. The salesman is found by way of the line with that
    // batch and its order 20240105001, whose header names S9.
    h.OrderNo = 2024050001;
    EXPECT_EQ(store.QuerySalerID(h), 1);
    EXPECT_EQ(h.SalerID, u"S9"_s);

    QList<clsBOrderh> found;
    planstore::SalesLineFilter f;
    f.prodNoContains = u"20240500"_s;
    EXPECT_EQ(store.QureyDatabase(f, found), 1);
    ASSERT_EQ(found.size(), 1);
    // The result reuses header fields: Tabler holds the batch number and Checker the item number
    // of the line found.
    EXPECT_EQ(found[0].Tabler, u"2024050001"_s);
    EXPECT_EQ(found[0].Checker, u"I1"_s);
    f.itemNoContains = u"I__"_s; // a typed _ needs a character of its own
    EXPECT_EQ(store.QureyDatabase(f, found), 0);
}

// A sales-order line found shows "0" for an order without customer order number or customer,
// whether the column is empty or null.
TEST_F(OrderReview, AFoundLineShowsZeroForAnEmptyCustomerOrderNumberOrCustomer)
{
    // Orders carried over from older data may hold nulls there.
    execute(u"alter table T_BOrderh modify F_COrderNo varchar(99) null default '', "
            "modify F_CustNo varchar(20) null default ''"_s);
    // The two values go into the insert as SQL text, so they bring their own quotes and null stays
    // a real null.
    const struct {
        const char *name;
        const char *cOrderNo; // SQL value
        const char *custNo;
        const char *shown; // COrderNo/CustNo
    } cases[] = {
        {"both given", "'PO-7'", "'C01'", "PO-7/C01"},
        {"both empty", "''", "''", "0/0"},
        {"both null", "null", "null", "0/0"},
        {"only a customer", "''", "'C02'", "0/C02"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand for each case, so that the empty filter below finds just that case's line.
        SetUp();
        execute(u"insert into T_BOrderh (F_OrderNo, F_COrderNo, F_CustNo) values (7, %1, %2)"_s
                    .arg(QString::fromUtf8(c.cOrderNo), QString::fromUtf8(c.custNo)));
        execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo) "
                "values (7, '1', 'I1', 2024050007)"_s);
        QList<clsBOrderh> found;
        ASSERT_EQ(store.QureyDatabase({}, found), 1);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].COrderNo + u'/' + found[0].CustNo, QString::fromUtf8(c.shown));
    }
}

} // namespace
