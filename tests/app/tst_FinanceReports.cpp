/*
 * Tests five finance report windows, each of which stacks several kinds of line, such as
 * deliveries and returns, in one grid. A ReportWindowDriver is given a window and its module
 * right, sets the criteria, runs the query and returns the rows as sorted text, with colons
 * between fields and blanks between rows. Each test seeds its tables first, then narrows the
 * result by criteria, by rows in t_dataright for user U1, or both. Boxes are typed after
 * setCriteria, because that call empties them.
 */
#include "app/finance/frmAQueryBank1.h"
#include "app/finance/frmAQuerybank2.h"
#include "app/finance/frmAQuerybank3.h"
#include "app/finance/frmAQuerybank4.h"
#include "app/finance/frmAQuerybank5.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using qe::test::execute;
using namespace Qt::Literals::StringLiterals;

namespace {

class FinanceReports : public ::testing::Test {
protected:
    qe::test::MessageRecorder messages;
    void TearDown() override
    {
        // Holds for each test of the suite: a report that answers with a message fails here even
        // where the test expects no rows and would otherwise pass.
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    }
};

// Statement 1 (March 1st, partner 1) has a line of goods, a return of them, a surcharge and a
// deduction; statement 2 (March 31st, partner 2) a line of goods; statement 3 (April 1st) a
// surcharge; statement 4 no line.
void seedStatements()
{
    // Receivables and payables are both filled, so one call serves frmAQueryBank1 and
    // frmAQuerybank3.
    qe::test::clearTables({"T_FShouldReceiveh", "T_FShouldReceivei", "T_FShouldReceives",
                           "T_FShouldReceivev", "T_FShouldPayh", "T_FShouldPayi", "T_FShouldPays",
                           "T_FShouldPayv"});
    // From "Cust" follow F_CustNo, partners C1 and C2 and F_RecDate; from "Provider" follow
    // F_ProviderNo, P1 and P2 and F_PayDate. Partner 1 has statements 1, 3 and 4, partner 2 only
    // statement 2.
    for (const char *partner : {"Cust", "Provider"}) {
        const QString table = QString::fromLatin1(partner) == u"Cust"
                                  ? QStringLiteral("T_FShouldReceive")
                                  : QStringLiteral("T_FShouldPay");
        // Written as the postings write them: the collection or pay date is the statement date.
        const QString dated = table == u"T_FShouldPay" ? QStringLiteral("F_PayDate")
                                                      : QStringLiteral("F_RecDate");
        // Given several texts at once, arg fills the places in a single pass, so an inserted text
        // is not searched for further % marks.
        execute(QStringLiteral("insert into %1h (F_AccNo, F_AccDate, %5, F_%2No) values "
                               "(1, '2024-03-01', '2024-03-01', '%3'), "
                               "(2, '2024-03-31', '2024-03-31', '%4'), "
                               "(3, '2024-04-01', '2024-04-01', '%3'), "
                               "(4, '2024-03-05', '2024-03-05', '%3')")
                    .arg(table, QString::fromLatin1(partner),
                         QString::fromLatin1(partner).left(1) + u'1',
                         QString::fromLatin1(partner).left(1) + u'2', dated));
        // F_Sort is 1 for a surcharge and 2 for a deduction. Both amounts are stored as positive
        // numbers, so the minus sign the test expects on a deduction has to come from the report.
        execute(QStringLiteral("insert into %1v (F_AccNo, F_No, F_Name, F_Sort, F_Value) values "
                               "(1, 1, 'fee', 1, 7), (1, 2, 'off', 2, 3), (3, 1, 'fee', 1, 9)")
                    .arg(table));
    }
    // Quantities and amounts match those of the payables below, so one expected text fits both
    // reports. Returns are stored as positive numbers too.
    execute(
        QStringLiteral("insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_ItemNo, "
                       "F_Qty, F_Value) values (1, 11, 1, 'A', 10, 100), (2, 21, 1, 'B', 1, 10)"));
    execute(QStringLiteral("insert into T_FShouldReceives (F_AccNo, F_OutbkNo, F_ProdNo, F_ItemNo, "
                           "F_Qty, F_Value) values (1, 12, 1, 'A', 5, 50)"));
    // The payables' lines name their key and quantity columns differently, for example F_BackNo
    // and F_BackQty for returns, so they are written apart from the shared loop.
    execute(
        QStringLiteral("insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo, F_Qty, "
                       "F_Value) values (1, 11, 1, 'A', 10, 100), (2, 21, 1, 'B', 1, 10)"));
    execute(QStringLiteral("insert into T_FShouldPays (F_AccNo, F_BackNo, F_PurNo, F_ItemNo, "
                           "F_BackQty, F_Value) values (1, 12, 1, 'A', 5, 50)"));
}

TEST_F(FinanceReports, StatementListsStackTheirKindsOfLineWithTheirSigns)
{
    // Holds what differs between the customers' and the suppliers' report, while the steps of the
    // test are shared. kind is the letter under which t_dataright limits the partners of that
    // side.
    struct Report {
        std::function<frame::QueryGridWindow *()> create;
        const char *right, *kind, *partner[2];
        const char *goods, *back; // the kind texts of goods lines and returns
        int lineSetColumns;
    };
    const Report reports[] = {
        {[] { return new finapp::frmAQueryBank1; },
         "Fap006",
         "C",
         {"C1", "C2"},
         "销售交货",
         "销售退货",
         13},
        {[] { return new finapp::frmAQuerybank3; },
         "Fap007",
         "S",
         {"P1", "P2"},
         "采购收货",
         "采购退货",
         15},
    };
    const QStringList columns = {QStringLiteral("F_AccNo"), QStringLiteral("sort"),
                                 QStringLiteral("F_ItemNo"), QStringLiteral("F_Qty"),
                                 QStringLiteral("F_Value")};
    seedStatements();
    for (const Report &report : reports) {
        const QString goods = QString::fromUtf8(report.goods),
                      back = QString::fromUtf8(report.back);
        // Rows in the driver's sorted order, %1 and %2 standing for the two kinds.
        const auto expect = [&](const char *rows) {
            // The kinds are filled in before sorting because a row's place in text order depends
            // on them. Splitting at blanks works as no expected field contains one.
            QStringList lines = QString::fromUtf8(rows)
                                    .replace(QStringLiteral("%1"), goods)
                                    .replace(QStringLiteral("%2"), back)
                                    .split(u' ');
            lines.sort();
            return lines.join(u' ').toStdString();
        };
        qe::test::ReportWindowDriver driver(report.create, {report.right});
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.run();
        // Statement 2, on the last day of the range, is in; statement 3, a day later, is out.
        // Statement 4 lies in the range but has no line and so gives no row. The return of 5 for
        // 50 shows as -5 and -50, the deduction of 3 as -3. Charges leave item and quantity empty,
        // hence three colons in a row.
        EXPECT_EQ(driver.rows(columns),
                  expect("1:%1:A:10:100 1:%2:A:-5:-50 1:其他冲减:::-3 1:其他加收:::7 2:%1:B:1:10"));
        // Ten columns come first, then those of the line, starting with the statement number and
        // the kind. That makes 10 + 13 = 23 for customers and 10 + 15 = 25 for suppliers.
        EXPECT_EQ(driver.headers().size(), 10 + report.lineSetColumns);
        EXPECT_EQ(driver.columns().mid(10, 2),
                  (QStringList{QStringLiteral("F_AccNo"), QStringLiteral("sort")}));

        // Statement 2 drops out as well, since its only line is for item B.
        driver.type("txtWlE", QStringLiteral("A")); // other charges have no item
        driver.run();
        EXPECT_EQ(driver.rows(columns), expect("1:%1:A:10:100 1:%2:A:-5:-50"));
        // This also empties the item box typed above, which is why item B is back. In these two
        // reports txtCgyS and txtCgyE take a range of statement numbers; 2 to 3 leaves out
        // statement 1.
        driver.setCriteria("", "");
        driver.type("txtCgyS", QStringLiteral("2"));
        driver.type("txtCgyE", QStringLiteral("3"));
        driver.run();
        EXPECT_EQ(driver.rows(columns), expect("2:%1:B:1:10 3:其他加收:::9"));

        // Once a partner is named here, U1 sees only the partners named. With partner 2 alone
        // allowed, statement 2 is all that remains, although dates and numbers are open.
        execute(QStringLiteral("insert into t_dataright values ('U1', '%1', '%2')")
                    .arg(QString::fromLatin1(report.kind), QString::fromLatin1(report.partner[1])));
        driver.setCriteria("", "");
        driver.run();
        EXPECT_EQ(driver.rows(columns), expect("2:%1:B:1:10"));
        // Partner 1 is not among those allowed, so asking for it yields nothing: a criterion
        // narrows within the data right and cannot widen it.
        driver.type("txtGysS", QString::fromLatin1(report.partner[0]));
        driver.run();
        EXPECT_EQ(driver.rows(columns), "");
    }
}

// Order 1 of customer C1 (salesman E1), line 1 of item A at 10 USD. Note 1 (March 1st) ships
// 100 of it with 2 spares, note 2 (February 20th) 50. Return note 1 (March 10th) takes back 5
// of note 2 and 9 of a shipping line that does not exist; return note 2 (April 5th) 3 of note 1.
void seedDeliveries()
{
    // t_dataright is emptied too, since one row left for customers would hide the deliveries of
    // all others.
    qe::test::clearTables({"T_BOrderh", "T_BOrderi", "T_WOuth", "t_wouti", "T_WOutBackh",
                           "t_woutbacki", "t_dataright"});
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo, F_SalerID) values "
                           "(1, 'C1', 'E1')"));
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_Price, "
                           "F_Currency, F_Rate) values (1, '1', 'A', 10, 'USD', 7)"));
    // The notes carry salesman X and the order E1, so a filter by salesman shows which of the two
    // is read.
    execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_SalerID) values "
                           "(1, '2024-03-01', 'C1', 'X'), (2, '2024-02-20', 'C1', 'X')"));
    // F_BaseCode and F_BaseLine lead from a shipping line to its order line, which holds price,
    // currency and rate.
    execute(QStringLiteral(
        "insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_COrderNo, F_BaseCode, F_BaseLine, "
        "F_OutQty, F_OutbkQty) values (1, '1', 'A', 'PO1', 1, '1', 100, 2), "
        "(2, '1', 'A', 'PO2', 1, '1', 50, 0)"));
    execute(QStringLiteral("insert into T_WOutBackh (F_OutbkNo, F_OutBkDate, F_CustNo) values "
                           "(1, '2024-03-10', 'C1'), (2, '2024-04-05', 'C1')"));
    execute(QStringLiteral(
        "insert into t_woutbacki (F_OutbkNo, F_No, F_ItemNo, F_OutbkQty, F_BaseCode, F_BaseLine) "
        "values (1, '1', 'A', 5, '2', '1'), (1, '2', 'A', 9, '9', '1'), (2, '1', 'A', 3, '1', "
        "'1')"));
}

TEST_F(FinanceReports, DeliveriesAndReturnsEachByTheirOwnDate)
{
    seedDeliveries();
    qe::test::ReportWindowDriver driver([] { return new finapp::frmAQuerybank2; }, {"Fap006"});
    const QStringList columns = {QStringLiteral("sort"),       QStringLiteral("F_OutNO"),
                                 QStringLiteral("F_Outqty"),   QStringLiteral("F_OutBkQty"),
                                 QStringLiteral("F_CorderNO"), QStringLiteral("F_Rate")};
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    // Return 1 is listed although note 2, which it takes back, is of February and itself out of
    // range. PO2 comes from that note and the rate 7 from the order. The return line pointing to
    // note 9 finds no shipping line and is left out.
    EXPECT_EQ(driver.rows(columns), "销售交货:1:100:2:PO1:7 销售退货:1:-5::PO2:7");
    const QStringList headers = driver.headers();
    EXPECT_EQ(headers.size(), 40);
    // Two columns share this name, so it does not single out one of them.
    EXPECT_EQ(driver.columns().count(QStringLiteral("F_Currency")), 2);

    // In this report txtCgyE takes a salesman, not a statement number. X stands only on the notes
    // and therefore finds nothing.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"txtCgyE", "E1", "销售交货:1 销售退货:1"}, // the order's salesman
        {"txtCgyE", "X", ""},
        {"txtWlS", "B", ""},
    };
    for (const auto &[box, text, rows] : cases) {
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.type(box, QString::fromLatin1(text));
        driver.run();
        EXPECT_EQ(driver.rows(columns.mid(0, 2)), rows) << box << " " << text;
    }
    // C9 has no deliveries, so this right alone hides everything. When C1 is added, a plain second
    // run picks it up without new criteria or a new window, and with open dates it lists both
    // notes and both returns.
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C9')"));
    driver.setCriteria("", "");
    driver.run();
    EXPECT_EQ(driver.rows(columns.mid(0, 2)), "");
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C1')"));
    driver.run();
    EXPECT_EQ(driver.rows(columns.mid(0, 2)), "销售交货:1 销售交货:2 销售退货:1 销售退货:2");
    // A data right leaves these headings alone, unlike in frmAQuerybank4, where the supplier
    // column changes its name.
    EXPECT_EQ(driver.headers(), headers);
}

// Purchase order 1 of supplier S1 (buyer B1) and outsourced processing order 1 of processor P1
// (buyer B1), each with a line of item A. Stock-in 1 (March 1st) takes 10 and 1 spare in from
// the purchase order, stock-in 2 (March 2nd) 8 from the processing order; a purchase stock-in
// of another kind, a purchase return before stock-in and a return by a department stay out.
void seedReceipts()
{
    // The purchase order names S1 while its notes name SX and SY, and the outsourced return names
    // PX while its order names P1. The results thus tell whether a partner was read from the order
    // or from the note.
    qe::test::clearTables({"T_CPurh", "T_CPuri", "T_BOutMakeh", "T_BOutMakei", "T_WInStockh",
                           "T_WInStocki", "T_WPurOuth", "T_WPurOuti", "T_WItemChkOuth",
                           "t_witemchkouti", "t_dataright"});
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_ProviderNo, F_BuyerID) values "
                           "(1, 'S1', 'B1')"));
    execute(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_Price) values "
                           "(1, 1, 'A', 3)"));
    execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo, F_BuYerID) "
                           "values (1, 'P1', 'B1')"));
    execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_Price) "
                           "values (1, 1, 'A', 2)"));
    // Of these notes the purchase report lists F_InIType 3 and the outsourcing report 2; note 3,
    // with 1, appears in neither.
    execute(QStringLiteral(
        "insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo) values "
        "(1, '2024-03-01', 3, 'SX'), (2, '2024-03-02', 2, 'P1'), (3, '2024-03-02', 1, 'SX')"));
    // A line points either to a purchase order by F_PurNo or to a processing order by F_OrderOutNo
    // and F_ProdNo; the numbers it does not use are 0.
    execute(QStringLiteral(
        "insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_OrderOutNo, F_ProdNo, F_ItemNo, "
        "F_InQty, F_BkQty) values (1, 1, 1, 0, 0, 'A', 10, 1), (2, 1, 0, 1, 1, 'A', 8, 0), "
        "(3, 1, 1, 0, 0, 'A', 4, 0)"));
    execute(QStringLiteral("insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
                           "(1, '2024-03-03', 'SY')"));
    // Only the line with F_BackType 2 is to be listed, so the 5 must appear and the 4 must not.
    execute(QStringLiteral(
        "insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty, F_BackType) "
        "values (1, 1, 1, 'A', 5, 2), (1, 2, 1, 'A', 4, 1)"));
    execute(QStringLiteral(
        "insert into T_WItemChkOuth (F_ItemONo, F_ItemODate, F_ProviderNo, F_Source) values "
        "(1, '2024-03-05', 'PX', 2), (2, '2024-03-05', 'P1', 1)"));
    // One of the three lines is to be listed, the 5 marked 'bad'. The 4 is ruled out by its
    // F_BackType of 1, the 6 by its note's F_Source of 1 although its F_BackType is 2.
    execute(QStringLiteral(
        "insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo, F_ProdNo, F_ItemNo, F_OutQty, "
        "F_BackType, F_OutCause) values (1, 1, 1, 1, 'A', 5, 2, 'bad'), "
        "(1, 2, 1, 1, 'A', 4, 1, 'early'), (2, 1, 1, 1, 'A', 6, 2, 'dept')"));
}

TEST_F(FinanceReports, PurchaseReceiptsShowEachNotesSupplierUnlessDataRightsLimitThem)
{
    seedReceipts();
    const auto open = [] {
        return std::make_unique<qe::test::ReportWindowDriver>(
            [] { return new finapp::frmAQuerybank4; },
            std::initializer_list<const char *>{"Fap007"});
    };
    // The supplier column is a parameter because the test reads F_DepartNo for an unlimited user
    // and F_ProviderNo for a limited one.
    const auto shown = [](const qe::test::ReportWindowDriver &driver, const char *supplier) {
        return driver.rows({QStringLiteral("sort"), QStringLiteral("F_ItemiNO"),
                            QString::fromLatin1(supplier), QStringLiteral("F_Inqty"),
                            QStringLiteral("F_BkQty"), QStringLiteral("F_Price")});
    };
    {
        const auto driver = open();
        driver->setCriteria("2024-03-01", "2024-03-31");
        driver->run();
        EXPECT_EQ(driver->headers().size(), 40);
        EXPECT_EQ(driver->headers().value(3), QStringLiteral("F_Duedate"))
            << "the note's document date";
        // SX and SY come from the notes themselves, the price 3 from the purchase order.
        EXPECT_EQ(shown(*driver, "F_DepartNo"), "采购收货:1:SX:10:1:3 采购退货:1:SY:-5::3");
        // S1 keeps both rows although they display SX and SY: the filter looks at the order, the
        // column at the note.
        driver->type("txtGysE", QStringLiteral("S1")); // the order's supplier
        driver->type("txtCgyS", QStringLiteral("B1"));
        driver->run();
        EXPECT_EQ(shown(*driver, "F_DepartNo"), "采购收货:1:SX:10:1:3 采购退货:1:SY:-5::3");
    }
    // A limited user: receipts by the order's supplier, returns by the return note's; a fresh
    // window heads the supplier column by the limited form's name.
    const auto driver = open();
    // The right is written after the window is built but before its first run, and that run
    // already takes the limited form.
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'SY')"));
    driver->setCriteria("", "");
    driver->run();
    EXPECT_EQ(driver->columns().value(5), QStringLiteral("F_ProviderNo"));
    EXPECT_EQ(driver->headers().value(5), QStringLiteral("F_ProviderNo"));
    // With only SY allowed, the receipt is hidden because its order belongs to S1, while the
    // return passes by its note's SY and yet displays the order's S1. Allowing S1 as well brings
    // the receipt in.
    EXPECT_EQ(shown(*driver, "F_ProviderNo"), "采购退货:1:S1:-5::3");
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'S1')"));
    driver->run();
    EXPECT_EQ(shown(*driver, "F_ProviderNo"), "采购收货:1:S1:10:1:3 采购退货:1:S1:-5::3");
}

// A receipt and a return line each show the order batch stored on the line; a return line
// without one shows none.
TEST_F(FinanceReports, PurchaseReceiptsAndReturnsShowTheirLinesOrderBatch)
{
    seedReceipts();
    // The seeded receipt has batch 0 and the seeded returns have none, so distinct numbers are
    // set: 66 on the receipt, 77 on a new return line. That line needs F_BackType 2 to be listed.
    execute(QStringLiteral("update T_WInStocki set F_ProdNo = 66 where F_ItemINo = 1"));
    execute(QStringLiteral(
        "insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty, F_BackType, "
        "F_ProdNo) values (1, 3, 1, 'A', 2, 2, 77)"));
    qe::test::ReportWindowDriver driver([] { return new finapp::frmAQuerybank4; }, {"Fap007"});
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    EXPECT_EQ(driver.rows({QStringLiteral("sort"), QStringLiteral("F_No"),
                           QStringLiteral("F_ProdNO")}),
              "采购收货:1:66 采购退货:1: 采购退货:3:77");
}

TEST_F(FinanceReports, OutsourcedReceiptsAndReturnsGoByTheProcessingOrder)
{
    seedReceipts();
    qe::test::ReportWindowDriver driver([] { return new finapp::frmAQuerybank5; }, {"Fap007"});
    const QStringList columns = {QStringLiteral("sort"),         QStringLiteral("F_ItemiNO"),
                                 QStringLiteral("F_ProviderNo"), QStringLiteral("F_Inqty"),
                                 QStringLiteral("F_BkQty"),      QStringLiteral("F_Price"),
                                 QStringLiteral("F_Remark")};
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    EXPECT_EQ(driver.headers().size(), 40);
    // Both rows take P1 and the price 2 from the processing order, although the return note names
    // PX. The return's remark is its F_OutCause. The receipt shows its stored 0 in F_BkQty,
    // whereas the return leaves that field empty.
    EXPECT_EQ(driver.rows(columns), "外发收货:2:P1:8:0:2: 外发退货:1:P1:-5::2:bad");
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"txtGysE", "P1", "外发收货:2 外发退货:1"}, // the order's processor, not the note's
        {"txtGysS", "PX", ""},
        {"txtCgyS", "B1", "外发收货:2 外发退货:1"},
    };
    for (const auto &[box, text, rows] : cases) {
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.type(box, QString::fromLatin1(text));
        driver.run();
        EXPECT_EQ(driver.rows(columns.mid(0, 2)), rows) << box << " " << text;
    }
    // The data right goes by the order's processor as well, so PX, named only on the return note,
    // opens nothing. A purchase return in frmAQuerybank4 goes by its note's supplier instead.
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'PX')"));
    driver.setCriteria("", "");
    driver.run();
    EXPECT_EQ(driver.rows(columns.mid(0, 2)), "");
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'P1')"));
    driver.run();
    EXPECT_EQ(driver.rows(columns.mid(0, 2)), "外发收货:2 外发退货:1");
}

// Without a saved layout a stacked report too heads each column by its name in the result and a
// blank, the names its first kind of row gives.
TEST_F(FinanceReports, EveryStackedReportHeadsItsColumnsByTheirNames)
{
    // Pairs each window with the module right and the seed its query needs; seedStatements and
    // seedReceipts each serve two windows.
    struct Case {
        std::function<frame::QueryGridWindow *()> create;
        const char *right;
        std::function<void()> seed;
    };
    const Case cases[] = {
        {[] { return new finapp::frmAQueryBank1; }, "Fap006", seedStatements},
        {[] { return new finapp::frmAQuerybank2; }, "Fap006", seedDeliveries},
        {[] { return new finapp::frmAQuerybank3; }, "Fap007", seedStatements},
        {[] { return new finapp::frmAQuerybank4; }, "Fap007", seedReceipts},
        {[] { return new finapp::frmAQuerybank5; }, "Fap007", seedReceipts},
    };
    for (const Case &c : cases) {
        c.seed();
        qe::test::ReportWindowDriver driver(c.create, {c.right});
        // The heading checks are made inside the driver, so the trace tells which window a failure
        // belongs to.
        SCOPED_TRACE(driver.window().windowTitle().toStdString());
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.run();
        driver.expectHeadedByNames();
    }
}

} // namespace
