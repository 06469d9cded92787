/*
 * Covers the order line store, from adding, renumbering and deleting lines to the joined reads
 * that set orders against requisitions, shipments and returns, and the recalculation of totals.
 * Lines are mostly inserted by a small SQL helper, so a test can give just the columns it is
 * about. Lines are found by order and line number, by order and item, or by batch, depending on
 * the method, and several tests use keys that overlap to show which one counts. Six tables are
 * emptied before each test because the joined reads draw on more than the lines.
 */
#include "stores/sales/clsDataBOrderi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOrderi;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBOrderi;
using namespace Qt::StringLiterals;

namespace {

// Held as a double like the order number fields; a whole number of this size is exact in a double.
constexpr double order = 20240105001;

// A line of the order with the given number and item, and further columns as "col = value".
void line(const char *no, const char *item, const QString &more = QString(), double orderNo = order)
{
    QString columns = QStringLiteral("F_OrderNo, F_No, F_ItemNo");
    // The cast to an integer makes the order number appear with all its digits in the statement.
    QString values = QStringLiteral("%1, '%2', '%3'")
                         .arg(qint64(orderNo))
                         .arg(QLatin1StringView(no), QLatin1StringView(item));
    // Splitting at commas means a value must not contain one. Values go into the statement as
    // written, so text needs its own quotes: "F_OrdQty = 10, F_Remark = 'r'" adds the columns
    // F_OrdQty and F_Remark with the values 10 and 'r'.
    for (const QString &pair : more.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        columns += QLatin1String(", ") + pair.section(QLatin1Char('='), 0, 0).trimmed();
        values += QLatin1String(", ") + pair.section(QLatin1Char('='), 1).trimmed();
    }
    execute(QStringLiteral("insert into T_BOrderi (%1) values (%2)").arg(columns, values));
}

QString itemsInLineOrder()
{
    QSqlQuery q(qe::test::database());
    // The line number is stored as text, where "10" would sort before "2"; the cast gives the
    // numeric order.
    q.exec(QStringLiteral("select F_No, F_ItemNo from T_BOrderi order by cast(F_No as signed)"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return out.join(QLatin1Char(' '));
}

QStringList items(const QList<clsBOrderi> &list)
{
    QStringList out;
    for (const clsBOrderi &l : list)
        out << l.ItemNo;
    return out;
}

class OrderLines : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Lines carried over from older data may hold nulls.
        execute(
            QStringLiteral("alter table T_BOrderi modify F_Remark varchar(199) null, "
                           "modify F_SendMode varchar(49) null, modify F_TaxSort varchar(49) null, "
                           "modify F_OrdQty double null, modify F_DeliverDate datetime null"));
    }
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_BOrderh", "T_BOrderi", "T_POrder", "T_MReqBuyi", "t_wouti", "t_woutbacki"});
    }

    clsDataBOrderi store;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderLines, RenumberingKeepsLineOrder)
{
    // In the first case, sorting the numbers as text would give 1, 10, 11, 3 and put item B last.
    // Numeric order keeps B second: 1, 3, 10, 11 become 1, 2, 3, 4.
    struct Case {
        QStringList numbers; // the stored line numbers, items A, B, C ... in that order
        const char *after;
    } const cases[] = {
        {{u"1"_s, u"3"_s, u"10"_s, u"11"_s}, "1:A 2:B 3:C 4:D"},
        {{u"2"_s, u"9"_s, u"10"_s}, "1:A 2:B 3:C"},
        {{u"1"_s, u"2"_s}, "1:A 2:B"},
        {{}, ""},
    };
    for (const Case &c : cases) {
        // The framework calls this once for the whole test, so it is called by hand to empty the
        // tables between cases.
        SetUp();
        for (qsizetype k = 0; k < c.numbers.size(); ++k)
            line(c.numbers[k].toLatin1().constData(), QByteArray(1, char('A' + k)).constData());
        clsBOrderi e;
        e.OrderNo = order;
        // An invalid QVariant is the normal result here, with lines and without; success shows in
        // the rows and in the absence of messages.
        EXPECT_FALSE(store.UpdateNo(e).isValid());
        EXPECT_EQ(itemsInLineOrder(), QString::fromLatin1(c.after));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// By item number, as the order's display and its transfer to order review list them; an item
// on two lines keeps their line order.
TEST_F(OrderLines, OrderLinesComeInItemOrderAfterWhatTheListHeld)
{
    line("1", "B200");
    line("2", "A100");
    line("10", "C300");
    line("9", "C300");
    // Belongs to the next order and must not show up in the list.
    line("1", "X", {}, order + 1);
    // The prefilled element shows that the read appends after what the list already holds.
    QList<clsBOrderi> list(1);
    list[0].ItemNo = QStringLiteral("kept");
    EXPECT_EQ(store.QueryAllRecord(list, order), 0);
    EXPECT_EQ(items(list), (QStringList{u"kept"_s, u"A100"_s, u"B200"_s, u"C300"_s, u"C300"_s}));
    EXPECT_EQ(list[3].No, u"9"_s);
    EXPECT_EQ(list[4].No, u"10"_s);

    QList<clsBOrderi> none;
    EXPECT_EQ(store.QueryAllRecord(none, order + 7), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(OrderLines, FullReadGivesNullsTheirReadings)
{
    line("1", "A100",
         QStringLiteral("F_Remark = null, F_SendMode = null, F_TaxSort = null, F_OrdQty = null, "
                        "F_DeliverDate = null, F_Price = 2.5, F_ProdNo = 20240101"));
    clsBOrderi e;
    e.OrderNo = order;
    e.ItemNo = QStringLiteral("A100");
    // Preset so that the null quantity is seen to overwrite it with 0, not to leave the field
    // alone.
    e.OrdQty = 9;
    ASSERT_EQ(store.QueryByID(e), 1);
    // Null text reads as "0" rather than as an empty string, so a caller can't take "0" here as
    // typed text.
    EXPECT_EQ(e.Remark, QStringLiteral("0"));
    EXPECT_EQ(e.SendMode, QStringLiteral("0"));
    EXPECT_EQ(e.TaxSort, QStringLiteral("0"));
    EXPECT_EQ(e.OrdQty, 0);
    EXPECT_TRUE(e.DeliverDate.isZero());
    EXPECT_EQ(e.Price, 2.5);
    EXPECT_EQ(e.No, QStringLiteral("1"));
    EXPECT_EQ(e.ProdNo, 20240101);

    clsBOrderi missing;
    missing.OrderNo = order;
    missing.ItemNo = QStringLiteral("Z");
    missing.Price = 7;
    EXPECT_EQ(store.QueryByID(missing), 0);
    // When no line matches, the code is 0 and the caller's values stay.
    EXPECT_EQ(missing.Price, 7);
}

TEST_F(OrderLines, AddStartsBatchAndQuantitiesAtZero)
{
    clsBOrderi e;
    e.OrderNo = order;
    e.No = QStringLiteral("1");
    e.ItemNo = QStringLiteral("A100");
    e.OrdQty = 10;
    // Batch, received and shipped quantities and flag are given values other than zero, and all
    // four are stored as 0. The status 2 and the ordered quantity 10 are stored as given.
    e.ProdNo = 5;
    e.InQty = 6;
    e.OutQty = 7;
    e.Flags = 1;
    e.Status = 2;
    EXPECT_EQ(store.AddBOrderi(e), QVariant(qint16(1)));
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('/', F_ProdNo, F_InQty, F_OutQty, F_Flags, "
                                    "F_Status, F_OrdQty) from T_BOrderi"))
                  .toString(),
              QStringLiteral("0/0/0/0/2/10"));

    // Order and line number alone decide whether a line exists: a different item under the same
    // number is still refused with 2, and A100 stays.
    e.ItemNo = QStringLiteral("other");
    EXPECT_EQ(store.AddBOrderi(e), QVariant(qint16(2)));
    EXPECT_EQ(scalar(QStringLiteral("select F_ItemNo from T_BOrderi")).toString(),
              QStringLiteral("A100"));

    e.No = QStringLiteral("2");
    e.ItemName = QString(100, QLatin1Char('n'));
    // The failed insert returns an invalid QVariant instead of a code, so a caller has to test
    // validity before reading a number from it.
    EXPECT_FALSE(store.AddBOrderi(e).isValid());
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_BOrderi")).toInt(), 1);
}

TEST_F(OrderLines, RewriteAfterReadChangesOnlyWhatTheCallerChanged)
{
    line("1", "A100",
         QStringLiteral("F_ProdNo = 20240101, F_OrdQty = 10, F_Remark = 'r', F_Price = 3"));
    const QString columns =
        QStringLiteral("select concat_ws('/', F_OrderNo, F_No, F_ProdNo, F_ItemNo, "
                       "F_OrdQty, F_Remark, F_Price, F_InQty) from T_BOrderi");
    clsBOrderi e;
    e.OrderNo = order;
    e.ItemNo = QStringLiteral("A100");
    // The rewrite carries the whole line, so reading first is what keeps quantity, remark and
    // price; a fresh object would write its defaults over them.
    ASSERT_EQ(store.QueryByID(e), 1);
    e.InQty = 4;
    e.ProdNo = 99; // never written
    EXPECT_EQ(store.UpdateRecord(e), 1);
    EXPECT_EQ(scalar(columns).toString(), QStringLiteral("20240105001/1/20240101/A100/10/r/3/4"));

    // The read finds a line by order and item, but the rewrite finds it by order and line number,
    // so changing No points it at a line that does not exist.
    e.No = QStringLiteral("5");
    EXPECT_EQ(store.UpdateRecord(e), 2);
    e.No = QStringLiteral("1");
    e.ItemName = QString(100, QLatin1Char('n'));
    EXPECT_EQ(store.UpdateRecord(e), 0);
    // The refused rewrite leaves the row as the earlier one wrote it, with no column half changed.
    EXPECT_EQ(scalar(columns).toString(), QStringLiteral("20240105001/1/20240101/A100/10/r/3/4"));
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

TEST_F(OrderLines, DeletesByItemAndByOrder)
{
    line("2", "A100");
    line("1", "A100");
    line("3", "B200");
    clsBOrderi e;
    e.OrderNo = order;
    e.ItemNo = QStringLiteral("A100");
    EXPECT_EQ(store.DeleteBOrderi(e), 1);
    EXPECT_EQ(itemsInLineOrder(), QStringLiteral("2:A100 3:B200"));
    e.ItemNo = QStringLiteral("Z");
    EXPECT_EQ(store.DeleteBOrderi(e), 2);

    EXPECT_EQ(store.DeleteAllRecorder(order), 1);
    EXPECT_EQ(itemsInLineOrder(), QString());
    // With nothing left to delete the code is 2, and no message is raised.
    EXPECT_EQ(store.DeleteAllRecorder(order), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderLines, BatchReadsAndRewrite)
{
    line("1", "A100", QStringLiteral("F_ProdNo = 0, F_BkQty = 1"));
    line("2", "A100",
         QStringLiteral("F_ProdNo = 20240102, F_BkQty = 3, F_InQty = 5, F_Remark = 'r'"));
    // This line goes in last but has the lower order number. It is the one the spare quantity read
    // below finds, giving 8 and not the 1 of the first line inserted.
    line("1", "B200", QStringLiteral("F_ProdNo = 0, F_BkQty = 8"), order - 1);
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_OrderNO, F_OutQty) "
                           "values (20240102, 20240105001, 12)"));

    // A batch number other than 0 decides alone, so order 1 and item Z do no harm. With batch 0
    // the order and item are used, and the lowest line number wins. An unknown batch does not fall
    // back to order and item, although both would match.
    struct Case {
        const char *what;
        double prodNo, orderNo;
        const char *item;
        qint16 found;
        const char *no; // the line read
    } const cases[] = {
        {"by batch, order and item ignored", 20240102, 1, "Z", 1, "2"},
        {"no batch: by order and item, first line", 0, order, "A100", 1, "1"},
        {"no such batch", 77, order, "A100", 0, ""},
    };
    for (const Case &c : cases) {
        clsBOrderi e;
        e.ProdNo = c.prodNo;
        e.OrderNo = c.orderNo;
        e.ItemNo = QString::fromLatin1(c.item);
        EXPECT_EQ(store.QueryByProdNo(e), c.found) << c.what;
        EXPECT_EQ(e.No, QString::fromLatin1(c.no)) << c.what;
        EXPECT_EQ(e.ProdNo, c.prodNo) << c.what;
    }

    // Spare quantity: batch 0 finds the first line without a batch, of any order.
    clsBOrderi spare;
    EXPECT_EQ(store.QueryBkQty(spare), 1);
    EXPECT_EQ(spare.BkQty, 8);

    // The shipped quantity 12 and the order number come from the T_POrder row of the batch. An
    // unknown batch gives 0 and leaves the caller's 3 in place.
    clsBOrderi req;
    req.ProdNo = 20240102;
    EXPECT_EQ(store.QueryOutQtyProdNo(req), 1);
    EXPECT_EQ(req.OrderNo, order);
    EXPECT_EQ(req.OutQty, 12);
    req.ProdNo = 77;
    req.OutQty = 3;
    EXPECT_EQ(store.QueryOutQtyProdNo(req), 0);
    EXPECT_EQ(req.OutQty, 3);

    // A stock-in: read by batch, add the received quantity, write back.
    clsBOrderi in;
    in.ProdNo = 20240102;
    ASSERT_EQ(store.QueryByProdNo(in), 1);
    // 5 already received + 2 = 7. Spare quantity 3 and remark 'r' survive because the batch read
    // filled them before the write.
    in.InQty += 2;
    in.InDate = qe::OleDate::fromDate(QDate(2024, 2, 1));
    EXPECT_EQ(store.UpdateRecordByProdNo(in), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("select concat_ws('/', F_No, F_ProdNo, F_InQty, date(F_InDate), "
                              "F_BkQty, F_Remark) from T_BOrderi where F_ProdNo = 20240102"))
            .toString(),
        QStringLiteral("2/20240102/7/2024-02-01/3/r"));
    EXPECT_TRUE(messages.messages().isEmpty());

    in.ProdNo = 77;
    // An unknown batch gives 0 and a message, unlike the rewrite by line number, which answers 2
    // silently.
    EXPECT_EQ(store.UpdateRecordByProdNo(in), 0);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(OrderLines, WhatOrdersStillNeedRequisitioned)
{
    // Order 1001 and 1004 are approved with flag 0, so only their lines can appear; 1002 lacks the
    // approval and 1003 has flag 1.
    execute(
        QStringLiteral("insert into T_BOrderh (F_OrderNo, F_approve, F_Flags) values "
                       "(1001, 'boss', 0), (1002, '', 0), (1003, 'boss', 1), (1004, 'boss', 0)"));
    line("1", "A", QStringLiteral("F_OrdQty = 10, F_BkQty = 1"), 1001);
    line("2", "A", QStringLiteral("F_OrdQty = 5, F_BkQty = 0"), 1001);  // summed with line 1
    line("3", "B", QStringLiteral("F_OrdQty = 4"), 1001);               // requisitioned in full
    line("4", "C", QStringLiteral("F_OrdQty = 4, F_Status = 1"), 1001); // closed
    line("1", "A", QStringLiteral("F_OrdQty = 4"), 1002);               // not approved
    line("1", "A", QStringLiteral("F_OrdQty = 4"), 1003);               // transferred
    line("1", "D", QStringLiteral("F_OrdQty = 6"), 1004);
    // The remark ties a requisition to its order by holding the order number as text. For item A,
    // 3 + 2 = 5 are requisitioned against 10 + 5 = 15 ordered, so A stays listed; B has 4 of 4 and
    // drops out. The 9 of item D name no order and count as 0.
    execute(QStringLiteral("insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, F_Remark) values "
                           "(1, 'A', 3, '1001'), (2, 'A', 2, '1001'), (1, 'B', 4, '1001'), "
                           "(3, 'D', 9, 'no order')"));
    QList<clsBOrderi> list;
    // The result is 1 when there are lines to list and 0 when there are none. Each entry sums an
    // item within its order, and OutQty carries the requisitioned quantity rather than a shipped
    // one.
    EXPECT_EQ(store.QueryBuyForMreqBuy(list), 1);
    QStringList got;
    for (const clsBOrderi &l : list)
        got << QStringLiteral("%1 %2 %3+%4 req %5")
                   .arg(qint64(l.OrderNo))
                   .arg(l.ItemNo)
                   .arg(l.OrdQty)
                   .arg(l.BkQty)
                   .arg(l.OutQty);
    EXPECT_EQ(got, (QStringList{u"1001 A 15+1 req 5"_s, u"1004 D 6+0 req 0"_s}));

    // With the headers gone the order lines are still there, but none of them belongs to an
    // approved order any more.
    qe::test::clearTables({"T_BOrderh"});
    QList<clsBOrderi> none;
    EXPECT_EQ(store.QueryBuyForMreqBuy(none), 0);
}

TEST_F(OrderLines, OpenLinesWithShippedAndReturnedQuantities)
{
    // Flag 1 does not hide order 1001 here, although it does in the requisition list. Order 1003
    // is left out for lack of approval, and 1004 belongs to another customer.
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo, F_approve, F_Flags) values "
                           "(1001, 'C1', 'boss', 1), (1002, 'C1', 'boss', 0), (1003, 'C1', '', 0), "
                           "(1004, 'C2', 'boss', 0)"));
    line("1", "A",
         QStringLiteral("F_OrdQty = 10, F_BkQty = 2, F_ProdNo = 20240101, "
                        "F_CustOrderNo = 'PO-1', F_CustItemNo = 'ca'"),
         1001);
    line("2", "B", QStringLiteral("F_OrdQty = 5, F_ProdNo = 20240102"),
         1001);                                                         // batch without requirement
    line("3", "C", QStringLiteral("F_OrdQty = 5, F_Status = 2"), 1001); // cancelled
    line("1", "A", QStringLiteral("F_OrdQty = 1"), 1002);
    line("1", "A", QStringLiteral("F_OrdQty = 1"), 1003);
    line("1", "A", QStringLiteral("F_OrdQty = 1"), 1004);
    execute(QStringLiteral("insert into T_POrder (F_ProdNo) values (20240101)"));
    // Line 1 of 1001 shipped on two notes, 4 + 1 spare and 3; 2 returned from the first.
    execute(QStringLiteral("insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_OutQty, F_OutbkQty, "
                           "F_BaseCode, F_BaseLine) values (501, 1, 'A', 4, 1, 1001, '1'), "
                           "(502, 1, 'A', 3, 0, 1001, '1')"));
    execute(QStringLiteral("insert into t_woutbacki (F_OutbkNo, F_No, F_ItemNo, F_OutbkQty, "
                           "F_BaseCode, F_BaseLine) values (601, 1, 'A', 2, 501, '1')"));

    // Order number 0 asks for all open lines of the customer, while any other number narrows the
    // list to that order. Order 1004 gives 0 for C1 because it is C2's.
    struct Case {
        double orderNo;
        const char *customer;
        qint16 result;
        QStringList lines;
    } const cases[] = {
        {0,
         "C1",
         1,
         {u"1001/1 A batch 20240101 10+2 out 8 back 2 PO-1 ca"_s,
          u"1001/2 B batch 0 5+0 out 0 back 0  "_s, u"1002/1 A batch 0 1+0 out 0 back 0  "_s}},
        {1002, "C1", 1, {u"1002/1 A batch 0 1+0 out 0 back 0  "_s}},
        {1004, "C1", 0, {}},
    };
    for (const Case &c : cases) {
        QList<clsBOrderi> list;
        EXPECT_EQ(store.QueryOutForOrder(list, QString::fromLatin1(c.customer), c.orderNo),
                  c.result);
        QStringList got;
        // In these results OutQty holds the shipped and InQty the returned quantity, not stock
        // received.
        for (const clsBOrderi &l : list)
            got << QStringLiteral("%1/%2 %3 batch %4 %5+%6 out %7 back %8 %9 %10")
                       .arg(qint64(l.OrderNo))
                       .arg(l.No, l.ItemNo)
                       .arg(qint64(l.ProdNo))
                       .arg(l.OrdQty)
                       .arg(l.BkQty)
                       .arg(l.OutQty)
                       .arg(l.InQty)
                       .arg(l.CustOrderNo, l.CustItemNo);
        EXPECT_EQ(got, c.lines) << c.orderNo;
    }
}

TEST_F(OrderLines, TotalsFromLinesDiscountTaxRateAndFreight)
{
    execute(
        QStringLiteral("insert into T_BOrderh (F_OrderNo, F_DisCount, F_Greight, F_TotalBefore, "
                       "F_Tax) values (%1, 5, 20, 0, 0), (%2, 10, 3, 100, 7)")
            .arg(qint64(order))
            .arg(qint64(order) + 1));
    // 10 x 5 = 50, less 10 percent = 45. Tax of 17 percent is 7.65, so the local total is 52.65. A
    // rate of 0 counts as 1; multiplying by it would wipe out the line.
    line("1", "A",
         QStringLiteral("F_OrdQty = 10, F_Price = 5, F_DisPerRow = 10, F_Tax = 17, F_Rate = 0"));
    // A second currency at rate 7, closed lines count too.
    line("2", "B",
         QStringLiteral("F_OrdQty = 2, F_Price = 1, F_DisPerRow = 0, F_Tax = 0, F_Rate = 7, "
                        "F_Status = 1"));
    EXPECT_EQ(store.UpdateFCorLC(order), 1);
    auto value = [](const char *sql) { return scalar(QString::fromLatin1(sql)).toDouble(); };
    EXPECT_DOUBLE_EQ(value("select F_FcTotal from T_BOrderi where F_No = '1'"), 45);
    EXPECT_DOUBLE_EQ(value("select F_LcTotal from T_BOrderi where F_No = '1'"), 52.65);
    EXPECT_DOUBLE_EQ(value("select F_FcTotal from T_BOrderi where F_No = '2'"), 2);
    EXPECT_DOUBLE_EQ(value("select F_LcTotal from T_BOrderi where F_No = '2'"), 14);
    // The sum before discount is taken in local currency and without tax: 45 + 14 = 59.
    EXPECT_DOUBLE_EQ(value("select F_TotalBefore from T_BOrderh where F_OrderNo = 20240105001"),
                     59);
    EXPECT_DOUBLE_EQ(value("select F_Tax from T_BOrderh where F_OrderNo = 20240105001"), 7.65);
    // The order's 5 percent discount applies to the 59 alone; freight 20 and tax 7.65 are added
    // after it: 56.05 + 20 + 7.65 = 83.70.
    EXPECT_DOUBLE_EQ(value("select F_Total from T_BOrderh where F_OrderNo = 20240105001"),
                     59 * 0.95 + 20 + 7.65);

    // An order without lines keeps its sums; only its total is recomputed.
    EXPECT_EQ(store.UpdateFCorLC(order + 1), 1);
    EXPECT_DOUBLE_EQ(value("select F_TotalBefore from T_BOrderh where F_OrderNo = 20240105002"),
                     100);
    // From the stored sums: 100 less 10 percent = 90, plus freight 3 and tax 7, is 100 again.
    EXPECT_DOUBLE_EQ(value("select F_Total from T_BOrderh where F_OrderNo = 20240105002"), 100);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
