/*
 * Tests the window that keeps units of measure in groups, with one view for the units and one for
 * their conversion values. A test fills T_SUnit, mostly with seed(), opens the window, acts
 * through toolbar, tree and cells, and compares the messages, the grid and the stored table as
 * units() writes it. What is typed stays in the grid until Save; Command::Null cancels. Usable
 * commands are compared as letters: A, M and D for Add, Modify and Delete while viewing, S and C
 * for Save and Cancel while editing. Rights and the view shown both limit them.
 */
#include "app/shell/Session.h"
#include "app/system/frmSUnit.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using frame::WindowMode;
using sysapp::frmSUnit;
using toolbar::Command;

namespace {

// Columns of the grid: the unit view, then the conversion view.
enum { Id = 1, Name, Symbol, Group, Standard, ConvGroup, ConvName, StandardName, Value };

// An edit in each view where one can be made: the cell it types into, and whether its save
// gives the tree the focus.
struct Edit {
    const char *name;
    bool conversionView;
    Command command;
    int typedCol;
    bool saveFocusesTree;
};
// The conversion view has no entry for adding, since Modify is the only command usable there. The
// text 36, typed by one of the tests, is accepted in all three columns: as a name, a value and an
// identifier.
const Edit edits[] = {
    {"modifying in the unit view", false, Command::Update, Name, false},
    {"modifying in the conversion view", true, Command::Update, Value, false},
    {"adding in the unit view", false, Command::Add, Id, true},
};

// Writes each unit as identifier:name:group:standard:value, ordered by identifier, for example
// "DZ:打:数量:0:12". The symbol is left out. An empty table makes group_concat return NULL, which
// arrives here as an empty string.
QString units()
{
    return qe::test::scalar(
               QStringLiteral("select group_concat(F_UnitID, ':', F_UnitName, ':', F_UnitGroup, "
                              "':', F_UnitStandard, ':', F_UnitConversionValue "
                              "order by F_UnitID separator ' ') from T_SUnit"))
        .toString();
}

class UnitWindow : public qe::test::WindowTest<frmSUnit> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // T_EItem is cleared too, because an item that uses a unit blocks that unit's delete.
        qe::test::clearTables({"T_SUnit", "T_EItem", "T_SModule", "T_SRight", "T_SLog"});
        qe::test::execute(
            QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('Sap005', '单位换算', 'frmSUnit')"));
        grant("1", "1", "1");
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
        shell::Session::current().reportsPath = reports.path();
    }
    // Replaces all rights instead of adding to them, so a loop can call it once per case. The run
    // right stays 1, as the cases vary only what the toolbar may offer. The flags are texts so
    // that a single arg() call can fill all three places.
    void grant(const char *add, const char *modify, const char *remove)
    {
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        qe::test::execute(
            QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                           "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                           "('U1', 'Sap005', 1, %1, %2, %3)")
                .arg(QLatin1StringView(add), QLatin1StringView(modify), QLatin1StringView(remove)));
    }
    // Two groups with a standard unit each, and a group without one.
    void seed()
    {
        // The values follow the table's column order: identifier, name, symbol, group, standard
        // flag, conversion value. PCS and KG are the standards of their groups; M is alone in 长度
        // and carries no flag. Tests count on five units in three groups.
        qe::test::execute(
            QStringLiteral("insert into T_SUnit values ('PCS', '个', 'pc', '数量', 1, 1), "
                           "('DZ', '打', 'dz', '数量', 0, 12), ('KG', '千克', 'kg', '重量', 1, 1), "
                           "('G', '克', 'g', '重量', 0, 0.001), ('M', '米', 'm', '长度', 0, 3)"));
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
    // Returns 0 when no row has the identifier, a number no row uses because rows start at 1. An
    // empty id finds the first row whose identifier is empty. The column is read even while the
    // conversion view hides it.
    int rowOf(const char *id) const
    {
        for (int row = 1; row <= grid().maxRows(); ++row)
            if (grid().text(row, Id) == QLatin1StringView(id))
                return row;
        return 0;
    }
    // Ticks or clears a flag cell as the user's click on the box does.
    void tick(int row, bool on)
    {
        // The cell is made active first, because CellChecks() is given only a column. Setting the
        // box does not replace that check: tests that need it call CellChecks(Standard)
        // afterwards. Row and column are lowered by one for the model, which counts from 0.
        grid().setActiveCell(row, Standard);
        auto &cells = grid().cells();
        cells.setData(cells.index(row - 1, Standard - 1), on ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
    }
    // Types a whole new row, as the user does after Add.
    void typeRow(const char *id, const char *name, const char *symbol, const char *group)
    {
        // Add puts the new row last, so maxRows() is its number. An empty text is not typed at all
        // and leaves the cell as it was. The group comes after the name, so the check of the pair
        // can also run on the group.
        const int row = grid().maxRows();
        const std::pair<int, const char *> cells[] = {
            {Id, id}, {Name, name}, {Symbol, symbol}, {Group, group}};
        for (auto [col, text] : cells)
            if (*text)
                qe::test::typeIntoCell(grid(), row, col, QString::fromUtf8(text));
    }
    QStringList treeGroups() const
    {
        QStringList groups;
        QTreeWidgetItem *root = window->tree().topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            groups << root->child(i)->text(0);
        return groups;
    }
    // Returns nullptr when no unit of the group was there as the tree was filled. The pointer
    // belongs to the tree and should not be kept across a save or delete that fills it again.
    QTreeWidgetItem *groupNode(const QString &group) const
    {
        QTreeWidgetItem *root = window->tree().topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == group)
                return root->child(i);
        return nullptr;
    }

    // Opens the window in the edit's view and starts the edit.
    void begin(const Edit &edit)
    {
        open();
        // The view has to be chosen before the edit starts, since the option of the other view is
        // switched off while editing.
        if (edit.conversionView)
            QTest::mouseClick(&window->opt2(), Qt::LeftButton);
        click(edit.command);
    }

    // Holds the directory for the length of one test; it is removed together with the fixture.
    QTemporaryDir reports;
};

TEST_F(UnitWindow, AnEmptyTableOffersOnlyAddAndTheFirstUnitIsStoredWithValueOne)
{
    open();
    EXPECT_EQ(window->tree().topLevelItem(0)->text(0), QStringLiteral("所有单位组别"));
    EXPECT_TRUE(treeGroups().isEmpty());
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("A"));

    click(Command::Add);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    // While a row is being added, the tree and the other view are switched off, so the list cannot
    // be replaced under the unsaved row.
    EXPECT_FALSE(window->tree().isEnabled());
    EXPECT_FALSE(window->opt2().isEnabled());
    typeRow(" PCS ", " 个", "pc", "数量");
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    // The flag was never ticked and no value was typed, so 0 and 1 are what the save fills in for
    // a new unit.
    EXPECT_EQ(units(), QStringLiteral("PCS: 个:数量:0:1")) << "identifier trimmed, name as typed";
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
    EXPECT_EQ(treeGroups(), QStringList{QStringLiteral("数量")});
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_TRUE(window->opt2().isEnabled());
}

TEST_F(UnitWindow, AddRefusesAnIncompleteRowAndATakenIdentifier)
{
    seed();
    open();
    click(Command::Add);
    // Called directly, past the toolbar, to reach the rule itself: with an unfinished new row in
    // the grid, a second one is refused. Five seeded units and one new row stay six.
    window->AddClick(); // the button is off while adding; the rule stands behind it
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    EXPECT_EQ(grid().maxRows(), 6) << "no second new row";

    struct Case {
        const char *id, *name, *symbol, *group;
        const char *message; // empty: no message, the identifier cell is emptied
    };
    const Case cases[] = {
        {"", "箱", "box", "数量", "不能保存空记录，请填写完整"},
        {"BOX", "", "box", "数量", "不能保存空记录，请填写完整"},
        {"BOX", "箱", "", "数量", "不能保存空记录，请填写完整"},
        {"BOX", "箱", "box", "", "不能保存空记录，请填写完整"},
        {"DZ", "箱", "box", "数量", ""},
    };
    const QString before = units();
    for (const Case &c : cases) {
        const int row = grid().maxRows();
        // The new row is used again by every case, so its cells are emptied first. Otherwise a
        // text left from the case before would fill the very cell that is meant to be missing.
        for (int col : {Id, Name, Symbol, Group})
            grid().setText(row, col, QString());
        messages.clear();
        typeRow(c.id, c.name, c.symbol, c.group);
        click(Command::Save);
        const QStringList expected =
            *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messages.texts(), expected) << c.id << c.name << c.symbol << c.group;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(units(), before);
        // A taken identifier is found at the save, not while typing: had the cell been emptied
        // earlier, the save would have reported an incomplete record. Here it stores nothing,
        // empties the identifier without a message and stays in adding mode.
        if (!*c.message) {
            EXPECT_TRUE(grid().text(row, Id).isEmpty());
        }
    }
    click(Command::Null);
    EXPECT_EQ(grid().maxRows(), 5);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
}

TEST_F(UnitWindow, CellChecksKeepOneStandardAndUniqueNamesPerGroup)
{
    seed();
    open();
    click(Command::Add);
    const int row = grid().maxRows();
    struct Case {
        const char *group;
        const char *name;
        bool standard;
        const char *message;
        bool nameKept;
        bool standardKept;
    };
    // 数量 has PCS as its standard, so a second flag there is set back, while 长度 has none and the
    // flag stays. The name 打 belongs to DZ in 数量 and is emptied there, but it is allowed in 重量,
    // because names need to differ only within their group.
    const Case cases[] = {
        {"数量", "盒", true, "本组别中已经存在基准单位，不能重复", true, false},
        {"长度", "厘米", true, "", true, true},
        {"数量", "打", false, "此单位名称 在本组中已经存在，不能重复！", false, false},
        {"重量", "打", false, "", true, false},
    };
    for (const Case &c : cases) {
        messages.clear();
        // The group is set before the name is typed, because the name is checked against the units
        // of that group. The flag left by the case before is cleared as well.
        grid().setText(row, Group, QString::fromUtf8(c.group));
        tick(row, false);
        qe::test::typeIntoCell(grid(), row, Name, QString::fromUtf8(c.name));
        if (c.standard) {
            tick(row, true);
            window->CellChecks(Standard);
        }
        const QStringList expected =
            *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messages.texts(), expected) << c.group << c.name;
        EXPECT_EQ(grid().text(row, Name).isEmpty(), !c.nameKept) << c.group << c.name;
        EXPECT_EQ(grid().text(row, Standard),
                  c.standardKept ? QStringLiteral("1") : QStringLiteral("0"))
            << c.group << c.name;
    }
}

// Leaving the grid from a flag cell checks it in every mode: a unit flagged where another
// unit of its group already carries the flag (two standards stored by another workstation)
// has its flag set back to 0 with the message; an unflagged unit has nothing to set back.
TEST_F(UnitWindow, LeavingAFlagCellChecksItInEveryMode)
{
    seed();
    // Gives 数量 two flagged units, PCS and BOX. Setting BOX back in the first case changes only the
    // grid; PCS could not be reported in a later case if BOX had lost its flag in the table.
    qe::test::execute(QStringLiteral("insert into T_SUnit values ('BOX', '箱', 'bx', '数量', 1, 1)"));
    const struct {
        Command mode; // Command::Null: viewing
        const char *unit;
        bool told;
    } cases[] = {
        {Command::Null, "BOX", true},  {Command::Null, "KG", false},
        {Command::Update, "PCS", true}, {Command::Update, "DZ", false},
        {Command::Update, "M", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        if (window)
            close();
        open();
        if (c.mode != Command::Null)
            click(c.mode);
        const int row = rowOf(c.unit);
        ASSERT_GT(row, 0);
        const QString flag = grid().text(row, Standard);
        grid().setActiveCell(row, Standard);
        // Focus events reach the grid only in an active window, so the test waits for that before
        // it moves the focus. Without the wait, leaving the cell might not be noticed.
        window->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
        grid().setFocus();
        messages.clear();
        window->findChild<QPushButton *>(QStringLiteral("Command1"))->setFocus();
        EXPECT_EQ(messages.texts(),
                  c.told ? QStringList{QStringLiteral("本组别中已经存在基准单位，不能重复")}
                         : QStringList{});
        EXPECT_EQ(grid().text(row, Standard), c.told ? QStringLiteral("0") : flag);
    }
}

// A group typed after the name checks the pair as the name does: a name its new group already
// has is emptied.
TEST_F(UnitWindow, AGroupTypedAfterTheNameChecksThePair)
{
    seed();
    open();
    click(Command::Add);
    const int row = grid().maxRows();
    const struct {
        const char *name, *group;
        bool nameKept;
    } cases[] = {{"打", "数量", false}, {"打", "长度", true}};
    for (const auto &c : cases) {
        messages.clear();
        // The name is typed while the group is empty, so its own check finds no unit to clash
        // with. The message can then come only from typing the group: 打 is taken in 数量 and free in
        // 长度.
        grid().setText(row, Group, QString());
        qe::test::typeIntoCell(grid(), row, Name, QString::fromUtf8(c.name));
        qe::test::typeIntoCell(grid(), row, Group, QString::fromUtf8(c.group));
        const QStringList expected =
            c.nameKept ? QStringList{} : QStringList{QStringLiteral("此单位名称 在本组中已经存在，不能重复！")};
        EXPECT_EQ(messages.texts(), expected) << c.group;
        EXPECT_EQ(grid().text(row, Name).isEmpty(), !c.nameKept) << c.group;
    }
}

// Only a cell without any character is empty to the save: blanks are stored as typed, the
// identifier trimmed.
TEST_F(UnitWindow, ACellOfBlanksIsNoEmptyCell)
{
    open();
    click(Command::Add);
    typeRow("  ", " ", "  ", "   ");
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    // The two blanks of the identifier are trimmed to nothing, while the single blank of the name
    // and the three of the group are stored. Hence nothing before the first colon and blanks
    // between the next ones.
    EXPECT_EQ(units(), QStringLiteral(": :   :0:1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The focus leaving the grid for another control of the window checks the active cell; a box of another window
// taking it (a message box of the cell's own check) does not check the cell a second time.
TEST_F(UnitWindow, OnlyLeavingTheGridWithinTheWindowChecksTheCell)
{
    seed();
    open();
    click(Command::Add);
    const int row = grid().maxRows();
    // Has no parent and is therefore a window of its own, not a control of the unit window.
    QWidget other;
    struct Case {
        QWidget *to;
        QStringList messages;
    } const cases[] = {
        {&other, {}},
        {window->findChild<QPushButton *>(QStringLiteral("Command1")),
         {QStringLiteral("此单位名称 在本组中已经存在，不能重复！")}},
    };
    for (const Case &c : cases) {
        // Both cases hold the same clashing pair, so only the place the focus goes to decides
        // whether there is a message. The name is set again because a check that reports it
        // empties the cell.
        grid().setText(row, Group, QStringLiteral("数量"));
        grid().setText(row, Name, QStringLiteral("打"));
        grid().setActiveCell(row, Name);
        window->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
        grid().setFocus();
        messages.clear();
        if (c.to == &other) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }
        c.to->setFocus();
        EXPECT_EQ(messages.texts(), c.messages);
        other.hide();
    }
}

TEST_F(UnitWindow, ChangingAStandardFlagClearsTheConversionValuesOfItsGroup)
{
    seed();
    open();
    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    EXPECT_TRUE(grid().isCellLocked(rowOf("DZ"), Group));
    EXPECT_FALSE(window->opt2().isEnabled());
    // The old standard has to be cleared first. With PCS still flagged, the check would find a
    // second standard in 数量 and set DZ back to 0.
    tick(rowOf("PCS"), false);
    tick(rowOf("DZ"), true);
    window->CellChecks(Standard);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    // Both units of 数量 are stored with value 0, the old 1 and 12 being relative to a standard that
    // has changed. 重量 and 长度 keep their values.
    EXPECT_EQ(units(), QStringLiteral("DZ:打:数量:1:0 G:克:重量:0:0.001 KG:千克:重量:1:1 "
                                      "M:米:长度:0:3 PCS:个:数量:0:0"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
}

TEST_F(UnitWindow, DeleteRefusesUsedStandardAndUnselectedUnits)
{
    seed();
    // The item refers to the unit by its name 克, not by its identifier G, and that is enough to
    // block the delete.
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Unit) values ('I1', '克')"));
    open();
    struct Case {
        const char *id; // empty: no active row
        const char *message;
    };
    const Case cases[] = {
        {"", "请选择需要删除的记录"},
        {"G", "已经引用,不能删除"},
        {"KG", "这是一条基准单位信息，不能删除！如果需要删除请先修改基准单位"},
    };
    for (const Case &c : cases) {
        messages.clear();
        if (*c.id)
            grid().setActiveCell(rowOf(c.id), Id);
        else
            grid().setCurrentIndex({});
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.id;
        EXPECT_EQ(grid().maxRows(), 5) << c.id;
    }

    messages.clear();
    messages.answerNext(qe::ui::Answer::Cancel);
    grid().setActiveCell(rowOf("M"), Id);
    click(Command::Delete);
    EXPECT_EQ(grid().maxRows(), 5) << "Cancel deletes nothing";

    messages.clear();
    grid().setActiveCell(rowOf("M"), Id);
    // No answer is prepared this time and the delete goes through, unlike the one above that was
    // answered with Cancel. M was the only unit of 长度, so its group leaves the tree too.
    click(Command::Delete);
    EXPECT_EQ(messages.texts().first(), QStringLiteral("注意：您确实需要删除M的记录吗?"));
    EXPECT_EQ(rowOf("M"), 0);
    EXPECT_EQ(grid().maxRows(), 4);
    EXPECT_FALSE(treeGroups().contains(QStringLiteral("长度")));
}

TEST_F(UnitWindow, DeletingTheLastUnitLeavesOnlyAdd)
{
    qe::test::execute(QStringLiteral("insert into T_SUnit values ('M', '米', 'm', '长度', 0, 1)"));
    open();
    grid().setActiveCell(1, Id);
    click(Command::Delete);
    // The query gives NULL for the empty table, which compares equal to an empty QString.
    EXPECT_EQ(units(), QString());
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("A"));
    EXPECT_FALSE(window->opt2().isEnabled());
    EXPECT_TRUE(treeGroups().isEmpty());
}

TEST_F(UnitWindow, TheMaskNeverEnablesWhatTheRightsWithhold)
{
    seed();
    struct Case {
        const char *add, *modify, *remove;
        const char *afterLoad;
        const char *conversionView;
    };
    // What is usable is the overlap of the rights and what the view offers. The conversion view
    // offers only Modify, so a user who may only add sees A in the unit view and nothing in the
    // other.
    const Case cases[] = {
        {"1", "1", "1", "AMD", "M"},
        {"1", "0", "0", "A", ""},
        {"0", "1", "0", "M", "M"},
    };
    for (const Case &c : cases) {
        grant(c.add, c.modify, c.remove);
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.afterLoad)) << c.add << c.modify << c.remove;
        QTest::mouseClick(&window->opt2(), Qt::LeftButton);
        EXPECT_EQ(usable(), QString::fromLatin1(c.conversionView));
        close();
    }
}

TEST_F(UnitWindow, ATreeNodeChoosesTheListAndAnEmptyGroupLeavesTheGrid)
{
    seed();
    open();
    QTreeWidgetItem *root = window->tree().topLevelItem(0);
    QTreeWidgetItem *weight = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == QStringLiteral("重量"))
            weight = root->child(i);
    ASSERT_NE(weight, nullptr);
    window->NodeClick(weight);
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_NE(rowOf("KG"), 0);
    EXPECT_NE(rowOf("G"), 0);

    // Removes the units behind the window's back; the node is still in the tree. Clicking it finds
    // nothing and keeps the two old rows, while the root reads the table again and shows the three
    // units left.
    qe::test::execute(QStringLiteral("delete from T_SUnit where F_UnitGroup = '重量'"));
    window->NodeClick(weight);
    EXPECT_EQ(grid().maxRows(), 2) << "a group without units leaves the grid as it was";
    EXPECT_NE(rowOf("KG"), 0);
    window->NodeClick(root);
    EXPECT_EQ(grid().maxRows(), 3);
}

// A group chosen with the arrow keys shows its units as a click on it does, and the root
// chosen so shows every unit again.
TEST_F(UnitWindow, AGroupChosenWithTheKeysShowsItsUnits)
{
    seed();
    open();
    QTreeWidget &tree = window->tree();
    ASSERT_EQ(tree.currentItem(), tree.topLevelItem(0));
    ASSERT_EQ(grid().maxRows(), 5);
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Down);
    QTreeWidgetItem *group = tree.currentItem();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->parent(), tree.topLevelItem(0));
    // Asks the table for the number of units of whichever group the key reached, so the test does
    // not depend on the order of the groups.
    const int units = qe::test::scalar(QStringLiteral("select count(*) from T_SUnit where "
                                                      "F_UnitGroup = '%1'")
                                           .arg(group->text(0)))
                          .toInt();
    ASSERT_EQ(grid().maxRows(), units) << qPrintable(group->text(0));
    for (int row = 1; row <= grid().maxRows(); ++row)
        EXPECT_EQ(grid().text(row, Group), group->text(0));

    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    EXPECT_EQ(grid().maxRows(), 5);
}

TEST_F(UnitWindow, TheConversionViewChecksValuesAndSavesOnlyGroupsWithAStandard)
{
    seed();
    open();
    QTest::mouseClick(&window->opt2(), Qt::LeftButton);
    auto &g = grid();
    EXPECT_TRUE(g.column(Id).hidden);
    EXPECT_FALSE(g.column(Value).hidden);
    EXPECT_EQ(g.text(rowOf("DZ"), StandardName), QStringLiteral("个"));
    EXPECT_EQ(g.text(rowOf("G"), StandardName), QStringLiteral("千克"));
    // 长度 has no standard unit, so there is no name to show for M.
    EXPECT_TRUE(g.text(rowOf("M"), StandardName).isEmpty());
    EXPECT_EQ(g.text(rowOf("G"), Value), QStringLiteral("0.001"));
    EXPECT_EQ(usable(), QStringLiteral("M"));

    click(Command::Update);
    EXPECT_FALSE(window->opt1().isEnabled());
    // The signal carries the column first and the row second. A click on the value of a unit whose
    // group has no standard is answered with a message.
    Q_EMIT g.cellClicked(Value, rowOf("M"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("本组没有基准单位，换算值不可以修改！")});

    struct Case {
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {"abc", "输入的数据类型不正确"},
        {" ", "输入的数据类型不正确"},
        {"0", "输入的换算值不能小于 或等于 0"},
        {"-2", "输入的换算值不能小于 或等于 0"},
    };
    // Each refused text sets the value to 1, not back to the stored 12. A blank counts as a wrong
    // type, not as zero.
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, rowOf("DZ"), Value, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(g.text(rowOf("DZ"), Value), QStringLiteral("1")) << c.typed;
    }

    messages.clear();
    qe::test::typeIntoCell(g, rowOf("DZ"), Value, QStringLiteral("24"));
    // Both entries are accepted without a message but never stored: the standard unit is saved
    // with 1 whatever was typed, and M keeps its 3 because its group has no standard. Only the 24
    // of DZ reaches the table.
    qe::test::typeIntoCell(g, rowOf("PCS"), Value, QStringLiteral("5"));
    qe::test::typeIntoCell(g, rowOf("M"), Value, QStringLiteral("7"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(units(), QStringLiteral("DZ:打:数量:0:24 G:克:重量:0:0.001 KG:千克:重量:1:1 "
                                      "M:米:长度:0:3 PCS:个:数量:1:1"))
        << "the standard unit keeps 1, a group without a standard is not written";
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("M"));
    EXPECT_TRUE(window->opt1().isEnabled());
}

TEST_F(UnitWindow, AValueClearedByAStandardChangeIsReportedInTheConversionView)
{
    seed();
    qe::test::execute(QStringLiteral("update T_SUnit set F_UnitConversionValue = 0 "
                                     "where F_UnitGroup = '数量'"));
    open();
    QTest::mouseClick(&window->opt2(), Qt::LeftButton);
    // No modification has been started, so the check of a value also works while viewing. It
    // reports the 0 but writes nothing: both units of 数量 still have it in the table.
    window->CellChecks(Value);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("输入的换算值不能小于 或等于 0")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit where "
                                              "F_UnitConversionValue = 0"))
                  .toInt(),
              2)
        << "the database keeps 0 until a save";
}

// A delete, answered either way, that leaves one row whose identifier is empty (a unit stored
// with an identifier of blanks) leaves the grid without rows and only Add usable.
TEST_F(UnitWindow, ADeleteLeavingOneRowWithoutIdentifierEmptiesTheGrid)
{
    struct Case {
        const char *units;
        const char *deleted;
        qe::ui::Answer answer;
        const char *stored;
    };
    // In the first case deleting B leaves the unit without identifier; in the second that unit is
    // the only one and Cancel keeps it. Either way the grid is emptied while the unit stays
    // stored, and its group stays in the tree.
    const Case cases[] = {
        {"('', '空', 'e', '其他', 0, 1), ('B', '包', 'b', '数量', 0, 1)", "B", qe::ui::Answer::Ok,
         ":空:其他:0:1"},
        {"('', '空', 'e', '其他', 0, 1)", "", qe::ui::Answer::Cancel, ":空:其他:0:1"},
    };
    for (const Case &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_SUnit"));
        qe::test::execute(QStringLiteral("insert into T_SUnit values ") + QString::fromUtf8(c.units));
        open();
        // For the second case rowOf("") finds the row of the unit without identifier, so a row is
        // active when Delete is clicked.
        grid().setActiveCell(rowOf(c.deleted), Id);
        messages.answerNext(c.answer);
        click(Command::Delete);
        EXPECT_EQ(units(), QString::fromUtf8(c.stored)) << c.deleted;
        EXPECT_EQ(grid().maxRows(), 0) << c.deleted;
        EXPECT_EQ(usable(), QStringLiteral("A")) << c.deleted;
        EXPECT_FALSE(window->opt2().isEnabled()) << c.deleted;
        EXPECT_EQ(treeGroups(), QStringList{QStringLiteral("其他")}) << c.deleted;
        close();
    }
}

// Cancel of a modification reads all units and then the chosen group's: a group whose units
// another workstation removed meanwhile shows all units, not the entries typed.
TEST_F(UnitWindow, CancellingAModificationOfAGroupGoneMeanwhileShowsAllUnits)
{
    seed();
    open();
    // Choosing the group matters: the cancel tries to show 重量 again, finds no units there and has
    // to fall back on the full list. Without a reload of all units first, KG would still be on
    // screen with the typed name 公斤.
    window->NodeClick(groupNode(QStringLiteral("重量")));
    click(Command::Update);
    qe::test::typeIntoCell(grid(), rowOf("KG"), Name, QStringLiteral("公斤"));
    qe::test::execute(QStringLiteral("delete from T_SUnit where F_UnitGroup = '重量'"));
    click(Command::Null);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    // Five seeded units less the two of 重量 are PCS, DZ and M.
    EXPECT_EQ(grid().maxRows(), 3);
    EXPECT_EQ(rowOf("KG"), 0);
    EXPECT_NE(rowOf("PCS"), 0);
    EXPECT_NE(rowOf("M"), 0);
}

// While adding or modifying only the shown view's option stays on; a click on it keeps the
// entries, the mode and Save and Cancel.
TEST_F(UnitWindow, AClickOnTheShownViewWhileEditingKeepsTheEntries)
{
    seed();
    for (const Edit &e : edits) {
        begin(e);
        // Adding types into the new last row, modifying into DZ, which is not a standard unit and
        // so takes a typed value.
        const int row = e.command == Command::Add ? grid().maxRows() : rowOf("DZ");
        qe::test::typeIntoCell(grid(), row, e.typedCol, QStringLiteral("36"));
        const WindowMode mode = window->windowMode();
        QRadioButton &shown = e.conversionView ? window->opt2() : window->opt1();
        ASSERT_TRUE(shown.isEnabled()) << e.name;
        QTest::mouseClick(&shown, Qt::LeftButton);
        EXPECT_EQ(window->windowMode(), mode) << e.name;
        EXPECT_EQ(grid().text(row, e.typedCol), QStringLiteral("36")) << e.name;
        EXPECT_EQ(usable(), QStringLiteral("SC")) << e.name;
        // Each round is cancelled, so 36 never reaches the table and the next round starts from
        // the seeded units.
        click(Command::Null);
        close();
    }
}

// A saved add gives the tree the focus; a saved modification, in either view, leaves the focus
// where the save left it.
TEST_F(UnitWindow, OnlyASavedAddMovesTheFocusToTheTree)
{
    seed();
    for (const Edit &e : edits) {
        begin(e);
        // Only the add needs a complete row to be saved; the two modifications are saved without
        // any change.
        if (e.command == Command::Add)
            typeRow("BOX", "箱", "box", "数量");
        click(Command::Save);
        // Shows first that the save went through, since a refused save would also leave the focus
        // off the tree and let the modifying cases pass.
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << e.name;
        EXPECT_EQ(window->tree().hasFocus(), e.saveFocusesTree) << e.name;
        close();
    }
}

} // namespace
