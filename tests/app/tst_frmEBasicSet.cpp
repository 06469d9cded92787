/*
 * Drives the engineering type window through its toolbar commands and grids and compares the
 * result with what the database tables then hold. A test seeds tables first, opens the window,
 * issues commands, and reads back grid cells, message texts, window mode and stored rows. Tab 0
 * works on T_EPartType, tab 1 on T_EGoodsType and tab 2 on T_EHalfGType; in their grids rows count
 * from 1, column 1 is the key and column 2 the name. Answers to questions are queued before the
 * command that asks them.
 */
#include "app/engineering/frmEBasicSet.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using engapp::frmEBasicSet;
using frame::WindowMode;
using toolbar::Command;

namespace {

// The rows of a type table as "key:name", in key order.
QString rows(const char *table, const char *nameColumn)
{
    // The explicit order makes the text comparable whatever order the rows were inserted in. Over
    // an empty table group_concat yields NULL, which becomes an empty string here, so a test can
    // expect QString() for no rows.
    return qe::test::scalar(QStringLiteral("select group_concat(concat(F_ID, ':', %1) order by "
                                           "F_ID separator ' ') from %2")
                                .arg(QLatin1String(nameColumn), QLatin1String(table)))
        .toString();
}

// Fixture for the tests of the type window. Seeding is left to each test, because some need the
// tables empty when the window opens.
class TypeTables : public qe::test::WindowTest<frmEBasicSet> {
protected:
    // T_EItem is emptied along with the type tables because an item that carries a type blocks
    // that type's deletion, so a leftover item could change the outcome of a delete test.
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_EPartType", "T_EGoodsType", "T_EHalfGType", "T_EItem"});
        logInAsAdministrator();
    }
    // Fills the table behind tab 0 with three rows, so key 02 stands in grid row 2 and an Add
    // appends row 4. The tests call it before open() so that the grid has the rows from the start.
    void seedMaterials()
    {
        qe::test::execute(QStringLiteral("insert into T_EPartType (F_ID, F_PartType) values "
                                         "('01', '电子料'), ('02', '五金'), ('03', '包材')"));
    }
};

TEST_F(TypeTables, AnAddIsSavedAndTheWindowReturnsToTheFirstTab)
{
    open();
    EXPECT_EQ(usable(), QStringLiteral("A")) << "an empty grid offers only Add";
    window->tabs().setCurrentIndex(1);
    click(Command::Add);
    EXPECT_FALSE(window->tabs().tabBar()->isEnabled());
    auto &g = window->grid(1);
    // The grid was empty, so the row Add appended is row 1 and the typing below goes there.
    EXPECT_EQ(g.maxRows(), 1);
    g.setText(1, 1, QStringLiteral("G1"));
    g.setText(1, 2, QStringLiteral("显示屏"));
    click(Command::Save);
    EXPECT_EQ(rows("T_EGoodsType", "F_GoodsType"), QStringLiteral("G1:显示屏"));
    // The add was made on tab 1, so index 0 shows that the save itself switched back.
    EXPECT_EQ(window->tabs().currentIndex(), 0);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(TypeTables, EnterOnTheLastCellStoresTheRowAndCancelDropsOnlyTheEmptyOne)
{
    open();
    auto &g = window->grid(0);
    click(Command::Add);
    g.setText(1, 1, QStringLiteral("01"));
    g.setText(1, 2, QStringLiteral("电子料"));
    g.setActiveCell(1, 2);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QStringLiteral("01:电子料"));
    // Row 1 is stored and row 2 is the fresh empty row that Enter opened for the next entry; the
    // cancel below takes away row 2 alone.
    EXPECT_EQ(g.maxRows(), 2);
    click(Command::Null);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
}

// Add appends the new row without moving the cursor; the stored rows take no typing, and a
// click anywhere in the grid puts the cursor into the new row, in the clicked column.
TEST_F(TypeTables, AddAppendsARowTheCursorReachesByAClick)
{
    seedMaterials();
    open();
    auto &g = window->grid(0);
    g.setActiveCell(2, 2);
    click(Command::Add);
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 2);
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(g.isCellLocked(row, 2)) << "stored row " << row;
    EXPECT_FALSE(g.isCellLocked(4, 1));
    // The cursor still stands in row 2, so arriving in row 4 can come only from the handling of
    // this signal.
    Q_EMIT g.cellClicked(2, 1);
    EXPECT_EQ(g.activeRow(), 4);
    EXPECT_EQ(g.activeCol(), 2);
    click(Command::Null);
    EXPECT_EQ(g.maxRows(), 3);
    click(Command::Update);
    EXPECT_FALSE(g.isCellLocked(2, 2)) << "modifying takes the names again";
}

// An Add refused for a last row stored with an empty key adds no row: that last row, the one
// Save writes, still takes typing, and Save stores it under the key typed there.
TEST_F(TypeTables, ARefusedAddLeavesTheLastRowOpenForTheSave)
{
    qe::test::execute(
        QStringLiteral("insert into T_EPartType (F_ID, F_PartType) values ('', '旧料')"));
    open();
    auto &g = window->grid(0);
    click(Command::Add);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_FALSE(g.isCellLocked(1, 1));
    EXPECT_FALSE(g.isCellLocked(1, 2));
    g.setText(1, 1, QStringLiteral("N1"));
    click(Command::Save);
    // The save inserts a new row and does not rename the stored one: the empty-key row remains,
    // sorting first as ":旧料", and N1 joins it with the same name.
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QStringLiteral(":旧料 N1:旧料"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(TypeTables, ATakenKeyIsRefusedWithItsTabsMessage)
{
    seedMaterials();
    qe::test::execute(
        QStringLiteral("insert into T_EHalfGType (F_ID, F_HalfGtype) values ('H1', '模组')"));
    open();
    for (const auto &[tab, taken, said] :
         {std::tuple{0, QStringLiteral("02"), QStringLiteral("此材料编号 已经存在，不能重复！")},
          {2, QStringLiteral("H1 "), QStringLiteral("此半成品编号 已经存在，不能重复！")}}) {
        messages.clear();
        window->tabs().setCurrentIndex(tab);
        click(Command::Add);
        auto &g = window->grid(tab);
        // The last row is the one Add has just appended: row 4 on tab 0 after three seeded rows,
        // row 2 on tab 2 after one.
        qe::test::typeIntoCell(g, g.maxRows(), 1, taken);
        EXPECT_EQ(messages.texts(), QStringList{said}) << tab;
        EXPECT_EQ(g.text(g.maxRows(), 1), QString()) << tab;
        click(Command::Null);
    }
}

TEST_F(TypeTables, AModifyStopsAtABlankNameWithNoRowStored)
{
    seedMaterials();
    open();
    click(Command::Update);
    auto &g = window->grid(0);
    g.setText(1, 2, QStringLiteral("电子元件"));
    g.setText(2, 2, QStringLiteral("金属件"));
    // A name of one blank counts as empty.
    g.setText(3, 2, QStringLiteral(" "));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整！")});
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QStringLiteral("01:电子料 02:五金 03:包材"))
        << "the rows before the blank one are not written either";
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    // The edits to rows 1 and 2 are still in the grid after the refusal, so filling row 3 is
    // enough for the second save to write all three names.
    g.setText(3, 2, QStringLiteral("纸箱"));
    click(Command::Save);
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QStringLiteral("01:电子元件 02:金属件 03:纸箱"));
}

TEST_F(TypeTables, ATypeAnItemCarriesIsNotDeletedAndTheLastRowEndsModifyAndDelete)
{
    seedMaterials();
    // The item refers to its type by name, 五金, and not by key 02. The delete of row 2 is therefore
    // refused outright, with no confirmation question before the message.
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ChildType) "
                                     "values ('M1', '成品', '五金')"));
    open();
    auto &g = window->grid(0);
    g.setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能删除")});
    EXPECT_EQ(g.maxRows(), 3);

    // Leaves 01 as the sole type; the window is closed and opened again so that its grid shows the
    // table as it is now.
    qe::test::execute(QStringLiteral("delete from T_EPartType where F_ID <> '01'"));
    close();
    open();
    messages.clear();
    window->grid(0).setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("注意：您确实需要删除01的记录吗？")});
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QString());
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// Enter on the last cell and Save while adding leave the cursor on the row header of the last
// row; a delete takes the row off the grid, the rows below moving up with their colours.
TEST_F(TypeTables, TheCursorGoesToTheLastRowsHeaderAndADeleteMovesTheRowsBelowUp)
{
    seedMaterials();
    open();
    auto &g = window->grid(0);
    click(Command::Add);
    g.setText(4, 1, QStringLiteral("04"));
    g.setText(4, 2, QStringLiteral("塑胶"));
    // The steps run in order and build on each other: Enter stores row 4 and opens row 5, which
    // the second step then tries to save empty. Both set the cursor to column 2 first, so ending
    // in column 0 proves that the window moved it.
    const struct {
        const char *step;
        std::function<void()> run;
        int row, col;
    } cursor[] = {{"Enter on the last cell",
                   [&] {
                       g.setActiveCell(4, 2);
                       QTest::keyClick(&g, Qt::Key_Return);
                   },
                   5, 0},
                  {"a Save refused for an empty last row",
                   [&] {
                       g.setActiveCell(5, 2);
                       click(Command::Save);
                   },
                   5, 0}};
    for (const auto &c : cursor) {
        c.run();
        EXPECT_EQ(g.activeRow(), c.row) << c.step;
        EXPECT_EQ(g.activeCol(), c.col) << c.step;
    }
    g.setText(5, 1, QStringLiteral("05"));
    g.setText(5, 2, QStringLiteral("线材"));
    click(Command::Save);
    EXPECT_EQ(rows("T_EPartType", "F_PartType"),
              QStringLiteral("01:电子料 02:五金 03:包材 04:塑胶 05:线材"));
    close();
    open();
    // Fetched anew because g refers to the grid of the window closed above.
    auto &shown = window->grid(0);
    shown.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QStringLiteral("02:五金 03:包材 04:塑胶 05:线材"));
    // Before the delete rows 2 and 4 were coloured, holding 02 and 04. Once 01 is gone those keys
    // stand in rows 1 and 3 and are still coloured, so the colour travels with its row and is not
    // worked out again from the row number.
    const struct {
        int row;
        const char *key;
        bool coloured; // as it was before the delete, one row lower
    } after[] = {{1, "02", true}, {2, "03", false}, {3, "04", true}, {4, "05", false}};
    ASSERT_EQ(shown.maxRows(), 4);
    for (const auto &a : after) {
        EXPECT_EQ(shown.text(a.row, 1), QString::fromLatin1(a.key));
        EXPECT_EQ(shown.cells().looksAt(a.row, 1).backColor.has_value(), a.coloured) << a.key;
    }
}

// A type whose delete the database refuses stays in the table and keeps its row in the grid;
// the rows beside it stay as they were.
TEST_F(TypeTables, ATypeTheDatabaseRefusesToDeleteKeepsItsRow)
{
    seedMaterials();
    // While this trigger exists, the database fails any row delete on T_EPartType, so the refusal
    // comes after the user has confirmed.
    qe::test::execute(QStringLiteral(
        "create trigger part_type_refused before delete on T_EPartType for each row "
        "signal sqlstate '45000' set message_text = 'refused'"));
    open();
    auto &g = window->grid(0);
    g.setActiveCell(2, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    // Dropped ahead of the checks, because a failing ASSERT_EQ leaves the test at once and the
    // trigger would stay in the database for later tests.
    qe::test::execute(QStringLiteral("drop trigger part_type_refused"));
    EXPECT_EQ(rows("T_EPartType", "F_PartType"), QStringLiteral("01:电子料 02:五金 03:包材"));
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("02"));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("包材"));
}

} // namespace
