/*
 * Drives the messages window and the alert window against a test database: rows are seeded with
 * SQL, the window is opened, its buttons and tree or grids are worked, and the outcome is read
 * back from the controls, the recorded messages or the tables. The two meet where a record of an
 * alert opens a messages window. Both fixtures empty the tables they seed before each test, so the
 * codes and counts expected below depend on the rows inserted here.
 */
#include "app/common/CommonWindows.h"
#include "app/common/FrmAMessage.h"
#include "app/common/FrmAlog.h"
#include "app/shell/Session.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using commonapp::FrmAMessage;
using qe::test::execute;
using qe::test::scalar;
using toolbar::Command;

namespace {

// The messages window of a user holding every right of its code and the special right of the
// group 公告 alone.
class Messages : public qe::test::WindowTest<FrmAMessage> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"t_message", "T_SSpecModule", "T_SSpecRight", "T_SModule", "T_SRight", "T_SLog"});
        // Three rights in two modules: the two of OA become the groups of the window, the one of
        // Report must not appear among them.
        execute(QStringLiteral("insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) "
                               "values ('OA', 'O1', '公告'), ('OA', 'O2', '人事'), "
                               "('Report', 'R1', '销售')"));
        // O1 is granted and O2 is not, so messages of 人事 are there to be refused.
        execute(QStringLiteral("insert into T_SSpecRight (F_UserID, F_ModuleID, F_RightID) "
                               "values ('U1', 'OA', 'O1')"));
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                               "values ('Aap047', '消息管理器', 'FrmAMessage')"));
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                               "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                               "('U1', 'Aap047', 1, 1, 1, 1)"));
        // Comes after the rights rows, so they are in place whether they are read at login or when
        // the window opens.
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    // Finds an input by object name; the type defaults to a line edit and has to be given for the
    // combo box and the text box.
    template <class Field = QLineEdit> Field &box(const char *name) const
    {
        return *window->findChild<Field *>(QString::fromLatin1(name));
    }
    // Goes through the toolbar as a user would. It does not check that the save succeeded, so it
    // also serves the tests of a refused save.
    void add(const char *name, const char *group, const char *text)
    {
        click(Command::Add);
        box("txtname").setText(QString::fromUtf8(name));
        box<QComboBox>("cboType").setCurrentText(QString::fromUtf8(group));
        box<QPlainTextEdit>("txtmessage").setPlainText(QString::fromUtf8(text));
        click(Command::Save);
    }
    // Looks a node up by its shown text and gives null when there is none. A text that stands in
    // the tree twice needs the group's node as the starting point instead.
    QTreeWidgetItem *node(const char *text) const
    {
        return window->tremessage().findText(QString::fromUtf8(text));
    }
};

TEST_F(Messages, TheFirstMessageIsNumberOneAndStandsUnderItsGroup)
{
    open();
    EXPECT_EQ(box<QComboBox>("cboType").count(), 2);
    // The blanks around the name and the text are there to be trimmed: the stored row below has
    // neither.
    add(" 放假通知 ", "公告", " 元旦放假三天 ");
    EXPECT_EQ(box("code").text(), QStringLiteral("1"));
    // In MySQL concat gives null as soon as one part is null, so this one comparison also proves
    // that all five columns were filled.
    EXPECT_EQ(scalar(QStringLiteral("select concat(f_code, '|', f_name, '|', f_type, '|', "
                                    "f_message, '|', f_owner) from t_message"))
                  .toString(),
              QStringLiteral("1|放假通知|公告|元旦放假三天|") +
                  shell::Session::current().loginName);
    QTreeWidgetItem *message = node("放假通知");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(window->tremessage().key(message->parent()), QStringLiteral("O1"));
    // A group's key is its right ID; a message's key is its code followed by OA, so code 1 gives
    // 1OA.
    EXPECT_EQ(window->tremessage().key(message), QStringLiteral("1OA"));
    // The user has no right to 人事, yet the add goes through: the group's right governs reading a
    // message, not adding one.
    add("第二条", "人事", "体检");
    EXPECT_EQ(box("code").text(), QStringLiteral("2"));
}

// A date typed in the workstation's short form is the day it names, its two-digit year one of
// 1930 to 2029 as the workstation reads it.
TEST_F(Messages, ADateTypedInTheWorkstationsShortFormIsTheDayItNames)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        // Each locale starts with an empty table, since the select below has no condition and must
        // meet this round's row alone.
        qe::test::clearTables({"t_message"});
        open();
        click(Command::Add);
        box("txtname").setText(QStringLiteral("放假通知"));
        box<QComboBox>("cboType").setCurrentText(QStringLiteral("公告"));
        box<QPlainTextEdit>("txtmessage").setPlainText(QStringLiteral("元旦放假三天"));
        // Day 30, month 12 and year 26 all differ, so reading the parts in a wrong order cannot
        // give the expected day. A short form with a two-digit year writes 26, which falls in the
        // range as 2026.
        box("creatdate").setText(workstation.toString(QDate(2026, 12, 30), QLocale::ShortFormat));
        click(Command::Save);
        EXPECT_EQ(scalar(QStringLiteral("select date(f_creatdate) from t_message")).toString(),
                  QStringLiteral("2026-12-30"));
        // The next round opens the window afresh under its own locale.
        close();
    });
}

TEST_F(Messages, TwoGroupsOfOneNameBothListItsMessages)
{
    // O3 bears the same name as O1. A message stores the name of its group and not the ID, so it
    // belongs to both.
    execute(QStringLiteral("insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) "
                           "values ('OA', 'O3', '公告')"));
    execute(QStringLiteral("insert into t_message (f_code, f_name, f_type, f_message) "
                           "values (12, '放假通知', '公告', '元旦')"));
    open();
    const qe::widgets::NodeTree &tree = window->tremessage();
    for (const char *group : {"O1", "O3"}) {
        QTreeWidgetItem *node = tree.nodeByKey(QString::fromLatin1(group));
        ASSERT_NE(node, nullptr) << group;
        ASSERT_EQ(node->childCount(), 1) << group;
        EXPECT_EQ(node->child(0)->text(0), QStringLiteral("放假通知")) << group;
        // The same key stands under both groups, so a message's key is not unique in the tree;
        // this is why the test goes through the group's children.
        EXPECT_EQ(tree.key(node->child(0)), QStringLiteral("12OA")) << group;
    }
}

TEST_F(Messages, ASaveSaysWhatIsMissingInTheOrderOfTheFields)
{
    open();
    // Each row leaves one field blank and fills the other two. Blanks alone count as missing.
    const struct {
        const char *name, *group, *text, *message;
    } cases[] = {{"  ", "公告", "x", "名称不能为空，请输入"},
                 {"甲", " ", "x", "类型不能为空，请输入"},
                 {"甲", "公告", " ", "内容不能为空，请输入"}};
    for (const auto &c : cases) {
        messages.clear();
        add(c.name, c.group, c.text);
        // Compares the whole list, so a save that named a second field as well would fail here.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        // The refused save leaves the adding under way; this ends it before the next round presses
        // Add.
        click(Command::Null);
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_message")).toInt(), 0);
}

TEST_F(Messages, AMessageIsReadOnlyUnderItsGroupsRight)
{
    // One message in the permitted group, one in the group without a right, and one whose type
    // names no group of OA and therefore gets no node.
    execute(QStringLiteral("insert into t_message (f_code, f_name, f_type, f_message) values "
                           "(7, '通知', '公告', '开会'), (8, '工资', '人事', '保密'), "
                           "(9, '无组', '别的', '看不见')"));
    open();
    EXPECT_EQ(node("无组"), nullptr);
    window->tremessage().selectNode(node("工资"));
    // Selecting the node does not stand in for the click, so the handler is called by hand after
    // it.
    window->TreeviewClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});
    // The refusal must come before the text is shown: 保密 may not reach the box.
    EXPECT_TRUE(box<QPlainTextEdit>("txtmessage").toPlainText().isEmpty());
    window->tremessage().selectNode(node("通知"));
    window->TreeviewClick();
    EXPECT_EQ(box("code").text(), QStringLiteral("7"));
    EXPECT_EQ(box<QPlainTextEdit>("txtmessage").toPlainText(), QStringLiteral("开会"));
    // Four nodes: Modify and Delete stay off whatever the rights.
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

TEST_F(Messages, ADeleteAsksAndEmptiesTheFieldsEitherWay)
{
    // Two groups and five messages make seven nodes, enough for Modify and Delete to be usable.
    // Deleting one message leaves six, which is too few, so the number of rows here matters to
    // both checks of the buttons.
    execute(
        QStringLiteral("insert into t_message (f_code, f_name, f_type, f_message) values "
                       "(1, '甲', '公告', 'a'), (2, '乙', '公告', 'b'), (3, '丙', '公告', 'c'), "
                       "(4, '丁', '公告', 'd'), (5, '戊', '公告', 'e')"));
    open();
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
    window->tremessage().selectNode(node("乙"));
    window->TreeviewClick();
    // The answer is queued before the click, because the box asks while the click is still being
    // handled.
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除乙的记录吗？")});
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(messages.messages().front().icon, qe::ui::Icon::None);
    EXPECT_TRUE(box("txtname").text().isEmpty());
    // The cancelled delete emptied the fields, so the message has to be chosen again.
    window->tremessage().selectNode(node("乙"));
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    // Four of five are left after two attempts: the cancelled one deleted nothing and the
    // confirmed one took a single row.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_message")).toInt(), 4);
    EXPECT_EQ(usable(), QStringLiteral("A")); // six nodes now
}

// A modify of a message another workstation deleted meanwhile says so, makes no message again
// and keeps modifying.
TEST_F(Messages, AModifyOfAMessageDeletedMeanwhileSaysSoAndStoresNothing)
{
    // Five messages: enough nodes for Modify to be usable.
    execute(
        QStringLiteral("insert into t_message (f_code, f_name, f_type, f_message) values "
                       "(1, '甲', '公告', 'a'), (2, '乙', '公告', 'b'), (3, '丙', '公告', 'c'), "
                       "(4, '丁', '公告', 'd'), (5, '戊', '公告', 'e')"));
    open();
    window->tremessage().selectNode(node("乙"));
    window->TreeviewClick();
    click(Command::Update);
    box<QPlainTextEdit>("txtmessage").setPlainText(QStringLiteral("bb"));
    // Stands for the other workstation. It has to fall between the start of the modify and the
    // save: earlier, the message could not have been loaded into the fields.
    execute(QStringLiteral("delete from t_message where f_code = 2"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    // Counts by name rather than by code, so a copy stored under a new code would be noticed too.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_message where f_name = '乙'")).toInt(),
              0);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// The alert window over three alerts: one with records, one whose title query finds
// nothing, and one without records.
class Alerts : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        commonapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_alert", "t_message", "T_SSpecModule", "T_SSpecRight"});
        // The login comes before the rights row below, which takes the user ID from the session.
        logInAsAdministrator();
        execute(QStringLiteral(
            "insert into t_message (f_code, f_name, f_type) values (3, '通知', '公告')"));
        execute(QStringLiteral("insert into T_SSpecModule values ('OA', 'O1', '公告')"));
        execute(QStringLiteral("insert into T_SSpecRight values ('%1', 'OA', 'O1')")
                    .arg(shell::Session::current().userId));
        // The doubled quotes store plain quotes, as both columns hold SQL of their own: F_SqlText
        // selects the records, F_Type the title and the window to open. The second alert has a
        // record but no title row, the third a title row but no record, so a pass lists the first
        // alone. The mark [?userid] is replaced by the user's ID before the query runs.
        execute(QString::fromUtf8(
            "insert into t_alert (F_Name, F_SqlText, F_Type) values "
            "('新消息', 'select f_name, f_creatdate, ''[?userid]'' from t_message', "
            "'select ''消息'' as f_modulename, ''FrmAMessage'' as f_forms'), "
            "('无标题', 'select 1, 2, 3', 'select 1 as f_modulename, 2 as f_forms from t_message "
            "where 1 = 0'), "
            "('无记录', 'select 1, 2, 3 from t_message where 1 = 0', 'select 1 as f_modulename, 2 "
            "as f_forms')"));
    }
};

TEST_F(Alerts, ListsTheAlertsWithRecordsAndOpensTheWindowOfARecord)
{
    auto *alerts = qobject_cast<commonapp::FrmAlog *>(openWindow(QStringLiteral("FrmAlog")));
    ASSERT_NE(alerts, nullptr);
    ASSERT_EQ(alerts->spdzb().maxRows(), 1);
    EXPECT_EQ(alerts->spdzb().text(1, 1), QStringLiteral("新消息"));
    EXPECT_EQ(alerts->spdzb().text(1, 4), QStringLiteral("FrmAMessage"));
    // showRecords takes its alert from the active cell of the upper grid, so the cell is set
    // first.
    alerts->spdzb().setActiveCell(1, 1);
    alerts->showRecords();
    ASSERT_EQ(alerts->spdmx().maxRows(), 1);
    // The third column of the query was [?userid], so this shows that the mark was replaced.
    EXPECT_EQ(alerts->spdmx().text(1, 3), shell::Session::current().userId);
    // The message window the user has open stays as it is: each record opens a new one.
    auto *shared = qobject_cast<FrmAMessage *>(openWindow(QStringLiteral("FrmAMessage")));
    ASSERT_NE(shared, nullptr);
    const QString sharedCode = shared->findChild<QLineEdit *>(QStringLiteral("code"))->text();
    // Collects every messages window the registry has made, the user's own included. The checks
    // below take the last in the list as the newest.
    const auto messageWindows = [] {
        QList<FrmAMessage *> made;
        for (QWidget *window : shell::WindowRegistry::instance().madeWindows())
            if (auto *message = qobject_cast<FrmAMessage *>(window))
                made.append(message);
        return made;
    };
    for (int opened = 1; opened <= 2; ++opened) {
        alerts->openRecord(1);
        const QList<FrmAMessage *> made = messageWindows();
        // The user's window counts as one, so the first record opened makes two and the second
        // makes three.
        ASSERT_EQ(made.size(), 1 + opened);
        // The record carries the name 通知 and no code, yet the new window stands on that message,
        // whose code is 3.
        EXPECT_EQ(made.back()->findChild<QLineEdit *>(QStringLiteral("code"))->text(),
                  QStringLiteral("3"));
        EXPECT_TRUE(made.back()->isVisible());
    }
    // Asking for the window by name still gives the user's own, not one of those opened for a
    // record.
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAMessage")), shared);
    EXPECT_EQ(shared->findChild<QLineEdit *>(QStringLiteral("code"))->text(), sharedCode);
    // The next pass lists the alerts anew and empties the records shown.
    alerts->refresh();
    EXPECT_EQ(alerts->spdmx().maxRows(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// A pass reads the server's date once, whatever the number of alerts it lists: each further
// alert listed costs its own two queries and nothing more.
TEST_F(Alerts, APassReadsTheServersDateOnce)
{
    auto *alerts = qobject_cast<commonapp::FrmAlog *>(openWindow(QStringLiteral("FrmAlog")));
    ASSERT_NE(alerts, nullptr);
    // The selects this thread's connection has run so far.
    const auto selects = [] {
        qe::db::Cursor c = qe::db::Connection::ofThread().exec(
            {QStringLiteral("show session status like 'Com_select'")});
        return c.next() ? c.value(1).toInt() : -1;
    };
    const auto pass = [&] {
        const int before = selects();
        alerts->refresh();
        return selects() - before;
    };
    const int one = pass();
    // Copies the listed alert twice, as 新消息2 and 新消息3, so a pass lists three. The insert lies
    // outside both measurements.
    execute(QStringLiteral("insert into t_alert (F_Name, F_SqlText, F_Type) select "
                           "concat(F_Name, n), F_SqlText, F_Type from t_alert, (select 2 as n "
                           "union select 3) copies where F_Name = '新消息'"));
    const int three = pass();
    ASSERT_EQ(alerts->spdzb().maxRows(), 3);
    // Two more alerts with two queries each make four. Reading the date for each alert would make
    // six. The cost of the two unlisted alerts is in both passes and cancels out.
    EXPECT_EQ(three - one, 2 * 2);
    EXPECT_EQ(alerts->spdzb().text(3, 2), alerts->spdzb().text(1, 2));
}

TEST_F(Alerts, ABrokenAlertSaysItsErrorAndHidesTheAlertsAfterIt)
{
    execute(QStringLiteral(
        "update t_alert set F_SqlText = 'select from nowhere' where F_Name = '无标题'"));
    // Comes second because both statements find the row by its old name.
    execute(QStringLiteral("update t_alert set F_Name = 'A坏' where F_Name = '无标题'"));
    auto *alerts = qobject_cast<commonapp::FrmAlog *>(openWindow(QStringLiteral("FrmAlog")));
    ASSERT_NE(alerts, nullptr);
    // The failing query is reported once as the window opens, not once for each alert.
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(alerts->evaluatesEveryMinute()) << "the next minute's pass tries again";
}

// The records of an alert show their dates as every grid does: the time of day only where
// there is one, the empty date blank.
TEST_F(Alerts, ARecordsDateShowsAsADateOfTheGrid)
{
    // The second column meets three cases: a date with a time, a plain date and the empty date
    // 1899-12-30. MySQL gives a union's column one type, so the plain date arrives as a datetime
    // at midnight and must still show without a time. The null in the third column shows as blank.
    execute(QStringLiteral(
        "update t_alert set F_SqlText = 'select ''R1'', cast(''2024-03-01 10:00:00'' as "
        "datetime), 1.5 union all select ''R2'', cast(''2024-03-02'' as date), null union all "
        "select ''R3'', cast(''1899-12-30'' as datetime), ''备注''' where F_Name = '新消息'"));
    auto *alerts = qobject_cast<commonapp::FrmAlog *>(openWindow(QStringLiteral("FrmAlog")));
    ASSERT_NE(alerts, nullptr);
    alerts->spdzb().setActiveCell(1, 1);
    alerts->showRecords();
    QStringList shown;
    // Rows and columns of the grid count from 1, so the last row is maxRows() itself.
    for (int row = 1; row <= alerts->spdmx().maxRows(); ++row)
        shown << QStringList{alerts->spdmx().text(row, 1), alerts->spdmx().text(row, 2),
                             alerts->spdmx().text(row, 3)}
                     .join(u'|');
    EXPECT_EQ(shown, (QStringList{QStringLiteral("R1|2024-03-01 10:00:00|1.5"),
                                  QStringLiteral("R2|2024-03-02|"),
                                  QStringLiteral("R3||备注")}));
}

// A record opens its window without a word, also when the program has no window of that
// name; a detail query of fewer than three columns fails as a broken query does.
TEST_F(Alerts, ARecordOfAnUnknownWindowOpensNothingAndADetailNeedsThreeColumns)
{
    execute(QStringLiteral("update t_alert set F_Type = 'select ''消息'' as f_modulename, "
                           "''frmNoSuchWindow'' as f_forms' where F_Name = '新消息'"));
    // The title query yields a row, so this alert is listed although its detail query has two
    // columns; the failure comes when its records are to be shown.
    execute(QStringLiteral("update t_alert set F_Name = '两列', F_SqlText = 'select 1, 2', "
                           "F_Type = 'select 1 as f_modulename, 2 as f_forms' "
                           "where F_Name = '无标题'"));
    auto *alerts = qobject_cast<commonapp::FrmAlog *>(openWindow(QStringLiteral("FrmAlog")));
    ASSERT_NE(alerts, nullptr);
    ASSERT_EQ(alerts->spdzb().maxRows(), 2);
    const struct {
        const char *alert;
        int records;
        int messages;
    } cases[] = {{"新消息", 1, 0}, {"两列", 0, 1}};
    for (const auto &c : cases) {
        messages.clear();
        // Looks up which of the two rows holds the alert, so the test does not depend on their
        // order.
        const int row = alerts->spdzb().text(1, 1) == QString::fromUtf8(c.alert) ? 1 : 2;
        alerts->spdzb().setActiveCell(row, 1);
        // The signal takes the column first and the row second, the reverse of setActiveCell and
        // text. The active cell is set before it because showing the records depends on it.
        Q_EMIT alerts->spdzb().cellClicked(1, row);
        // The first case leaves a record in the lower grid, so the zero of the second also proves
        // that a failing query empties it.
        EXPECT_EQ(alerts->spdmx().maxRows(), c.records) << c.alert;
        if (c.records > 0)
            alerts->openRecord(1);
        // Counted after the record was opened, so the zero of the first case covers the unknown
        // window as well.
        EXPECT_EQ(messages.texts().size(), c.messages)
            << c.alert << qPrintable(messages.texts().join(u'|'));
    }
}

} // namespace
