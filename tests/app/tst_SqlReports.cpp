/*
 * Runs the stored-report windows against a test database: reports are written to t_sqlreport and
 * templates to t_PrintReport, the windows are worked through their buttons and grids, and results
 * are read from the grid, the tables and the recorded messages. The runner tests store a
 * definition, open a runner on it and wait for its run to end before they look at rows. The editor
 * and register tests fill the rights tables and log in first, then go through add, modify, delete
 * and run or print. Answers to questions are queued before the click that asks them.
 */
#include "app/common/CommonWindows.h"
#include "app/common/FrmAReportEdit.h"
#include "app/common/FrmAReportManager.h"
#include "app/common/FrmAReportView.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/report/FrmReports.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using commonapp::FrmAReportEdit;
using commonapp::FrmAReportView;
using qe::test::execute;
using toolbar::Command;

namespace {

// A stored report and the runner opened on it, as the report tree opens one.
class ReportRunner : public ::testing::Test {
protected:
    // Tests run in one database, so both tables are emptied first. The name of D2 holds a quote,
    // for the test that looks a value with a quote up, and U7 is the user a report's [?userid]
    // turns into.
    void SetUp() override
    {
        qe::test::clearTables({"t_sqlreport", "T_SDepartment"});
        execute(QStringLiteral("insert into T_SDepartment (F_DepartmentID, F_DepartmentName) "
                               "values ('D1', '生产部'), ('D2', 'O''Brien组'), ('D3', '品保部')"));
        shell::Session::current().userId = QStringLiteral("U7");
    }
    // Runs also when an ASSERT ends a test early. A test that never opened a runner leaves the
    // pointer null, and deleting null does nothing.
    void TearDown() override { delete viewer; }
    // Quotes in the statement are doubled here, so a test writes its SQL as the runner should read
    // it. The name goes in as it stands and must hold no quote.
    void store(const QString &name, const QString &sql)
    {
        // Both values go into one arg call, which fills the places in a single pass, so a percent
        // sign in the statement, as in a like pattern, is not taken for a place to fill.
        execute(QStringLiteral("insert into t_sqlreport (f_Name, f_Type, f_SqlText) values ('%1', "
                               "'组', '%2')")
                    .arg(name, QString(sql).replace(QStringLiteral("'"), QStringLiteral("''"))));
    }
    // The name is handed over after open(), and setting it loads the report: one without markers
    // starts its run at once, one with markers shows the fields that ask for values. Callers use
    // shown() to wait for the run.
    FrmAReportView &open(const QString &name)
    {
        // The pointer is overwritten without a delete, so a test that opens a second runner has to
        // delete the first one itself.
        viewer = new FrmAReportView;
        viewer->resize(800, 500);
        EXPECT_TRUE(viewer->open());
        viewer->setStrSql(name);
        viewer->show();
        return *viewer;
    }
    // Waits for the run the window started and gives the grid's rows, cells joined by '|'.
    QStringList shown()
    {
        // Asked before waiting, since a run that has already ended sends no further signal, and
        // the wait would then last its 30 seconds and fail.
        if (viewer->results().isRunning()) {
            QSignalSpy ended(viewer, &FrmAReportView::runEnded);
            EXPECT_TRUE(ended.wait(30000));
        }
        QStringList rows;
        const qe::widgets::Grid &grid = viewer->spdsql();
        // Row 0 is the heading row and comes first in the result; columns start at 1, which leaves
        // out the row headings. The last entry is the totals row, still empty after a run, so with
        // two columns it reads as a lone '|' and with one column as an empty string.
        for (int row = 0; row <= grid.maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= grid.maxCols(); ++col)
                cells << grid.text(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // The runner a test works on at the moment, owned by the fixture.
    FrmAReportView *viewer = nullptr;
    // Keeps the messages the windows show, so tests can compare their texts and queue answers. It
    // is not emptied by itself: a count of one also says that nothing was shown earlier in the
    // test.
    qe::test::MessageRecorder messages;
};

TEST_F(ReportRunner, AReportWithoutMarkersRunsAtOnceWithItsNamesAsHeadings)
{
    // The marker [?userid] asks for no value: it is filled from the session, so the second column
    // gives U7 in each row and the field panel stays hidden.
    store(
        QStringLiteral("部门"),
        QStringLiteral("select F_DepartmentID, '[?userid]' as who from T_SDepartment order by 1"));
    FrmAReportView &v = open(QStringLiteral("部门"));
    EXPECT_FALSE(v.Picture1().isVisible());
    EXPECT_EQ(shown(),
              (QStringList{QStringLiteral("F_DepartmentID |who "), QStringLiteral("D1|U7"),
                           QStringLiteral("D2|U7"), QStringLiteral("D3|U7"), QStringLiteral("|")}));
    // A header double-click sorts the rows, ascending first, the totals row staying last.
    v.results().sortByColumn(1);
    // The rows came as D1 to D3, so the first, ascending sort changes nothing to be seen. The
    // second turns the order round, and the empty totals row must still come last.
    v.results().sortByColumn(1);
    EXPECT_EQ(shown().mid(1), (QStringList{QStringLiteral("D3|U7"), QStringLiteral("D2|U7"),
                                           QStringLiteral("D1|U7"), QStringLiteral("|")}));
}

// "查询" runs the report as a runner opened anew does: the stored definition read again, the
// report's name as caption, and the first sort ascending.
TEST_F(ReportRunner, QueryAgainRunsTheStoredReportAsANewRunnerDoes)
{
    store(QStringLiteral("部门"), QStringLiteral("select F_DepartmentID from T_SDepartment order by 1"));
    FrmAReportView &v = open(QStringLiteral("部门"));
    // Called for its wait alone: the sort below needs the rows of the first run.
    shown();
    // Leaves one ascending sort behind. Were the sort direction kept over the new run, the sort at
    // the end would go descending and give D3, D1 instead of D1, D3.
    v.results().sortByColumn(1);
    v.setWindowTitle(QStringLiteral("别的"));
    // The new definition differs in its rows and in their order, so D3, D1 can come only from
    // reading the table again, not from the text the runner already holds.
    execute(QStringLiteral("update t_sqlreport set f_SqlText = 'select F_DepartmentID from "
                           "T_SDepartment where F_DepartmentID <> ''D2'' order by 1 desc'"));
    v.findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    EXPECT_EQ(shown().mid(1),
              (QStringList{QStringLiteral("D3"), QStringLiteral("D1"), QStringLiteral("")}));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("部门"));
    v.results().sortByColumn(1);
    EXPECT_EQ(shown().mid(1),
              (QStringList{QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("")}));
}

// "查询" starts from the grid as a runner is made: a run that then finds no rows leaves no
// column or heading of the run before. The working text stands in the box txtSql.
TEST_F(ReportRunner, QueryAgainLeavesNoHeadingsOfTheRunBefore)
{
    store(QStringLiteral("部门"), QStringLiteral("select F_DepartmentID from T_SDepartment order by 1"));
    FrmAReportView &v = open(QStringLiteral("部门"));
    // The column count of a runner that has loaded nothing, taken from a temporary one, so the
    // test does not depend on the number itself.
    const int madeWith = FrmAReportView().spdsql().maxCols();
    // Five entries: the heading, three departments and the totals row. This makes sure there was
    // something to clear before the second run.
    ASSERT_EQ(shown().size(), 5);
    auto *box = v.findChild<QPlainTextEdit *>(QStringLiteral("txtSql"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), v.workingSql());
    execute(QStringLiteral("update t_sqlreport set f_SqlText = 'select F_DepartmentID from "
                           "T_SDepartment where 1 = 0'"));
    v.findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    shown();
    // A run without rows adds no totals row either, so the count is 0 and not 1.
    EXPECT_EQ(v.spdsql().maxRows(), 0);
    EXPECT_EQ(v.spdsql().maxCols(), madeWith);
    EXPECT_EQ(box->toPlainText(),
              QStringLiteral("select F_DepartmentID from T_SDepartment where 1 = 0"));
}

TEST_F(ReportRunner, EachMarkerAsksOnceAndItsValueGoesInAsData)
{
    // The marker [%名称] stands three times, twice bare and once inside a quoted like pattern, yet
    // gives one field; [%编号] gives the second. Fields follow the order in which the markers first
    // appear.
    store(
        QStringLiteral("按名称"),
        QStringLiteral("select F_DepartmentID from T_DepartmentX where F_DepartmentName = [%名称] "
                       "or F_DepartmentName like '%[%名称]%' or F_DepartmentID = [%名称] or "
                       "F_DepartmentID = [%编号]"));
    FrmAReportView &v = open(QStringLiteral("按名称"));
    EXPECT_TRUE(v.Picture1().isVisible());
    ASSERT_EQ(v.parameterFields().size(), 2);
    EXPECT_EQ(v.parameterFields()[0]->property("DataField").toString(), QStringLiteral("[%名称]"));
    EXPECT_EQ(v.parameterFields()[1]->property("DataField").toString(), QStringLiteral("[%编号]"));
    // With whole-number division this is 61 + 2 * 33 = 127 pixels.
    EXPECT_EQ(v.Picture1().height(), 735 / 12 + 2 * (400 / 12)); // one row more a field
    // The value typed is O'Brien followed by one backslash. In the statement the quote and the
    // backslash are both doubled; a bare marker also gets quotes around it, while the one inside
    // the like pattern uses those already there. The second field stays empty and becomes ''.
    v.parameterFields()[0]->setText(QStringLiteral("O'Brien\\"));
    v.THControl();
    EXPECT_EQ(v.workingSql(),
              QStringLiteral("select F_DepartmentID from T_DepartmentX where F_DepartmentName = "
                             "'O''Brien\\\\' or F_DepartmentName like '%O''Brien\\\\%' or "
                             "F_DepartmentID = 'O''Brien\\\\' or F_DepartmentID = ''"));
}

TEST_F(ReportRunner, AValueWithAQuoteFindsItsRow)
{
    // Here the statement is really run, so the replace points it at the table that SetUp filled.
    store(
        QStringLiteral("查名"),
        QStringLiteral("select F_DepartmentID from T_DepartmentX where F_DepartmentName = [%名称]")
            .replace(QStringLiteral("T_DepartmentX"), QStringLiteral("T_SDepartment")));
    FrmAReportView &v = open(QStringLiteral("查名"));
    v.parameterFields()[0]->setText(QStringLiteral("O'Brien组"));
    // Puts the values in, hides the panel and starts the run, which shown() then waits for.
    v.cmdok_Click();
    EXPECT_FALSE(v.Picture1().isVisible());
    // Heading, the one row found and the empty totals row. D2 is found only if the doubled quote
    // reaches the database as a single one.
    EXPECT_EQ(shown(),
              (QStringList{QStringLiteral("F_DepartmentID "), QStringLiteral("D2"), QString()}));
}

TEST_F(ReportRunner, AMissingReportOrAnOpenMarkerAsksAndRunsNothing)
{
    FrmAReportView &none = open(QStringLiteral("不存在"));
    EXPECT_TRUE(none.Picture1().isVisible());
    EXPECT_TRUE(none.parameterFields().isEmpty());
    // With no definition there is nothing to run, so confirming the empty panel must leave the
    // grid without rows.
    none.cmdok_Click();
    EXPECT_EQ(none.spdsql().maxRows(), 0);
    // Needed before the second open(), which overwrites the pointer. The reference none must not
    // be used from here on.
    delete viewer;
    // The first marker is closed and gives a field. The second has no closing bracket, so it gives
    // a message that quotes it and no field.
    store(QStringLiteral("坏"), QStringLiteral("select 1 where [%a] = [%b"));
    FrmAReportView &broken = open(QStringLiteral("坏"));
    EXPECT_EQ(broken.parameterFields().size(), 1);
    // The messages were not cleared since the test began, so a count of one also shows that the
    // missing report was passed over without a message.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("[%b")));
}

TEST_F(ReportRunner, CtrlClickInTheLastRowTotalsTheColumnAbove)
{
    // The leading number of each text counts: 12.5 from '12.5kg', 3 from ' 3' and 0 from 'x',
    // which makes 15.5. The data fills rows 1 to 3, so row 4 is the totals row.
    store(QStringLiteral("数"),
          QStringLiteral("select '12.5kg' as q union all select ' 3' union all select 'x'"));
    FrmAReportView &v = open(QStringLiteral("数"));
    shown();
    // Row 2 is a data row, so the call must leave the totals cell empty; the same call from row 4
    // fills it.
    v.spdsql().setActiveCell(2, 1);
    v.results().totalActiveColumn();
    EXPECT_EQ(v.spdsql().text(4, 1), QString());
    v.spdsql().setActiveCell(4, 1);
    v.results().totalActiveColumn();
    EXPECT_EQ(v.spdsql().text(4, 1), QStringLiteral("15.5"));
}

// The report editor as its user works it, with every right of its code.
class ReportEditor : public qe::test::WindowTest<FrmAReportEdit> {
protected:
    // The windows are registered because 执行 opens the runner through the registry. U1 gets the
    // run, add, modify and delete rights on the module whose F_Forms names the editor, and the
    // tests see these as the buttons that can be used.
    void SetUp() override
    {
        WindowTest::SetUp();
        commonapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_sqlreport", "T_SSpecModule", "T_SModule", "T_SRight", "T_SLog"});
        // The rows of module Report are the types offered by cboType, 销售 at index 0 and 库存 at
        // index 1. The OA row is there to be left out.
        execute(QStringLiteral("insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) "
                               "values ('Report', 'R1', '销售'), ('OA', 'O1', '公告'), "
                               "('Report', 'R2', '库存')"));
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                               "values ('Aap028', '查询管理器', 'FrmAReportEdit')"));
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                               "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                               "('U1', 'Aap028', 1, 1, 1, 1)"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    // This and the two getters below look the control up by its object name at each call and
    // dereference the result, so the names must match those the window gives its controls.
    QLineEdit &name() const { return *window->findChild<QLineEdit *>(QStringLiteral("txtname")); }
    QComboBox &type() const { return *window->findChild<QComboBox *>(QStringLiteral("cboType")); }
    QPlainTextEdit &sql() const
    {
        return *window->findChild<QPlainTextEdit *>(QStringLiteral("txtSqlText"));
    }
    // The group is an index into cboType, with -1 for no choice. The result is not checked here: a
    // refused save leaves the window adding, and the caller has to look at the messages or the
    // mode.
    void add(const QString &n, int group, const QString &text)
    {
        click(Command::Add);
        name().setText(n);
        type().setCurrentIndex(group);
        sql().setPlainText(text);
        click(Command::Save);
    }
    // The runner 执行 opened last, inside the main window or on its own; not the one given.
    static FrmAReportView *openedRunner(const QWidget *given = nullptr)
    {
        // Two passes are needed because findChildren does not give the widget it is called on: the
        // first finds runners inside other windows, the second those that are top-level
        // themselves, and a hit there wins. The result is null when there is none, and the caller
        // takes over the runner.
        FrmAReportView *runner = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (FrmAReportView *view : top->findChildren<FrmAReportView *>())
                runner = view;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *view = qobject_cast<FrmAReportView *>(top); view && view != given)
                runner = view;
        return runner;
    }
};

TEST_F(ReportEditor, AnAddedReportIsStoredTrimmedOfSpacesAndListed)
{
    open();
    // The name and type fields' captions are the design's labels.
    for (const auto &[name, text] : {std::pair("Label1", "名称"), std::pair("Label2", "类别")}) {
        const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
    }
    // Three rights were stored, but two of them belong to module Report.
    EXPECT_EQ(type().count(), 2);
    // One letter stands for each usable button. With nothing stored there is nothing to modify or
    // delete, so only adding is open; after the save M and D join.
    EXPECT_EQ(usable(), QStringLiteral("A"));
    // Spaces go from both ends of name and text, but the line break before the select stays, as
    // the stored value below shows.
    add(QStringLiteral("  月报 "), 1, QStringLiteral("\nselect 1  "));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(f_Name, '|', f_Type, '|', f_SqlText) "
                                              "from t_sqlreport"))
                  .toString(),
              QStringLiteral("月报|库存|\nselect 1"));
    EXPECT_EQ(window->SpdReport().maxRows(), 1);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(ReportEditor, ASaveSaysWhatIsMissingAndAStoredNameIsNotTakenTwice)
{
    open();
    add(QStringLiteral("月报"), 0, QStringLiteral("select 1"));
    // Each case fails for one reason while its other fields are valid, so the message belongs to
    // that check alone. The last name becomes 月报 once its space is trimmed and so meets the stored
    // one.
    const struct {
        const char *name;
        int group;
        const char *text, *message;
    } cases[] = {{" ", 0, "select 2", "名称不能为空，请输入"},
                 {"周报", -1, "select 2", "类型不能为空，请输入"},
                 {"周报", 0, "  ", "内容不能为空，请输入"},
                 {" 月报", 0, "select 2", "此名称 已经存在，不能重复！"}};
    // Clicked once for all cases: a refused save stays in adding, which the loop checks, so the
    // next case can go on from there.
    click(Command::Add);
    for (const auto &c : cases) {
        messages.clear();
        name().setText(QString::fromUtf8(c.name));
        type().setCurrentIndex(c.group);
        sql().setPlainText(QString::fromUtf8(c.text));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_sqlreport")).toInt(), 1);
}

// Only the space character is blank to a save: a text of tabs or line breaks is content, and
// it is stored with them.
TEST_F(ReportEditor, TabsAndLineBreaksAreContentToASave)
{
    open();
    // In the first case the whole text is tabs and line breaks and is kept. In the second the name
    // loses its trailing space but keeps its tab, and the text loses its leading space but keeps
    // its line break.
    const struct {
        const char *name, *text, *stored;
    } cases[] = {{"周报", "\n\t\n", "周报|\n\t\n"}, {"\t月报 ", " select 3\n", "\t月报|select 3\n"}};
    for (const auto &c : cases) {
        messages.clear();
        // Leaves the table with just the row of this case, since the query below reads a single
        // value.
        qe::test::clearTables({"t_sqlreport"});
        add(QString::fromUtf8(c.name), 0, QString::fromUtf8(c.text));
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(f_Name, '|', f_SqlText) from "
                                                  "t_sqlreport"))
                      .toString(),
                  QString::fromUtf8(c.stored));
    }
}

// A name that differs from a stored one by a tab is another name: the duplicate check lets it
// be added, 执行 runs it and a delete takes the row of exactly the name shown.
TEST_F(ReportEditor, ANameWithATabIsAnotherNameToTheDuplicateCheckTheRunAndTheDelete)
{
    open();
    add(QStringLiteral("\t月报"), 0, QStringLiteral("select 1"));
    add(QStringLiteral(" 月报 "), 0, QStringLiteral("select 2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    ASSERT_EQ(window->SpdReport().maxRows(), 2);
    // The order of the two names in the list is not assumed: the row is chosen by the text it
    // shows.
    const int tabbed = window->SpdReport().text(1, 1) == QStringLiteral("\t月报") ? 1 : 2;
    Q_EMIT window->SpdReport().cellClicked(tabbed, 1);
    // 执行 runs the report of the name shown, its tab kept, not the one of the bare name.
    name().setText(QStringLiteral("\t月报 "));
    window->findChild<QPushButton *>(QStringLiteral("cmdexe"))->click();
    // The opened runner is taken over here, so it is deleted at the end of the test.
    std::unique_ptr<FrmAReportView> runner(openedRunner());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->windowTitle(), QStringLiteral("\t月报"));
    EXPECT_EQ(runner->property("StrSql").toString(), QStringLiteral("\t月报"));
    // Queued before the click, because the question is asked and answered within it.
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    // Joins the texts of all rows left, so "select 2" alone shows both that the tabbed report went
    // and that the one with the bare name stayed.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(f_SqlText) from t_sqlreport"))
                  .toString(),
              QStringLiteral("select 2"));
}

TEST_F(ReportEditor, AModifyKeepsTheNameAndADeleteAsksFirst)
{
    open();
    add(QStringLiteral("月报"), 0, QStringLiteral("select 1"));
    Q_EMIT window->SpdReport().cellClicked(1, 1);
    click(Command::Update);
    // The name tells which row a save changes, so it is locked while modifying.
    EXPECT_TRUE(name().isReadOnly());
    sql().setPlainText(QStringLiteral("select 2"));
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select f_SqlText from t_sqlreport")).toString(),
              QStringLiteral("select 2"));
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    // The messages were never cleared, so this also shows that the add and the modify before it
    // said nothing.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除月报的记录吗？")});
    EXPECT_EQ(messages.messages().last().title, QStringLiteral("QuennickERP"))
        << "the program's own title";
    // A cancelled delete empties the fields as well, which is why the row is clicked again before
    // the second try.
    EXPECT_TRUE(name().text().isEmpty());
    Q_EMIT window->SpdReport().cellClicked(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_sqlreport")).toInt(), 0);
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// A modify of a report another workstation deleted meanwhile says so, makes no report again
// and keeps modifying.
TEST_F(ReportEditor, AModifyOfAReportDeletedMeanwhileSaysSoAndStoresNothing)
{
    open();
    add(QStringLiteral("月报"), 0, QStringLiteral("select 1"));
    Q_EMIT window->SpdReport().cellClicked(1, 1);
    click(Command::Update);
    sql().setPlainText(QStringLiteral("select 2"));
    // Removes the row behind the window's back, between the start of the modify and its save.
    execute(QStringLiteral("delete from t_sqlreport"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    // A save that fell back to inserting would leave 1 here.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_sqlreport")).toInt(), 0);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A delete that an activation offers while adding or modifying ends in browsing with the list
// usable again, whether it finds no name, is cancelled or deletes.
TEST_F(ReportEditor, ADeleteWhileAddingOrModifyingLeavesTheListUsable)
{
    open();
    add(QStringLiteral("月报"), 0, QStringLiteral("select 1"));
    // The order matters: the first two cases leave the report in place for the next to click on,
    // and the one that deletes it has to come last.
    const struct {
        const char *what;
        Command mode;
        std::optional<qe::ui::Answer> answer; // none: no question asked
        int reports;                          // stored afterwards
    } cases[] = {{"adding, no name", Command::Add, std::nullopt, 1},
                 {"modifying, cancelled", Command::Update, qe::ui::Answer::Cancel, 1},
                 {"modifying, deleted", Command::Update, qe::ui::Answer::Ok, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Q_EMIT window->SpdReport().cellClicked(1, 1);
        click(c.mode);
        // Makes sure the list really was locked, since otherwise finding it usable at the end
        // would prove nothing.
        ASSERT_FALSE(window->SpdReport().isEnabled());
        // Activating the window makes the delete button usable even though an add or modify is
        // under way.
        window->activate();
        // No answer is queued for the add case: its name field is empty, so the delete ends
        // without asking.
        if (c.answer)
            messages.answerNext(*c.answer);
        click(Command::Delete);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_TRUE(window->SpdReport().isEnabled());
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_sqlreport")).toInt(),
                  c.reports);
    }
}

// The template register as its user works it, with every right of its code.
class TemplateRegister : public qe::test::WindowTest<commonapp::FrmAReportManager> {
protected:
    // As for the editor, but with the print right too, which is why P shows among the usable
    // buttons in these tests. Both stored types belong to module Report.
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"t_PrintReport", "T_SSpecModule", "T_SModule", "T_SRight", "T_SLog"});
        execute(QStringLiteral("insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) "
                               "values ('Report', 'R1', '销售'), ('Report', 'R2', '库存')"));
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                               "values ('Aap030', '报表管理器', 'FrmAReportManager')"));
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                               "F_AddRight, F_ModifyRight, F_DeleteRight, F_PrintRight) values "
                               "('U1', 'Aap030', 1, 1, 1, 1, 1)"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    qe::widgets::Grid &grid() const { return window->SpdPrint(); }
    // Name and file go through the cell's editor, as a user's typing does, so the window's checks
    // on a finished cell run; the group is set directly.
    void type(int row, const char *name, const char *group, const QString &file)
    {
        qe::test::typeIntoCell(grid(), row, 1, QString::fromUtf8(name));
        grid().setText(row, 2, QString::fromUtf8(group));
        qe::test::typeIntoCell(grid(), row, 3, file);
    }
    static int stored()
    {
        return qe::test::scalar(QStringLiteral("select count(*) from t_PrintReport")).toInt();
    }
};

TEST_F(TemplateRegister, AnAddedRowIsStoredAndATakenOrEmptyNameRefused)
{
    open();
    // Printing is offered even while the list is empty.
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    click(Command::Add);
    type(1, "出货单", "销售", QStringLiteral("/tmp/a.dnr"));
    click(Command::Save);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
    click(Command::Add);
    ASSERT_EQ(grid().maxRows(), 2);
    // The trailing space does not make it another name. The check runs when the cell is finished,
    // not at the save: it gives the message and empties the cell.
    qe::test::typeIntoCell(grid(), 2, 1, QStringLiteral("出货单 "));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("此报表名称 已经存在，不能重复！")});
    EXPECT_TRUE(grid().text(2, 1).isEmpty());
    messages.clear();
    // The name was emptied by the refusal, so the row counts as not filled in and the window stays
    // adding.
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    // Gives up the add: the unsaved second row goes, and the stored one stays.
    click(Command::Null);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(stored(), 1);
}

TEST_F(TemplateRegister, PrintPreviewsTheTemplateOrSaysWhyItCannot)
{
    // Two templates, one whose file does not exist and one from the reports directory; the test
    // expects them in rows 1 and 2 in that order.
    execute(QStringLiteral("insert into t_PrintReport values ('坏', '销售', '/no/such.dnr'), "
                           "('好', '销售', '%1/Public/POrder/RptPorder5.dnr')")
                .arg(QStringLiteral(QE_REPORTS)));
    open();
    grid().setActiveCell(1, 1);
    click(Command::Print);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("/no/such.dnr")));
    messages.clear();
    grid().setActiveCell(2, 1);
    click(Command::Print);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    // The preview is a window of its own, so it is looked for among the top-level ones. The list
    // is a copy, so closing a preview inside the loop does not disturb it.
    int previews = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<qe::report::FrmReports *>(w); p && p->isVisible()) {
            ++previews;
            p->close();
        }
    EXPECT_EQ(previews, 1);
}

// A modify of a template row another workstation deleted meanwhile says so, makes no row again
// and keeps modifying.
TEST_F(TemplateRegister, AModifyOfARowDeletedMeanwhileSaysSoAndStoresNothing)
{
    // The values follow the table's column order: name, group, file.
    execute(QStringLiteral("insert into t_PrintReport values ('甲', '销售', '/a.dnr')"));
    open();
    grid().setActiveCell(1, 1);
    click(Command::Update);
    // The edit is made while the row still exists, so the loss is noticed at the save and not
    // before.
    qe::test::typeIntoCell(grid(), 1, 3, QStringLiteral("/b.dnr"));
    execute(QStringLiteral("delete from t_PrintReport"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

TEST_F(TemplateRegister, ADeleteAsksAndTheListIsReadAgainEitherWay)
{
    execute(QStringLiteral("insert into t_PrintReport values ('甲', '销售', '/a.dnr')"));
    open();
    grid().setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除甲的记录吗？")});
    EXPECT_EQ(messages.messages().last().title, QStringLiteral("QuennickERP"))
        << "the program's own title";
    EXPECT_EQ(stored(), 1);
    // The list was read again after the cancel, so the row has to be made active once more before
    // the second delete.
    grid().setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

} // namespace

namespace {

// A double-click on a column heading of the empty list asks for the header editor's right,
// here missing; on a list with rows it does nothing.
void expectHeaderEditorGuarded(qe::widgets::Grid &list, qe::test::MessageRecorder &messages)
{
    // Starts with the empty list, where the message must appear, then repeats the same
    // double-click with one row, where nothing may be said.
    for (const bool withRow : {false, true}) {
        messages.clear();
        // Sets the row count of the grid alone; nothing is stored for the row.
        list.setMaxRows(withRow ? 1 : 0);
        QHeaderView &headings = *list.horizontalHeader();
        // Aims 5 pixels into the first column's heading, on the viewport, which is the widget that
        // receives the mouse events of a header.
        QTest::mouseDClick(headings.viewport(), Qt::LeftButton, {},
                           QPoint(headings.sectionViewportPosition(0) + 5, 5));
        EXPECT_EQ(messages.texts(),
                  withRow ? QStringList{} : QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")})
            << list.objectName().toStdString() << withRow;
    }
}

// SetUp gives U1 rights on the editor's own module and no other, so the header editor is refused
// with the message.
TEST_F(ReportEditor, AHeadingOfTheEmptyListOpensTheHeaderEditorForItsRight)
{
    open();
    expectHeaderEditorGuarded(*window->findChild<qe::widgets::Grid *>(QStringLiteral("SpdReport")),
                              messages);
}

TEST_F(TemplateRegister, AHeadingOfTheEmptyListOpensTheHeaderEditorForItsRight)
{
    open();
    expectHeaderEditorGuarded(grid(), messages);
}

} // namespace

namespace {

// 执行 hands the runner the report's name before it loads: opening it reads no more than a
// runner given its report when it is made, so the definition is read once, under that name.
TEST_F(ReportEditor, RunOpensARunnerThatReadsTheNamedDefinitionOnce)
{
    execute(QStringLiteral("insert into t_sqlreport (f_Name, f_Type, f_SqlText) values "
                           "('月报', '销售', 'select 1')"));
    open();
    name().setText(QStringLiteral("月报"));
    // The selects this thread's connection has run so far.
    const auto selects = [] {
        // Com_select counts the selects of this session alone, and the show statement itself does
        // not add to it, so reading the counter does not change what is measured.
        qe::db::Cursor c = qe::db::Connection::ofThread().exec(
            {QStringLiteral("show session status like 'Com_select'")});
        return c.next() ? c.value(1).toInt() : -1;
    };
    int before = selects();
    // The measure to compare with: a runner made by the registry, with its report's name set in
    // the callback.
    std::unique_ptr<QWidget> given(shell::WindowRegistry::instance().newWindow(
        QStringLiteral("FrmAReportView"),
        [](QWidget &w) { w.setProperty("StrSql", QStringLiteral("月报")); }));
    ASSERT_NE(given, nullptr);
    const int givenReads = selects() - before;
    // Read afresh, so the selects of the first runner are not counted again.
    before = selects();
    window->findChild<QPushButton *>(QStringLiteral("cmdexe"))->click();
    const int runReads = selects() - before;
    // The first runner is still alive and also a top-level window, so it has to be left out for
    // the one just opened to be found.
    FrmAReportView *runner = openedRunner(given.get());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->windowTitle(), QStringLiteral("月报"));
    // Compared with the other runner rather than with a fixed number, so the test holds however
    // many selects opening a runner takes. A second read of the definition would make runReads
    // larger.
    EXPECT_EQ(runReads, givenReads);
    // openedRunner() gives a plain pointer, so this runner is deleted by hand, while the other
    // goes with its unique_ptr.
    delete runner;
}

} // namespace
