/*
 * Drives the department window against a database and checks it from several sides: the toolbar
 * buttons in use, the window mode, the grid's cells, the recorded message texts and the stored
 * table. The fixture fills the tables and logs a user in but leaves the window closed, so a test
 * stores its own rows and rights first and then calls open(). Actions go through toolbar commands,
 * direct handler calls or keys sent to the grid. Tests that loop over cases share one fixture, so
 * they arrange the tables again for a case and close the window at its end.
 */
#include "app/system/frmSDepartment.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using sysapp::frmSDepartment;
using toolbar::Command;

namespace {

QString scalarText(const QString &sql)
{
    return qe::test::scalar(sql).toString();
}

// Puts the whole table into one string in key order, so a single comparison covers keys, names and
// row count: two seeded rows give "D1:部门1 D2:部门2". On an empty table group_concat yields null,
// which becomes an empty string and compares equal to QString().
QString departments()
{
    return scalarText(QStringLiteral("select group_concat(F_DepartmentID, ':', F_DepartmentName "
                                     "order by F_DepartmentID separator ' ') from T_SDepartment"));
}

// The department window opened by its name inside the main window, for a user with its
// rights.
class DepartmentWindow : public qe::test::WindowTest<frmSDepartment> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        arrange();
    }
    // Also called in the middle of tests, between the cases of a loop, so it must bring the tables
    // back to one known state whatever the last case stored or granted.
    void arrange()
    {
        qe::test::clearTables({"T_SDepartment", "T_SModule", "T_SRight", "T_SLog"});
        qe::test::execute(
            QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('Sap003', '部门资料', 'frmSDepartment')"));
        grant("1", "1", "1");
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    // Deletes before inserting, so a second call replaces the user's rights and leaves one row.
    // The run right stays 1 here; a test that needs it off updates the table itself.
    void grant(const char *add, const char *modify, const char *remove)
    {
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        qe::test::execute(
            QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                           "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                           "('U1', 'Sap003', 1, %1, %2, %3)")
                .arg(QLatin1StringView(add), QLatin1StringView(modify), QLatin1StringView(remove)));
    }
    // The number fills both places: i = 2 stores ('D2', '部门2'). A count of 0 stores nothing, which
    // gives the empty list. The insert names no columns, so it relies on the table having just the
    // key and the name, in that order.
    void seed(int count)
    {
        for (int i = 1; i <= count; ++i)
            qe::test::execute(
                QStringLiteral("insert into T_SDepartment values ('D%1', '部门%1')").arg(i));
    }
    // Each case of a loop starts afresh on the stored departments D1 and D2, the window open.
    qe::widgets::Grid &openAfreshOnTwo()
    {
        // The tables are reset and filled before the window opens, because the grid shows what was
        // stored at that moment. The caller closes the window before coming here again.
        arrange();
        seed(2);
        open();
        return window->grid();
    }
    // Two tests start from a stored key typed again into a new row: the refusal they share.
    void typeTakenKey()
    {
        seed(2);
        open();
        click(Command::Add);
        // Row 3 is the one Add appended below the two seeded rows; column 1 is the key and column
        // 2 the name. D1 is taken by the first row.
        qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("D1"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("此部门编号 已经存在，不能重复！")});
    }
};

// The steps run on one open window and build on each other: cancel needs the add before it, save
// needs the modify. Reordering them changes the expected results.
TEST_F(DepartmentWindow, ModesAndButtonsFollowTheProtocol)
{
    seed(2);
    open();
    struct Step {
        const char *event;
        std::function<void()> act;
        WindowMode mode;
        // One letter per usable button: A add, M modify, D delete, S save, C cancel. "AMD"
        // therefore means viewing with rows and full rights, "SC" an edit in progress.
        const char *buttons;
    };
    const std::vector<Step> steps = {
        {"load", [] {}, WindowMode::Viewing, "AMD"},
        {"add", [&] { click(Command::Add); }, WindowMode::Adding, "SC"},
        {"cancel", [&] { click(Command::Null); }, WindowMode::Viewing, "AMD"},
        {"modify", [&] { click(Command::Update); }, WindowMode::Modifying, "SC"},
        {"save", [&] { click(Command::Save); }, WindowMode::Viewing, "AMD"},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(window->windowMode(), step.mode) << step.event;
        EXPECT_EQ(usable(), QString::fromLatin1(step.buttons)) << step.event;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(departments(), QStringLiteral("D1:部门1 D2:部门2"));
}

// A button needs both its right and something to act on: with all rights but no rows only "A"
// remains, since there is nothing to modify or delete. In the last case the user's rights row is
// untouched, but no module lists this form any more, so no button is granted.
TEST_F(DepartmentWindow, RightsDecideTheButtonsAndAWindowOutsideTheCatalogueGetsNone)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        int rows;
        const char *buttons;
    };
    const std::vector<Case> cases = {
        {"all rights", [] {}, 2, "AMD"},
        {"add only", [&] { grant("1", "0", "0"); }, 2, "A"},
        {"empty list", [] {}, 0, "A"},
        {"no add, modify or delete right", [&] { grant("0", "0", "0"); }, 2, ""},
        {"not in the catalogue",
         [] { qe::test::execute(QStringLiteral("update T_SModule set F_Forms = 'frmOther'")); }, 2,
         ""},
    };
    for (const Case &c : cases) {
        // The order matters: the common state with full rights comes first and the case then
        // overrides it. The other way round, each case would run with full rights. Opening comes
        // last so that the window meets the case's rights and rows.
        arrange();
        c.arrange();
        seed(c.rows);
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.buttons)) << c.what;
        close();
    }
}

TEST_F(DepartmentWindow, AddingRowsAndTheirMessages)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    EXPECT_EQ(g.maxRows(), 1) << "the header row counts as filled";
    // Add is masked off while adding; its handler refuses a second empty row all the same.
    window->AddClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    // The recorder keeps adding up, so it is emptied before each action whose messages are
    // compared as a complete list.
    messages.clear();
    // Only the key is filled. The save must refuse the half-filled row and leave the table empty.
    g.setText(1, 1, QStringLiteral("D1"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    EXPECT_EQ(departments(), QString());

    messages.clear();
    g.setText(1, 2, QStringLiteral("研发部"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(departments(), QStringLiteral("D1:研发部"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(DepartmentWindow, AKeyTakenMeanwhileEmptiesTheKeyCellAndKeepsAdding)
{
    open();
    click(Command::Add);
    // Written straight to the table after the window loaded, as another user would do. The grid
    // does not show this D1, so the clash comes to light at the save, not from the rows on screen.
    qe::test::execute(QStringLiteral("insert into T_SDepartment values ('D1', '别人加的')"));
    window->grid().setText(1, 1, QStringLiteral("D1"));
    window->grid().setText(1, 2, QStringLiteral("研发部"));
    window->grid().setActiveCell(1, 1);
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    // The refused save shows no message here; the emptied key cell and the unchanged mode are the
    // visible signs, and the other user's row is not overwritten.
    EXPECT_EQ(window->grid().text(1, 1), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(departments(), QStringLiteral("D1:别人加的"));
}

TEST_F(DepartmentWindow, EnterOnTheLastCellWritesTheRowAndOpensTheNext)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    g.setText(1, 1, QStringLiteral("D1"));
    g.setText(1, 2, QStringLiteral("研发部"));
    g.setActiveCell(1, 2);
    // Return on the name cell of a complete row stores it without Save, and adding goes on in row
    // 2 with the cursor on its key.
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(departments(), QStringLiteral("D1:研发部"));
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(usable(), QStringLiteral("SC"));

    click(Command::Null);
    EXPECT_EQ(g.maxRows(), 1) << "cancel removes only the empty row";
    EXPECT_EQ(departments(), QStringLiteral("D1:研发部"));
}

TEST_F(DepartmentWindow, DuplicatesAreRefusedWhenTheCellIsLeft)
{
    typeTakenKey();
    EXPECT_EQ(window->grid().text(3, 1), QString());
}

// A modification stopped by an empty name writes no department, also none of the rows above
// it; once the name is given the next save writes them all.
TEST_F(DepartmentWindow, AModifyStoppedAtAnEmptyNameWritesNoRowUntilTheNameIsGiven)
{
    seed(5);
    open();
    click(Command::Update);
    auto &g = window->grid();
    for (int row = 1; row <= 5; ++row)
        g.setText(row, 2, QStringLiteral("新%1").arg(row));
    // The gap sits in the middle on purpose. Rows 1 and 2 come before it, so a save that wrote row
    // by row until it met the gap would leave D1 and D2 renamed.
    g.setText(3, 2, QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    EXPECT_EQ(departments(), QStringLiteral("D1:部门1 D2:部门2 D3:部门3 D4:部门4 D5:部门5"));
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("新1")) << "the rows stay as typed";
    EXPECT_EQ(g.text(4, 2), QStringLiteral("新4")) << "the rows stay as typed";

    g.setText(3, 2, QStringLiteral("新3"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(departments(), QStringLiteral("D1:新1 D2:新2 D3:新3 D4:新4 D5:新5"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(DepartmentWindow, EnterWhileModifyingOpensARowWhoseKeyIsTypedAndNothingTypedIsLost)
{
    struct Case {
        const char *what;
        std::function<void(qe::widgets::Grid &)> then;
        const char *stored;
        // The rows are sorted and joined by blanks, so a row still empty sorts first and shows as
        // a leading blank: "", "D1改名" and "D2部门2" give " D1改名 D2部门2".
        const char *shown; // the grid's rows after the case, key and name joined, in order
        WindowMode mode;
        QStringList said;
    };
    const QString incomplete = QStringLiteral("不能保存空记录，请填写完整");
    const std::vector<Case> cases = {
        {"save with the new row empty: the empty row stops the save, the rename not written",
         [&](qe::widgets::Grid &) { click(Command::Save); }, "D1:部门1 D2:部门2",
         " D1改名 D2部门2", WindowMode::Modifying, {incomplete}},
        {"and cancel then: the list as the table holds it",
         [&](qe::widgets::Grid &) {
             click(Command::Save);
             messages.clear();
             click(Command::Null);
         },
         "D1:部门1 D2:部门2", "D1部门1 D2部门2", WindowMode::Viewing, {}},
        {"cancel: the unsaved rename is not shown as stored",
         [&](qe::widgets::Grid &) { click(Command::Null); }, "D1:部门1 D2:部门2",
         "D1部门1 D2部门2", WindowMode::Viewing, {}},
        {"the new row filled without Enter is added with the save",
         [&](qe::widgets::Grid &g) {
             // The name is set directly, with no Enter on the last cell, so the row is still
             // unsaved when Save comes and must go in together with the rename of D1.
             qe::test::typeIntoCell(g, 3, 1, QStringLiteral("D3"));
             g.setText(3, 2, QStringLiteral("新部门"));
             click(Command::Save);
         },
         "D1:改名 D2:部门2 D3:新部门", "D1改名 D2部门2 D3新部门", WindowMode::Viewing, {}},
        {"the new row entered is written at once and keeps its key",
         [&](qe::widgets::Grid &g) {
             qe::test::typeIntoCell(g, 3, 1, QStringLiteral("D3"));
             // Enter on the name stores row 3 alone. The cancel that follows drops the pending
             // rename, so D1 is 部门1 again while D3 stays.
             qe::test::typeIntoCell(g, 3, 2, QStringLiteral("新部门"));
             EXPECT_TRUE(g.isCellLocked(3, 1));
             click(Command::Null);
         },
         "D1:部门1 D2:部门2 D3:新部门", "D1部门1 D2部门2 D3新部门", WindowMode::Viewing, {}},
    };
    for (const Case &c : cases) {
        openAfreshOnTwo();
        // The recorder outlives the window. Without this, the refusal text of the first case would
        // still be counted in the later ones.
        messages.clear();
        auto &g = window->grid();
        click(Command::Update);
        g.setText(1, 2, QStringLiteral("改名"));
        // The last cell of the last row: Enter there opens row 3. The rename of row 1 is still
        // only in the grid at this point.
        g.setActiveCell(2, 2);
        QTest::keyClick(&g, Qt::Key_Return);
        // An assertion that ends the test, because the steps below address row 3 and mean nothing
        // without it.
        ASSERT_EQ(g.maxRows(), 3) << c.what;
        EXPECT_TRUE(g.isCellLocked(1, 1)) << c.what;
        EXPECT_FALSE(g.isCellLocked(3, 1)) << c.what << ": the new row's key is typed";
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.what;
        c.then(g);
        EXPECT_EQ(departments(), QString::fromUtf8(c.stored)) << c.what;
        QStringList rows;
        for (int row = 1; row <= g.maxRows(); ++row)
            rows << g.text(row, 1) + g.text(row, 2);
        rows.sort(); // the list comes in the table's order
        EXPECT_EQ(rows.join(u' '), QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(window->windowMode(), c.mode) << c.what;
        EXPECT_EQ(messages.texts(), c.said) << c.what;
        close();
    }
}

TEST_F(DepartmentWindow, DeleteAsksThenRemovesTheRow)
{
    open();
    click(Command::Add);
    // Adding and cancelling leaves an empty grid with no row to delete. The handler is then called
    // directly, since the Delete button is not usable on an empty list.
    click(Command::Null);
    messages.clear();
    window->DeleteClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择需要删除的记录")});

    // The window is closed and opened again so that it loads the row seeded in between.
    close();
    seed(1);
    open();
    messages.clear();
    window->grid().setActiveCell(1, 1);
    click(Command::Delete);
    // The question names the key of the cursor's row and comes before the report of success. Both
    // are recorded in that order.
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("注意：您确实需要删除D1的记录吗?"),
                                             QStringLiteral("成功删除！")}));
    EXPECT_EQ(window->grid().maxRows(), 0);
    // The only row is gone, so modify and delete are no longer usable and add remains.
    EXPECT_EQ(usable(), QStringLiteral("A"));
    EXPECT_EQ(departments(), QString());
}

TEST_F(DepartmentWindow, AUserWithoutTheRunRightIsRefusedWhoeverOpensTheWindow)
{
    qe::test::execute(QStringLiteral("update T_SRight set F_RunRight = 0"));
    EXPECT_EQ(openWindow(QStringLiteral("frmSDepartment")), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    EXPECT_TRUE(subWindows().isEmpty()) << "no empty child window is left in the main window";
    // The set-up emptied the log, so 0 shows that a refused opening is not logged as a use.
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_SLog")), QStringLiteral("0"));
}

TEST_F(DepartmentWindow, EachOpeningWritesOneUsageLogRowWithItsEnd)
{
    open();
    close();
    // Reads as row count, user, module and number of rows with an end time. A second log row would
    // turn the first figure into 2, and a missing end time would turn the last into 0. The query
    // runs after close() because the end is part of what is checked.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ' ', min(F_UserID), ' ', "
                                        "min(F_ModuleID), ' ', sum(F_EndTime is not null)) "
                                        "from T_SLog")),
              QStringLiteral("1 U1 Sap003 1"));
}

} // namespace

namespace {

// Types keys where a person's typing goes after a message: into the cursor's open editor,
// else into the grid, which starts an edit of the cursor's cell.
void typeHere(qe::widgets::Grid &g, const QString &text)
{
    QWidget *editor = g.indexWidget(g.currentIndex());
    // The target is picked once, before the first key. If the grid starts an edit on that key, the
    // remaining keys and the Return still go to the grid.
    QWidget *target = editor ? editor : static_cast<QWidget *>(&g);
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
}

// Two tests run their cases as a named step taken in the grid.
struct GridCase {
    const char *what;
    std::function<void(qe::widgets::Grid &)> step;
};

TEST_F(DepartmentWindow, ARefusedKeyKeepsTheCursorOnItsCellAndTypingGoesThere)
{
    typeTakenKey();
    auto &g = window->grid();
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 1));
    typeHere(g, QStringLiteral("D3"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("D3"));
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 2))
        << "an accepted key moves on";
}

TEST_F(DepartmentWindow, ACellTakesNoMoreThanItsTableColumnHolds)
{
    open();
    click(Command::Add);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, 1, QStringLiteral("K").repeated(65));
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("名").repeated(65));
    // 65 characters are typed and the last 5 are dropped without a message, in the key and in the
    // name alike.
    EXPECT_EQ(g.text(1, 1).size(), 60) << "the 60 characters the design allows";
    EXPECT_EQ(g.text(1, 2).size(), 60);
    EXPECT_TRUE(messages.messages().isEmpty());
    // 60 for the key, 1 for the colon, 60 for the name: 121 characters. The row was stored at full
    // length with no Save clicked.
    EXPECT_EQ(departments().size(), 60 + 1 + 60) << "Enter on the last cell wrote the row";
}

TEST_F(DepartmentWindow, AddPutsTheCursorOnTheNewRowsFirstCell)
{
    seed(2);
    open();
    // Starts the cursor away from where Add must put it, on the name of row 1, so typing that went
    // to the old place would show up there.
    window->grid().setActiveCell(1, 2);
    click(Command::Add);
    auto &g = window->grid();
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 1));
    typeHere(g, QStringLiteral("D9"));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("D1"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("D9"));
}

// A row Enter opened while modifying, once stored (by Enter on its last cell or by Save), has
// its key locked as every stored key on the next modification, and the save leaves it stored.
TEST_F(DepartmentWindow, AStoredRowsKeyStaysLockedOnTheNextModifyHoweverItWasStored)
{
    const std::vector<GridCase> cases = {
        {"stored by Enter on its last cell",
         [&](qe::widgets::Grid &g) {
             qe::test::typeIntoCell(g, 3, 1, QStringLiteral("D3"));
             qe::test::typeIntoCell(g, 3, 2, QStringLiteral("新部门"));
             // Enter stored the row but left the window modifying, so a cancel is needed to get
             // back to viewing. It must not take the stored row away.
             click(Command::Null);
         }},
        {"stored by Save",
         [&](qe::widgets::Grid &g) {
             qe::test::typeIntoCell(g, 3, 1, QStringLiteral("D3"));
             g.setText(3, 2, QStringLiteral("新部门"));
             click(Command::Save);
         }},
    };
    for (const GridCase &c : cases) {
        auto &g = openAfreshOnTwo();
        click(Command::Update);
        g.setActiveCell(2, 2);
        QTest::keyClick(&g, Qt::Key_Return);
        ASSERT_EQ(g.maxRows(), 3) << c.what;
        c.step(g);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing) << c.what;
        ASSERT_EQ(departments(), QStringLiteral("D1:部门1 D2:部门2 D3:新部门")) << c.what;
        click(Command::Update);
        // Covers row 3 as well as the seeded rows; its key was open for typing when Enter created
        // it, and must now be locked like theirs.
        for (int row = 1; row <= g.maxRows(); ++row)
            EXPECT_TRUE(g.isCellLocked(row, 1)) << c.what << ": row " << row;
        click(Command::Save);
        EXPECT_EQ(departments(), QStringLiteral("D1:部门1 D2:部门2 D3:新部门")) << c.what;
        close();
    }
}

// The key cell of the row Enter opens has its editor open, while adding and while modifying
// alike, so the next key is typed at once.
TEST_F(DepartmentWindow, TheRowEnterOpensHasItsKeyEditorOpen)
{
    for (Command mode : {Command::Add, Command::Update}) {
        openAfreshOnTwo();
        // Qt gives keyboard focus only inside the active window, so the window is activated before
        // the grid takes the focus.
        window->activateWindow();
        auto &g = window->grid();
        g.setFocus();
        click(mode);
        if (mode == Command::Add) {
            qe::test::typeIntoCell(g, 3, 1, QStringLiteral("D3"));
            qe::test::typeIntoCell(g, 3, 2, QStringLiteral("N3"));
        } else {
            g.setActiveCell(2, 2);
            QTest::keyClick(&g, Qt::Key_Return);
        }
        // Adding gives 4, because Add opened row 3 and Enter on its name opened the next.
        // Modifying gives 3, because Enter on row 2 opened it.
        const int opened = g.maxRows();
        EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(opened, 1)) << int(mode);
        EXPECT_NE(g.indexWidget(g.currentIndex()), nullptr) << int(mode) << ": its editor open";
        typeHere(g, QStringLiteral("D9"));
        EXPECT_EQ(g.text(opened, 1), QStringLiteral("D9")) << int(mode);
        close();
    }
}

TEST_F(DepartmentWindow, NoEditorStaysOpenWhenViewingResumes)
{
    const std::vector<GridCase> cases = {
        {"cancel of a modify being typed",
         [&](qe::widgets::Grid &g) {
             click(Command::Update);
             g.setActiveCell(1, 2);
             // No Return follows, so "abc" is still in the open editor when the cancel comes. The
             // text must vanish with the editor and not reach the cell.
             QTest::keyClicks(g.indexWidget(g.currentIndex()), QStringLiteral("abc"));
         }},
        {"cancel after a refused save",
         [&](qe::widgets::Grid &g) {
             click(Command::Add);
             // The name stays empty, so the save is refused and the window is still adding when
             // the cancel comes.
             qe::test::typeIntoCell(g, 3, 1, QStringLiteral("D7"));
             click(Command::Save);
         }},
    };
    for (const GridCase &c : cases) {
        auto &g = openAfreshOnTwo();
        c.step(g);
        click(Command::Null);
        EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr) << c.what;
        // With no editor open the keys go to the grid itself, which must not start an edit while
        // viewing: both rows still read as seeded afterwards.
        typeHere(g, QStringLiteral("zz"));
        EXPECT_EQ(g.maxRows(), 2) << c.what;
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(g.text(row, 1) + g.text(row, 2), QStringLiteral("D%1部门%1").arg(row))
                << c.what;
        close();
    }
}

} // namespace

