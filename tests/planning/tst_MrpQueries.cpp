/*
 * Runs the planning queries of the header and line stores against a real test database and checks
 * their answer codes, the records they fill and the messages they raise. The fixture rebuilds the
 * same small set of batches before each test, so a test may delete or change rows freely. Purchase
 * lookups are put to both stores with the same arguments and must find the same batches. The
 * remaining tests cover header reads and updates, month and batch lists, order status and the
 * sales order behind a batch. The last one provokes database errors and compares code, title and
 * icon.
 */
#include "stores/planning/clsDataPMrph.h"
#include "stores/planning/clsDataPMrpi.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsPMrph;
using core::clsPMrpi;
using planstore::clsDataPMrph;
using planstore::clsDataPMrpi;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

OleDate day(int y, int m, int d)
{
    return OleDate::fromDate(QDate(y, m, d));
}

// Batch numbers of a list, in order, as one text.
template <class R> QString batches(const QList<R> &list)
{
    QStringList out;
    // The batch number is a double, and QString::number would print it with six significant
    // digits, 2024010001 as 2.02401e+09. The cast to qint64 keeps all ten digits.
    for (const R &r : list)
        out << QString::number(qint64(r.ProdNo));
    return out.join(u',');
}

// Both stores and the message recorder are new for each test, while the altered column lasts for
// the whole suite.
class MrpQueries : public ::testing::Test {
protected:
    // Runs once, before the first SetUp, whose row for batch 2024020002 needs a column that
    // accepts null.
    static void SetUpTestSuite()
    {
        // Order requirements carried over from older data may have no status.
        execute(u"alter table T_POrder modify F_Status smallint null"_s);
    }
    // Batches of January and February: open (...01 and ...21), closed, cancelled, without
    // status, and open with nothing left to buy; each header's product is also its one line.
    void SetUp() override
    {
        qe::test::clearTables({"T_POrder", "T_PMrph", "T_PMrpi", "T_BOrderh", "T_BOrderi"});
        execute(u"insert into T_POrder (F_ProdNo, F_Status, F_DeliverDate) values "
                "(2024010001, 0, '2024-01-10'), (2024010002, 1, '2024-01-10'), "
                "(2024010003, 2, '2024-01-10'), (2024020021, 0, '2024-02-15'), "
                "(2024020002, null, '2024-02-15'), (2024020004, 0, '2024-02-15')"_s);
        // 'X AB' is the one item with a blank and with AB away from its start. The text filter
        // cases depend on both: "AB" must still find it, and " " must find nothing else.
        execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo, F_OrderQty, F_SafeQty, F_NeedQty, "
                "F_PlanPurQty, F_Status) values (2024010001, 'AB-1', 10, 1, 8, 5, 1), "
                "(2024010002, 'AB-2', 0, 0, 0, 5, 1), (2024010003, 'AB-3', 0, 0, 0, 5, 1), "
                "(2024020021, 'X AB', 0, 0, 0, 7, 1), (2024020002, 'AB-5', 0, 0, 0, 5, 1), "
                "(2024020004, 'AB-6', 0, 0, 0, 0, 1)"_s);
        // Copying the planned purchase into the requested quantity gives header and line the same
        // amount left to buy, 0 for batch 2024020004. This is why one expected list serves both
        // stores.
        execute(u"insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty) "
                "select F_ProdNo, F_ItemNo, F_PlanPurQty from T_PMrph"_s);
    }

    clsDataPMrph headers;
    clsDataPMrpi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(MrpQueries, PurchaseLookupsFindWhatOpenBatchesStillBuy)
{
    // The value of cnt picks the bounds that count: 1 uses both, 2 only start, 3 only end, 4
    // neither. Other values, here 0 and 5, answer 0 without a match.
    struct Case {
        double start, end;
        qint16 cnt;
        const char *item;
        const char *expected; // batches; "-" for result 0
    };
    // The crossed pair 2024020000 to 2024010005 shows the modes apart: no batch satisfies both
    // bounds under 1, but under 2 the start alone leaves 2024020021. "X_B" misses 'X AB' because
    // two characters, a blank and an A, stand between X and B.
    const Case byBatch[] = {
        {0, 0, 4, "", "2024010001,2024020021"},
        {2024020000, 2024010005, 1, "", "-"},
        {2024010001, 2024020021, 1, "", "2024010001,2024020021"},
        {2024020000, 2024010005, 2, "", "2024020021"}, // the upper bound is not used
        {2024030000, 2024020000, 3, "", "2024010001"}, // the lower bound is not used
        {0, 0, 4, "AB", "2024010001,2024020021"},
        {0, 0, 4, "X", "2024020021"},
        {0, 0, 4, " ", "2024020021"},
        {0, 0, 4, "  ", "-"},
        {0, 0, 4, "%", "2024010001,2024020021"}, // a typed % stands for any run
        {0, 0, 4, "AB_1", "2024010001"},         // a typed _ for any one character
        {0, 0, 4, "X_B", "-"},
        {0, 0, 0, "AB", "-"},
        {0, 0, 5, "", "-"},
    };
    for (const Case &c : byBatch) {
        SCOPED_TRACE(std::string(c.item) + " cnt " + std::to_string(c.cnt));
        // Each list starts with one default record, whose batch number is 0, to show that a lookup
        // appends and leaves the caller's entries alone. The expected text therefore begins with
        // 0, and is just "0" when nothing matches.
        QList<clsPMrph> h(1);
        QList<clsPMrpi> l(1);
        const QString item = QString::fromUtf8(c.item);
        const qint16 rh = headers.QueryByIDForPur(h, c.start, c.end, c.cnt, item);
        const qint16 rl = lines.QueryByIDForPur(l, c.start, c.end, c.cnt, item);
        const bool none = QByteArray(c.expected) == "-";
        EXPECT_EQ(rh, none ? 0 : 1);
        EXPECT_EQ(rl, none ? 0 : 1);
        // Rows come in no fixed order: compare them sorted, after the caller's own record.
        std::sort(h.begin() + 1, h.end(), [](auto &a, auto &b) { return a.ProdNo < b.ProdNo; });
        std::sort(l.begin() + 1, l.end(), [](auto &a, auto &b) { return a.ProdNo < b.ProdNo; });
        const QString want = none ? u"0"_s : u"0,"_s + QString::fromUtf8(c.expected);
        EXPECT_EQ(batches(h), want);
        EXPECT_EQ(batches(l), want);
    }

    struct DateCase {
        OleDate start, end;
        qint16 cnt;
        const char *expected;
    };
    // The first two rows pin the bounds as inclusive: 10 January to 15 February hits both delivery
    // dates exactly, and moving each bound inwards by one day loses both batches. The third and
    // fourth carry a contradicting date in the bound that their mode ignores.
    const DateCase byDate[] = {
        {day(2024, 1, 10), day(2024, 2, 15), 1, "2024010001,2024020021"},
        {day(2024, 1, 11), day(2024, 2, 14), 1, "-"},
        {day(2024, 1, 11), day(2024, 1, 1), 2, "2024020021"},
        {day(2024, 3, 1), day(2024, 1, 10), 3, "2024010001"},
        {{}, {}, 4, "2024010001,2024020021"},
        {{}, {}, 0, "-"},
    };
    for (const DateCase &c : byDate) {
        // These lists start empty, so the sort covers them whole and a miss leaves an empty text.
        QList<clsPMrph> h;
        QList<clsPMrpi> l;
        const bool none = QByteArray(c.expected) == "-";
        EXPECT_EQ(headers.QueryByDeliverDate(h, c.start, c.end, c.cnt), none ? 0 : 1);
        EXPECT_EQ(lines.QueryByDeliverDate(l, c.start, c.end, c.cnt), none ? 0 : 1);
        std::sort(h.begin(), h.end(), [](auto &a, auto &b) { return a.ProdNo < b.ProdNo; });
        std::sort(l.begin(), l.end(), [](auto &a, auto &b) { return a.ProdNo < b.ProdNo; });
        EXPECT_EQ(batches(h), none ? QString() : QString::fromUtf8(c.expected));
        EXPECT_EQ(batches(l), batches(h));
    }
    QList<clsPMrph> h;
    // Equal bounds select a single batch. The assertion stops the test here on a miss, since h[0]
    // would otherwise be read from an empty list.
    ASSERT_EQ(headers.QueryByIDForPur(h, 2024010001, 2024010001, 1, {}), 1);
    // The status is the header's own 1, not the order's 0. It is cast because a braced list of
    // doubles refuses the narrowing from an integer variable.
    EXPECT_EQ((QList<double>{h[0].OrderQty, h[0].NeedQty, h[0].PlanPurQty, double(h[0].Status)}),
              (QList<double>{10, 8, 5, 1}));
    // Finding nothing and passing an unknown mode are ordinary answers and must raise no message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MrpQueries, HeaderReadsAndTheirMissingBatch)
{
    clsPMrph e;
    e.ProdNo = 2024010001;
    ASSERT_EQ(headers.QueryProdNoRecord(e), 1);
    EXPECT_EQ(e.ItemNo, u"AB-1"_s);
    EXPECT_EQ((QList<double>{e.OrderQty, e.SafeQty, e.NeedQty, e.PlanPurQty, double(e.Status)}),
              (QList<double>{10, 1, 8, 5, 1}));
    clsPMrph byItem;
    // Only the batch number is set: the lookup goes by batch and fills in the item, in spite of
    // its name.
    byItem.ProdNo = 2024010001;
    ASSERT_EQ(headers.QueryByItemNo(byItem), 1);
    EXPECT_EQ(byItem.ItemNo, u"AB-1"_s);
    clsPMrph status;
    status.ProdNo = 2024010001;
    ASSERT_EQ(headers.QueryPMrphStatus(status), 1);
    EXPECT_EQ((QList<double>{double(status.Status), status.PlanPurQty, status.NeedQty}),
              (QList<double>{1, 5, 8}));
    // The status read fills the status and quantities checked above but leaves the item as it was.
    EXPECT_TRUE(status.ItemNo.isEmpty());

    clsPMrph missing;
    missing.ProdNo = 2024019999;
    // The marker text shows that a miss answers 0 without overwriting the caller's item.
    missing.ItemNo = u"keep"_s;
    EXPECT_EQ(headers.QueryProdNoRecord(missing), 0);
    EXPECT_EQ(headers.QueryByItemNo(missing), 0);
    EXPECT_EQ(headers.QueryPMrphStatus(missing), 0);
    EXPECT_EQ(missing.ItemNo, u"keep"_s);

    QList<clsPMrph> list;
    planstore::PMrphFilter f;
    f.prodNoFrom = 2024010002;
    f.itemNoContains = u"AB-"_s;
    ASSERT_EQ(headers.QueryPMrphRecordset(list, f), 1);
    // The list is compared unsorted, so ascending batch order is part of the expectation.
    // 2024010001 lies below the lower bound, and 'X AB' has no dash after AB.
    EXPECT_EQ(batches(list), u"2024010002,2024010003,2024020002,2024020004"_s);
    EXPECT_EQ(list[0].Status, 0); // the status is not read
    f.itemNoContains = u"AB-__"_s; // a typed _ needs a character of its own
    EXPECT_EQ(headers.QueryPMrphRecordset(list, f), 0);
}

TEST_F(MrpQueries, UpdateRewritesTheHeaderOrAnswersTwoWithoutOne)
{
    clsPMrph e;
    e.ProdNo = 2024010001;
    // The item must be in the record before the update, because the update writes it along with
    // the quantities.
    ASSERT_EQ(headers.QueryByItemNo(e), 1);
    e.NeedQty = 3;
    e.PlanPurQty = 0;
    e.Status = 2;
    EXPECT_EQ(headers.UpdateRecord(e), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_ItemNo, F_OrderQty, F_SafeQty, F_NeedQty, "
                     "F_PlanPurQty, F_Status) from T_PMrph where F_ProdNo = 2024010001"_s)
                  .toString(),
              u"AB-1/10/1/3/0/2"_s);
    e.ProdNo = 2024019999;
    // A missing batch answers 2, and the unchanged count of 6 shows that no row was inserted
    // instead.
    EXPECT_EQ(headers.UpdateRecord(e), 2);
    EXPECT_EQ(scalar(u"select count(*) from T_PMrph"_s).toInt(), 6);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MrpQueries, MonthsBatchesOrderStatusAndSalesOrder)
{
    QList<clsPMrph> months(1);
    execute(u"delete from T_PMrph"_s);
    // With no headers at all both lists still answer 1 and append nothing, unlike the lookups that
    // answer 0 for no match.
    EXPECT_EQ(headers.QueryMonthDate(months), 1);
    EXPECT_EQ(headers.QueryProdNo(months), 1);
    EXPECT_EQ(months.size(), 1);
    // Fourteen months, two batches in the newest.
    execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo) select (202301 + (seq div 12) * 100 + "
            "seq mod 12) * 10000 + 1, 'P' from seq_0_to_13"_s);
    execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo) values (2024020002, 'Q')"_s);
    // The generated numbers run from 2023010001 for seq 0 to 2024020001 for seq 13. Of these 14
    // months the newest 12 are returned, after the caller's own record, which makes 13 entries.
    // 202301 and 202302 drop out, and the second batch of 202402 adds no second entry.
    ASSERT_EQ(headers.QueryMonthDate(months), 1);
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[1].ProdNo, 202402);
    EXPECT_EQ(months[12].ProdNo, 202303);
    QList<clsPMrph> all;
    ASSERT_EQ(headers.QueryProdNo(all), 1);
    // The batch list has no such limit: 14 generated rows and the extra one, newest first.
    EXPECT_EQ(all.size(), 15);
    EXPECT_EQ((QList<double>{all[0].ProdNo, all[1].ProdNo}),
              (QList<double>{2024020002, 2024020001}));
    EXPECT_EQ(all[0].ItemNo, u"Q"_s);

    struct StatusCase {
        double batch;
        qint16 result, status;
    };
    // A stored status is passed on, a null one is read as 5, and an order that does not exist
    // leaves the preset 7 in place.
    for (const StatusCase &c : {StatusCase{2024010002, 1, 1}, StatusCase{2024020002, 1, 5},
                                StatusCase{2024019999, 0, 7}}) {
        core::clsPOrder o;
        o.ProdNo = c.batch;
        o.Status = 7;
        EXPECT_EQ(headers.QueryStatus(o), c.result);
        EXPECT_EQ(o.Status, c.status);
    }

    execute(u"insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo) values "
            "(20240105001, '2024-01-05', 'C9')"_s);
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo) values "
            "(20240105001, '1', 2024010001)"_s);
    core::clsBOrderh order;
    // The order is found through the line that carries the batch. A batch without such a line
    // answers 0 and leaves the record's order number at 0.
    EXPECT_EQ(headers.QueryBOrderhRecordset(order, 2024010002), 0);
    EXPECT_EQ(order.OrderNo, 0);
    ASSERT_EQ(headers.QueryBOrderhRecordset(order, 2024010001), 1);
    EXPECT_EQ(order.OrderNo, 20240105001);
    EXPECT_EQ(order.OrderDate, day(2024, 1, 5));
    EXPECT_EQ(order.CustNo, u"C9"_s);
}

TEST_F(MrpQueries, ErrorsAnswerEachOperationsCodeUnderItsMessage)
{
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    const QString app = u"Quennick软件"_s;
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    clsPMrph h;
    h.ProdNo = 2024010001;
    clsPMrph longH = h;
    longH.ItemNo = QString(60, u'x');
    QList<clsPMrph> hs;
    QList<clsPMrpi> ls;
    core::clsPOrder o;
    core::clsBOrderh b;
    // The codes differ by operation and must be read with the message. The status read answers 0
    // both for a missing batch and for an error, and the update uses 0 for an error but 2 for a
    // missing batch, where most other reads use 2 for the error.
    const std::vector<qe::test::ErrorCase> cases = {
        {"sales order", "T_BOrderh", [&] { return code(headers.QueryBOrderhRecordset(b, 1)); },
         code(2), u"错误提示"_s, stop},
        {"recordset", "T_PMrph", [&] { return code(headers.QueryPMrphRecordset(hs, {})); }, code(2),
         u"错误提示"_s, stop},
        {"status", "T_PMrph", [&] { return code(headers.QueryPMrphStatus(h)); }, code(0), app,
         info},
        {"update", nullptr, [&] { return code(headers.UpdateRecord(longH)); }, code(0), app, info},
        {"by item", "T_PMrph", [&] { return code(headers.QueryByItemNo(h)); }, code(2), app, info},
        {"months", "T_PMrph", [&] { return code(headers.QueryMonthDate(hs)); }, code(2), app, info},
        {"batches", "T_PMrph", [&] { return code(headers.QueryProdNo(hs)); }, code(2), app, info},
        {"order status", "T_POrder", [&] { return code(headers.QueryStatus(o)); }, code(2), app,
         info},
        {"header lookup", "T_POrder",
         [&] { return code(headers.QueryByIDForPur(hs, 0, 0, 4, {})); }, code(2), app, info},
        {"line lookup", "T_POrder", [&] { return code(lines.QueryByDeliverDate(ls, {}, {}, 4)); },
         code(2), app, info},
    };
    qe::test::expectErrorCases(messages, cases);
    // The update failed on its item of 60 characters, so the stored row must still hold the old
    // one.
    EXPECT_EQ(scalar(u"select F_ItemNo from T_PMrph where F_ProdNo = 2024010001"_s).toString(),
              u"AB-1"_s);
}

} // namespace
