#include "stores/warehouse/clsDataWOutBackh.h"
#include "stores/warehouse/clsDataWOutBacki.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWOutBackh;
using core::clsWOutBacki;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWOutBackh;
using stockstore::clsDataWOutBacki;
using namespace Qt::StringLiterals;

namespace {

const double noteNo = 20240305001.0;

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

// A return line of batch 7001 shipped on note 20240301001.
clsWOutBacki batchLine(qint16 no, double qty)
{
    clsWOutBacki l;
    l.Outbkno = noteNo;
    l.No = no;
    l.ProdNo = 7001;
    l.ItemNo = u"A1"_s;
    l.Outbkqty = qty;
    l.PlaceID = u"P1"_s;
    l.OutNo = 20240301001.0;
    l.BaseCode = 20240301001.0;
    return l;
}

QString text(const QString &sql)
{
    return scalar(sql).toString();
}

class SalesReturns : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WOutBackh", "t_woutbacki", "T_SItemNo", "T_POrder", "T_BOrderi",
                               "T_BOrderh", "T_EItem", "T_WStockQtyi", "T_FShouldReceiveh",
                               "T_FShouldReceives", "T_FShouldReceivev", "T_FCustSet", "t_wouti",
                               "T_WOuth"});
        // Sales order 900 line 1, batch 7001: 10 ordered, 10 shipped at 100 less 10 % plus
        // 13 % tax; terms 0 days and 0 months, so the statement date is the note's own day.
        execute(u"insert into T_BOrderh (F_OrderNo, F_CustNo, F_PayMonth, F_PayDay) "
                "values (900, 'C01', 0, 0)"_s);
        execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_Currency, F_Price, "
                "F_DisPerRow, F_Tax, F_OrdQty, F_OutQty, F_Status) "
                "values (900, '1', 7001, 'RMB', 100, 10, 13, 10, 10, 1)"_s);
        execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_ItemNo, F_CustNo, F_COrderNO, "
                "F_OrdQty, F_OutQty, F_BalQty, F_Outbkqty, F_Status) "
                "values (7001, 900, 'A1', 'C01', 'PO-1', 10, 10, 0, 0, 1)"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_CItemNo) values ('A1', 'CA1')"_s);
    }

    // The note the lines belong to; the posting reads its freight.
    void addNote(double freight)
    {
        clsWOutBackh h = header(noteNo, freight);
        ASSERT_EQ(headers.AddRecord(h, u"t_woutbackh"_s, 0), 1);
    }

    clsDataWOutBackh headers;
    clsDataWOutBacki lines;
    qe::test::MessageRecorder messages;
};

TEST_F(SalesReturns, BatchLinePostsStockOrderStatementAndFreight)
{
    addNote(-30);
    clsWOutBacki first = batchLine(1, 4);
    clsWOutBacki second = batchLine(2, 2);
    EXPECT_EQ(lines.AddRecord(first, u"C01"_s, noteNo), 1);
    EXPECT_EQ(lines.AddRecord(second, u"C01"_s, noteNo), 1);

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
    EXPECT_NEAR(scalar(u"select F_Price from T_FShouldReceives"_s).toDouble(), 101.7, 1e-9);
    EXPECT_NEAR(scalar(u"select F_Value from T_FShouldReceives"_s).toDouble(), 610.2, 1e-9);
    EXPECT_EQ(text(u"select concat_ws('/', F_No, F_Name, F_Value, F_Sort, F_Remark) "
                   "from T_FShouldReceivev"_s),
              u"1/B20240305001/30/2/运费"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SalesReturns, RefusedPostingsWriteNothing)
{
    addNote(0);
    clsWOutBacki line = batchLine(1, 3);
    ASSERT_EQ(lines.AddRecord(line, u"C01"_s, noteNo), 1);
    struct Case {
        clsWOutBacki line;
        qint16 code;
    } cases[] = {
        {batchLine(2, 8), 4}, // 7 still shipped
        {batchLine(1, 1), 0}, // the line exists
        {[] {
             clsWOutBacki l = batchLine(3, 1);
             l.ProdNo = 7999;
             return l;
         }(),
         3}, // no sales-order line
    };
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
    clsWOutBacki first = batchLine(1, 4);
    clsWOutBacki second = batchLine(2, 2);
    ASSERT_EQ(lines.AddRecord(first, u"C01"_s, noteNo), 1);
    ASSERT_EQ(lines.AddRecord(second, u"C01"_s, noteNo), 1);

    EXPECT_EQ(lines.DeleteRecord(false, u"C01"_s, noteNo, first), 1);
    EXPECT_EQ(scalar(u"select F_Qty from T_FShouldReceives"_s).toDouble(), 2);
    EXPECT_NEAR(scalar(u"select F_Value from T_FShouldReceives"_s).toDouble(), 203.4, 1e-9);
    EXPECT_EQ(text(u"select concat_ws('/', F_Outbkqty, F_BalQty, F_Status) from T_POrder"_s),
              u"2/2/0"_s);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_Status) from T_BOrderi"_s), u"8/0"_s);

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
    clsWOutBacki line = batchLine(1, 4);
    ASSERT_EQ(lines.AddRecord(line, u"C01"_s, noteNo), 1);
    clsWOutBacki edited = batchLine(1, 11);
    EXPECT_EQ(lines.UpdateRecord(edited, u"C01"_s, noteNo), 4);
    EXPECT_EQ(messages.texts(), QStringList{u"退货数量大于出货数量！"_s});
    EXPECT_EQ(scalar(u"select F_Outbkqty from t_woutbacki"_s).toDouble(), 4);

    edited = batchLine(1, 5);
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
    clsWOutBacki l = batchLine(1, 2);
    l.ProdNo = 0;
    l.OutNo = l.BaseCode = 20240301002.0;
    l.BaseLine = u"3"_s;
    EXPECT_EQ(lines.AddRecord(l, u"C01"_s, noteNo), 1);
    EXPECT_EQ(text(u"select concat_ws('/', F_ProdNo, F_COrderNo, F_CItemNo) "
                   "from T_FShouldReceives"_s),
              u"202403010023/PO-9/CX"_s);
    EXPECT_EQ(scalar(u"select F_Outbkqty from T_POrder"_s).toDouble(), 0);
    EXPECT_EQ(scalar(u"select F_OutQty from T_BOrderi"_s).toDouble(), 8);

    clsWOutBacki ask;
    ask.OutNo = ask.BaseCode = 20240301002.0;
    ask.BaseLine = u"3"_s;
    EXPECT_EQ(lines.GetOutBackQty(ask), 1);
    EXPECT_EQ(ask.Outbkqty, 8);
    QList<clsWOutBacki> offered;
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
    ASSERT_EQ(headers.AddRecord(b, u"t_woutbackh"_s, 1), 1);
    EXPECT_EQ(headers.AddRecord(a, u"t_woutbackh"_s, 1), 0);
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo where F_FnDate = '2024-03-05'"_s).toLongLong(),
              20240305002LL);

    EXPECT_EQ(headers.DeleteRecord(b, 1, u"t_woutbackh"_s), 1);
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo"_s).toLongLong(), 20240305001LL);
    EXPECT_EQ(headers.DeleteRecord(a, 1, u"t_woutbackh"_s), 2);
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
}

TEST_F(SalesReturns, UpdateKeepsFreightLineInStep)
{
    execute(u"insert into T_FShouldReceivev (F_AccNo, F_No, F_Name, F_Value, F_Sort) "
            "values (20240305001, 1, 'B20240305001', 9, 1)"_s);
    clsWOutBackh h = header(noteNo, -30);
    // No header with that number: still the freight line follows, and the result is 0.
    EXPECT_EQ(headers.UpdateRecord(h, u"20240305001"_s), 0);
    EXPECT_EQ(text(u"select concat_ws('/', F_Value, F_Sort) from T_FShouldReceivev"_s), u"30/2"_s);
    ASSERT_EQ(headers.AddRecord(h, u"t_woutbackh"_s, 0), 1);
    h.Greight = 0;
    h.Tabler = u"bob"_s;
    EXPECT_EQ(headers.UpdateRecord(h, u"20240305001"_s), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_FShouldReceivev"_s).toInt(), 0);
    EXPECT_EQ(text(u"select F_Tabler from T_WOutBackh"_s), u"bob"_s);
}

} // namespace
