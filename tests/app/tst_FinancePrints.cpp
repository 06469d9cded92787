/*
 * Tests the finance print windows against a seeded database at three depths: the rows of the
 * statement a window builds, the text of the preview it prints, and the messages it shows on
 * refusal. FinancePrints drives windows that filter by a partner range and a date range,
 * StatementPrints mainly those that print one statement by its number. Both fixtures seed once per
 * suite, register the finance windows and fetch each window by name from the registry. Tests of a
 * suite therefore share their rows and must leave them as they found them.
 */
#include "app/finance/FinWindows.h"
#include "app/finance/StatementPrintWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QDate>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// Prepayments of two customers and two suppliers in the base currency (RMB) and in dollars at
// 7.1234567, which the reports round to 7.123457; a customer's payment and a supplier's prepayment
// fall outside March. Statements of both kinds, one receivable without a currency, one payable of a
// supplier that is gone.
void seed()
{
    // The expected totals cover whole tables, so leftovers must go first: one more prepayment of
    // C1, whatever its date, would change that customer's F_sumi.
    qe::test::clearTables({"T_SCompany", "T_SCurrency", "T_BCustom", "T_CProvider",
                           "T_FCustPreMoney", "T_FSuppPreMoney", "T_FShouldReceiveh",
                           "T_FShouldPayh", "T_SModule", "T_SRight"});
    // The two prepayment inserts name no columns, so their values depend on the column order of
    // those tables. The literals hold Chinese names and are therefore read as UTF-8. Customer C10
    // is there to show that a range of numbers compares as text.
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
          "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
          "insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
          "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1), "
          "('USD', '美元', 7.1234567, 0)",
          "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
          "('C1', '甲', '甲客户有限公司'), ('C2', '乙', '乙客户有限公司'), "
          "('C10', '丙', '丙客户有限公司')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) values "
          "('S1', '华', '华强五金有限公司', 1)",
          "insert into T_FCustPreMoney values ('C1', 'SO-1', 'RMB', 100, '2026-03-05'), "
          "('C1', 'SO-2', 'USD', 10, '2026-03-20'), ('C1', 'SO-3', 'RMB', 50, '2026-04-02'), "
          "('C2', 'SO-4', 'RMB', 30, '2026-03-09'), ('C10', 'SO-5', 'RMB', 5, '2026-03-09')",
          "insert into T_FSuppPreMoney values ('S1', 11, 'USD', 100, '2026-03-01'), "
          "('S1', 12, 'RMB', 40, '2026-02-01')",
          "insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo, F_SumPrice, "
          "F_MustPay, F_CurrencyID) values (1, '2026-03-01', '2026-03-10', 'C1', 500, 480, 'RMB'), "
          "(2, '2026-03-02', '2026-03-12', 'C1', 20, 20, 'USD'), "
          "(3, '2026-03-03', '2026-03-15', 'C2', 70, 70, '')",
          "insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo, F_SumPrice, "
          "F_MustPay, F_CurrencyID) values (7, '2026-03-01', '2026-03-25', 'S1', 300, 300, 'RMB'), "
          "(8, '2026-03-01', '2026-03-26', 'GONE', 40, 40, 'RMB')",
          "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
          "('Frp001', '客户预收款', 'FrmQueryFCustPreMoney'), "
          "('Frp004', '应收审核状况表', 'FrmQueryFShouldReceive2'), "
          "('Frp003', '客户对帐单', 'FrmQueryFShouldReceive1')",
          "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Frp001', 1), "
          "('U1', 'Frp004', 1), ('U1', 'Frp003', 1)"})
        execute(QString::fromUtf8(sql));
}

// Fixture for the windows with a partner range and a date range. Its methods act on the window set
// by the last openPrint.
class FinancePrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite()
    {
        // googletest runs this once, before the suite's first test, so a row changed by one test
        // is seen by the next.
        seed();
        finapp::registerWindows(shell::WindowRegistry::instance());
    }
    // Takes a window that the registry has not opened, opens it with the run right and shows it. A
    // failed opening is recorded without ending the test. A second call within a test moves range
    // and rows on to the new window.
    frame::PrintParameterWindow &openPrint(const QString &name)
    {
        window = qobject_cast<frame::PrintParameterWindow *>(
            shell::WindowRegistry::instance().unopened(name));
        EXPECT_TRUE(qe::test::openWithRunRight(*window));
        window->show();
        return *window;
    }
    // Fills all four fields on each call, so nothing carries over from an earlier range. An empty
    // date text skips the parsing and passes a default OleDate, which the tests use for no date
    // given.
    void range(const QString &first, const QString &last, const char *from, const char *to)
    {
        window->txtProdStat().setText(first);
        window->txtProdEnd().setText(last);
        const auto date = [](const char *text) {
            qe::OleDate d;
            if (*text)
                qe::OleDate::fromText(QString::fromLatin1(text), &d);
            return d;
        };
        window->datePicker(0).setValue(date(from));
        window->datePicker(1).setValue(date(to));
    }
    // Each row of the report's statement as the named columns joined by "|" (amounts to ten
    // digits), in text order.
    QStringList rows(const QStringList &columns)
    {
        QStringList found;
        // Runs the window's own statement without printing, so the rows follow the fields as they
        // stand at this call.
        for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(window->reportStatement());
             c.next();) {
            QStringList values;
            for (const QString &column : columns) {
                const QVariant v = c.value(c.indexOf(column));
                // Ten significant digits hide the last binary digits of summed doubles, so 100 +
                // 71.23457 + 50 compares as 221.23457.
                values << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 10)
                                                           : v.toString());
            }
            found << values.join(u'|');
        }
        // Whole lists are compared, so both sides need one fixed order. The order in which the
        // report lists its rows is thereby left untested.
        found.sort();
        return found;
    }
};

TEST_F(FinancePrints, TheDatesStartAtTheMonthsFirstDayAndEndToday)
{
    openPrint(u"FrmQueryFCustPreMoney"_s);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(window->datePicker(0).value().toDateTime().date(),
              QDate(today.year(), today.month(), 1));
    EXPECT_EQ(window->datePicker(1).value().toDateTime().date(), today);
    expectFaceAndQuit(u"客户预收款"_s, u"客户编号"_s);
}

TEST_F(FinancePrints, CustomerPrepaymentsTotalTheChosenRowsAndEachCustomersWholeHistory)
{
    openPrint(u"FrmQueryFCustPreMoney"_s);
    // SO-2 is 10 dollars at 7.123457, hence 71.23457 in F_bwb. F_sumi adds all payments of the
    // customer, for C1 also April's 50: 100 + 71.23457 + 50 = 221.23457. F_sum adds only the rows
    // listed: 100 + 71.23457 + 30 + 5 = 206.23457.
    const QStringList columns = {u"F_COrderNo"_s, u"F_bwb"_s,     u"F_sumi"_s,
                                 u"F_sum"_s,      u"F_bwbname"_s, u"CA"_s};
    struct Case {
        QString first, last;
        const char *from, *to;
        QStringList expected;
    } cases[] = {
        // March, both customers C1 to C2: C10 sorts between them as text.
        {u"C1"_s,
         u"C2"_s,
         "2026-03-01",
         "2026-03-31",
         {u"SO-1|100|221.23457|206.23457|(人民币)|泉尼克电子有限公司"_s,
          u"SO-2|71.23457|221.23457|206.23457|(人民币)|泉尼克电子有限公司"_s,
          u"SO-4|30|30|206.23457|(人民币)|泉尼克电子有限公司"_s,
          u"SO-5|5|5|206.23457|(人民币)|泉尼克电子有限公司"_s}},
        // The upper bound alone names one customer; no dates: every date.
        {u""_s, u"C2"_s, "", "", {u"SO-4|30|30|30|(人民币)|泉尼克电子有限公司"_s}},
        // A lower bound after the upper matches nothing.
        {u"C2"_s, u"C1"_s, "", "", {}},
    };
    // F_sum has to follow the choice: the second case lists SO-4 alone, so it falls from 206.23457
    // to 30. A failure names the case by its lower bound and first date.
    for (const Case &c : cases) {
        range(c.first, c.last, c.from, c.to);
        EXPECT_EQ(rows(columns), c.expected) << c.first.toStdString() << c.from;
    }
    range({}, {}, "", "");
    EXPECT_EQ(rows({u"F_COrderNo"_s}).size(), 5) << "nothing given lists every payment";
    EXPECT_TRUE(printedText().contains(u"客户预收款"_s));
}

TEST_F(FinancePrints, AStatementWithoutCurrencyIsInRmbAndTheAmountsDueAreTotalledAsStored)
{
    openPrint(u"FrmQueryFShouldReceive2"_s);
    range({}, {}, "2026-03-01", "2026-03-31");
    // C1's F_sumi is 480 + 20 = 500: the 20 dollars are added unconverted, and the amounts are
    // those of F_MustPay, as F_SumPrice would give 520. C2's 70 makes the total 570. Statement 3
    // stores an empty currency.
    EXPECT_EQ(rows({u"F_AccNo"_s, u"F_CurrencyName"_s, u"F_sumi"_s, u"F_sum"_s}),
              (QStringList{u"1|人民币|500|570"_s, u"2|美元|500|570"_s, u"3|人民币|70|570"_s}));
    // The date is compared with F_RecDate, which is the 12th for statement 2 while its F_AccDate
    // is the 2nd. Statement 3, on the 15th, stays out, so a first date given alone is not an open
    // lower bound.
    range({}, {}, "2026-03-12", "");
    EXPECT_EQ(rows({u"F_AccNo"_s, u"F_sum"_s}), QStringList{u"2|20"_s}) << "one date: that day";
    range({}, {}, "", "");
    EXPECT_TRUE(printedText().contains(u"应收审核状况表"_s));
}

TEST_F(FinancePrints, SupplierTotalsCountWhatTheListLeavesOut)
{
    openPrint(u"FrmQueryFShouldPay2"_s);
    range({}, {}, "2026-03-01", "2026-03-31");
    // F_sum is 300 + 40 = 340, the 40 being statement 8. Adding up the listed rows would give only
    // 300.
    EXPECT_EQ(rows({u"F_AccNo"_s, u"F_payDate"_s, u"F_sumi"_s, u"F_sum"_s}),
              QStringList{u"7|2026-03-25|300|340"_s})
        << "the gone supplier's statement is not listed but counts in the grand total";
    EXPECT_TRUE(printedText().contains(u"应付审核状况表"_s));

    // openPrint replaces the current window, so the range has to be filled again for the new one.
    openPrint(u"FrmQueryFSuppPreMoney"_s);
    range(u"S1"_s, {}, "2026-03-01", "2026-03-31");
    // 100 dollars at 7.123457 make 712.3457. F_sumi adds the 40 of February, which lies outside
    // the range, and reaches 752.3457; F_sum covers the listed row alone.
    EXPECT_EQ(rows({u"F_PurNo"_s, u"F_bwb"_s, u"F_sumi"_s, u"F_sum"_s}),
              QStringList{u"11|712.3457|752.3457|712.3457"_s});
    EXPECT_TRUE(printedText().contains(u"供应商预付款"_s));
}

TEST_F(FinancePrints, TheCustomerReportsAreRefusedWithoutTheirReportRight)
{
    // Without a where clause this takes the run right from all three seeded modules. Other tests
    // of the suite need it, so it is given back at the end; the checks in between are EXPECTs,
    // which do not leave the test early.
    execute(u"update T_SRight set F_RunRight = 0"_s);
    for (const QString &name :
         {u"FrmQueryFCustPreMoney"_s, u"FrmQueryFShouldReceive2"_s, u"FrmQueryFShouldReceive1"_s}) {
        // Cleared in each round, so that the count below covers this window's refusal only.
        messages.clear();
        // The unique_ptr deletes the refused window at the end of its round.
        std::unique_ptr<QWidget> refused(shell::WindowRegistry::instance().unopened(name));
        EXPECT_FALSE(qobject_cast<frame::FunctionWindow *>(refused.get())->open());
        EXPECT_EQ(messages.texts().size(), 1) << name.toStdString();
    }
    execute(u"update T_SRight set F_RunRight = 1"_s);
}

} // namespace

namespace {

// Statement 501 of customer C1 (a shipment and a return line, eleven charge lines numbered 1
// to 11, the second a deduction), statement 502 of a customer that is gone with twelve charge
// lines, and supplier statement 601 with a stock-in line and two charge lines.
void seedStatements()
{
    // Must run after seed, which empties the header tables and supplies customer C1, supplier S1
    // and the currencies. The line tables are emptied whole, but the header tables lose only the
    // three statements written here, so those of seed stay.
    qe::test::clearTables({"T_FShouldReceivei", "T_FShouldReceives", "T_FShouldReceivev",
                           "T_FShouldPayi", "T_FShouldPays", "T_FShouldPayv"});
    execute(u"delete from T_FShouldReceiveh where F_AccNo in (501, 502)"_s);
    execute(u"delete from T_FShouldPayh where F_AccNo = 601"_s);
    execute(u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo, "
            "F_SumPrice, F_MustPay, F_CurrencyID) values "
            "(501, '2026-03-05', '2026-03-31', 'C1', 900, 880, 'RMB'), "
            "(502, '2026-03-01', '2026-03-31', 'GONE', 10, 10, 'RMB')"_s);
    execute(u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_ItemNo, F_Qty, "
            "F_CurrencyID, F_Price, F_Value, F_PaySumPrice) values "
            "(501, 7001, 81, 'M1', 10, 'RMB', 100, 1000, 300), "
            "(502, 7002, 82, 'M1', 1, 'RMB', 10, 10, 0)"_s);
    execute(u"insert into T_FShouldReceives (F_AccNo, F_OutbkNo, F_ProdNo, F_ItemNo, F_Qty, "
            "F_CurrencyID, F_Price, F_Value) values (501, 7101, 81, 'M1', 1, 'RMB', 100, 100)"_s);
    for (int no = 1; no <= 12; ++no) {
        if (no <= 11)
            execute(u"insert into T_FShouldReceivev (F_AccNo, F_No, F_Name, F_Value, "
                    "F_CurrencyID, F_Sort) values (501, %1, '费用%1', %1, 'RMB', %2)"_s.arg(no)
                        .arg(no == 2 ? 2 : 1));
        execute(u"insert into T_FShouldReceivev (F_AccNo, F_No, F_Name, F_Value, F_CurrencyID, "
                "F_Sort) values (502, %1, '运费', 1, 'RMB', 1)"_s.arg(no));
    }
    execute(u"insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo, "
            "F_SumPrice, F_MustPay, F_CurrencyID) values "
            "(601, '2026-03-01', '2026-03-27', 'S1', 500, 480, 'USD')"_s);
    execute(u"insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo, F_Qty, "
            "F_CurrencyID, F_Price, F_Value, F_PaySumPrice) values "
            "(601, 8001, 11, 'M1', 5, 'USD', 100, 500, 0)"_s);
    execute(u"insert into T_FShouldPayv (F_AccNo, F_No, F_Name, F_Value, F_CurrencyID, "
            "F_Sort, F_Remark) values (601, 2, '退货扣款', 20, 'USD', 2, '质量问题'), "
            "(601, 1, '运费', 5, 'RMB', 1, '')"_s);
}

// Fixture for the windows that print one statement by its number. Each test has its own window,
// message recorder and folder; the database rows are shared.
class StatementPrints : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        seed();
        seedStatements();
        finapp::registerWindows(shell::WindowRegistry::instance());
    }
    void SetUp() override
    {
        // The seeded rights belong to U1. QE_REPORTS has to be a string literal defined by the
        // build, as QStringLiteral accepts nothing else.
        shell::Session::current().userId = u"U1"_s;
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    }
    void TearDown() override
    {
        // A preview outlives the click that opened it, so those still open are closed here.
        // sendPostedEvents then carries out deferred deletions at once, since no event loop runs
        // between the tests to do so.
        for (qe::report::FrmReports *preview : qe::test::openPreviews())
            preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    finapp::StatementPrintWindow &openPrint(const QString &name)
    {
        // reset hands the window to the fixture and deletes the one from an earlier call.
        window.reset(qobject_cast<finapp::StatementPrintWindow *>(
            shell::WindowRegistry::instance().unopened(name)));
        EXPECT_TRUE(qe::test::openWithRunRight(*window));
        window->show();
        return *window;
    }
    // The text of the preview a click on "预览报表" opens; empty when none opened.
    QString printed()
    {
        // Noting the previews that are already open lets the new one be told from them. The tests
        // take an empty result as the sign of a refusal.
        const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
        QTest::mouseClick(&window->cmdPrint(), Qt::LeftButton);
        for (qe::report::FrmReports *p : qe::test::openPreviews())
            if (!before.contains(p)) {
                // The counter keeps the file names apart when a test prints more than once.
                const QString pdf = folder.filePath(u"s%1.pdf"_s.arg(++count));
                p->exportPdf(pdf);
                return qe::test::pdfText(pdf);
            }
        return {};
    }
    QStringList rows(const QString &number, const QStringList &columns)
    {
        QStringList found;
        // The number is passed to the statement directly, so the window's text field plays no part
        // here. Values are compared as plain text, without rounding.
        for (qe::db::Cursor c =
                 qe::db::Connection::ofThread().exec(window->reportStatement(number));
             c.next();) {
            QStringList values;
            for (const QString &column : columns)
                values << c.value(c.indexOf(column)).toString();
            found << values.join(u'|');
        }
        found.sort();
        return found;
    }

    std::unique_ptr<finapp::StatementPrintWindow> window;
    qe::test::MessageRecorder messages;
    // The exported PDFs are removed with this folder when the fixture is destroyed.
    QTemporaryDir folder;
    int count = 0;
};

// The payables' print windows name their buttons cmdprint and cmdquit, the receivables'
// cmdPrint and cmdQuit.
TEST_F(StatementPrints, EachPrintWindowNamesItsButtonsAsDesigned)
{
    const struct {
        QString form, print, quit;
    } cases[] = {{u"FrmQueryFShouldPay1"_s, u"cmdprint"_s, u"cmdquit"_s},
                 {u"FrmQueryFShouldPay2"_s, u"cmdprint"_s, u"cmdquit"_s},
                 {u"FrmQueryFSuppPreMoney"_s, u"cmdprint"_s, u"cmdquit"_s},
                 {u"FrmQueryFShouldReceive1"_s, u"cmdPrint"_s, u"cmdQuit"_s},
                 {u"FrmQueryFShouldReceive2"_s, u"cmdPrint"_s, u"cmdQuit"_s},
                 {u"FrmQueryFCustPreMoney"_s, u"cmdPrint"_s, u"cmdQuit"_s}};
    // findChild compares object names with regard to case, so cmdprint and cmdPrint are different
    // buttons. ASSERT_TRUE ends the test on a null window, which the next lines would dereference.
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> print(shell::WindowRegistry::instance().unopened(c.form));
        ASSERT_TRUE(print) << c.form.toStdString();
        EXPECT_NE(print->findChild<QPushButton *>(c.print), nullptr) << c.form.toStdString();
        EXPECT_NE(print->findChild<QPushButton *>(c.quit), nullptr) << c.form.toStdString();
    }
}

// The statement prints hold their fields in a plain tabbed frame: its one tab bears no text.
TEST_F(StatementPrints, TheTabbedFrameBearsNoText)
{
    for (const QString form : {u"FrmQueryFShouldReceive1"_s, u"FrmQueryFShouldPay1"_s}) {
        SCOPED_TRACE(form.toStdString());
        std::unique_ptr<QWidget> print(shell::WindowRegistry::instance().unopened(form));
        ASSERT_TRUE(print);
        auto *tabs = print->findChild<QTabWidget *>(u"SSTab1"_s);
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 1);
        EXPECT_EQ(tabs->tabText(0), QString());
    }
}

TEST_F(StatementPrints, AnEmptyNumberIsRefusedWithTheWindowsCaption)
{
    openPrint(u"FrmQueryFShouldReceive1"_s);
    // Blanks alone count as no number. value(0) gives a default message when none was recorded, so
    // the title check then fails instead of reading past the list.
    window->txtProdStat().setText(u"   "_s);
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{u"必需输入想要查看的单号 !"_s});
    EXPECT_EQ(messages.messages().value(0).title, u"客户对帐单"_s);
}

TEST_F(StatementPrints, TheFirstFiveChargeLinesFillTheNamedFieldsInTextOrder)
{
    openPrint(u"FrmQueryFShouldReceive1"_s);
    const QHash<QString, QString> fields = window->chargeFields(u"501"_s);
    EXPECT_EQ((QStringList{fields[u"AA"_s], fields[u"AB"_s], fields[u"AC"_s], fields[u"AD"_s],
                           fields[u"AE"_s]}),
              (QStringList{u"1"_s, u"10"_s, u"11"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(fields[u"EA"_s], u"加收"_s);
    EXPECT_EQ(fields[u"ED"_s], u"冲减"_s);
    EXPECT_EQ(fields[u"CBB"_s], u"10"_s);
    // For an absent key QHash returns a default QString, so this holds whether the field is
    // missing or blank.
    EXPECT_TRUE(window->chargeFields(u"999"_s)[u"BA"_s].isEmpty());

    // Statement 501 with its eleven lines does print, in another test of this suite, so the limit
    // lies between eleven and twelve.
    window->txtProdStat().setText(u"502"_s);
    EXPECT_TRUE(printed().isEmpty()) << "twelve charge lines are more than the report holds";
    EXPECT_EQ(messages.texts(), QStringList{u"数据量太大，请缩小查询范围"_s});
}

TEST_F(StatementPrints, ShipmentAndReturnLinesComeWithTheHeaderAndTheTotal)
{
    openPrint(u"FrmQueryFShouldReceive1"_s);
    const QStringList columns = {u"F_CT"_s,          u"F_Name"_s,       u"F_OutNo"_s,
                                 u"F_PaySumPrice"_s, u"F_CustNoName"_s, u"F_sum"_s};
    // The customer's number and full name are joined by four blanks. F_sum is the header's
    // F_MustPay of 880, not its F_SumPrice of 900. The return row carries a single blank as its
    // paid sum, neither a zero nor an empty text.
    EXPECT_EQ(rows(u"501"_s, columns),
              (QStringList{u"出货|出货单号|7001|300|C1    甲客户有限公司|880"_s,
                           u"退货|退货单号|7101| |C1    甲客户有限公司|880"_s}));
    // The expected list has one empty element and is not an empty list: the goods line of 502 must
    // survive the missing customer.
    EXPECT_EQ(rows(u"502"_s, {u"F_CustNoName"_s}), QStringList{QString()})
        << "a customer that is gone leaves the name empty";
    window->txtProdStat().setText(u"501"_s);
    const QString text = printed();
    EXPECT_TRUE(text.contains(u"客户对帐单"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"费用10"_s));
}

TEST_F(StatementPrints, TheSuppliersStatementListsItsStockInLinesAndChargesByNumber)
{
    openPrint(u"FrmQueryFShouldPay1"_s);
    // The date is the header's F_PayDate, the 27th, not its F_AccDate, the 1st.
    EXPECT_EQ(rows(u"601"_s, {u"F_CT"_s, u"F_ItemINo"_s, u"F_ProviderNoName"_s, u"F_CurrencyName"_s,
                              u"F_payDate"_s}),
              QStringList{u"入库|8001|S1    华强五金有限公司|美元|2026-03-27"_s});
    // The lines were stored as 2, then 1, and come back by number, so 运费 is first. DBB and FB
    // belong to the second line and hold its currency and remark.
    const QHash<QString, QString> fields = window->chargeFields(u"601"_s);
    EXPECT_EQ(fields[u"BA"_s], u"运费"_s);
    EXPECT_EQ(fields[u"BB"_s], u"退货扣款"_s);
    EXPECT_EQ(fields[u"DBB"_s], u"美元"_s);
    EXPECT_EQ(fields[u"FB"_s], u"质量问题"_s);
    window->txtProdStat().setText(u"601"_s);
    EXPECT_TRUE(printed().contains(u"厂商对帐单"_s));
}

} // namespace
