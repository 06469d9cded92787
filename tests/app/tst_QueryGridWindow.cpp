#include "app/frame/QueryGridWindow.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/Session.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A report over a statement of the test's, declared as every report declares itself; its rows
// come from the server's sequence tables, as many and as slowly as a case needs, all of them
// dated today.
class TestReport : public frame::QueryGridWindow {
public:
    explicit TestReport(const QString &select, int cutOffDays = 0,
                        frame::TabOrder tabs = frame::TabOrder::AsMade)
        : QueryGridWindow({.formName = u"frmTestReport"_s,
                           .caption = u"测试报表"_s,
                           .runRight = u"Tst001"_s,
                           .dateColumn = u"curdate()"_s,
                           .ranges = {{u"部门编码"_s, u"F_No"_s},
                                      {u"物料从"_s, u"F_No"_s},
                                      {u"制表人"_s, u"F_No"_s}},
                           .select = select,
                           .cutOffDays = cutOffDays,
                           .tabOrder = tabs})
    {
    }
};

class QueryGridWindowTest : public ::testing::Test {
protected:
    void SetUp() override { qe::test::grantRunRights({"Tst001"}); }
    void TearDown() override { delete window.data(); }
    // The window over a statement, shown with its widest dates, "执行" pressed.
    void runReport(const QString &select)
    {
        window = new TestReport(select);
        window->open();
        window->show();
        qe::test::ReportWindowDriver(*window).setDates("", "");
        QTest::mouseClick(button("cmdok"), Qt::LeftButton);
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QLabel *progress() const { return window->findChild<QLabel *>(u"lblProgress"_s); }
    // How many statements of the test's text the server is still running for others.
    static int runningOnServer(const QString &marker)
    {
        // Only this program's database: its retried run runs the same queries on the server
        // at the same time.
        return qe::test::scalar(u"select count(*) from information_schema.processlist where "
                                "info like '%%1%' and id <> connection_id() and db = database()"_s
                                    .arg(marker))
            .toInt();
    }

    qe::test::MessageRecorder messages;
    QPointer<TestReport> window;
};

TEST_F(QueryGridWindowTest, RowsShowAsTheyComeWhileTheWindowStaysAlive)
{
    runReport(u"select seq as F_No, concat('M', seq) as F_ItemNo from seq_1_to_30000"_s);
    // "执行" has returned with the run going on.
    EXPECT_TRUE(window->isRunning());
    EXPECT_FALSE(button("cmdok")->isEnabled());
    EXPECT_TRUE(progress()->isVisible());
    EXPECT_TRUE(button("cmdstop")->isVisible());
    EXPECT_FALSE(window->panel().isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->grid().maxRows() > 0; }, 10000));
    qe::test::waitForRun(*window);
    const qe::widgets::Grid &grid = window->grid();
    EXPECT_EQ(grid.maxRows(), 30000 + 1);
    EXPECT_EQ(grid.text(1, 2), u"M1"_s);
    EXPECT_EQ(grid.text(30000, 1), u"30000"_s);
    EXPECT_EQ(grid.text(30001, 1), QString()) << "the totals row";
    EXPECT_EQ(grid.text(0, 1), u"F_No "_s);
    EXPECT_TRUE(button("cmdok")->isEnabled());
    EXPECT_FALSE(progress()->isVisible());
    EXPECT_FALSE(button("cmdstop")->isVisible());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The grid counts its rows in 16 bits: a result of 32,766 rows shows whole; at the 32,767th the
// fill stops, keeping the 32,766 rows and the empty totals row, and says it overflowed.
TEST_F(QueryGridWindowTest, AResultListsAtMost32766RowsAndTheNextOverflows)
{
    const std::pair<int, QStringList> cases[] = {{32766, {}}, {32767, {u"溢出"_s}}};
    for (const auto &[rows, said] : cases) {
        SCOPED_TRACE(rows);
        delete window.data();
        messages.clear();
        runReport(u"select seq as F_No from seq_1_to_%1"_s.arg(rows));
        qe::test::waitForRun(*window);
        const qe::widgets::Grid &grid = window->grid();
        EXPECT_EQ(grid.maxRows(), 32767);
        EXPECT_EQ(grid.text(32766, 1), u"32766"_s);
        EXPECT_EQ(grid.text(32767, 1), QString()) << "the totals row";
        EXPECT_EQ(messages.texts(), said);
        for (const qe::ui::Message &box : messages.messages())
            EXPECT_EQ(box.icon, qe::ui::Icon::Information);
        EXPECT_FALSE(window->panel().isVisible());
        EXPECT_TRUE(button("cmdok")->isEnabled());
    }
}

// A fill widens no column: one the report's design gives stays at the grid's own width, one a
// saved layout gives at the layout's, however long its header and its values.
TEST_F(QueryGridWindowTest, AFillKeepsTheColumnsDesignedOrSavedWidths)
{
    QTemporaryDir reports;
    shell::Session::current().reportsPath = reports.path();
    const QString select =
        u"select repeat('8', 60) as F_No, 'x' as F_AVeryLongColumnNameIndeed from seq_1_to_3"_s;
    const double designed = qe::widgets::GridColumn().width;
    runReport(select);
    qe::test::waitForRun(*window);
    ASSERT_EQ(window->grid().maxCols(), 2);
    EXPECT_DOUBLE_EQ(window->grid().colWidth(1), designed);
    EXPECT_DOUBLE_EQ(window->grid().colWidth(2), designed);

    qe::widgets::Grid saved;
    saved.setMaxCols(2);
    saved.setColWidth(1, 5);
    saved.setColWidth(2, 7);
    const QString layout =
        qe::widgets::Grid::layoutPath(reports.path(), u"frmTestReport"_s, u"spdsql"_s);
    QDir().mkpath(QFileInfo(layout).path());
    ASSERT_TRUE(saved.SaveToFile(layout));
    delete window.data();
    runReport(select);
    qe::test::waitForRun(*window);
    EXPECT_DOUBLE_EQ(window->grid().colWidth(1), 5);
    EXPECT_DOUBLE_EQ(window->grid().colWidth(2), 7);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(QueryGridWindowTest, StopEndsTheServersQueryAndKeepsTheRowsShown)
{
    runReport(u"select seq, repeat('x', 200) as qgw_stop, sleep(0.002) from seq_1_to_20000"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->grid().maxRows() > 0; }, 10000));
    EXPECT_TRUE(progress()->text().contains(QString::number(window->grid().maxRows())))
        << progress()->text().toStdString();
    QTest::mouseClick(button("cmdstop"), Qt::LeftButton);
    qe::test::waitForRun(*window);
    EXPECT_TRUE(QTest::qWaitFor([] { return runningOnServer(u"qgw_stop"_s) == 0; }, 5000));
    const int rows = window->grid().maxRows();
    EXPECT_GT(rows, 1);
    EXPECT_LT(rows, 20000);
    EXPECT_EQ(window->grid().text(rows, 1), QString()) << "the totals row";
    QTest::qWait(100);
    EXPECT_EQ(window->grid().maxRows(), rows) << "no rows after the stop";
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(button("cmdok")->isEnabled());
}

TEST_F(QueryGridWindowTest, QueryOrClosingDuringARunEndsItsServersQuery)
{
    runReport(u"select sleep(30) as qgw_query"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningOnServer(u"qgw_query"_s) == 1; }, 10000));
    QTest::mouseClick(button("cmdquery"), Qt::LeftButton);
    EXPECT_TRUE(window->panel().isVisible());
    qe::test::waitForRun(*window);
    EXPECT_EQ(runningOnServer(u"qgw_query"_s), 0);
    EXPECT_EQ(window->grid().maxRows(), 0);

    delete window.data();
    runReport(u"select sleep(30) as qgw_close"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningOnServer(u"qgw_close"_s) == 1; }, 10000));
    window->close();
    delete window.data();
    // A window that left its statement running would leave it sleeping on the server.
    EXPECT_TRUE(QTest::qWaitFor([] { return runningOnServer(u"qgw_close"_s) == 0; }, 5000));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(QueryGridWindowTest, AFailedRunSaysSoOnce)
{
    runReport(u"select * from no_such_table"_s);
    qe::test::waitForRun(*window);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(u"no_such_table"_s));
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_TRUE(button("cmdok")->isEnabled());
}

// The date pickers always hold a day, however the user steps or clears them, so the period (or
// the cut-off) is part of every run's statement; a picker at its lowest day lists nothing of
// today.
TEST_F(QueryGridWindowTest, TheDatePickersCannotBeEmptiedAndAlwaysBoundTheRun)
{
    struct Case {
        const char *name;
        int cutOffDays;
        const char *picker;
        std::function<void(qe::widgets::DateEdit *)> empty;
        int conditions; // dates bound into the statement
    };
    const auto stepDown = [](qe::widgets::DateEdit *picker) {
        picker->setFocus();
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(picker, Qt::Key_Down);
    };
    const auto clearText = [](qe::widgets::DateEdit *picker) {
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(picker, Qt::Key_Delete);
        qe::test::leave(*picker);
    };
    const auto writeEmpty = [](qe::widgets::DateEdit *picker) { picker->clearValue(); };
    const Case cases[] = {
        {"to stepped below its lowest day", 0, "txtRqE", stepDown, 2},
        {"to cleared and left", 0, "txtRqE", clearText, 2},
        {"to written empty", 0, "txtRqE", writeEmpty, 2},
        {"cut-off stepped below its lowest day", 90, "txtRqS", stepDown, 1},
        {"cut-off cleared and left", 90, "txtRqS", clearText, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        delete window.data();
        window = new TestReport(u"select 1 as F_No"_s, c.cutOffDays);
        window->open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto *picker = window->findChild<qe::widgets::DateEdit *>(QString::fromLatin1(c.picker));
        picker->setValue(qe::OleDate::fromDate(QDate(1899, 12, 30)));
        c.empty(picker);
        EXPECT_FALSE(picker->isEmpty());
        EXPECT_EQ(picker->value().toDate(), QDate(1899, 12, 30));
        EXPECT_EQ(picker->text(), u"1899-12-30"_s);
        QTest::mouseClick(button("cmdok"), Qt::LeftButton);
        qe::test::waitForRun(*window);
        EXPECT_EQ(window->statement().params.size(), c.conditions);
        EXPECT_EQ(window->grid().maxRows(), 0) << "nothing of today lies on or before 1899-12-30";
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// The layout goes by the window's outline, title and borders included: in the main window's
// work area that is the child window holding it. At 12 twips a pixel the rule's 100, 400 and
// 500 twips are 8, 33 and 41 pixels.
TEST_F(QueryGridWindowTest, TheLayoutGoesByTheWindowsOutline)
{
    QMdiArea area;
    area.resize(1400, 900);
    window = new TestReport(u"select 1 as F_No"_s);
    QMdiSubWindow *holder = area.addSubWindow(window);
    window->open();
    area.show();
    holder->show();
    const QPushButton *query = button("cmdquery");
    for (const QSize outline : {QSize(900, 420), QSize(700, 360)}) {
        SCOPED_TRACE(outline.width());
        holder->resize(outline);
        ASSERT_LT(window->height(), outline.height()) << "the child window has a title";
        const qe::widgets::Grid &grid = window->grid();
        EXPECT_EQ(grid.width(), outline.width() - 8);
        EXPECT_EQ(grid.height(), outline.height() - query->height() - 41);
        EXPECT_EQ(query->y(), outline.height() - query->height() - 33);
        const QFrame &panel = window->panel();
        EXPECT_EQ(panel.x(), (outline.width() - panel.width()) / 2);
        EXPECT_EQ(panel.y(), (outline.height() - panel.height()) / 2);
    }
}

// Tab goes through a report window in the order it declares, the criteria panel a stop of its
// own.
TEST_F(QueryGridWindowTest, TabFollowsTheDeclaredOrder)
{
    const std::pair<frame::TabOrder, QStringList> cases[] = {
        {frame::TabOrder::StatementBoxFirst,
         {u"spdsql"_s, u"txtSql"_s, u"Picture1"_s, u"txtCgyE"_s, u"txtCgyS"_s, u"txtWlE"_s, u"txtWlS"_s,
          u"txtGysE"_s, u"txtGysS"_s, u"cmdok"_s, u"cmdexit"_s, u"txtRqE"_s, u"txtRqS"_s,
          u"cmdquery"_s}},
        {frame::TabOrder::QueryFirst,
         {u"spdsql"_s, u"cmdquery"_s, u"Picture1"_s, u"cmdexit"_s, u"cmdok"_s, u"txtGysS"_s, u"txtGysE"_s,
          u"txtWlS"_s, u"txtWlE"_s, u"txtCgyS"_s, u"txtCgyE"_s, u"txtRqE"_s, u"txtRqS"_s,
          u"txtSql"_s}},
    };
    for (const auto &[tabs, names] : cases) {
        delete window.data();
        window = new TestReport(u"select 1 as F_No"_s, 0, tabs);
        QStringList chain;
        QWidget *at = &window->grid();
        do {
            if (names.contains(at->objectName()) && !chain.contains(at->objectName()))
                chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != &window->grid());
        EXPECT_EQ(chain, names);
    }
}

// A statement grid's rows stay until the next statement has opened: a refused statement keeps
// them, one that opens replaces them (an empty result leaves none).
TEST_F(QueryGridWindowTest, AStatementGridKeepsItsRowsWhenTheNextStatementFails)
{
    qe::widgets::Grid grid;
    grid.setMaxCols(1);
    frame::StatementGrid statements(grid, frame::StatementGrid::Columns::Designed);
    const auto run = [&](const QString &sql) {
        QSignalSpy ended(&statements, &frame::StatementGrid::ended);
        statements.run({sql, {}});
        EXPECT_TRUE(ended.wait(30000)) << sql.toStdString();
        QStringList cells;
        for (int row = 1; row <= grid.maxRows(); ++row)
            cells << grid.text(row, 1);
        return cells.join(u','); // the rows and the one empty row after them
    };
    const std::pair<QString, QString> runs[] = {
        {u"select 1 union all select 2"_s, u"1,2,"_s},
        {u"select * from no_such_table"_s, u"1,2,"_s},
        {u"select 3"_s, u"3,"_s},
        {u"select 4 from dual where false"_s, QString()}};
    for (const auto &[sql, shown] : runs)
        EXPECT_EQ(run(sql), shown) << sql.toStdString();
}

// A statement grid's columns keep the widths they were given through a run, unless the window
// asks for them to fit what the run shows.
TEST_F(QueryGridWindowTest, AStatementGridWidensItsColumnsOnlyWhenAskedTo)
{
    for (const bool fits : {false, true}) {
        qe::widgets::Grid grid;
        grid.setMaxCols(1);
        grid.setColumn(1, {.header = u"编号"_s, .width = 5});
        frame::StatementGrid statements(grid, frame::StatementGrid::Columns::Designed);
        statements.setFitsColumnsToContent(fits);
        QSignalSpy ended(&statements, &frame::StatementGrid::ended);
        statements.run({u"select repeat('8', 30)"_s, {}});
        ASSERT_TRUE(ended.wait(30000));
        if (fits)
            EXPECT_GT(grid.column(1).width, 20) << fits;
        else
            EXPECT_EQ(grid.column(1).width, 5) << fits;
    }
}

// A statement run while another is still going stops that one and runs once it has ended:
// its rows are the ones shown.
TEST_F(QueryGridWindowTest, AStatementRunWhileAnotherGoesReplacesIt)
{
    qe::widgets::Grid grid;
    grid.setMaxCols(1);
    frame::StatementGrid statements(grid, frame::StatementGrid::Columns::Designed);
    QSignalSpy ended(&statements, &frame::StatementGrid::ended);
    statements.run({u"select sleep(20)"_s, {}});
    statements.run({u"select 7 union all select 8"_s, {}});
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(ended.first().first().toString(), QString());
    QStringList cells;
    for (int row = 1; row <= grid.maxRows(); ++row)
        cells << grid.text(row, 1);
    EXPECT_EQ(cells.join(u','), u"7,8,"_s);
}

} // namespace
