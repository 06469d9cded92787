/*
 * Drives the log viewer through its toolbar, tree and grid against a test database and compares
 * what it shows with what T_SLog then holds. A test writes the entries it needs with log(), calls
 * open(), and then acts with clickNode(), clickRow() or a toolbar command. Entries go in before
 * open(), because the tree of days is read then. Opening also stores an entry of the window's own,
 * for U1 and Sap008, so day nodes and row counts include it. A question is answered through
 * MessageRecorder, whose answer has to be set before the click that asks.
 */
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/system/FrmQuerySlog.h"
#include "app/system/SysWindows.h"
#include "app/system/frmSLog.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using qe::test::MessageRecorder;
using sysapp::frmSLog;
using toolbar::Command;

namespace {

const QString DeleteQuestion = QStringLiteral("您确实要删除选择的记录吗？");

class LogViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rights are cleared along with the log, so a right granted by one test cannot change the
        // buttons of the next. Sap009 is entered as a module below but gets no right, and the
        // print test depends on that.
        qe::test::clearTables(
            {"T_SLog", "T_SUser", "T_SDepartment", "T_SModule", "T_SRight"});
        qe::test::execute(QStringLiteral(
            "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Sap008', '系统日志', 'frmSLog'), ('Sap009', '系统日记报表', 'FrmQuerySlog'), "
            "('Sap003', '部门资料', 'frmSDepartment')"));
        qe::test::execute(QStringLiteral(
            "insert into T_SUser (F_UserID, F_User, F_UserName, F_DepartmentID) values "
            "('U1', 'admin', '管理员', 'D1'), ('U2', 'li', '李四', 'D1')"));
        qe::test::execute(QStringLiteral("insert into T_SDepartment values ('D1', '生产部')"));
        grant("Sap008", 1, 1);
        shell::Session::current().userId = QStringLiteral("U1");
        sysapp::registerWindows(shell::WindowRegistry::instance());
    }
    void TearDown() override
    {
        // The QPointer turns null by itself if closing destroys the window, and the delete below
        // then does nothing. If the window outlives its close, the delete ends it.
        if (window)
            window->close();
        delete window;
        // A report still open from the print test would be found by openWindow() in a later run of
        // that test, which first expects nullptr. Deferred deletions are carried out at once, as
        // no event loop runs between tests.
        if (QWidget *report = shell::WindowRegistry::instance().openWindow(
                QStringLiteral("FrmQuerySlog")))
            report->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Adds a right and leaves earlier ones in place, so a test that wants other rights for the
    // same module empties T_SRight first. The run right is 1 in every row written here.
    void grant(const char *code, int print, int remove)
    {
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_PrintRight, F_DeleteRight) values ('U1', '%1', 1, "
                                         "%2, %3)")
                              .arg(QLatin1StringView(code))
                              .arg(print)
                              .arg(remove));
    }
    // A log entry `days` days before the server's today, at the given time of day.
    void log(const char *user, const char *module, int days, const char *time)
    {
        // The database computes both times from curdate(), so the day does not depend on the clock
        // of the machine running the test. %3 and %4 occur twice, and one arg() call fills every
        // occurrence of the lowest number left: log("U2", "Sap003", 1, "09:00:00") stores
        // yesterday from 09:00:00 to 09:05:00.
        qe::test::execute(QStringLiteral("insert into T_SLog (F_UserID, F_ModuleID, F_StartTime, "
                                         "F_EndTime, F_IPAddress) values ('%1', '%2', "
                                         "timestamp(curdate() - interval %3 day, '%4'), "
                                         "timestamp(curdate() - interval %3 day, '%4') + "
                                         "interval 5 minute, '10.0.0.9')")
                              .arg(QLatin1StringView(user), QLatin1StringView(module))
                              .arg(days)
                              .arg(QLatin1StringView(time)));
    }
    // Counts back from the server's date, as log() does, so that both name the same day. Month and
    // day are written with two digits, as in the tree.
    static QString dayNode(int daysAgo)
    {
        return shell::GetServerDate().toDate().addDays(-daysAgo).toString(
            QStringLiteral("yyyy年MM月dd日"));
    }
    // Overwrites the pointer without closing an earlier window, so a test that opens several has
    // to close each one first.
    frmSLog &open()
    {
        window = new frmSLog;
        window->open();
        window->show();
        return *window;
    }
    // Node numbers start at 1 and run through the root and the days alike, so the root's text
    // comes first in the list.
    QStringList nodes() const
    {
        QStringList texts;
        for (int i = 1; i <= window->tree().nodeCount(); ++i)
            texts << window->tree().node(i)->text(0);
        return texts;
    }
    QString selectedNode() const { return window->tree().currentItem()->text(0); }
    void clickNode(const QString &text)
    {
        QTreeWidgetItem *node = window->tree().findText(text);
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with the node chosen before.
        ASSERT_NE(node, nullptr) << text.toStdString();
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(node).center());
    }
    // A click in a grid cell as the user makes it, Ctrl adding to the chosen rows.
    void clickRow(int row, Qt::KeyboardModifiers keys = {})
    {
        auto &grid = window->grid();
        // The grid counts rows from 1 and its model from 0: clickRow(3) aims at model row 2.
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, keys, cell.center());
    }
    // Reads the nine columns in order: user, user name, department, module, module name, form,
    // start, end and address. Columns 2, 3, 5 and 6 are looked up in other tables, the rest come
    // from the entry.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 9; ++c)
            cells << window->grid().text(r, c);
        return cells;
    }
    // Counts the whole table, not only the day shown.
    static int logRows()
    {
        return qe::test::scalar(QStringLiteral("select count(*) from T_SLog")).toInt();
    }

    MessageRecorder messages;
    QPointer<frmSLog> window;
};

// Two entries of one day give one node, and the limit is inclusive: day 30 is listed, day 31 is
// not. Days without entries get no node, which leaves the root and three days.
TEST_F(LogViewer, TheTreeHasOneNodePerDayOfTheLast30DaysNewestFirst)
{
    log("U2", "Sap003", 1, "09:00:00");
    log("U2", "Sap003", 1, "15:30:00");
    log("U2", "Sap003", 30, "08:00:00");
    log("U2", "Sap003", 31, "08:00:00");
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("系统-日志"));
    // Today holds the window's own entry.
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("30天内访问记录"), dayNode(0), dayNode(1),
                                    dayNode(30)}));
    // Opening chooses the newest day and shows its entries without a click.
    EXPECT_EQ(selectedNode(), dayNode(0));
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("U1"));
    EXPECT_EQ(window->grid().text(1, 4), QStringLiteral("Sap008"));
    EXPECT_TRUE(window->grid().text(1, 8).isEmpty()); // still open: no end time
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("DP"));
}

TEST_F(LogViewer, ADayShowsItsEntriesNewestFirstWithLookUpsLeftEmptyWhenGone)
{
    log("U2", "Sap003", 1, "09:00:00");
    // Neither U9 nor Zzz001 is in a look-up table. The entry must still be listed, with empty
    // look-up cells, so a missing user or module may not drop the row.
    log("U9", "Zzz001", 1, "15:30:00");
    open();
    clickNode(dayNode(1));
    ASSERT_EQ(window->grid().maxRows(), 2);
    const QString day = shell::GetServerDate().toDate().addDays(-1).toString(Qt::ISODate);
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("U9"), QStringLiteral(""), QStringLiteral(""), QStringLiteral("Zzz001"), QStringLiteral(""), QStringLiteral(""), day + QStringLiteral(" 15:30:00"),
                                   day + QStringLiteral(" 15:35:00"), QStringLiteral("10.0.0.9")}));
    EXPECT_EQ(row(2), (QStringList{QStringLiteral("U2"), QStringLiteral("李四"), QStringLiteral("生产部"), QStringLiteral("Sap003"), QStringLiteral("部门资料"), QStringLiteral("frmSDepartment"),
                                   day + QStringLiteral(" 09:00:00"), day + QStringLiteral(" 09:05:00"), QStringLiteral("10.0.0.9")}));
    // The root stands for no single day, so choosing it empties the grid.
    clickNode(QStringLiteral("30天内访问记录"));
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// The tree and the grid follow the window: their heights are the window's less their top and
// 500 twips, the grid's width the window's less its left and 150 twips (15 twips to a pixel);
// a window too small for them leaves the sizes they had.
TEST_F(LogViewer, TheTreeAndTheGridFollowTheWindowsSize)
{
    open();
    QWidget &tree = window->tree();
    QWidget &grid = window->grid();
    const struct {
        int width, height;
        bool applies;
    } cases[] = {{1100, 520, true}, {800, 700, true}, {150, 40, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        // Measured again in each round, because the last case must keep the sizes the second one
        // left, not those of opening.
        const QSize treeBefore = tree.size(), gridBefore = grid.size();
        window->resize(c.width, c.height);
        QCoreApplication::processEvents();
        // The expected sizes start from the outline with its frame, not from the size given to
        // resize(). 500 / 15 is 33 in whole numbers: an outline 520 high and a tree top at 40
        // would give a tree height of 447.
        const QSize outline = window->frameGeometry().size();
        if (c.applies) {
            EXPECT_EQ(tree.height(), outline.height() - tree.y() - 500 / 15);
            EXPECT_EQ(grid.height(), outline.height() - grid.y() - 500 / 15);
            EXPECT_EQ(grid.width(), outline.width() - grid.x() - 150 / 15);
            EXPECT_EQ(grid.x(), tree.x() + tree.width() + 5);
        } else {
            EXPECT_EQ(tree.size(), treeBefore);
            EXPECT_EQ(grid.size(), gridBefore);
        }
    }
}

// The keys move the choice without showing it; a click anywhere on the tree, also beside its
// nodes, shows the day chosen, and Delete then takes that day.
TEST_F(LogViewer, AClickBesideTheNodesShowsTheDayTheKeysChose)
{
    log("U2", "Sap003", 1, "09:00:00");
    log("U2", "Sap003", 1, "10:00:00");
    open();
    ASSERT_EQ(selectedNode(), dayNode(0));
    window->tree().setFocus();
    QTest::keyClick(&window->tree(), Qt::Key_Down);
    ASSERT_EQ(selectedNode(), dayNode(1));
    ASSERT_EQ(window->grid().maxRows(), 1) << "a move with the keys shows nothing yet";
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("U1"));

    QWidget *space = window->tree().viewport();
    const QPoint below(space->width() / 2, space->height() - 3);
    // Makes sure the point is free of nodes; a click on a node would choose it and prove nothing
    // about the space beside them.
    ASSERT_EQ(window->tree().itemAt(below), nullptr);
    QTest::mouseClick(space, Qt::LeftButton, {}, below);
    EXPECT_EQ(selectedNode(), dayNode(1));
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("U2"));

    // No row has been clicked, so Delete takes the whole day: two of the three stored entries go.
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_EQ(logRows(), 1) << "the day shown went, the window's own entry of today stays";
}

TEST_F(LogViewer, RightAfterOpeningDeleteRemovesTheNewestDayAndLeavesTheRootOnly)
{
    open();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{DeleteQuestion});
    EXPECT_EQ(logRows(), 0); // the window's own entry went with its day
    EXPECT_EQ(nodes(), QStringList{QStringLiteral("30天内访问记录")});
    EXPECT_EQ(selectedNode(), QStringLiteral("30天内访问记录"));
    EXPECT_EQ(window->grid().maxRows(), 0);

    // With only the root left, Delete asks nothing, so no answer is prepared for it.
    messages.clear();
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(LogViewer, DeleteOfADayRemovesItAfterTheQuestion)
{
    log("U2", "Sap003", 1, "09:00:00");
    log("U2", "Sap003", 1, "10:00:00");
    log("U2", "Sap003", 2, "10:00:00");
    open();
    clickNode(dayNode(1));
    messages.answerNext(qe::ui::Answer::No);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{DeleteQuestion});
    // Three written entries and the window's own make four, and No keeps them all.
    EXPECT_EQ(logRows(), 4);

    clickNode(dayNode(1));
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_EQ(logRows(), 2);
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("30天内访问记录"), dayNode(0), dayNode(2)}));
    // The rebuilt tree makes the newest day current but does not load its entries, so the grid is
    // empty although today still has one.
    EXPECT_EQ(selectedNode(), dayNode(0));
    EXPECT_EQ(window->grid().maxRows(), 0);
}

TEST_F(LogViewer, DeleteOfChosenRowsRemovesThoseRowsAndEveryEntryOfTheirKey)
{
    log("U2", "Sap003", 1, "09:00:00");
    log("U2", "Sap003", 1, "09:00:00");
    log("U2", "Sap003", 1, "11:00:00");
    log("U2", "Sap003", 1, "12:00:00");
    open();
    clickNode(dayNode(1));
    ASSERT_EQ(window->grid().maxRows(), 4);
    // Newest first, the rows are 12:00, 11:00, 09:00 and 09:00. The choice is therefore 12:00 and
    // one of two entries that are alike in every value log() writes.
    clickRow(1);
    clickRow(3, Qt::ControlModifier);
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{DeleteQuestion});
    const QString day = shell::GetServerDate().toDate().addDays(-1).toString(Qt::ISODate);
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(window->grid().text(1, 7), day + QStringLiteral(" 11:00:00"));
    // Only chosen rows leave the grid. The other 09:00 row stays on screen although its stored
    // entry went together with its twin, as the query below shows.
    EXPECT_EQ(window->grid().text(2, 7), day + QStringLiteral(" 09:00:00"));
    // Both entries of 09:00 share the key of the chosen row.
    EXPECT_EQ(qe::test::scalar(QStringLiteral(
                  "select group_concat(time(F_StartTime) order by F_StartTime) from T_SLog "
                  "where F_ModuleID = 'Sap003'"))
                  .toString(),
              QStringLiteral("11:00:00"));
    EXPECT_EQ(nodes().size(), 3); // rows are left: the tree stays

    // The last rows gone, the tree is built again.
    clickRow(1);
    clickRow(2, Qt::ControlModifier);
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("30天内访问记录"), dayNode(0)}));
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// Entries the database refuses to delete stay on screen, of a day or of chosen rows; the rows
// it deleted leave the grid.
TEST_F(LogViewer, EntriesTheDatabaseKeepsStayInTheGrid)
{
    log("U2", "Sap003", 1, "09:00:00");
    log("U3", "Sap003", 1, "10:00:00");
    log("U2", "Sap003", 1, "11:00:00");
    // Lets the database itself refuse U3's entries. Deleting the day meets one of them and fails
    // as a whole, so U2's two entries stay stored as well.
    qe::test::execute(QStringLiteral("create trigger refuse_delete before delete on T_SLog for "
                                     "each row if old.F_UserID = 'U3' then signal sqlstate "
                                     "'45000' set message_text = 'refused'; end if"));
    open();
    clickNode(dayNode(1));
    EXPECT_EQ(window->grid().maxRows(), 3);
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"))
        << qPrintable(messages.texts().join(u'/'));
    EXPECT_EQ(window->grid().maxRows(), 3) << "the day's entries are all still stored";

    clickNode(dayNode(1));
    // From the top the rows are U2 at 11:00, U3 at 10:00 and U2 at 09:00. The first is deleted and
    // the second refused, so one refusal does not bring back the other chosen row.
    clickRow(1);
    clickRow(2, Qt::ControlModifier);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::clickCommand(window->bar(), Command::Delete);
    // The trigger would outlive the test, so it is dropped before the ASSERT below, which can
    // leave the test early.
    qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"))
        << qPrintable(messages.texts().join(u'/'));
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("U3"));
    EXPECT_EQ(window->grid().text(2, 1), QStringLiteral("U2"));
    EXPECT_EQ(logRows(), 3); // the viewer's own entry, U3's and U2's at 09:00
}

TEST_F(LogViewer, WithTheRootChosenDeleteDoesNothing)
{
    log("U2", "Sap003", 1, "09:00:00");
    open();
    clickNode(dayNode(1));
    // A day and a row are chosen first to show that neither remains in effect once the root is
    // clicked.
    clickRow(1);
    clickNode(QStringLiteral("30天内访问记录"));
    qe::test::clickCommand(window->bar(), Command::Delete);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(logRows(), 2);
}

TEST_F(LogViewer, ButtonsFollowThePrintAndDeleteRights)
{
    const struct {
        int print, remove;
        const char *usable;
    } cases[] = {{0, 0, ""}, {1, 0, "P"}, {0, 1, "D"}};
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        grant("Sap008", c.print, c.remove);
        open();
        EXPECT_EQ(qe::test::usableCommands(window->bar()), QString::fromLatin1(c.usable));
        window->close();
        // Carries out a deferred deletion now, because open() overwrites the pointer in the next
        // round and TearDown reaches only the last window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LogViewer, PrintOpensTheReportWindowOnlyWithItsRunRight)
{
    open();
    qe::test::clickCommand(window->bar(), Command::Print);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("系统-日志"));
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQuerySlog")),
              nullptr);

    messages.clear();
    // The right is granted while the viewer stays open, so the second click succeeds only if the
    // right is looked up at the click and not once at opening.
    grant("Sap009", 1, 1);
    qe::test::clickCommand(window->bar(), Command::Print);
    EXPECT_TRUE(messages.texts().isEmpty());
    QWidget *report = shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQuerySlog"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
}

} // namespace
