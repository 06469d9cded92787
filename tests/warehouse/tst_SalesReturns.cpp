/*
 * Checks the posting, editing, reversal and listing of sales returns against a test database. The
 * fixture empties the tables and arranges one shipped batch before each of its tests. A test then
 * stores a note header and adds return lines to it through the line store. The effects on batch,
 * sales-order line, stock and customer statement are mostly read back with plain SQL, so they are
 * checked apart from the stores' own queries. Return codes, and in many tests the recorded
 * messages, are compared as well. The last test needs no arranged batch and covers the renumbering
 * of lines in three tables.
 */
#include "stores/warehouse/clsDataWItemChkOuti.h"
#include "stores/warehouse/clsDataWOutBackh.h"
#include "stores/warehouse/clsDataWOutBacki.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWOutBackh;
using core::clsWOutBacki;
using qe::OleDate;
using qe::test::batchReturnLine;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWOutBackh;
using stockstore::clsDataWOutBacki;
using namespace Qt::StringLiterals;

namespace {

// The number is the note's date, 20240305, followed by the running number 001. Eleven digits fit
// exactly in a double, so equality checks on it are sound and noteNo + 1 is the day's next note,
// 20240305002.
const double noteNo = 20240305001.0;

// Builds an unsaved header dated 2024-03-05 for customer C01; tests that need another date or
// customer overwrite those fields. The Comments text matters, because the freight line on the
// statement is expected to carry it as its remark.
clsWOutBackh header(double no, double freight)
{
    clsWOutBackh h;
    h.Outbkno = no;
    h.OutBkDate = OleDate::fromDate(QDate(2024, 3, 5));
    h.CustNo = u"C01"_s;
    h.Tabler = u"ann"_s;
    h.Greight = freight;
    h.F_Currency = u"RMB"_s;
    h.Comments = u"运费"_s;
    return h;
}

// Reads one value as a string. Callers join several columns with concat_ws, so one literal such as
// 6/6/0 checks a whole row. concat_ws skips nulls, so a null column shows up as a missing part,
// not as an empty one.
QString text(const QString &sql)
{
    return scalar(sql).toString();
}

// Each test gets a fresh fixture object, so the stores and the recorded messages start anew. The
// database is shared between tests, which is why SetUp has to bring it to a known state.
class SalesReturns : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing comes before arranging, otherwise the arranged batch would be wiped again. Many
        // checks select without a where clause and rely on a table holding just the rows of the
        // running test.
        qe::test::clearTables({"T_WOutBackh", "t_woutbacki", "T_SItemNo", "T_POrder", "T_BOrderi",
                               "T_BOrderh", "T_EItem", "T_WStockQtyi", "T_FShouldReceiveh",
                               "T_FShouldReceives", "T_FShouldReceivev", "T_FCustSet", "t_wouti",
                               "T_WOuth"});
        qe::test::arrangeShippedBatch();
    }

    // The note the lines belong to; the posting reads its freight.
    void addNote(double freight)
    {
        clsWOutBackh h = header(noteNo, freight);
        // ASSERT macros need a function returning void, hence no result here. A failure leaves
        // only this helper, not the calling test.
        ASSERT_EQ(headers.AddRecord(h, u"t_woutbackh"_s, 0), 1);
    }

    clsDataWOutBackh headers;
    clsDataWOutBacki lines;
    qe::test::MessageRecorder messages;
};

TEST_F(SalesReturns, BatchLinePostsStockOrderStatementAndFreight)
{
    // The freight is negative on purpose: the statement is expected to show it as the positive
    // value 30 with sort 2.
    addNote(-30);
    clsWOutBacki first = batchReturnLine(1, 4);
    clsWOutBacki second = batchReturnLine(2, 2);
    EXPECT_EQ(lines.AddRecord(first, u"C01"_s, noteNo), 1);
    EXPECT_EQ(lines.AddRecord(second, u"C01"_s, noteNo), 1);

    // Of 10 shipped, 4 + 2 come back. The batch counts 6 returned and 6 open again, the
    // sales-order line drops from 10 to 4 shipped, and status 0 keeps both rows open.
    EXPECT_EQ(text(u"select concat_ws('/', F_Outbkqty, F_BalQty, F_Status) from T_POrder"_s),
              u"6/6/0"_s);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_Status) from T_BOrderi"_s), u"4/0"_s);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi where F_ItemNo = 'A1'"_s).toDouble(), 6);
    EXPECT_EQ(text(u"select concat_ws('/', F_AccNo, F_AccDate, F_CustNo) "
                   "from T_FShouldReceiveh"_s),
              u"20240305001/2024-03-05/C01"_s);
    // Both lines collect on one statement line at 100 x 0.9 x 1.13.
    EXPECT_EQ(text(u"select concat_ws('/', F_ProdNo, F_COrderNo, F_CItemNo, F_Qty) "
                   "from T_FShouldReceives"_s),
              u"7001/PO-1/CA1/6"_s);
    // Prices are computed in floating point, so they are compared with a tolerance. 100 x 0.9 x
    // 1.13 gives 101.7, and 6 pieces give 610.2.
    EXPECT_NEAR(scalar(u"select F_Price from T_FShouldReceives"_s).toDouble(), 101.7, 1e-9);
    EXPECT_NEAR(scalar(u"select F_Value from T_FShouldReceives"_s).toDouble(), 610.2, 1e-9);
    // Two lines were posted but the freight appears once: the value belongs to the note, not to
    // each line. Its name is the letter B followed by the note number.
    EXPECT_EQ(text(u"select concat_ws('/', F_No, F_Name, F_Value, F_Sort, F_Remark) "
                   "from T_FShouldReceivev"_s),
              u"1/B20240305001/30/2/运费"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesReturns, RefusedPostingsWriteNothing)
{
    addNote(0);
    // This accepted line of 3 is the baseline: it leaves 7 of the 10 shipped pieces returnable and
    // fixes the figures that each refused posting must leave alone.
    clsWOutBacki line = batchReturnLine(1, 3);
    ASSERT_EQ(lines.AddRecord(line, u"C01"_s, noteNo), 1);
    struct Case {
        clsWOutBacki line;
        qint16 code;
    } cases[] = {
        {batchReturnLine(2, 8), 4}, // 7 still shipped
        {batchReturnLine(1, 1), 0}, // the line exists
        {[] {
             clsWOutBacki l = batchReturnLine(3, 1);
             l.ProdNo = 7999;
             return l;
         }(),
         3}, // no sales-order line
    };
    // The refusals run one after another on the same data, so a posting that wrote something
    // before refusing would also upset the cases after it. One stored line, stock 3 and returned
    // quantity 3 must hold after each.
    for (Case &c : cases) {
        EXPECT_EQ(lines.AddRecord(c.line, u"C01"_s, noteNo), c.code);
        EXPECT_EQ(scalar(u"select count(*) from t_woutbacki"_s).toInt(), 1);
        EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 3);
        EXPECT_EQ(scalar(u"select F_Outbkqty from T_POrder"_s).toDouble(), 3);
    }
}

TEST_F(SalesReturns, ReversalTakesBackWhatThePostingDid)
{
    addNote(0);
    clsWOutBacki first = batchReturnLine(1, 4);
    clsWOutBacki second = batchReturnLine(2, 2);
    ASSERT_EQ(lines.AddRecord(first, u"C01"_s, noteNo), 1);
    ASSERT_EQ(lines.AddRecord(second, u"C01"_s, noteNo), 1);

    // The flag is false while another line stays on the note and true when the last one goes.
    // After this reversal the shared statement line survives with the other 2 pieces, worth 2 x
    // 101.7 = 203.4.
    EXPECT_EQ(lines.DeleteRecord(false, u"C01"_s, noteNo, first), 1);
    EXPECT_EQ(scalar(u"select F_Qty from T_FShouldReceives"_s).toDouble(), 2);
    EXPECT_NEAR(scalar(u"select F_Value from T_FShouldReceives"_s).toDouble(), 203.4, 1e-9);
    EXPECT_EQ(text(u"select concat_ws('/', F_Outbkqty, F_BalQty, F_Status) from T_POrder"_s),
              u"2/2/0"_s);
    // The 4 pieces count as shipped again: 4 + 4 = 8 on the sales-order line, which stays open
    // because 2 are still returned.
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_Status) from T_BOrderi"_s), u"8/0"_s);

    // With the last quantity gone, the statement line is removed and not left standing at zero.
    EXPECT_EQ(lines.DeleteRecord(true, u"C01"_s, noteNo, second), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_FShouldReceives"_s).toInt(), 0);
    // Nothing is owed any more: both rows close.
    EXPECT_EQ(text(u"select concat_ws('/', F_Outbkqty, F_BalQty, F_Status) from T_POrder"_s),
              u"0/0/1"_s);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_Status) from T_BOrderi"_s), u"10/1"_s);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 0);
    EXPECT_EQ(scalar(u"select count(*) from t_woutbacki"_s).toInt(), 0);
}

TEST_F(SalesReturns, EditAboveShippedIsToldAndKeepsTheStoredLine)
{
    addNote(0);
    clsWOutBacki line = batchReturnLine(1, 4);
    ASSERT_EQ(lines.AddRecord(line, u"C01"_s, noteNo), 1);
    // 11 is more than the 10 shipped, even if the stored 4 are counted as returnable again, so the
    // edit is refused with code 4.
    clsWOutBacki edited = batchReturnLine(1, 11);
    EXPECT_EQ(lines.UpdateRecord(edited, u"C01"_s, noteNo), 4);
    EXPECT_EQ(messages.texts(), QStringList{u"退货数量大于出货数量！"_s});
    EXPECT_EQ(scalar(u"select F_Outbkqty from t_woutbacki"_s).toDouble(), 4);

    // An edit replaces the old quantity and does not add to it: going from 4 to 5 must leave stock
    // and statement at 5, not 9.
    edited = batchReturnLine(1, 5);
    EXPECT_EQ(lines.UpdateRecord(edited, u"C01"_s, noteNo), 1);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 5);
    EXPECT_EQ(scalar(u"select F_Qty from T_FShouldReceives"_s).toDouble(), 5);
}

TEST_F(SalesReturns, ShippingLineReturnLandsOnTheShippingLinesKey)
{
    addNote(0);
    execute(u"insert into T_WOuth (F_OutNo, F_CustNo) values (20240301002, 'C01')"_s);
    execute(u"insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_COrderNo, F_CItemNo, F_OutQty, "
            "F_BaseCode, F_BaseLine) values (20240301002, 3, 'A1', 'PO-9', 'CX', 10, 900, '1')"_s);
    clsWOutBacki l = batchReturnLine(1, 2);
    l.ProdNo = 0;
    l.OutNo = l.BaseCode = 20240301002.0;
    l.BaseLine = u"3"_s;
    EXPECT_EQ(lines.AddRecord(l, u"C01"_s, noteNo), 1);
    // The statement key is the shipping note number with the line number appended: 20240301002 and
    // 3 give 202403010023. Order and item numbers come from the shipping line (PO-9, CX), not from
    // the batch's order.
    EXPECT_EQ(text(u"select concat_ws('/', F_ProdNo, F_COrderNo, F_CItemNo) "
                   "from T_FShouldReceives"_s),
              u"202403010023/PO-9/CX"_s);
    // No batch is named, so the batch row stays untouched, while the sales-order line still goes
    // from 10 to 8.
    EXPECT_EQ(scalar(u"select F_Outbkqty from T_POrder"_s).toDouble(), 0);
    EXPECT_EQ(scalar(u"select F_OutQty from T_BOrderi"_s).toDouble(), 8);

    clsWOutBacki ask;
    ask.OutNo = ask.BaseCode = 20240301002.0;
    ask.BaseLine = u"3"_s;
    // The answer overwrites Outbkqty with what may still come back: 10 shipped less 2 returned is
    // 8.
    EXPECT_EQ(lines.GetOutBackQty(ask), 1);
    EXPECT_EQ(ask.Outbkqty, 8);
    QList<clsWOutBacki> offered;
    // Shipping note 0 asks for the lines of all the customer's notes. BkQty then holds the
    // quantity already returned.
    EXPECT_EQ(lines.QueryOutBackForOut(offered, u"C01"_s, 0), 1);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].BkQty, 2);
    EXPECT_EQ(offered[0].CustOrderNo, u"PO-9"_s);
}

TEST_F(SalesReturns, HeaderCounterFollowsAddsAndDeletes)
{
    const double second = noteNo + 1;
    clsWOutBackh a = header(noteNo, 0);
    clsWOutBackh b = header(second, 25);
    ASSERT_EQ(headers.AddRecord(a, u"t_woutbackh"_s, 0), 1);
    // The last argument is 0 for the first note of a day and 1 here, where the day already has its
    // counter row.
    ASSERT_EQ(headers.AddRecord(b, u"t_woutbackh"_s, 1), 1);
    // A number already stored is refused with 0, and the counter must stay at 002, neither raised
    // nor set back to 001.
    EXPECT_EQ(headers.AddRecord(a, u"t_woutbackh"_s, 1), 0);
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo where F_FnDate = '2024-03-05'"_s).toLongLong(),
              20240305002LL);

    // Deleting the newest note sets the counter back, so it again shows the highest number in use.
    EXPECT_EQ(headers.DeleteRecord(b, 1, u"t_woutbackh"_s), 1);
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo"_s).toLongLong(), 20240305001LL);
    // The day's last note takes the counter row with it, and the result is 2 instead of 1.
    EXPECT_EQ(headers.DeleteRecord(a, 1, u"t_woutbackh"_s), 2);
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
}

TEST_F(SalesReturns, UpdateKeepsFreightLineInStep)
{
    // Seeds a freight line with value 9 and sort 1, so that both columns have to change when the
    // freight becomes -30.
    execute(u"insert into T_FShouldReceivev (F_AccNo, F_No, F_Name, F_Value, F_Sort) "
            "values (20240305001, 1, 'B20240305001', 9, 1)"_s);
    clsWOutBackh h = header(noteNo, -30);
    // No header with that number: still the freight line follows, and the result is 0.
    EXPECT_EQ(headers.UpdateRecord(h, u"20240305001"_s), 0);
    EXPECT_EQ(text(u"select concat_ws('/', F_Value, F_Sort) from T_FShouldReceivev"_s), u"30/2"_s);
    ASSERT_EQ(headers.AddRecord(h, u"t_woutbackh"_s, 0), 1);
    // A freight of 0 must remove the statement line, not leave it at 0. The header exists by now,
    // so the result is 1 and the new Tabler is stored.
    h.Greight = 0;
    h.Tabler = u"bob"_s;
    EXPECT_EQ(headers.UpdateRecord(h, u"20240305001"_s), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_FShouldReceivev"_s).toInt(), 0);
    EXPECT_EQ(text(u"select F_Tabler from T_WOutBackh"_s), u"bob"_s);
}

TEST_F(SalesReturns, MonthListsFollowTheUsersCustomerRights)
{
    // The fixture does not clear this table, so rights left by another test could otherwise change
    // what the users see.
    qe::test::clearTables({"t_dataright"});
    // Thirteen months of notes, Jan 2023 to Jan 2024, alternately for C01 and C02.
    for (int m = 0; m < 13; ++m) {
        // The note number is built from the day, for example 20230110001 for the first month.
        // Every note has a day of its own, so each is added with 0 as its day's first.
        const QDate day = QDate(2023, 1, 10).addMonths(m);
        clsWOutBackh h = header(day.toString(u"yyyyMMdd001"_s).toDouble(), 0);
        h.OutBkDate = OleDate::fromDate(day);
        h.CustNo = m % 2 == 0 ? u"C01"_s : u"C02"_s;
        ASSERT_EQ(headers.AddRecord(h, u"t_woutbackh"_s, 0), 1);
    }
    // Only rows of kind C limit customers. lim is thus held to C02, sup has a row of kind S, and
    // the user named all has no row.
    execute(u"insert into t_dataright (F_ModuleID, F_UserID, F_RightID) "
            "values ('C', 'lim', 'C02'), ('S', 'sup', 'C02')"_s);
    const struct {
        QString user;
        QList<double> months; // newest first
        int janNotes;         // of 202401, a C01 month
    } cases[] = {
        {u"all"_s,
         {202401, 202312, 202311, 202310, 202309, 202308, 202307, 202306, 202305, 202304, 202303,
          202302},
         1},
        // Rows of another kind do not limit the customers.
        {u"sup"_s,
         {202401, 202312, 202311, 202310, 202309, 202308, 202307, 202306, 202305, 202304, 202303,
          202302},
         1},
        {u"lim"_s, {202312, 202310, 202308, 202306, 202304, 202302}, 0},
    };
    for (const auto &c : cases) {
        // The list starts with one blank record to show that the query appends, which is why the
        // comparison below begins at index 1.
        QList<clsWOutBackh> months{clsWOutBackh()};
        // Months come back as numbers such as 202401 in Outbkno, newest first and at most twelve,
        // so January 2023 drops off. lim gets just the six even months of 2023, those of C02.
        EXPECT_EQ(headers.QueryLasted12month(months, c.user), QVariant(qint16(1)));
        QList<double> got;
        for (qsizetype i = 1; i < months.size(); ++i)
            got << months[i].Outbkno;
        EXPECT_EQ(got, c.months) << c.user.toStdString();
        EXPECT_EQ(months[0].Outbkno, 0); // appended to, never cleared

        QList<clsWOutBackh> notes;
        // January 2024 belongs to C01, so lim finds nothing and gets 0. December 2023 belongs to
        // C02 and is seen by all three users.
        EXPECT_EQ(headers.QueryMonthItem(notes, u"202401"_s, c.user), c.janNotes ? 1 : 0);
        EXPECT_EQ(notes.size(), c.janNotes) << c.user.toStdString();
        notes.clear();
        EXPECT_EQ(headers.QueryMonthItem(notes, u"202312"_s, c.user), 1);
        ASSERT_EQ(notes.size(), 1);
        EXPECT_EQ(notes[0].CustNo, u"C02"_s);
        EXPECT_EQ(notes[0].Greight, 0);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesReturns, EmptyListsAndLookUps)
{
    QList<clsWOutBackh> months;
    // The month list answers 1 even when it finds nothing, while the query for one month answers
    // 0. A caller has to look at the list to tell an empty result from a filled one.
    EXPECT_EQ(headers.QueryLasted12month(months, u"all"_s), QVariant(qint16(1)));
    EXPECT_TRUE(months.isEmpty());
    EXPECT_EQ(headers.QueryMonthItem(months, u"202403"_s, u"all"_s), 0);
    // The values 5 and 7 are markers: a look-up that finds nothing must leave the caller's record
    // as it was.
    clsWOutBackh kept = header(5, 7);
    EXPECT_EQ(headers.QueryMaxItem(kept), 0);
    EXPECT_EQ(headers.GetItem(kept), 0);
    EXPECT_EQ(kept.Outbkno, 5);
    EXPECT_EQ(kept.Greight, 7);
    // This look-up differs from the two before it: with no note for the date it sets Outbkno to 0
    // and does not keep the old value.
    EXPECT_EQ(headers.QueryOutbkno(kept, OleDate::fromDate(QDate(2024, 3, 5))), 0);
    EXPECT_EQ(kept.Outbkno, 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesReturns, LineQueriesOfCustomerBatchAndNote)
{
    addNote(0);
    execute(u"insert into T_WOuth (F_OutNo, F_CustNo) values (20240301002, 'C01')"_s);
    execute(u"insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_OutQty, F_BaseCode, F_BaseLine) "
            "values (20240301002, 3, 'A1', 10, 900, '1')"_s);
    clsWOutBacki first = batchReturnLine(1, 4);
    first.Remark = u"r1"_s;
    clsWOutBacki second = batchReturnLine(2, 2);
    clsWOutBacki byLine = batchReturnLine(3, 1);
    // The third return names a shipping line instead of a batch, so the queries below meet both
    // kinds of reference on one note.
    byLine.ProdNo = 0;
    byLine.OutNo = byLine.BaseCode = 20240301002.0;
    byLine.BaseLine = u"3"_s;
    for (clsWOutBacki *l : {&first, &second, &byLine})
        ASSERT_EQ(lines.AddRecord(*l, u"C01"_s, noteNo), 1);

    QList<clsWOutBacki> ofCustomer;
    EXPECT_EQ(lines.QueryProdNo(ofCustomer, u"C01"_s), 1);
    ASSERT_EQ(ofCustomer.size(), 3);
    EXPECT_EQ(ofCustomer[0].ProdNo, 7001);
    EXPECT_EQ(ofCustomer[0].OutNo, 20240301001.0);
    EXPECT_EQ(ofCustomer[0].Outbkno, 0); // not part of this list
    EXPECT_EQ(ofCustomer[2].BaseLine, u"3"_s);
    // A customer without returns gives 0, and the three records already in the list stay there.
    EXPECT_EQ(lines.QueryProdNo(ofCustomer, u"C02"_s), 0);
    EXPECT_EQ(ofCustomer.size(), 3);

    const struct {
        double prodNo;
        double baseCode;
        QString baseLine;
        QList<double> quantities;
    } cases[] = {
        {7001, 20240301002.0, u"3"_s, {4, 2}}, // a batch ignores the reference
        {7001, 0, u"0"_s, {4, 2}},             // as the order-requirement window asks
        {0, 20240301002.0, u"3"_s, {1}},
        {0, 20240301002.0, u"4"_s, {}},
        {0, 0, QString(), {}},
    };
    // A batch number other than 0 decides alone; the reference counts only when the batch is 0.
    // With neither given nothing is found, though the note holds lines of both kinds.
    for (const auto &c : cases) {
        QList<clsWOutBacki> found;
        EXPECT_EQ(lines.QueryByProdNo(found, c.prodNo, c.baseCode, c.baseLine),
                  c.quantities.isEmpty() ? 0 : 1);
        QList<double> got;
        for (const clsWOutBacki &l : found) {
            got << l.Outbkqty;
            // The found records carry the note number, but batch and line number are not filled in
            // and stay 0.
            EXPECT_EQ(l.Outbkno, noteNo);
            EXPECT_EQ(l.ProdNo, 0);
            EXPECT_EQ(l.No, 0);
        }
        EXPECT_EQ(got, c.quantities);
    }

    clsWOutBacki one;
    one.Outbkno = noteNo;
    one.No = 1;
    EXPECT_EQ(lines.QueryItemByID(one), 1);
    EXPECT_EQ(one.ProdNo, 7001);
    EXPECT_EQ(one.Outbkqty, 4);
    EXPECT_EQ(one.Remark, u"r1"_s);
    EXPECT_EQ(one.PlaceID, u"P1"_s);
    clsWOutBacki missing = batchReturnLine(9, 5);
    EXPECT_EQ(lines.QueryItemByID(missing), 0);
    EXPECT_EQ(missing.Outbkqty, 5);
    EXPECT_EQ(missing.ProdNo, 7001);

    const struct {
        double outbkNo;
        double prodNo;
        double outNo;
        QString baseLine;
        double returned;
    } totals[] = {
        {noteNo, 7001, 20240301001.0, QString(), 6},
        {noteNo, 0, 20240301002.0, u"3"_s, 1},
        {noteNo + 1, 7001, 20240301001.0, QString(), 0}, // another note returns none of it
        {noteNo, 7001, 20240301009.0, QString(), 0},
    };
    // The total covers one return note and one shipment: batch 7001 gives 4 + 2 = 6. A different
    // return note or shipping note gives 0, still with result 1.
    for (const auto &t : totals) {
        clsWOutBacki ask;
        ask.Outbkno = t.outbkNo;
        ask.ProdNo = t.prodNo;
        ask.OutNo = ask.BaseCode = t.outNo;
        ask.BaseLine = t.baseLine;
        // The 99 shows that the total is written even when it is 0, not added to or left alone.
        ask.Outbkqty = 99;
        EXPECT_EQ(lines.GetTotalOutBkCount(ask), 1);
        EXPECT_EQ(ask.Outbkqty, t.returned);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesReturns, ReturnableShippedLines)
{
    addNote(0);
    execute(u"insert into T_WOuth (F_OutNo, F_CustNo, F_jrnlMemo) values "
            "(20240301001, 'C01', ''), (20240301002, 'C01', ''), (20240301003, 'C01', 'J1'), "
            "(20240301004, 'C02', '')"_s);
    // Here F_OutQty is the normal quantity and F_Outbkqty the spare shipped with it, so 10 + 2 =
    // 12 pieces of A2 and of A3 can come back.
    execute(u"insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_ItemNo, F_CItemNo, F_COrderNo, "
            "F_OutQty, F_Outbkqty, F_BaseCode, F_BaseLine) values "
            "(20240301001, 1, 7001, 'A1', 'CA1', 'PO-1', 10, 0, 900, '1'), "
            "(20240301002, 1, 0, 'A2', 'CA2', 'PO-2', 10, 2, 900, '1'), "
            "(20240301002, 2, 0, 'A3', 'CA3', 'PO-3', 10, 2, 900, '1'), "
            "(20240301003, 1, 0, 'A5', 'CA5', 'PO-5', 10, 0, 900, '1'), "
            "(20240301004, 1, 0, 'A6', 'CA6', 'PO-6', 10, 0, 900, '1')"_s);
    clsWOutBacki batch = batchReturnLine(1, 4);
    ASSERT_EQ(lines.AddRecord(batch, u"C01"_s, noteNo), 1);
    // Returned through the base line: all of line 1 (shipped and spare), 11 of line 2.
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ItemNo, F_Outbkqty, F_OutNo, "
            "F_BaseCode, F_BaseLine) values (20240306001, 1, 'A2', 12, 20240301002, "
            "20240301002, '1'), (20240306001, 2, 'A3', 11, 20240301002, 20240301002, '2')"_s);

    QList<clsWOutBacki> offered;
    EXPECT_EQ(lines.QueryOutBackForOut(offered, u"C01"_s, 0), 1);
    // A2 is left out because all 12 pieces are back; A3 stays with 11 of 12 returned. The lines
    // come in order of their shipping note.
    ASSERT_EQ(offered.size(), 2);
    // The batch line shows nothing returned; the window's own check limits it.
    EXPECT_EQ(offered[0].OutNo, 20240301001.0);
    EXPECT_EQ(offered[0].BkQty, 0);
    EXPECT_EQ(offered[0].ProdNo, 7001);
    EXPECT_EQ(offered[1].ItemNo, u"A3"_s);
    EXPECT_EQ(offered[1].No, 2);
    EXPECT_EQ(offered[1].OutQty, 10);
    EXPECT_EQ(offered[1].Outbkqty, 2);
    EXPECT_EQ(offered[1].BkQty, 11);
    EXPECT_EQ(offered[1].CustItemNo, u"CA3"_s);
    EXPECT_EQ(offered[1].CustOrderNo, u"PO-3"_s);
    clsWOutBacki ask;
    ask.ProdNo = 7001;
    ask.OutNo = 20240301001.0;
    // Here the posted batch return does count: 10 shipped less 4 returned leaves 6, although the
    // list above shows 0 returned for the same line.
    EXPECT_EQ(lines.GetOutBackQty(ask), 1);
    EXPECT_EQ(ask.Outbkqty, 6);

    const struct {
        QString customer;
        double outNo;
        qint16 code;
        int offered;
    } cases[] = {
        {u"C01"_s, 20240301002.0, 1, 1},
        {u"C01"_s, 20240301003.0, 0, 0}, // a note with a journal memo is never offered
        {u"C01"_s, 20240301004.0, 0, 0}, // another customer's note
        {u"C02"_s, 0, 1, 1},
    };
    for (const auto &c : cases) {
        QList<clsWOutBacki> list;
        EXPECT_EQ(lines.QueryOutBackForOut(list, c.customer, c.outNo), c.code);
        EXPECT_EQ(list.size(), c.offered);
    }
    // Everything of the customer returned: rows were read, none is offered.
    execute(u"delete from t_wouti where F_OutNo <> 20240301002 or F_No <> 1"_s);
    // The only line left is the fully returned one. The result is 1 with an empty list, unlike the
    // 0 for a note that yields no rows at all.
    QList<clsWOutBacki> none;
    EXPECT_EQ(lines.QueryOutBackForOut(none, u"C01"_s, 0), 1);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesReturns, StatementDateFollowsTheSalesOrderTerms)
{
    // The note was numbered on 2024-03-05.
    const struct {
        // Days or months of the order's terms are added to the note date, then the customer's pay
        // day applies. 10 days give 03-15, which moves on to 03-20; 26 days give 03-31, already
        // past the 20th, so 04-20. Without any terms the note date stands.
        int days;
        int months;
        QVariant payDay; // of the customer; null: no settlement row
        QString accDate;
        QStringList told;
    } cases[] = {
        {0, 0, 20, u"2024-03-05"_s, {}},
        {30, 0, 0, u"2024-05-01"_s, {}}, // 2024-04-04 is past pay day 0: the next month's 1st
        {10, 0, 20, u"2024-03-20"_s, {}},
        {26, 0, 20, u"2024-04-20"_s, {}},
        {0, 1, 31, u"2024-04-30"_s, {}}, // April has no 31st
        {0, 11, 15, u"2025-02-15"_s, {}},
        {5,
         0,
         QVariant(),
         u"2024-04-01"_s,
         {u"客户结帐日，付款日中无该客户的付款日存在或付款日为0，"_s}},
    };
    for (const auto &c : cases) {
        // Each case starts from cleared tables, as statements and settlement rows of the case
        // before would otherwise remain. The header has to be stored again because clearing
        // removes it.
        SetUp();
        addNote(0);
        execute(u"update T_BOrderh set F_PayDay = %1, F_PayMonth = %2"_s.arg(c.days).arg(c.months));
        if (!c.payDay.isNull())
            execute(u"insert into T_FCustSet (F_CustNo, F_PayDay) values ('C01', %1)"_s.arg(
                c.payDay.toInt()));
        messages.clear();
        clsWOutBacki l = batchReturnLine(1, 1);
        EXPECT_EQ(lines.AddRecord(l, u"C01"_s, noteNo), 1);
        // The statement number follows the statement date, not the note date: 2024-05-01 gives
        // 20240501001.
        EXPECT_EQ(text(u"select concat(F_AccDate, '/', F_AccNo) from T_FShouldReceiveh"_s),
                  c.accDate + u"/"_s + QString(c.accDate).remove(u'-') + u"001"_s)
            << c.days << " " << c.months;
        EXPECT_EQ(messages.texts(), c.told);

        // The reversal finds the line on the statement of the same date.
        EXPECT_EQ(lines.DeleteRecord(true, u"C01"_s, noteNo, l), 1);
        EXPECT_EQ(scalar(u"select count(*) from T_FShouldReceives"_s).toInt(), 0);
    }
}

TEST_F(SalesReturns, DeletingALineNotStoredMovesNothing)
{
    addNote(0);
    clsWOutBacki stored = batchReturnLine(1, 4);
    ASSERT_EQ(lines.AddRecord(stored, u"C01"_s, noteNo), 1);
    // One string holds all the figures a reversal could move. With 4 of 10 returned it should read
    // 4,4,0/6,0/4/4.
    const QString before =
        text(u"select concat_ws('/', (select concat_ws(',', F_Outbkqty, F_BalQty, F_Status) "
             "from T_POrder), (select concat_ws(',', F_OutQty, F_Status) from T_BOrderi), "
             "(select F_StockQty from T_WStockQtyi), (select F_Qty from T_FShouldReceives))"_s);
    // Both values of the flag are tried, since neither may move quantities for a line that was
    // never stored. The result is 1 all the same, so it does not prove that a line was deleted.
    for (bool alone : {true, false}) {
        clsWOutBacki ghost = batchReturnLine(2, 3);
        EXPECT_EQ(lines.DeleteRecord(alone, u"C01"_s, noteNo, ghost), 1);
        EXPECT_EQ(text(u"select concat_ws('/', (select concat_ws(',', F_Outbkqty, F_BalQty, "
                       "F_Status) from T_POrder), (select concat_ws(',', F_OutQty, F_Status) "
                       "from T_BOrderi), (select F_StockQty from T_WStockQtyi), "
                       "(select F_Qty from T_FShouldReceives))"_s),
                  before);
    }
    EXPECT_EQ(scalar(u"select count(*) from t_woutbacki"_s).toInt(), 1);
}

TEST_F(SalesReturns, RefusedEditLeavesTheStoredLineAsItWas)
{
    addNote(0);
    // Batch 7002 reaches a sales-order line, but its item is not in the item master, so the
    // new posting fails on the error path.
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_Currency, F_Price, F_OutQty) "
            "values (900, '2', 7002, 'RMB', 1, 10)"_s);
    execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_ItemNo, F_CustNo, F_BalQty) "
            "values (7002, 900, 'ZZ', 'C01', 0)"_s);
    clsWOutBacki stored = batchReturnLine(1, 4);
    stored.Remark = u"kept"_s;
    ASSERT_EQ(lines.AddRecord(stored, u"C01"_s, noteNo), 1);
    // Two batches and two order lines exist now, and a subquery used as a value may return one row
    // only, so group_concat folds them together. Ordering by batch keeps the text comparable.
    const QString state = u"select concat_ws('/', (select concat_ws(',', F_ProdNo, F_ItemNo, "
                          "F_Outbkqty, F_Remark, F_PlaceID) from t_woutbacki), "
                          "(select group_concat(F_Outbkqty, ',', F_BalQty, ',', F_Status "
                          "order by F_ProdNo) from T_POrder), "
                          "(select group_concat(F_OutQty, ',', F_Status order by F_ProdNo) "
                          "from T_BOrderi), (select F_StockQty from T_WStockQtyi), "
                          "(select concat(F_Qty, ',', F_Value) from T_FShouldReceives))"_s;
    const QString before = text(state);

    const struct {
        double prodNo;
        double qty;
        qint16 code;
        QStringList told;
    } cases[] = {
        {7001, 11, 4, {u"退货数量大于出货数量！"_s}},
        {7999, 1, 3, {u"客户订单明细表中无该订单批号存在或该订单的币别或单价为空"_s}},
        // The posting's error with its step, then the edit's word that the line was not added.
        {7002,
         1,
         0,
         {qe::db::DbError::noCurrentRow().text() + u"根据订单批号查找客户订单号、客户料号"_s,
          u"添加子表失败"_s}},
    };
    for (const auto &c : cases) {
        messages.clear();
        // The edit keeps line number 1 and changes the batch or the quantity, so a refused edit
        // must still leave the old batch, quantity, remark and postings in place.
        clsWOutBacki edited = batchReturnLine(1, c.qty);
        edited.ProdNo = c.prodNo;
        EXPECT_EQ(lines.UpdateRecord(edited, u"C01"_s, noteNo), c.code);
        EXPECT_EQ(text(state), before) << c.prodNo;
        EXPECT_EQ(messages.texts(), c.told) << c.prodNo;
    }
}

// After a line is deleted the later lines of a customer note or product return move up one
// number each. Two later lines of one source and place each keep their own line: the renumber
// finds a line by its own number.
TEST(LineRenumbering, EachLaterLineMovesUpByItsOwnNumber)
{
    qe::test::clearTables({"t_woutbacki", "t_wouti", "t_witemchkouti"});
    struct Case {
        const char *table, *number;
        std::function<qint16(int from, int to)> renumber;
    };
    // Each entry hides the differences between the stores: the record carries the new number, the
    // old one is passed beside it, and 0 means success for all three.
    const Case cases[] = {
        {"t_woutbacki", "F_OutbkNo",
         [](int from, int to) {
             clsWOutBacki line;
             line.Outbkno = noteNo;
             line.OutNo = 20240301001.0;
             line.PlaceID = u"P1"_s;
             line.No = qint16(to);
             // This store reports success as 1 where the other two are expected to return 0, so
             // its result is translated.
             return clsDataWOutBacki().UpdateF_No(line, qint16(from)) == 1 ? 0 : 2;
         }},
        {"t_wouti", "F_OutNo",
         [](int from, int to) {
             core::clsWOuti line;
             line.OutNo = noteNo;
             line.PlaceID = u"P1"_s;
             line.No = qint16(to);
             return stockstore::clsDataWOuti().UpdateF_No(line, qint16(from));
         }},
        {"t_witemchkouti", "F_ItemONo",
         [](int from, int to) {
             core::clsWItemChkOuti line;
             line.ItemONo = noteNo;
             line.PlaceID = u"P1"_s;
             line.No = QString::number(to);
             return stockstore::clsDataWItemChkOuti().UpdateF_No(line, QString::number(from));
         }},
    };
    for (const Case &c : cases) {
        // Names the table in any failure message, since the same checks run for three tables.
        SCOPED_TRACE(c.table);
        // Lines 2 and 3 share their source and place; line 1 is gone.
        execute(u"insert into %1 (%2, F_No, F_ItemNo, F_PlaceID) values "
                "(%3, '2', 'A2', 'P1'), (%3, '3', 'A3', 'P1')"_s
                    .arg(QLatin1StringView(c.table), QLatin1StringView(c.number))
                    .arg(qint64(noteNo)));
        EXPECT_EQ(c.renumber(2, 1), 0);
        EXPECT_EQ(c.renumber(3, 2), 0);
        EXPECT_EQ(text(u"select group_concat(F_No, F_ItemNo order by F_No) from %1"_s.arg(
                      QLatin1StringView(c.table))),
                  u"1A2,2A3"_s);
    }
}

} // namespace
