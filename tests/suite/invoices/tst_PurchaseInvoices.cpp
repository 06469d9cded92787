/*
 * Tests purchase invoice headers and lines, and above all the list of stock-in lines a supplier
 * can still be invoiced for. The fixture seeds four suppliers whose F_Sort decides which kind of
 * receipt is listed, and its helpers insert stock-ins, receipt lines and invoices by SQL. A test
 * builds such a picture, calls listed and compares received and covered quantities, where covered
 * is what returns and invoices have used up. A receipt line that is covered in full drops out of
 * the list. The remaining tests look at supplier rights, stored field widths and taken keys.
 */
#include "stores/suite/invoices/clsDataOpch.h"
#include "stores/suite/invoices/clsDataPch1.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using suite::clsOpch;
using suite::clsPch1;
using suitestore::clsDataOpch;
using suitestore::clsDataPch1;
using namespace Qt::StringLiterals;

namespace {

class PurchaseInvoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_Opch", "t_pch1", "t_dataright", "t_cprovider", "T_WInStockh",
                               "T_WInStocki", "t_cpuri", "t_boutmakei", "t_wpurouth", "t_wpurouti",
                               "t_witemchkouth", "t_witemchkouti"});
        // Sort 1 is offered purchase receipts and sort 2 outsourcing receipts; 0 and 3 have no
        // receipt type and lead to a message instead of a list.
        execute(u"insert into t_cprovider (F_ProviderNo, F_Sort) values ('P1', 1), ('O1', 2), "
                "('X0', 0), ('X3', 3)"_s);
    }
    // A stock-in note of a type and supplier.
    static void stockIn(qint64 no, int type, const char *supplier)
    {
        // Type 3 is a purchase, 2 outsourcing and 1 own production. The supplier is stored in
        // F_DepartNo, and the list has to match on that column.
        execute(
            u"insert into T_WInStockh (F_ItemINo, F_InIType, F_DepartNo) values (%1, %2, '%3')"_s
                .arg(no)
                .arg(type)
                .arg(QLatin1StringView(supplier)));
    }
    static void receiptLine(qint64 no, const char *line, const char *purNo, const char *orderOut,
                            qint64 prod, double qty)
    {
        // The two order numbers go in unquoted, so they must be numeric text, with "0" for the one
        // that does not apply. The arg calls fill the lowest placeholder first, so their order has
        // to follow the numbering.
        execute(
            u"insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PurNo, F_OrderOutNo, "
            "F_ProdNo, F_InQty) values (%1, '%2', 'A', %3, %4, %5, %6)"_s.arg(no)
                .arg(QLatin1StringView(line), QLatin1StringView(purNo), QLatin1StringView(orderOut))
                .arg(prod)
                .arg(qty));
    }
    static void invoiced(const char *provider, const char *order, qint64 prod, double qty)
    {
        // The counter runs on across the tests of one process, so each call makes an invoice
        // number of its own: 20240400001, then 20240400002. Repeated calls for one order therefore
        // add up instead of meeting a taken key.
        static int n = 0;
        ++n;
        // The supplier is held by the header and not by the line, so an invoiced quantity needs
        // both rows to count for a supplier.
        execute(u"insert ignore into t_Opch (F_PchNo, F_ProviderNo) values (%1, '%2')"_s
                    .arg(20240400000 + n)
                    .arg(QLatin1StringView(provider)));
        execute(u"insert into t_pch1 (F_PchNo, F_No, F_SOrderNo, F_ItemNo, F_ProdNo, F_Qty) "
                "values (%1, '1', '%2', 'A', %3, %4)"_s.arg(20240400000 + n)
                    .arg(QLatin1StringView(order))
                    .arg(prod)
                    .arg(qty));
    }
    // (stock-in, line, received, covered) of every listed row.
    QList<std::tuple<double, QString, double, double>> listed(const QString &supplier,
                                                              double order = 0)
    {
        // An order of 0 lists the receipts of every order. The store's code and the full records
        // stay in result and last, for checks on price, currency and order number.
        QList<clsPch1> got;
        result = lines.QueryOinvForOut(got, supplier, order);
        QList<std::tuple<double, QString, double, double>> r;
        for (const clsPch1 &e : got)
            r.append({e.BaseCode, e.No, e.Qty, e.BkQty});
        last = got;
        return r;
    }

    clsDataOpch headers;
    clsDataPch1 lines;
    qe::test::MessageRecorder messages;
    // Starts at -1, a value none of the tests expects, so a check made before listed has run would
    // fail.
    qint16 result = -1;
    QList<clsPch1> last;
};

using Row = std::tuple<double, QString, double, double>;

TEST_F(PurchaseInvoices, HeaderKeepsAThirtyTwoBitPayDayAndTheSupplierRights)
{
    clsOpch h;
    h.PchNo = 20240301001;
    h.ProviderNo = u"P1"_s;
    // 40000 is above 32767, the top of a signed 16-bit field, so it comes back unchanged just when
    // the whole path is wider than that.
    h.PayDay = 40000;
    EXPECT_EQ(headers.AddRecord(h, u"t_Opch"_s, 0), 1);
    EXPECT_EQ(headers.AddRecord(h, u"t_Opch"_s, 1), 0);
    execute(u"insert into t_Opch (F_PchNo, F_ProviderNo) values (20240302001, 'P2')"_s);
    // The 'S' row limits user u to supplier P1. User c has a customer row alone, which must not
    // narrow a supplier list, so c sees P1 and P2.
    execute(u"insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
            "('S', 'u', 'P1'), ('C', 'c', 'P1')"_s);

    clsOpch read;
    read.PchNo = 20240301001;
    EXPECT_EQ(headers.GetItemBypchno(read), 1);
    EXPECT_EQ(read.PayDay, 40000);
    QList<clsOpch> items;
    EXPECT_EQ(headers.QueryMonthItem(items, 202403, u"u"_s), 1);
    EXPECT_EQ(items.size(), 1);
    items.clear(); // customer rights leave the supplier lists open
    EXPECT_EQ(headers.QueryMonthItem(items, 202403, u"c"_s), 1);
    EXPECT_EQ(items.size(), 2);
    // The newest header and the look-up by number read every supplier's invoices.
    clsOpch newest;
    EXPECT_EQ(headers.GetLastestItem(newest), 1);
    EXPECT_EQ(newest.PchNo, 20240302001);
    EXPECT_EQ(newest.ProviderNo, u"P2"_s);
    clsOpch other;
    other.PchNo = 20240302001;
    EXPECT_EQ(headers.GetItemBypchno(other), 1);
    EXPECT_EQ(other.ProviderNo, u"P2"_s);
    QList<clsOpch> months;
    EXPECT_EQ(headers.QueryLasted12month(months, u"u"_s), QVariant(qint16(1)));
    EXPECT_EQ(months.size(), 1);
    EXPECT_EQ(months[0].PchNo, 202403);
}

TEST_F(PurchaseInvoices, PurchaseReceiptsNetReturnsAfterStockInAndInvoices)
{
    // Of these three notes just the first may be listed for P1: the second belongs to P2 and the
    // third is of type 1.
    stockIn(20240301001, 3, "P1");
    stockIn(20240301002, 3, "P2");
    stockIn(20240301003, 1, "P1");
    execute(u"insert into t_cpuri (F_PurNo, F_No, F_ItemNo, F_Price, F_CurrencyID) values "
            "(111, '1', 'A', 2.5, 'USD'), (111, '2', 'A', 9, 'EUR'), (222, '1', 'A', 1, '')"_s);
    receiptLine(20240301001, "1", "111", "0", 0, 10);
    receiptLine(20240301001, "2", "222", "0", 0, 5);
    receiptLine(20240301001, "3", "333", "0", 0, 5); // no order line
    receiptLine(20240301003, "1", "111", "0", 0, 5); // own production
    // Three returns touch order 111, but only the 3 of the first line counts. The 4 has return
    // type 1, and the 9 belongs to a return of P2.
    execute(u"insert into t_wpurouth (F_BackNo, F_ProviderNo) values (1, 'P1'), (2, 'P2')"_s);
    execute(
        u"insert into t_wpurouti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty, F_BackType) "
        "values (1, '1', 111, 'A', 3, 2), (1, '2', 111, 'A', 4, 1), (2, '1', 111, 'A', 9, 2)"_s);
    invoiced("P1", "111", 0, 5);
    invoiced("P2", "222", 0, 5);

    EXPECT_EQ(listed(u"P1"_s),
              (QList<Row>{{20240301001, u"1"_s, 10, 8}, {20240301001, u"2"_s, 5, 0}}));
    EXPECT_EQ(last[0].Price, 2.5); // one row per receipt line, priced from the first order line
    EXPECT_EQ(last[0].CurrencyID, u"USD"_s);
    EXPECT_EQ(last[0].SOrderNo, u"111"_s);
    EXPECT_EQ(listed(u"P1"_s, 222), (QList<Row>{{20240301001, u"2"_s, 5, 0}}));
    // Two more make 3 + 5 + 2 = 10, all that was received, so the row goes. With no row left the
    // result code is 0.
    invoiced("P1", "111", 0, 2);
    EXPECT_EQ(listed(u"P1"_s, 111), QList<Row>{});
    EXPECT_EQ(result, 0);
}

// Two receipts of one order and item: what is invoiced is handed to the first, so the second
// is still offered with all it received.
TEST_F(PurchaseInvoices, TwoReceiptLinesOfOneOrderAreOfferedOnceEach)
{
    stockIn(20240301001, 3, "P1");
    stockIn(20240302001, 3, "P1");
    execute(u"insert into t_cpuri (F_PurNo, F_No, F_ItemNo) values (111, '1', 'A')"_s);
    receiptLine(20240301001, "1", "111", "0", 0, 6);
    receiptLine(20240302001, "1", "111", "0", 0, 4);
    EXPECT_EQ(listed(u"P1"_s),
              (QList<Row>{{20240301001, u"1"_s, 6, 0}, {20240302001, u"1"_s, 4, 0}}));
    // The 6 invoiced use up the first receipt exactly, and the second keeps a covered quantity of
    // 0.
    invoiced("P1", "111", 0, 6);
    EXPECT_EQ(listed(u"P1"_s), (QList<Row>{{20240302001, u"1"_s, 4, 0}}));
    // Of the 7 invoiced in all, 6 go to the first receipt and the 1 left over to the second, which
    // still offers 3 of its 4.
    invoiced("P1", "111", 0, 1);
    EXPECT_EQ(listed(u"P1"_s), (QList<Row>{{20240302001, u"1"_s, 4, 1}}));
}

// An order with two lines of the received item prices the receipt from its lowest line number,
// taken as a number.
TEST_F(PurchaseInvoices, AReceiptIsPricedFromTheOrdersLowestLineOfItsItem)
{
    stockIn(20240301001, 3, "P1");
    receiptLine(20240301001, "1", "111", "0", 0, 5);
    // Price equals line number, so the price found names the line that was used. Compared as text,
    // "10" would come before "2" and "9", and the second and third cases would fail.
    const struct {
        const char *first, *second;
        double price;
    } cases[] = {{"1", "2", 1}, {"10", "2", 2}, {"9", "10", 9}, {"10", "11", 10}};
    for (const auto &c : cases) {
        // The order lines of the case before must go, or its lower number could win again; the
        // receipt itself stays.
        execute(u"delete from t_cpuri"_s);
        for (const char *no : {c.first, c.second})
            execute(u"insert into t_cpuri (F_PurNo, F_No, F_ItemNo, F_Price) values "
                    "(111, '%1', 'A', %1)"_s.arg(QLatin1StringView(no)));
        ASSERT_EQ(listed(u"P1"_s).size(), 1) << c.first << "/" << c.second;
        EXPECT_EQ(last[0].Price, c.price) << c.first << "/" << c.second;
    }
}

TEST_F(PurchaseInvoices, OutsourcingReceiptsCountOnlyOutsourcingReturnsAfterStockIn)
{
    stockIn(20240301001, 2, "O1");
    stockIn(20240301002, 3, "O1"); // a purchase stock-in of the outsourcing supplier
    // An outsourcing receipt takes its price from the order line with the same order and product
    // number, here 555 and 7.
    execute(u"insert into t_boutmakei (F_OrderOutNo, F_ProdNo, F_Price) values (555, 7, 3)"_s);
    execute(u"insert into t_cpuri (F_PurNo, F_No, F_ItemNo) values (111, '1', 'A')"_s);
    receiptLine(20240301001, "1", "0", "555", 7, 10);
    receiptLine(20240301002, "1", "111", "0", 0, 10);
    // A return counts when its header has source 2 and its line has type 2. That leaves the 2 of
    // the first line; the 5 of type 1 and the 5 under source 1 are passed over.
    execute(u"insert into t_witemchkouth (F_ItemONo, F_Source, F_ProviderNo) values "
            "(1, 2, 'O1'), (2, 1, 'O1')"_s);
    execute(u"insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo, F_ProdNo, F_OutQty, "
            "F_BackType) values (1, '1', 555, 7, 2, 2), (1, '2', 555, 7, 5, 1), "
            "(2, '1', 555, 7, 5, 2)"_s);
    invoiced("O1", "555", 7, 3);
    // Covered is 2 returned plus 3 invoiced, 5 of 10. The purchase stock-in 20240301002 is not
    // listed, although its order line exists.
    EXPECT_EQ(listed(u"O1"_s), (QList<Row>{{20240301001, u"1"_s, 10, 5}}));
    EXPECT_EQ(last[0].SOrderNo, u"555"_s);
    EXPECT_EQ(last[0].Price, 3);
    EXPECT_EQ(listed(u"O1"_s, 555).size(), 1);
    EXPECT_EQ(listed(u"O1"_s, 111).size(), 0);
}

TEST_F(PurchaseInvoices, ASupplierOfNoReceiptTypeIsToldSo)
{
    for (const QString &supplier : {u"X0"_s, u"X3"_s, u"nobody"_s}) {
        // Emptied for each supplier, so that the comparison below proves one message per call and
        // not a pile from earlier rounds.
        messages.clear();
        EXPECT_EQ(listed(supplier), QList<Row>{});
        EXPECT_EQ(result, 0);
        EXPECT_EQ(messages.texts(), QStringList{u"厂商类型错误，请检查"_s});
    }
}

TEST_F(PurchaseInvoices, LinesKeepTheCurrencyIdAndLeaveATakenKeyAlone)
{
    clsPch1 l;
    l.PchNo = 20240301001;
    l.No = u"1"_s;
    l.CurrencyID = u"USD"_s;
    EXPECT_EQ(lines.AddRecord(l), 1);
    l.CurrencyID = u"GBP"_s;
    EXPECT_EQ(lines.AddRecord(l), 1); // a line already stored stays as it is
    EXPECT_EQ(scalar(u"select F_CurrencyID from t_pch1"_s).toString(), u"USD"_s);
    // Unlike the second add, the update does replace the stored currency.
    l.CurrencyID = u"EUR"_s;
    EXPECT_EQ(lines.UpdateForPur(l), 1);
    QList<clsPch1> got;
    EXPECT_EQ(lines.Querypch1(20240301001, got), 1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].CurrencyID, u"EUR"_s);
    // Too long a remark gives 0 and one message. That message is the only one of the test, so the
    // add of the taken key raised none.
    l.Remark = QString(300, u'x');
    EXPECT_EQ(lines.UpdateForPur(l), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

} // namespace
