/*
 * Drives ReportListWindow against a test database and checks what its grid shows after a run. The
 * fixture empties the tables, grants user U1 two modules and holds one window; a test stores rows,
 * opens a list by name, sets criteria, clicks cmdok and reads columns back as comma-joined text.
 * It is the run that reads the rows, so they have to be stored before it. Two tests go through the
 * shared WindowRegistry and take their entries out again. The last test loops over several
 * families of reports and checks them against a saved layout.
 */
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/FrmAOhem.h"
#include "app/suite/ReportListWindow.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using suiteapp::ReportListDeclaration;
using suiteapp::ReportListWindow;

namespace {

class ReportLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rights tables are emptied along with the report tables, because a t_dataright row
        // left for U1 would narrow the open order list of a later test.
        qe::test::clearTables({"t_ohem", "t_hem1", "t_hem2", "T_BOrderh", "T_BOrderi",
                               "t_dataright", "T_SRight", "T_SModule"});
        // The layout test goes through further lists and grants their codes itself.
        for (const char *code : {"Aap049", "Aap054"})
            qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, "
                                             "F_RunRight) values ('U1', '%1', 1)")
                                  .arg(QLatin1StringView(code)));
        shell::Session::current().userId = QStringLiteral("U1");
    }
    // The pointer is null when a test opened no window through the fixture or has deleted it
    // already, and deleting null does nothing.
    void TearDown() override { delete window; }

    // Looks the name up among the employee reports and the open order report. A name found in
    // neither leaves the pointer null for the calls that follow, so a list from another family has
    // to be added to the search first. Call it once per test, since TearDown deletes just the
    // window held last.
    ReportListWindow &open(const QString &name)
    {
        QList<ReportListDeclaration> all = suiteapp::employeeReports();
        all.append(suiteapp::openSalesOrderReport());
        for (const ReportListDeclaration &d : all)
            if (d.name == name)
                window = new ReportListWindow(d);
        window->open();
        // A child widget counts as visible only once its window is shown, so the checks on the
        // panel depend on this call.
        window->show();
        return *window;
    }
    // The cast is unchecked: the caller has to name the control's real class, such as QComboBox
    // for status or DateEdit for fdate. Without one the criterion is taken as a line edit.
    template <class Control = QLineEdit> Control &criterion(const char *name)
    {
        return static_cast<Control &>(window->criterion(QString::fromUtf8(name)));
    }
    // Clicks the button itself, so the criteria are read just as they are for a user. It can be
    // called again straight after another run, without cmdcx_Click in between.
    void run()
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdok")),
                          Qt::LeftButton);
    }
    // The texts of a column, top to bottom.
    QString column(int col) const
    {
        // Grid rows count from 1. An empty cell still adds its comma, so a last row without a
        // value shows as a trailing comma, while a grid without rows gives an empty string.
        QStringList texts;
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            texts.append(window->grid().text(row, col));
        return texts.join(u',');
    }
    qe::test::MessageRecorder messages;
    QPointer<ReportListWindow> window;
};

// Runs one window through the cases in turn, setting all three criteria each time so that nothing
// carries over from the case before.
TEST_F(ReportLists, TheEmployeeListsNarrowByEveryCriterionGivenAndHeadColumnsByTheirNames)
{
    qe::test::execute(QStringLiteral(
        "insert into t_ohem (f_code, f_empcode, f_empname, f_deptcode, f_status, f_wstatus) values "
        "(1, 'E1', '甲', 'D1', '在职', '签订'), (2, 'E2', '乙', 'D1', '离职', ''), "
        "(3, 'E10', '丙', 'D2', '在职', ''), (4, 'E4', '丁', 'D1', '外派', '')"));
    open(QStringLiteral("FrmAohemReport"));
    EXPECT_TRUE(window->panel().isVisible());
    EXPECT_EQ(window->grid().maxRows(), 0);
    // A status of -1 selects nothing and does not narrow. " E1 " finds employee 1 but not E10, and
    // "E" finds nobody, so the code is trimmed and compared whole. A department of blanks counts
    // as not given. D1 with index 1 leaves employee 1, the one in D1 with 在职; index 0 is a real
    // choice that matches nobody there.
    const struct {
        const char *code, *dept;
        int status;
        const char *numbers;
    } cases[] = {{"", "", -1, "1,2,3,4"}, {" E1 ", "", -1, "1"}, {"E", "", -1, ""},
                 {"", "D1", 1, "1"},      {"", "  ", 2, "2"},    {"", "D1", 0, ""}};
    for (const auto &c : cases) {
        criterion("empcode").setText(QString::fromUtf8(c.code));
        criterion("deptcode").setText(QString::fromUtf8(c.dept));
        criterion<QComboBox>("status").setCurrentIndex(c.status);
        run();
        EXPECT_FALSE(window->panel().isVisible());
        // Sorted by number first, so the comparison does not depend on the order in which the
        // server returns the rows.
        window->grid().sortRows(1, window->grid().maxRows(), 1);
        EXPECT_EQ(column(1), QString::fromUtf8(c.numbers)) << c.code << c.dept << c.status;
        window->cmdcx_Click();
    }
    // Headers taken from the result carry a blank after the column name.
    EXPECT_EQ(window->grid().column(1).header, QStringLiteral("编号 "));
    EXPECT_EQ(window->grid().maxCols(), 18);

    // A statement the server refuses leaves the list as it was, without a word.
    criterion("deptcode").clear();
    criterion<QComboBox>("status").setCurrentIndex(-1);
    run();
    // The marker stands in a cell that a refill would overwrite, so finding it afterwards shows
    // that the rows were left alone.
    window->grid().setText(1, 2, QStringLiteral("留下"));
    qe::test::execute(QStringLiteral("alter table t_ohem rename to t_ohem_away"));
    run();
    // The table gets its name back at once, because SetUp of the next test clears it by that name.
    qe::test::execute(QStringLiteral("alter table t_ohem_away rename to t_ohem"));
    EXPECT_EQ(window->grid().text(1, 2), QStringLiteral("留下"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ReportLists, TheAttendanceReportListsTheLinesTouchingTheRangeWithTimesOfDay)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode) values (1, 'E1')"));
    qe::test::execute(QStringLiteral(
        "insert into t_hem1 (f_line, f_code, f_fdate, f_ftime, f_edate, f_etime, f_type) values "
        "(1, 1, '2024-02-20', '08:00', '2024-03-02', '17:30', '请假'), "  // ends within
        "(2, 1, '2024-03-05', '08:00', '2024-03-06', '12:00', '出差'), "  // lies within
        "(3, 1, '2024-02-01', '08:00', '2024-04-01', '12:00', '请假'), "  // covers it all
        "(4, 1, '2024-02-01', '08:00', '2024-02-29', '12:00', '请假'), "  // ends before
        "(5, 1, '2024-03-11', '08:00', '2024-03-12', '12:00', '请假'), "  // starts after
        "(6, 1, '2024-03-10', '08:00', null, null, '请假'), "             // starts on the last day
        "(7, 9, '2024-03-05', '08:00', '2024-03-05', '09:00', '请假')")); // no such employee
    open(QStringLiteral("FrmAohemReport2"));
    // The default range runs from the first of the month to today by the server's date, so the
    // expected values are read from the server too and not from the local clock.
    const QDate today = shell::GetServerDate().toDate();
    EXPECT_EQ(criterion<qe::widgets::DateEdit>("fdate").value().toDate(),
              QDate(today.year(), today.month(), 1));
    EXPECT_EQ(criterion<qe::widgets::DateEdit>("edate").value().toDate(), today);
    criterion<qe::widgets::DateEdit>("fdate").setValue(qe::OleDate::fromDate({2024, 3, 1}));
    criterion<qe::widgets::DateEdit>("edate").setValue(qe::OleDate::fromDate({2024, 3, 10}));
    run();
    // Sorting by start date puts the lines in the order 3, 1, 2, 6, which the columns below rely
    // on.
    window->grid().sortRows(1, window->grid().maxRows(), 4);
    EXPECT_EQ(column(4), QStringLiteral("2024-02-01,2024-02-20,2024-03-05,2024-03-10"));
    EXPECT_EQ(column(5), QStringLiteral("08:00:00,08:00:00,08:00:00,08:00:00"));
    EXPECT_EQ(column(7), QStringLiteral("12:00:00,17:30:00,12:00:00,"));

    window->cmdcx_Click();
    criterion("stype").setText(QStringLiteral(" 出差 "));
    run();
    EXPECT_EQ(column(8), QStringLiteral("出差"));
}

// Two of the three salary rows meet one criterion and miss the other: E2 has the right month, and
// the April row has the right employee. A single row therefore shows that both criteria apply
// together.
TEST_F(ReportLists, TheSalaryReportKeepsItsDesignedHeadersAndTwoDecimals)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode, f_empname) values "
                                     "(1, 'E1', '甲'), (2, 'E2', '乙')"));
    qe::test::execute(QStringLiteral("insert into t_hem2 (f_code, f_gzyf, f_jbgz, f_sfgz) values "
                                     "(1, '2024-03', 3000, 2876.456), (2, '2024-03', 1, 1), "
                                     "(1, '2024-04', 1, 1)"));
    open(QStringLiteral("FrmAohemReport3"));
    criterion("empcode").setText(QStringLiteral("E1"));
    criterion("gzyf").setText(QStringLiteral("2024-03"));
    run();
    ASSERT_EQ(window->grid().maxRows(), 1);
    // This header has no blank at its end, unlike those taken from the result.
    EXPECT_EQ(window->grid().column(1).header, QStringLiteral("员工编号"));
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("3000.00"));
    // The third decimal is rounded, not cut: 2876.456 shows as 2876.46.
    EXPECT_EQ(window->grid().text(1, 23), QStringLiteral("2876.46"));
}

TEST_F(ReportLists, TheOpenOrderReportOwesTheRestWithinTheYearRangesAndDataRights)
{
    // The default range is the server's current year, so the delivery dates are built from it and
    // the test does not age.
    const int year = shell::GetServerDate().toDate().year();
    qe::test::execute(
        QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo, F_CustName) values "
                       "(1, 'C001', '甲'), (2, 'C05', '乙'), (3, 'C200', '丙')"));
    qe::test::execute(
        QStringLiteral(
            "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_BkQty, F_OutQty, "
            "F_DeliverDate, F_Status) values "
            "(1, '1', 'A', 10, 2, 5, '%1-03-01', 0), (1, '2', 'B', 1, 0, 0, '%1-03-01', 1), "
            "(2, '1', 'A', 4, 0, 0, '%1-06-01', 0), (3, '1', 'A', 4, 0, 0, '%2-01-01', 0)")
            .arg(year)
            .arg(year + 1));
    open(QStringLiteral("FrmASOOpenReport"));
    EXPECT_EQ(criterion<qe::widgets::DateEdit>("StarDate").value().toDate(), QDate(year, 1, 1));
    EXPECT_EQ(criterion<qe::widgets::DateEdit>("enddate").value().toDate(), QDate(year, 12, 31));
    // Customer numbers compare as text and both ends are included: C05 lies between C001 and C100,
    // because its second character ties and its third, 0 or 5 against 0 or 1, decides. A blank end
    // leaves that side open, so "C05" with " " gives order 2 alone.
    const struct {
        const char *from, *to;
        const char *orders, *owed;
    } cases[] = {{"", "", "1,2", "7,4"},
                 {"C001", "C100", "1,2", "7,4"},
                 {"C05", " ", "2", "4"},
                 {"", "C001", "1", "7"}};
    for (const auto &c : cases) {
        criterion("txtCustStat").setText(QString::fromUtf8(c.from));
        criterion("txtCustEnd").setText(QString::fromUtf8(c.to));
        run();
        EXPECT_EQ(column(1), QString::fromUtf8(c.orders)) << c.from << "-" << c.to;
        EXPECT_EQ(column(10), QString::fromUtf8(c.owed)) << c.from << "-" << c.to;
    }
    // A user with customer data rights sees those customers' lines only.
    qe::test::execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, F_RightID) "
                                     "values ('U1', 'C', 'C05')"));
    criterion("txtCustStat").clear();
    criterion("txtCustEnd").clear();
    run();
    EXPECT_EQ(column(1), QStringLiteral("2"));
}

// The delivery dates' range takes in the whole of its last day, whatever time of day a line's
// expected delivery carries, and begins at midnight of its first.
TEST_F(ReportLists, TheOpenOrderReportTakesTheWholeOfItsLastDay)
{
    const int year = shell::GetServerDate().toDate().year();
    qe::test::execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo) values "
                                     "(1, 'C1'), (2, 'C1'), (3, 'C1'), (4, 'C1')"));
    // Order 1 lies on the first midnight and order 2 in the afternoon of the last day, and both
    // are listed. Order 3 falls on the midnight right after the range and order 4 in the last
    // minute before it.
    qe::test::execute(
        QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, "
                       "F_DeliverDate, F_Status) values "
                       "(1, '1', 'A', 1, '%1-01-01 00:00', 0), (2, '1', 'A', 1, '%1-12-31 15:30', 0), "
                       "(3, '1', 'A', 1, '%2-01-01 00:00', 0), (4, '1', 'A', 1, '%3-12-31 23:59', 0)")
            .arg(year)
            .arg(year + 1)
            .arg(year - 1));
    open(QStringLiteral("FrmASOOpenReport"));
    run();
    EXPECT_EQ(column(1), QStringLiteral("1,2"));
}

// The second double-click on the same row has to give a second employee window instead of bringing
// the first one back.
TEST_F(ReportLists, EachRowDoubleClickOpensItsEmployeeInAFurtherWindow)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode, f_empname) values "
                                     "(7, 'E7', '周')"));
    // The list finds the employee window by name in the registry, so the factory has to be
    // registered before the double-click.
    shell::WindowRegistry::instance().add(QStringLiteral("FrmAOhem"),
                                          [] { return new suiteapp::FrmAOhem; });
    open(QStringLiteral("FrmAohemReport"));
    run();
    Q_EMIT window->grid().cellDoubleClicked(3, 1);
    Q_EMIT window->grid().cellDoubleClicked(3, 1);
    QList<suiteapp::FrmAOhem *> opened;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *employee = qobject_cast<suiteapp::FrmAOhem *>(w))
            opened.append(employee);
    // The assertion also guards the loop below, which would pass without checking anything if no
    // window had opened.
    ASSERT_EQ(opened.size(), 2);
    for (suiteapp::FrmAOhem *employee : opened) {
        EXPECT_EQ(employee->field<QLineEdit>(QStringLiteral("empname")).text(),
                  QStringLiteral("周"));
        EXPECT_EQ(employee->x(), window->x());
        // These windows are outside the fixture's pointer, so the test deletes them itself; left
        // alive, they would turn up in a later search of the top-level widgets.
        delete employee;
    }
    shell::WindowRegistry::instance().remove(QStringLiteral("FrmAOhem"));
}

// The list comes up already run: the criterion is filled with E2, one of the two employees is
// shown and the panel is hidden, without a click on cmdok.
TEST_F(ReportLists, AMasterWindowOpensAFurtherListOnItsPartner)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode) values (1, 'E1'), "
                                     "(2, 'E2')"));
    for (const ReportListDeclaration &d : suiteapp::employeeReports())
        shell::WindowRegistry::instance().add(d.name, [d] { return new ReportListWindow(d); });
    QWidget opener;
    frame::openRunningOn(QStringLiteral("FrmAohemReport"), opener, QStringLiteral("empcode"),
                         QStringLiteral("E2"));
    QList<ReportListWindow *> lists;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *list = qobject_cast<ReportListWindow *>(w))
            lists.append(list);
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->grid().maxRows(), 1);
    EXPECT_EQ(lists[0]->grid().text(1, 2), QStringLiteral("E2"));
    EXPECT_FALSE(lists[0]->panel().isVisible());
    delete lists[0];
    for (const ReportListDeclaration &d : suiteapp::employeeReports())
        shell::WindowRegistry::instance().remove(d.name);
}

// A run heads the columns with the result's names and makes them static text, and leaves the
// widths and hidden columns of the saved layout as they are, in every list that heads its
// columns from the result.
TEST_F(ReportLists, ARunKeepsTheSavedLayoutsWidthsAndHiddenColumns)
{
    QTemporaryDir reports;
    shell::Session::current().reportsPath = reports.path();
    QList<ReportListDeclaration> all = suiteapp::opportunityReports() +
                                       suiteapp::activityReports() +
                                       suiteapp::employeeReports() +
                                       suiteapp::serviceCallReports();
    all.append(suiteapp::openSalesOrderReport());
    int lists = 0;
    for (const ReportListDeclaration &d : all) {
        // Designed lists keep their own headers, so the header check below does not apply to them.
        if (d.fill == suiteapp::Fill::Designed)
            continue;
        // With ignore, a code that is already granted does not make the statement fail.
        qe::test::execute(QStringLiteral("insert ignore into T_SRight (F_UserID, F_ModuleID, "
                                         "F_RunRight) values ('U1', '%1', 1)")
                              .arg(d.rightCode));
        qe::widgets::Grid saved;
        saved.setMaxCols(3);
        saved.setColWidth(1, 20);
        saved.setColHidden(2, true);
        saved.setColWidth(3, 15);
        // The layout has to be on disk under the list's own name before the window opens. Its
        // folder may not exist yet, hence the mkpath.
        const QString layout =
            qe::widgets::Grid::layoutPath(reports.path(), d.name, QStringLiteral("spdsql"));
        QDir().mkpath(QFileInfo(layout).path());
        ASSERT_TRUE(saved.SaveToFile(layout));
        window = new ReportListWindow(d);
        window->open();
        window->show();
        // The list's own statement is replaced by one that needs no table and returns three
        // columns, as many as the saved layout has, so the same checks fit each list.
        window->statement().setPlainText(
            QStringLiteral("select 'K1' as 甲, 'x' as 乙, 'y' as 丙"));
        window->FillGrid({});
        const qe::widgets::Grid &grid = window->grid();
        EXPECT_EQ(grid.maxRows(), 1) << d.name.toStdString();
        EXPECT_EQ(grid.column(1).header, QStringLiteral("甲 ")) << d.name.toStdString();
        EXPECT_EQ(grid.column(3).format.type, qe::widgets::GridCellType::Static)
            << d.name.toStdString();
        EXPECT_DOUBLE_EQ(grid.colWidth(1), 20) << d.name.toStdString();
        EXPECT_TRUE(grid.column(2).hidden) << d.name.toStdString();
        EXPECT_DOUBLE_EQ(grid.colWidth(3), 15) << d.name.toStdString();
        // The QPointer turns null here, so TearDown does not delete the last window again.
        delete window;
        ++lists;
    }
    // The count shows that the loop did not skip lists unnoticed. It changes whenever a list is
    // added to or removed from these families, or switches to or from Designed.
    EXPECT_EQ(lists, 16);
}

} // namespace
