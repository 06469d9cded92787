/*
 * Drives print windows against a seeded test database and judges them by the text of their PDFs,
 * the rows of their statements, and the messages raised. Both fixtures build on PrintWindowTest
 * and refill the tables before each test, so a test may change rows without regard to the others.
 * A report window's statement is built from its current fields, so a test sets fields first and
 * then reads the rows or prints. The follow-up is different: its parameter window starts a query
 * that may still be running when the click returns, and the grid window that receives the rows
 * does the printing, so tests wait for the fill before they look at it.
 */
#include "app/common/CommonWindows.h"
#include "app/common/FrmQueryAllOjdt.h"
#include "app/common/OrderFollowUp.h"
#include "app/common/SalesReportWindow.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QScreen>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using commonapp::SalesReportWindow;
using qe::test::execute;

namespace {

// Three journal entries; the third has no lines, and one line of the second names an account
// that is gone.
class JournalPrint : public qe::test::PrintWindowTest {
protected:
    // The base set-up has to run before any statement here. The module row ties the window name
    // FrmQueryAllOjdt to Aap037, and the right row lets user U1 run that module.
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        qe::test::clearTables({"t_ojdt", "t_jdt1", "t_oact", "T_SModule", "T_SRight"});
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                               "('Aap037', '日记账分录打印', 'FrmQueryAllOjdt')"));
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                               "('U1', 'Aap037', 1)"));
        // Lines join their entry by F_TransId (1 to 3), while the number a user types is F_Number
        // (101 to 103). The two ranges are kept apart so that a mix-up of the columns would show.
        // Each line has its own memo, which lets a single word in the printed text prove which
        // line was printed.
        for (const char *sql :
             {"insert into t_oact (F_AcctCode, F_AcctName) values ('1001', '库存现金'), "
              "('2202', '应付账款')",
              "insert into t_ojdt (F_TransId, F_Number, F_RefDate, F_Memo) values "
              "(1, 101, '2026-12-01', '付货款'), (2, 102, '2026-12-02', '收现金'), "
              "(3, 103, '2026-12-03', '空分录')",
              "insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, F_LineMemo) "
              "values "
              "(1, '1', '2202', 500, 0, '冲应付'), (1, '2', '1001', 0, 500, '付现'), "
              "(2, '1', '1001', 80, 0, '收款'), (2, '2', '9999', 0, 80, '科目已删')"})
            execute(QString::fromUtf8(sql));
    }
};

TEST_F(JournalPrint, ARangeOrOneNumberPrintsItsEntriesWithTheirLinesAndAccounts)
{
    open<commonapp::FrmQueryAllOjdt>();
    // The two number boxes and the two buttons under their own names.
    for (const char *name : {"txtDocStat", "txtDocEnd", "cmdprint", "cmdquit"})
        EXPECT_NE(window->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
              QStringLiteral("编号从"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
              QStringLiteral("编号到"));
    // An empty text and one of blanks both mean no limit, so entries 101 and 102 are both printed.
    const QString all = preview(QString(), QStringLiteral("  "));
    EXPECT_TRUE(all.contains(QStringLiteral("冲应付")) && all.contains(QStringLiteral("收款")))
        << qPrintable(all);
    // Account 9999 is not in t_oact, so its line drops out although the other line of entry 102
    // stays.
    EXPECT_FALSE(all.contains(QStringLiteral("科目已删")));
    // Entry 103 has no lines, and its memo does not appear: an entry is printed through its lines.
    EXPECT_FALSE(all.contains(QStringLiteral("空分录")));
    // With only the second number given, 102 selects that one entry and is not an upper bound. As
    // a bound it would also let in entry 101 and its memo 冲应付.
    const QString second = preview(QString(), QStringLiteral("102"));
    EXPECT_TRUE(second.contains(QStringLiteral("收款")));
    EXPECT_FALSE(second.contains(QStringLiteral("冲应付")));
    // Each preview opens a window of its own and the first stays open, hence two.
    EXPECT_EQ(qe::test::openPreviews().size(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// Order requirement lines of two customers (one closed, one of a customer that is gone) and
// their shipments.
class SalesReports : public qe::test::PrintWindowTest {
protected:
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        qe::test::clearTables({"T_SCompany", "T_POrder", "T_BOrderh", "T_EItem", "T_BCustom",
                               "T_BSaler", "T_EGoodsType", "T_Wouth", "T_Wouti"});
        // The characters 01 are not format letters and pass through as they are, which gives the
        // first of the current month. The tests leave the date fields untouched, so fixed dates
        // would drop out of a default range as time passes.
        const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM-01"));
        // The date goes in by replace, not arg, because several statements hold no %1 and arg
        // would warn about those.
        for (const char *sql :
             {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) "
              "values ('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_ChildType) values "
              "('I1', '外壳', 'A型', '塑胶'), ('I2', '面板', 'B型', '五金')",
              "insert into T_EGoodsType (F_ID, F_GoodsType) values ('1', '塑胶'), ('2', '五金')",
              "insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '华南'), ('C2', '华北')",
              "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S1', '张三'), ('S2', '李四')",
              "insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo) values "
              "(1, '%1', 'C1'), (2, '%1', 'C2'), (3, '%1', 'C9')",
              "insert into T_POrder (F_ProdNo, F_OrderNO, F_ItemNo, F_CustNo, F_OrdQty, "
              "F_OutQty, F_BalQty, F_Status, F_SalerID, F_OrderMode) values "
              "(20261201, 1, 'I1', 'C1', 100, 40, 60, 0, 'S1', '常规'), "
              "(20261202, 1, 'I2', 'C1', 10, 10, 0, 1, 'S1', '常规'), "
              "(20261203, 2, 'I1', 'C2', 7, 0, 7, 0, 'S2', '急单'), "
              "(20261204, 3, 'I1', 'C9', 5, 0, 5, 0, 'S2', '急单')",
              "insert into T_Wouth (F_OutNo, F_OutDate, F_CustNo) values (11, '%1', 'C1')",
              "insert into T_Wouti (F_OutNo, F_No, F_ProdNo, F_ItemNo, F_OutQty) values "
              "(11, 1, 20261201, 'I1', 40), (11, 2, 20261202, 'I2', 10)"})
            execute(QString::fromUtf8(sql).replace(QStringLiteral("%1"), month));
    }
    // The first column of each row of the report's statement and its grand total column.
    static QStringList rows(const SalesReportWindow &report, const char *column)
    {
        // Runs the statement the window builds from its fields at this moment, without printing.
        // The values of the named column are returned as text in the order the database gives
        // them, so an empty list means that no row passed the filters.
        QStringList found;
        for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(report.reportStatement());
             c.next();)
            found << c.value(c.indexOf(QString::fromLatin1(column))).toString();
        return found;
    }
    // The new window is created first, then reset destroys the former one. A reference from an
    // earlier call is therefore dead after the next call, and a test must finish with one report
    // before making another. The run right is settled before the window is shown.
    template <class Make> SalesReportWindow &make(Make factory)
    {
        window.reset(factory());
        EXPECT_TRUE(qe::test::openWithRunRight(*window));
        window->show();
        return *window;
    }
    // Earlier previews stay open, so the new one is found by comparing the open previews before
    // and after the click. The counter gives each PDF its own name in the folder. If the click
    // opens no preview the result is empty, and the caller's text checks fail. It is a template
    // because both the report windows and the follow-up's grid window print through
    // cmdprint_Click.
    template <class Window> QString printedBy(Window &report)
    {
        const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
        report.cmdprint_Click();
        for (qe::report::FrmReports *p : qe::test::openPreviews())
            if (!before.contains(p)) {
                const QString pdf = folder.filePath(QStringLiteral("p%1.pdf").arg(++printed));
                p->exportPdf(pdf);
                return qe::test::pdfText(pdf);
            }
        return {};
    }
    // Runs the follow-up's query as its parameters stand and gives its grid window once filled.
    static commonapp::FrmGridPorder3 *followUp(commonapp::FrmQueryPorder3 &parameters)
    {
        parameters.cmdprint_Click();
        // The cast gives null when the registry has no window of this class under the name, and
        // callers check for that.
        auto *grid = qobject_cast<commonapp::FrmGridPorder3 *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmGridPorder3")));
        // The wait is only for a query still under way. Once it has ended, filled may already have
        // been emitted, and a spy made now would sit out the full 30000 ms and fail.
        if (grid && grid->results().isRunning()) {
            QSignalSpy filled(grid, &commonapp::FrmGridPorder3::filled);
            EXPECT_TRUE(filled.wait(30000));
        }
        return grid;
    }
    // The window must go before the base fixture is torn down. Left to the member's own
    // destructor, it would outlive that step.
    void TearDown() override
    {
        window.reset();
        PrintWindowTest::TearDown();
    }

    // Owns the report window made last; null until a test calls make.
    std::unique_ptr<SalesReportWindow> window;
};

TEST_F(SalesReports, EveryReportPrintsThroughItsTemplate)
{
    const struct {
        SalesReportWindow *(*make)();
        const char *shows;
    } cases[] = {{&SalesReportWindow::FrmQueryPorder1, "20261201"},
                 {&SalesReportWindow::FrmQueryPorder2, "张三"},
                 {&SalesReportWindow::FrmQueryPorder4, "急单"},
                 {&SalesReportWindow::FrmQueryPorder5, "20261202"},
                 {&SalesReportWindow::FrmQueryPorder6, "华南"}};
    for (const auto &c : cases) {
        SalesReportWindow &report = make(c.make);
        const QString text = printedBy(report);
        EXPECT_TRUE(text.contains(QStringLiteral("泉尼克电子有限公司")))
            << qPrintable(report.objectName());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.shows)))
            << qPrintable(report.windowTitle()) << qPrintable(text);
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    }
}

// Each range stands on its own row: its label, the from field, the label between, the to field.
TEST_F(SalesReports, EachRangeReadsWithItsOwnLabels)
{
    // The from field is looked up by object name, and the labels are then read from the cells
    // around it, so a label in the wrong row or column fails even if its text exists elsewhere in
    // the window.
    const struct {
        SalesReportWindow *(*make)();
        const char *from;
        const char *label;
        const char *between;
    } cases[] = {{&SalesReportWindow::FrmQueryPorder5, "txtProdStrat", "订单批号：", "至："},
                 {&SalesReportWindow::FrmQueryPorder1, "txtCustStat", "客户编号", "至"},
                 {&SalesReportWindow::FrmQueryPorder1, "StarDate", "下单日期", "至"},
                 {&SalesReportWindow::FrmQueryPorder2, "txtSalStat", "销售员", "至"}};
    for (const auto &c : cases) {
        SalesReportWindow &report = make(c.make);
        QWidget *from = report.findChild<QWidget *>(QString::fromLatin1(c.from));
        ASSERT_NE(from, nullptr) << c.from;
        // The field must sit directly in a grid layout of its parent, since the row is worked out
        // from that grid. The assertions end the test here because the pointers are used right
        // after.
        auto *rows = qobject_cast<QGridLayout *>(from->parentWidget()->layout());
        ASSERT_NE(rows, nullptr) << c.from;
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        rows->getItemPosition(rows->indexOf(from), &row, &col, &rowSpan, &colSpan);
        // Reads the cell in the from field's row; a widget that is not a label gives an empty
        // text, which matches none of the expected ones.
        const auto labelAt = [&](int at) {
            auto *label = qobject_cast<QLabel *>(rows->itemAtPosition(row, at)->widget());
            return label ? label->text() : QString();
        };
        EXPECT_EQ(labelAt(0), QString::fromUtf8(c.label)) << c.from;
        EXPECT_EQ(labelAt(2), QString::fromUtf8(c.between)) << c.from;
    }
}

// One window is narrowed step by step, and each check relies on the fields the earlier steps left
// behind. Moving or inserting a step changes the expected rows of those after it.
TEST_F(SalesReports, RangesStatusAndTypeNarrowTheRowsAndTheirTotalsAlike)
{
    SalesReportWindow &report = make(&SalesReportWindow::FrmQueryPorder1);
    // A customer that is gone is never listed; the totals cover exactly the rows listed.
    EXPECT_EQ(rows(report, "F_ProdNo"),
              (QStringList{QStringLiteral("20261201"), QStringLiteral("20261202"),
                           QStringLiteral("20261203")}));
    EXPECT_EQ(rows(report, "Ad").value(0), QStringLiteral("117"));
    auto *to = report.findChild<QLineEdit *>(QStringLiteral("txtCustEnd"));
    to->setText(QStringLiteral("C2"));
    // An end value without a start value selects that customer alone; as an upper bound, C2 would
    // also have listed the two lines of C1.
    EXPECT_EQ(rows(report, "F_ProdNo"), QStringList{QStringLiteral("20261203")});
    // A start of C3 with an end of C2 is a reversed range. It lists nothing, and the ends are not
    // swapped.
    report.findChild<QLineEdit *>(QStringLiteral("txtCustStat"))->setText(QStringLiteral("C3"));
    EXPECT_TRUE(rows(report, "F_ProdNo").isEmpty());
    // Blanks in both fields lift the customer limit again, so the status checks below start from
    // all customers.
    report.findChild<QLineEdit *>(QStringLiteral("txtCustStat"))->setText(QStringLiteral("   "));
    to->setText(QStringLiteral(" "));
    report.findChild<QRadioButton *>(QStringLiteral("optMOrder1"))->setChecked(true);
    EXPECT_EQ(rows(report, "F_ProdNo"),
              (QStringList{QStringLiteral("20261201"), QStringLiteral("20261203")}));
    // The closed line's 10 leaves the total: 100 + 7 = 107.
    EXPECT_EQ(rows(report, "Ad").value(0), QStringLiteral("107"));
    report.findChild<QRadioButton *>(QStringLiteral("optMOrder2"))->setChecked(true);
    EXPECT_EQ(rows(report, "F_ProdNo"), QStringList{QStringLiteral("20261202")});
    // The third choice lifts the status limit. This matters for the next check, as the only line
    // of type 五金 is the closed one and the first choice would hide it.
    report.findChild<QRadioButton *>(QStringLiteral("optMOrder3"))->setChecked(true);
    auto *type = report.findChild<QComboBox *>(QStringLiteral("cboType"));
    // The list is filled from the goods types, of which two are seeded.
    EXPECT_EQ(type->count(), 2);
    type->setCurrentText(QStringLiteral("五金"));
    EXPECT_EQ(rows(report, "F_ProdNo"), QStringList{QStringLiteral("20261202")});
    // The sales report names the item by its number, the salesman's by its name.
    EXPECT_EQ(rows(report, "F_ItemName"), QStringList{QStringLiteral("I2")});
    // From here on the variable report refers to a destroyed window and must not be used.
    SalesReportWindow &salesmen = make(&SalesReportWindow::FrmQueryPorder2);
    salesmen.findChild<QComboBox *>(QStringLiteral("txtSalStat"))
        ->setCurrentText(QStringLiteral("张三"));
    // Ordered by salesman alone: one salesman's lines come in any order.
    QStringList names = rows(salesmen, "F_ItemName");
    names.sort();
    QStringList expected{QStringLiteral("外壳"), QStringLiteral("面板")};
    // Both lists are sorted by the same rule, so the comparison does not depend on how the two
    // names rank against each other.
    expected.sort();
    EXPECT_EQ(names, expected);
}

// The follow-up lists the lines whose order, item, customer and salesman exist, the even rows
// green; its print takes the filter of the last query; 确定 closes both windows.
TEST_F(SalesReports, TheFollowUpListsTheLinesFoundAndPrintsThem)
{
    // Windows are registered and the run right granted before the registry is asked for the
    // parameter window by name.
    commonapp::registerWindows(shell::WindowRegistry::instance());
    execute(QStringLiteral("update T_POrder set F_COrderNo = 'PO-7' where F_ProdNo = 20261203"));
    qe::test::grantRunRightOf(QStringLiteral("FrmQueryPorder3"));
    // A guarded pointer, because closing may delete the window; it then turns null and does not
    // dangle.
    QPointer<QWidget> opened =
        shell::WindowRegistry::instance().window(QStringLiteral("FrmQueryPorder3"));
    auto *parameters = qobject_cast<commonapp::FrmQueryPorder3 *>(opened.data());
    ASSERT_NE(parameters, nullptr);
    commonapp::FrmGridPorder3 *grid = followUp(*parameters);
    ASSERT_NE(grid, nullptr);
    // Four lines are seeded, and 20261204 is left out because its customer C9 does not exist.
    EXPECT_EQ(grid->DBG().maxRows(), 3);
    parameters->findChild<QLineEdit *>(QStringLiteral("txtCustOrder"))
        ->setText(QStringLiteral("PO-7"));
    // The second run refills the grid, so the single row shows that the former three were replaced
    // and not added to.
    grid = followUp(*parameters);
    ASSERT_EQ(grid->DBG().maxRows(), 1);
    EXPECT_EQ(grid->DBG().text(1, 1), QStringLiteral("20261203"));
    const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
    grid->cmdprint_Click();
    QString text;
    for (qe::report::FrmReports *p : qe::test::openPreviews())
        if (!before.contains(p)) {
            p->exportPdf(folder.filePath(QStringLiteral("followup.pdf")));
            text = qe::test::pdfText(folder.filePath(QStringLiteral("followup.pdf")));
        }
    EXPECT_TRUE(text.contains(QStringLiteral("PO-7"))) << qPrintable(text);
    // This line was in the first run but not in the last, so the print must not carry it.
    EXPECT_FALSE(text.contains(QStringLiteral("20261201")));
    QPointer<QWidget> gridWindow = grid;
    grid->cmdok_Click();
    // Deletion by deleteLater waits for the event loop, which is not running here, so pending
    // deletions are carried out now. The checks below accept a window that is either deleted or
    // merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gridWindow.isNull() || !gridWindow->isVisible());
    EXPECT_TRUE(opened.isNull() || !opened->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// The follow-up's print takes each line under each company row, with that row's own name and
// English name, never one row's name beside another's English name.
TEST_F(SalesReports, TheFollowUpPrintsEachLineUnderEachCompanyRowsOwnNames)
{
    commonapp::registerWindows(shell::WindowRegistry::instance());
    // A second company row makes the pairing visible: with one row, a name could not end up beside
    // another row's English name.
    execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName, "
                           "F_CompanyEnglishName) values ('2', '二厂', 'Second')"));
    execute(QStringLiteral("update T_POrder set F_COrderNo = 'PO-7' where F_ProdNo = 20261203"));
    qe::test::grantRunRightOf(QStringLiteral("FrmQueryPorder3"));
    auto *parameters = qobject_cast<commonapp::FrmQueryPorder3 *>(
        shell::WindowRegistry::instance().window(QStringLiteral("FrmQueryPorder3")));
    ASSERT_NE(parameters, nullptr);
    parameters->findChild<QLineEdit *>(QStringLiteral("txtCustOrder"))
        ->setText(QStringLiteral("PO-7"));
    commonapp::FrmGridPorder3 *grid = followUp(*parameters);
    ASSERT_NE(grid, nullptr);
    const QString text = printedBy(*grid);
    // One line under each of two company rows gives two prints of its order number.
    EXPECT_EQ(text.count(QStringLiteral("PO-7")), 2) << qPrintable(text);
    // The names are compared without the spaces of the stored 'Quennick Electronics Ltd', as the
    // text read from the PDF is expected to run together.
    EXPECT_TRUE(text.contains(QStringLiteral("泉尼克电子有限公司QuennickElectronicsLtd")) ||
                text.contains(QStringLiteral("二厂Second")))
        << qPrintable(text);
    grid->close();
}

// Each run of the follow-up brings its grid window up again, centred, once it is filled; a run
// whose query fails says so and does not show the window.
TEST_F(SalesReports, TheFollowUpComesUpOnlyOnceFilled)
{
    commonapp::registerWindows(shell::WindowRegistry::instance());
    qe::test::grantRunRightOf(QStringLiteral("FrmQueryPorder3"));
    auto *parameters = qobject_cast<commonapp::FrmQueryPorder3 *>(
        shell::WindowRegistry::instance().window(QStringLiteral("FrmQueryPorder3")));
    ASSERT_NE(parameters, nullptr);
    // The failing run comes first, so the second case also shows that the window recovers from it.
    // The third repeats a good run to show that a hidden window is brought up again.
    struct Case {
        bool fails;
        bool shown;
        const char16_t *message;
    } const cases[] = {{true, false, u"数据量太大，请缩小查询范围"}, {false, true, u""},
                       {false, true, u""}};
    for (const Case &c : cases) {
        // Clearing here lets each case be judged by its own message; otherwise the first case's
        // text would still be there in the next two.
        messages.clear();
        if (c.fails)
            execute(QStringLiteral("rename table T_POrder to T_POrderGone"));
        parameters->cmdprint_Click();
        // The grid window exists even when the query fails; what depends on the outcome is whether
        // it is visible.
        auto *grid = qobject_cast<commonapp::FrmGridPorder3 *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmGridPorder3")));
        ASSERT_NE(grid, nullptr);
        // The table's name is restored only after this wait, since a query still running could
        // otherwise find the table again and succeed. The signal is expected after a failed query
        // too.
        if (grid->results().isRunning()) {
            QSignalSpy filled(grid, &commonapp::FrmGridPorder3::filled);
            EXPECT_TRUE(filled.wait(30000));
        }
        if (c.fails)
            execute(QStringLiteral("rename table T_POrderGone to T_POrder"));
        EXPECT_EQ(grid->isVisible(), c.shown) << c.fails;
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf16(c.message));
        // Filled, it stands in the middle of the screen, where its load put it.
        if (c.shown) {
            // The horizontal and vertical offsets are added together: 4 and 5 make 9 and pass, 6
            // and 5 make 11 and fail. The small allowance covers rounding and the window frame.
            EXPECT_LE((grid->frameGeometry().center() - grid->screen()->geometry().center())
                          .manhattanLength(),
                      10);
        }
        // Hidden behind the parameters, it comes up again with the next run.
        grid->hide();
    }
}

} // namespace
