#include "app/warehouse/KeeperWindows.h"
#include "app/warehouse/WarehousePrints.h"
#include "app/warehouse/frmDrogWplace.h"
#include "app/warehouse/frmWarePlace.h"
#include "platform/widgets/NodeTree.h"

#include <QTreeWidgetItem>
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "app/warehouse/frmWSendOuter.h"
#include "app/warehouse/frmWareName.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/HeaderEditing.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QHeaderView>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

// Grants user U1 every right of a window catalogued under its code.
void grantAll(const QString &code, const QString &form)
{
    execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('%1', '%2', "
            "'%2')"_s.arg(code, form));
    execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, F_ModifyRight, "
            "F_DeleteRight) values ('U1', '%1', 1, 1, 1, 1)"_s.arg(code));
}

// Fills a grid's last row and presses Enter in its last cell, as a clerk entering rows does.
void enterRow(qe::widgets::Grid &g, const QString &key, const QString &name)
{
    const int row = g.maxRows();
    g.setText(row, 1, key);
    g.setText(row, 2, name);
    g.setActiveCell(row, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
}

// Types into a cell of a two-column row and leaves it for the other cell, so that no Enter in
// the last cell stores the row.
void commitCell(qe::widgets::Grid &g, int row, int col, const QString &text)
{
    QApplication::processEvents();
    g.setActiveCell(row, col);
    g.edit(g.currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(g.indexWidget(g.currentIndex()));
    // A refused cell has its editor open already, with the focus.
    if (!editor)
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    g.setActiveCell(row, 3 - col);
}

// Cancel of an Add takes away only the row Add opened: a stored row typed into meanwhile keeps
// its text, unsaved, and the list's next save writes it. Run for each list of a window.
template <class Window>
void expectCancelOfAnAddKeepsTheTyping(Window &window, const std::function<void(Command)> &click,
                                       int list, const QString &storedName)
{
    SCOPED_TRACE(list);
    QTest::mouseClick(&window.option(list), Qt::LeftButton);
    auto &g = window.grid(list);
    const int rows = g.maxRows();
    click(Command::Add);
    ASSERT_EQ(g.maxRows(), rows + 1);
    qe::test::typeIntoCell(g, 1, 2, u"改名"_s);
    g.setText(rows + 1, 1, u"N9"_s);
    click(Command::Null);
    EXPECT_EQ(g.maxRows(), rows);
    EXPECT_EQ(g.text(1, 2), u"改名"_s);
    EXPECT_EQ(scalar(storedName).toString(), u"旧名"_s) << "nothing written by Cancel";
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(scalar(storedName).toString(), u"改名"_s);
}

// Add on one list of a two-list window: whether a stored row takes typing and whether its key
// is locked; the new row's key is always open.
template <class Window>
void expectStoredRowsWhileAdding(Window &window, const std::function<void(Command)> &click,
                                 int list, bool rowsOpen, bool keyLocked)
{
    SCOPED_TRACE(list);
    QTest::mouseClick(&window.option(list), Qt::LeftButton);
    auto &g = window.grid(list);
    click(Command::Add);
    EXPECT_EQ(g.isCellLocked(1, 1), keyLocked);
    EXPECT_EQ(g.isCellLocked(1, 2), !rowsOpen);
    EXPECT_FALSE(g.isCellLocked(g.maxRows(), 1));
    click(Command::Null);
}

// A save that a row check stops writes none of the list's rows: while modifying, a stored row
// renamed above one whose name was emptied after a change; while adding, a stored row renamed
// above a new row without its name. The table keeps what it held, the window stays editing.
// Run for each list of a window whose first two rows are stored.
template <class Window>
void expectAStoppedSaveWritesNothing(Window &window, const std::function<void(Command)> &click,
                                     int list, const QString &stored)
{
    QTest::mouseClick(&window.option(list), Qt::LeftButton);
    auto &g = window.grid(list);
    const QString before = scalar(stored).toString();
    for (const Command edit : {Command::Update, Command::Add}) {
        SCOPED_TRACE((QString::number(list) + (edit == Command::Add ? u" add"_s : u" modify"_s))
                         .toStdString());
        click(edit);
        qe::test::typeIntoCell(g, 1, 2, u"改名"_s);
        if (edit == Command::Update) {
            qe::test::typeIntoCell(g, 2, 2, u"又改"_s);
            commitCell(g, 2, 2, {});
        } else {
            g.setText(g.maxRows(), 1, u"N9"_s);
        }
        click(Command::Save);
        EXPECT_NE(window.mode(), frame::WindowMode::Viewing);
        EXPECT_EQ(scalar(stored).toString(), before);
        click(Command::Null);
        if (edit == Command::Add) { // the stored rows typed into keep their text after Cancel
            click(Command::Update);
            click(Command::Null);
        }
    }
}

class WarehouseWindow : public qe::test::WindowTest<stockapp::frmWareName> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_warename", "t_wareplace", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap008"_s, u"frmWareName"_s);
        execute(u"insert into t_warename values ('A01', '成品仓'), ('B01', '原料仓')"_s);
        execute(u"insert into t_wareplace values ('A01', 'P1')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    static QString stored()
    {
        return scalar(u"select group_concat(F_WareNameID, '=', F_WareName order by F_WareNameID) "
                      "from t_warename"_s)
            .toString();
    }
};

TEST_F(WarehouseWindow, AddChecksTheCellsAndSavesTheNewWarehouse)
{
    open();
    auto &g = window->grid();
    EXPECT_EQ(g.maxRows(), 2);
    click(Command::Add);
    qe::test::typeIntoCell(g, 3, 1, u"A01"_s);
    qe::test::typeIntoCell(g, 3, 2, u"原料仓"_s);
    // The Enter that typed the name lands on a row whose refused ID is empty again.
    EXPECT_EQ(messages.texts(), (QStringList{u"库名ID重复，请重填"_s, u"库名名称重复，请重填"_s,
                                             u"库名ID不能为空，请填写！"_s}));
    messages.clear();
    g.setText(3, 1, u"C01"_s);
    g.setText(3, 2, u"半成品仓"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), u"A01=成品仓,B01=原料仓,C01=半成品仓"_s);
}

// A cell emptied while typing is refused at once, each with its own words.
TEST_F(WarehouseWindow, AnEmptiedCellIsRefusedAsItIsLeft)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    const struct {
        int col;
        const char *typed, *message;
    } cases[] = {{1, "C01", "库名ID不能为空，请填写!"}, {2, "半成品仓", "仓库名称不能为空，请填写！"}};
    for (const auto &c : cases) {
        g.setText(3, 1, u"C01"_s);
        qe::test::typeIntoCell(g, 3, c.col, QString::fromUtf8(c.typed));
        messages.clear();
        qe::test::emptyCell(g, 3, c.col);
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), c.message) << c.col;
    }
}

// A repeat is two rows of the list holding the same text exactly, blanks and letter case
// counted, wherever the two stand: a repeat left standing refuses the next entry of the column
// in any row, and the entry is emptied.
TEST_F(WarehouseWindow, ARepeatIsAnyTwoRowsWithTheSameTextAsTyped)
{
    execute(u"insert into t_warename values ('C01', '半成品仓')"_s);
    const struct {
        Command mode;
        QList<std::tuple<int, int, const char *>> typed; // row, column, text
        const char *said;
        const char *left; // the text the last cell typed into holds afterwards
    } cases[] = {
        {Command::Add, {{4, 1, "A01 "}}, "", "A01 "},
        {Command::Add, {{4, 1, "a01"}}, "", "a01"},
        {Command::Add, {{4, 2, "成品仓 "}}, "", "成品仓 "},
        {Command::Update,
         {{1, 2, ""}, {2, 2, ""}, {3, 2, "新仓"}},
         "仓库名称不能为空，请填写！|仓库名称不能为空，请填写！|库名名称重复，请重填",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::get<2>(c.typed.last()));
        open();
        auto &g = window->grid();
        click(c.mode);
        for (const auto &[row, col, text] : c.typed)
            commitCell(g, row, col, QString::fromUtf8(text));
        const auto &[row, col, text] = c.typed.last();
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), c.said);
        EXPECT_EQ(g.text(row, col).toStdString(), c.left);
        messages.clear();
        click(Command::Null);
        close();
    }
}

TEST_F(WarehouseWindow, EnterOpensTheNextRowAndCancelRemovesTheRowsEntered)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    // A row without its ID or name puts the cursor on the empty cell.
    enterRow(g, {}, u"半成品仓"_s);
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 1));
    enterRow(g, u"C01"_s, {});
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 2));
    EXPECT_EQ(messages.texts(),
              (QStringList{u"库名ID不能为空，请填写！"_s, u"仓库名称不能为空，请填写！"_s}));
    EXPECT_EQ(g.maxRows(), 3);
    enterRow(g, u"C01"_s, u"半成品仓"_s);
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(stored(), u"A01=成品仓,B01=原料仓"_s) << "rows entered so are saved together";
    click(Command::Null);
    EXPECT_EQ(g.maxRows(), 2);
}

// Tab through a new row moves the cursor to the name: in a grid wide enough for both columns
// nothing scrolls, and in one a little too narrow (a vertical scroll bar come with the rows)
// the grid scrolls only the pixels the name needs, so the ID column stays in sight and never
// looks blank.
TEST_F(WarehouseWindow, TabToTheNameKeepsTheIdColumnInSight)
{
    const struct {
        const char *grid;
        int shortBy; // pixels the viewport lacks for both columns; 0: the window as it opens
    } cases[] = {{"as it opens", 0}, {"20 pixels too narrow", 20}};
    open();
    window->show();
    auto &g = window->grid();
    click(Command::Add);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grid);
        if (c.shortBy > 0) {
            const int both = g.columnWidth(0) + g.columnWidth(1);
            g.setFixedWidth(g.width() - g.viewport()->width() + both - c.shortBy);
        }
        QApplication::processEvents();
        g.setActiveCell(g.maxRows(), 1);
        g.edit(g.currentIndex());
        QApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(g.activeCol(), 2);
        const int idRight = g.columnViewportPosition(0) + g.columnWidth(0);
        if (c.shortBy == 0)
            EXPECT_EQ(g.columnViewportPosition(0), 0);
        else
            EXPECT_GE(idRight, g.columnWidth(0) - c.shortBy);
    }
}

TEST_F(WarehouseWindow, AWarehouseWithPlacesIsNotDeleted)
{
    open();
    auto &g = window->grid();
    const int used = g.text(1, 1) == u"A01"_s ? 1 : 2;
    g.setActiveCell(used, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"已经引用,不能删除"_s});
    messages.clear();
    g.setActiveCell(3 - used, 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              u"注意！你正在执行储位员代号为 B01 删除操作！！！，是否真的执行该命令？"_s);
    EXPECT_EQ(stored(), u"A01=成品仓"_s);
}

// While warehouses are added the stored ones keep their IDs; their names take typing only
// with the modify right, and a name changed then is saved with the new warehouse.
TEST_F(WarehouseWindow, AddKeepsStoredIdsAndSavesARenameOnlyWithTheModifyRight)
{
    for (const int modify : {0, 1}) {
        SCOPED_TRACE(modify);
        execute(u"update T_SRight set F_ModifyRight = %1"_s.arg(modify));
        execute(u"delete from t_warename where F_WareNameID not in ('A01', 'B01')"_s);
        execute(u"update t_warename set F_WareName = '成品仓' where F_WareNameID = 'A01'"_s);
        open();
        auto &g = window->grid();
        const int a01 = g.text(1, 1) == u"A01"_s ? 1 : 2;
        click(Command::Add);
        EXPECT_TRUE(g.isCellLocked(a01, 1));
        EXPECT_EQ(g.isCellLocked(a01, 2), modify == 0);
        EXPECT_FALSE(g.isCellLocked(3, 1));
        if (modify == 1)
            qe::test::typeIntoCell(g, a01, 2, u"总仓"_s);
        g.setText(3, 1, u"C01"_s);
        g.setText(3, 2, u"半成品仓"_s);
        click(Command::Save);
        EXPECT_EQ(stored(), modify == 1 ? u"A01=总仓,B01=原料仓,C01=半成品仓"_s
                                         : u"A01=成品仓,B01=原料仓,C01=半成品仓"_s);
        if (modify == 1) {
            // Back to viewing, the stored rows follow their columns again: Modify renames.
            click(Command::Update);
            EXPECT_TRUE(g.isCellLocked(a01, 1));
            EXPECT_FALSE(g.isCellLocked(a01, 2));
            click(Command::Null);
        }
        close();
    }
}

// A click while adding puts the cursor on the cell clicked: with the modify right a stored
// warehouse is renamed there and saved with the new one typed below it.
TEST_F(WarehouseWindow, AClickWhileAddingStaysOnTheCellClicked)
{
    open();
    window->show();
    auto &g = window->grid();
    const int a01 = g.text(1, 1) == u"A01"_s ? 1 : 2;
    click(Command::Add);
    const struct {
        int row, col;
    } cases[] = {{a01, 2}, {3 - a01, 1}, {3, 2}};
    for (const auto &c : cases) {
        QApplication::processEvents();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                          g.visualRect(g.model()->index(c.row - 1, c.col - 1)).center());
        EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(c.row, c.col));
    }
    qe::test::typeIntoCell(g, a01, 2, u"总仓"_s);
    g.setText(3, 1, u"C01"_s);
    g.setText(3, 2, u"半成品仓"_s);
    click(Command::Save);
    EXPECT_EQ(stored(), u"A01=总仓,B01=原料仓,C01=半成品仓"_s);
}

// Modify opens the edit over the list as it was read, also over an empty one: Save and Cancel
// come on and Cancel ends it.
TEST_F(WarehouseWindow, ModifyOpensTheEditOverTheListAsRead)
{
    const struct {
        bool empty;
        const char *shown; // after Modify: the row another workstation added meanwhile is not
    } cases[] = {{false, "A01,B01"}, {true, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.empty);
        qe::test::clearTables({"t_warename", "t_wareplace"});
        if (!c.empty)
            execute(u"insert into t_warename values ('A01', '成品仓'), ('B01', '原料仓')"_s);
        open();
        execute(u"insert into t_warename values ('C01', '半成品仓')"_s);
        click(Command::Update);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
        EXPECT_EQ(usable(), u"SC"_s);
        QStringList ids;
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            ids << window->grid().text(row, 1);
        ids.sort();
        EXPECT_EQ(ids.join(u',').toStdString(), c.shown);
        click(Command::Null);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        close();
    }
}

// The list is read again after the delete question, whichever the answer: a warehouse another
// workstation added meanwhile shows after a No.
TEST_F(WarehouseWindow, TheListIsReadAgainAfterTheDeleteQuestion)
{
    open();
    auto &g = window->grid();
    execute(u"insert into t_warename values ('C01', '半成品仓')"_s);
    g.setActiveCell(g.text(1, 1) == u"B01"_s ? 1 : 2, 1);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(stored(), u"A01=成品仓,B01=原料仓,C01=半成品仓"_s);
}

// The toolbar and Add follow the rights read at opening: a right changed meanwhile counts
// from the next opening, not from a save, a cancel or a delete.
TEST_F(WarehouseWindow, TheRightsAreReadOnceWhenTheWindowOpens)
{
    open();
    ASSERT_EQ(usable(), u"AMD"_s);
    execute(u"update T_SRight set F_DeleteRight = 0, F_ModifyRight = 0"_s);
    auto &g = window->grid();
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"cancel", [&] { click(Command::Update); click(Command::Null); }},
        {"save", [&] {
             click(Command::Add);
             // The modify right of the opening keeps the stored names open while adding.
             EXPECT_FALSE(g.isCellLocked(1, 2));
             g.setText(3, 1, u"C01"_s);
             g.setText(3, 2, u"半成品仓"_s);
             click(Command::Save);
         }},
        {"delete", [&] {
             g.setActiveCell(3, 1);
             messages.answerNext(qe::ui::Answer::No);
             click(Command::Delete);
         }}};
    for (const auto &[step, run] : steps) {
        run();
        EXPECT_EQ(usable(), u"AMD"_s) << step;
    }
    close();
    open();
    EXPECT_EQ(usable(), u"A"_s);
}

// Modify and Delete follow the rights alone, an empty list or not.
TEST_F(WarehouseWindow, DeleteInAnEmptyListSaysThereIsNothingToDelete)
{
    qe::test::clearTables({"t_warename", "t_wareplace"});
    open();
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(usable(), u"AMD"_s);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"已无记录可删除"_s});
}

TEST_F(WarehouseWindow, TheRelationPrintListsThePlacesOfTheChosenWarehouses)
{
    qe::test::clearTables({"T_WPlace", "t_scompany"});
    execute(u"insert into t_scompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    execute(u"insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"_s);
    execute(u"insert into t_wareplace values ('B01', 'P2'), ('B01', 'GONE')"_s);
    const struct {
        QString first, last;
        int rows;
    } cases[] = {{{}, {}, 2}, {u"A01"_s, {}, 1}, {u"B01"_s, u"C99"_s, 1}, {u"C01"_s, {}, 0}};
    for (const auto &c : cases) {
        stockapp::FrmQueryWarePlace print;
        print.txtProdStat().setText(c.first);
        print.txtProdEnd().setText(c.last);
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
        int n = 0;
        while (rows.next())
            ++n;
        EXPECT_EQ(n, c.rows) << c.first.toStdString() << "-" << c.last.toStdString();
    }
}

class IssuerWindow : public qe::test::WindowTest<stockapp::frmWSendOuter> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_WSendOuter", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap010"_s, u"frmWSendOuter"_s);
        execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) "
                "values ('F01', '王发')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
};

TEST_F(IssuerWindow, SaveRefusesLongOrTakenCodes)
{
    const struct {
        QString code;
        QString name;
        QString message;
    } cases[] = {
        {u"F01"_s, u"李四"_s, u"记录重复，添加失败！"_s},
        {u"F02"_s, u""_s, u"发料人不允许为空，请填写完整！"_s},
    };
    open();
    auto &g = window->grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        click(Command::Add);
        g.setText(2, 1, c.code);
        g.setText(2, 2, c.name);
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), c.message)
            << messages.texts().join(u'|').toStdString();
        messages.clear();
        click(Command::Null);
    }
    // Neither cell is cut at the table's 19 characters: a code typed 20 long, or a name of 20,
    // gets the length message at Save and stays as typed.
    for (auto [col, message] :
         {std::pair{1, u"发料员代码最长19个字符！"_s}, std::pair{2, u"发料人最长19个字符！"_s}}) {
        click(Command::Add);
        g.setText(2, 1, u"F02"_s);
        g.setText(2, 2, u"李四"_s);
        EXPECT_GT(g.column(col).format.maxLength, 19);
        if (col == 1)
            qe::test::typeIntoCell(g, 2, 1, QString(20, u'F'));
        else
            g.setText(2, 2, QString(20, u'F'));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{message});
        EXPECT_EQ(g.text(2, col), QString(20, u'F'));
        click(Command::Null);
    }
    click(Command::Add);
    qe::test::typeIntoCell(g, 2, 1, QString(19, u'F'));
    g.setText(2, 2, u"李四"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select group_concat(F_WSendOuterID order by F_WSendOuterID) "
                     "from T_WSendOuter"_s)
                  .toString(),
              u"F01,"_s + QString(19, u'F'));
}

// Delete with no row chosen says so in the window's words and deletes nothing.
TEST_F(IssuerWindow, DeleteWithoutAChosenRowSaysSo)
{
    open();
    window->grid().setCurrentIndex({});
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"请选择一条记录！"_s});
    EXPECT_EQ(scalar(u"select count(*) from T_WSendOuter"_s).toInt(), 1);
}

TEST_F(IssuerWindow, EnterSavesTheRowAndOpensTheNextWhileAdding)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    enterRow(g, u"F02"_s, u"李四"_s);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(g.maxRows(), 3);
    enterRow(g, u"F01"_s, u"重复"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"记录重复，添加失败！"_s});
    click(Command::Null);
    EXPECT_EQ(scalar(u"select group_concat(F_WSendOuterID, F_WSendOuter_1st order by "
                     "F_WSendOuterID) from T_WSendOuter"_s)
                  .toString(),
              u"F01王发,F02李四"_s);
}

// Modify writes only the rows that differ from what they showed when it began, each under the
// code it had then; a row gone meanwhile stops the save.
TEST_F(IssuerWindow, ModifyRewritesOnlyChangedRowsUnderTheirFormerCodes)
{
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st, F_WSendOuter_m) "
            "values ('F02', '李四', '中')"_s);
    open();
    auto &g = window->grid();
    const int f02 = g.text(1, 1) == u"F02"_s ? 1 : 2;
    click(Command::Update);
    g.setText(f02, 1, u"F09"_s);
    g.setActiveCell(f02, 2);
    QTest::keyClick(&g, Qt::Key_Return); // Enter in the name cell saves while modifying
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    const auto stored = [] {
        return scalar(u"select group_concat(F_WSendOuterID, F_WSendOuter_1st, "
                      "coalesce(F_WSendOuter_m, '') order by F_WSendOuterID) "
                      "from T_WSendOuter"_s)
            .toString();
    };
    EXPECT_EQ(stored(), u"F01王发,F09李四"_s);

    click(Command::Update);
    execute(u"delete from T_WSendOuter where F_WSendOuterID = 'F09'"_s);
    const int f09 = g.text(1, 1) == u"F09"_s ? 1 : 2;
    g.setText(f09, 2, u"赵六"_s);
    g.setText(3 - f09, 2, u"王五"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), u"记录重复，修改失败！"_s);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A save that ends an add or a modify, and Cancel of either, leave the focus on the grid,
// wherever the clerk clicked before.
TEST_F(IssuerWindow, SaveAndCancelGiveTheGridTheFocus)
{
    open();
    auto &g = window->grid();
    auto *bar = window->findChild<toolbar::BandBar *>();
    ASSERT_NE(bar, nullptr);
    const struct {
        Command begun, ending;
    } cases[] = {{Command::Add, Command::Save},
                 {Command::Add, Command::Null},
                 {Command::Update, Command::Save},
                 {Command::Update, Command::Null}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.begun) * 100 + int(c.ending));
        click(c.begun);
        if (c.begun == Command::Add) {
            g.setText(g.maxRows(), 1, u"F0"_s + QString::number(g.maxRows() + 1));
            g.setText(g.maxRows(), 2, u"新人"_s);
        }
        bar->setFocus();
        click(c.ending);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(window->focusWidget(), &g);
    }
}

class PlaceAndKeeperWindow : public qe::test::WindowTest<stockapp::frmWPlaceSet> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"T_WPlace", "T_WareEmp", "T_WStockQtyi", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wrp011"_s, u"frmWPlaceSet"_s);
        execute(u"insert into T_WPlace values ('P1', '一号仓')"_s);
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P1', 0)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    // The window opened and three new places saved, P5 and P6 named and P7 without a name, P5
    // stored meanwhile by another workstation: the save stops at P7, still adding.
    qe::widgets::Grid &saveThreePlacesTheFirstStoredElsewhere()
    {
        open();
        auto &g = window->grid(0);
        click(Command::Add);
        const struct {
            QString id, name;
        } typed[] = {{u"P5"_s, u"五号仓"_s}, {u"P6"_s, u"六号仓"_s}, {u"P7"_s, {}}};
        for (const auto &row : typed) {
            const int r = g.maxRows();
            g.setText(r, 1, row.id);
            g.setText(r, 2, row.name);
            if (!row.name.isEmpty())
                g.setMaxRows(r + 1);
        }
        execute(u"insert into T_WPlace values ('P5', '别处')"_s);
        click(Command::Save);
        return g;
    }
    // The place list (0) or the keeper list (1) shown and Add clicked on it.
    qe::widgets::Grid &addOn(int list)
    {
        if (window->shown() != list)
            QTest::mouseClick(&window->option(list), Qt::LeftButton);
        click(Command::Add);
        return window->grid(list);
    }
};

TEST_F(PlaceAndKeeperWindow, PlacesAndKeepersAreKeptInTheirOwnLists)
{
    open();
    auto &places = window->grid(0);
    EXPECT_EQ(places.maxRows(), 1);
    EXPECT_EQ(window->grid(1).maxRows(), 1); // an empty list shows one empty row
    click(Command::Add);
    qe::test::typeIntoCell(places, 2, 1, u"P1"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"储位ID重复，请核对"_s});
    places.setText(2, 1, u"P2"_s);
    places.setText(2, 2, u"二号仓"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select group_concat(F_PlaceID, F_PlaceName order by F_PlaceID) "
                     "from T_WPlace"_s)
                  .toString(),
              u"P1一号仓,P2二号仓"_s);
    messages.clear();
    places.setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"已经引用，不能删除"_s});

    QTest::mouseClick(&window->option(1), Qt::LeftButton);
    EXPECT_EQ(window->shown(), 1);
    click(Command::Add);
    window->grid(1).setText(1, 1, u"K1"_s);
    window->grid(1).setText(1, 2, u"王五"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select concat(F_WempID, F_WempName_1st) from T_WareEmp"_s).toString(),
              u"K1王五"_s);
}

// The place list shows its names without their blanks, the keeper list its names as stored.
TEST_F(PlaceAndKeeperWindow, PlaceNamesShowTrimmedAndKeeperNamesAsStored)
{
    execute(u"insert into T_WPlace values ('P4', '  四号位 ')"_s);
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K4', ' 王五')"_s);
    open();
    const struct {
        int list;
        QString key, shown;
    } cases[] = {{0, u"P4"_s, u"四号位"_s}, {1, u"K4"_s, u" 王五"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        auto &g = window->grid(c.list);
        int row = 1;
        while (row <= g.maxRows() && g.text(row, 1) != c.key)
            ++row;
        ASSERT_LE(row, g.maxRows());
        EXPECT_EQ(g.text(row, 2), c.shown);
    }
}

// Save judges each cell as typed: a place or keeper cell of blanks passes and stores an empty
// value.
TEST_F(PlaceAndKeeperWindow, SaveTakesACellOfBlanksAsAnEmptyValue)
{
    const struct {
        int list;
        QString key, name;
        const char *stored;
    } cases[] = {
        {0, u"P7"_s, u"  "_s, "select count(*) from T_WPlace where F_PlaceID = 'P7' and F_PlaceName = ''"},
        {0, u"  "_s, u"空位"_s, "select count(*) from T_WPlace where F_PlaceID = '' and F_PlaceName = '空位'"},
        {1, u"K7"_s, u" "_s, "select count(*) from T_WareEmp where F_WempID = 'K7' and F_WempName_1st = ''"},
        {1, u"  "_s, u"赵六"_s, "select count(*) from T_WareEmp where F_WempID = '' and F_WempName_1st = '赵六'"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::number(c.list) + u'/' + c.key + u'/' + c.name).toStdString());
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        g.setText(row, 1, c.key);
        g.setText(row, 2, c.name);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(scalar(QString::fromUtf8(c.stored)).toInt(), 1);
        if (window->mode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

// Add with the modify right leaves the stored rows open to typing, their keys too (unless a
// Modify locked the list's key column for good), and a key typed over is saved as the row's
// new key; without the right the stored rows take no typing. Each list of each window.
TEST_F(PlaceAndKeeperWindow, AddLeavesStoredKeysOpenOnlyToTheModifyRight)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五')"_s);
    for (const int modify : {0, 1}) {
        execute(u"update T_SRight set F_ModifyRight = %1"_s.arg(modify));
        open();
        const auto clicks = [this](Command c) { click(c); };
        for (int list : {0, 1})
            expectStoredRowsWhileAdding(*window, clicks, list, modify == 1, modify == 0);
        close();
    }
    // A Modify in either view locks the place IDs for the window's life; keepers stay open.
    for (int modifiedIn : {0, 1}) {
        SCOPED_TRACE(modifiedIn);
        open();
        const auto clicks = [this](Command c) { click(c); };
        QTest::mouseClick(&window->option(modifiedIn), Qt::LeftButton);
        click(Command::Update);
        EXPECT_TRUE(window->grid(0).isCellLocked(1, 1));
        click(Command::Null);
        expectStoredRowsWhileAdding(*window, clicks, 0, true, true);
        expectStoredRowsWhileAdding(*window, clicks, 1, true, false);
        close();
    }
}

TEST_F(PlaceAndKeeperWindow, CancelOfAnAddKeepsWhatWasTypedIntoStoredRows)
{
    execute(u"update T_WPlace set F_PlaceName = '旧名'"_s);
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '旧名')"_s);
    open();
    const auto clicks = [this](Command c) { click(c); };
    expectCancelOfAnAddKeepsTheTyping(*window, clicks, 0,
                                      u"select F_PlaceName from T_WPlace where F_PlaceID = 'P1'"_s);
    expectCancelOfAnAddKeepsTheTyping(
        *window, clicks, 1, u"select F_WempName_1st from T_WareEmp where F_WempID = 'K1'"_s);
}

// Enter in the last cell of a new row stores it at once: the place list checks its key, name
// and repeats; the keeper list its key and name.
TEST_F(PlaceAndKeeperWindow, EnterStoresAFinishedRowAtOnce)
{
    const struct {
        int list;
        QString key, name, message;
    } cases[] = {
        {0, {}, u"三号仓"_s, u"储位ID不能为空，请填写！"_s},
        {0, u"P3"_s, {}, u"仓库储位不能为空，请填写！"_s},
        {0, u"P1"_s, u"三号仓"_s, u"储位ID重复，请核对"_s},
        {0, u"P3"_s, u"三号仓"_s, {}},
        {1, {}, u"王五"_s, u"仓管员代号不能为空，请填写！"_s},
        {1, u"K1"_s, {}, u"仓管员不能为空，请填写！"_s},
        {1, u"K1"_s, u"王五"_s, {}},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        messages.clear();
        auto &g = addOn(c.list);
        const int rows = g.maxRows();
        enterRow(g, c.key, c.name);
        EXPECT_EQ(messages.texts().value(0), c.message);
        EXPECT_EQ(g.maxRows(), c.message.isEmpty() ? rows + 1 : rows);
        click(Command::Null);
    }
    EXPECT_EQ(scalar(u"select concat((select group_concat(F_PlaceID order by F_PlaceID) "
                     "from T_WPlace), '|', (select group_concat(F_WempID) from T_WareEmp))"_s)
                  .toString(),
              u"P1,P3|K1"_s);
    // A save right after Enter stops at the opened empty row; the stored row stays.
    QTest::mouseClick(&window->option(0), Qt::LeftButton);
    click(Command::Add);
    enterRow(window->grid(0), u"P4"_s, u"四号仓"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"储位ID不能为空，请填写!"_s});
    click(Command::Null);
    EXPECT_EQ(window->grid(0).maxRows(), 3);
}

// A finished row the table refuses on Enter stays as typed, a new row for Save to offer again;
// the next row opens all the same, the cursor in its first cell.
TEST_F(PlaceAndKeeperWindow, ARowTheTableRefusesOnEnterStaysNewAndTheNextRowOpens)
{
    execute(u"create trigger refuse_place before insert on T_WPlace for each row "
            "signal sqlstate '45000' set message_text = 'refused'"_s);
    open();
    auto &g = window->grid(0);
    click(Command::Add);
    const int rows = g.maxRows();
    enterRow(g, u"P3"_s, u"三号仓"_s);
    execute(u"drop trigger refuse_place"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"refused"_s});
    EXPECT_EQ(g.maxRows(), rows + 1);
    EXPECT_EQ(g.text(rows, 1), u"P3"_s);
    EXPECT_EQ(g.activeRow(), rows + 1);
    EXPECT_EQ(g.activeCol(), 1);
    // Save offers the refused row again, now that the table takes it.
    g.setText(rows + 1, 1, u"P4"_s);
    g.setText(rows + 1, 2, u"四号仓"_s);
    click(Command::Save);
    EXPECT_EQ(
        scalar(u"select group_concat(F_PlaceID order by F_PlaceID) from T_WPlace"_s).toString(),
        u"P1,P3,P4"_s);
}


// A place another workstation stored meanwhile is refused by the save and stays a new row; the
// save then stops at an incomplete row, writing none of the places after it, and the refused
// row is not taken for the other workstation's place: what is typed into it afterwards is
// never written over another place.
TEST_F(PlaceAndKeeperWindow, APlaceRefusedBySaveLendsItsRowToNoOtherPlace)
{
    auto &g = saveThreePlacesTheFirstStoredElsewhere();
    ASSERT_EQ(window->mode(), frame::WindowMode::Adding) << "stopped at the place without name";
    qe::test::typeIntoCell(g, 2, 1, u"P8"_s);
    qe::test::typeIntoCell(g, 2, 2, u"八号仓"_s);
    click(Command::Null);
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select group_concat(F_PlaceID, F_PlaceName order by F_PlaceID) "
                     "from T_WPlace"_s)
                  .toString(),
              u"P1一号仓,P5别处"_s);
}

TEST_F(PlaceAndKeeperWindow, ASaveStoppedByARowCheckWritesNoRow)
{
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五'), "
            "('K2', '赵六')"_s);
    open();
    const auto clicks = [this](Command c) { click(c); };
    expectAStoppedSaveWritesNothing(
        *window, clicks, 0,
        u"select group_concat(F_PlaceID, F_PlaceName order by F_PlaceID) from T_WPlace"_s);
    expectAStoppedSaveWritesNothing(
        *window, clicks, 1,
        u"select group_concat(F_WempID, F_WempName_1st order by F_WempID) from T_WareEmp"_s);
}

// A save that stopped stored none of its new rows, so each stays new and the next save writes
// it as it then shows: a place below one another workstation stored meanwhile is written with
// the name or the ID typed over it afterwards, never beside it.
TEST_F(PlaceAndKeeperWindow, ANewRowOfAStoppedSaveIsWrittenAsItIsTypedAfterwards)
{
    const struct {
        int col;
        QString typed;
        QString stored;
    } cases[] = {
        {2, u"六号位"_s, u"P1一号仓,P5别处,P6六号位,P7七号仓"_s},
        {1, u"P9"_s, u"P1一号仓,P5别处,P7七号仓,P9六号仓"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        execute(u"delete from T_WPlace where F_PlaceID <> 'P1'"_s);
        auto &g = saveThreePlacesTheFirstStoredElsewhere();
        ASSERT_EQ(window->mode(), frame::WindowMode::Adding) << "stopped at the place without name";
        qe::test::typeIntoCell(g, 3, c.col, c.typed);
        g.setText(4, 2, u"七号仓"_s);
        click(Command::Save);
        EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
        EXPECT_EQ(scalar(u"select group_concat(F_PlaceID, F_PlaceName order by F_PlaceID) "
                         "from T_WPlace"_s)
                      .toString(),
                  c.stored);
        close();
    }
}

// Each list of the window says its own messages: a repeated code or name typed into a cell,
// a name cleared while typing, and a row Save finds without its name.
TEST_F(PlaceAndKeeperWindow, EachListChecksItsCellsAndRowsWithItsOwnMessages)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五')"_s);
    const struct {
        int list;
        QString code, name, codeTwice, nameTwice, nameTyped, nameSaved;
    } lists[] = {
        {0, u"P1"_s, u"一号仓"_s, u"储位ID重复，请核对"_s, u"储位名称重复，请重填"_s,
         u"储位储位不能为空，请填写！"_s, u"储位不能为空，请填写!"_s},
        {1, u"K1"_s, u"王五"_s, u"仓管员ID重复，请核对"_s, u"仓管员重复，请重填"_s,
         u"仓管员不能为空，请填写！"_s, u"仓管员不能为空，请填写!"_s},
    };
    open();
    EXPECT_EQ(window->option(0).text(), u"仓库储位表"_s);
    for (const auto &l : lists) {
        SCOPED_TRACE(l.code.toStdString());
        auto &g = addOn(l.list);
        messages.clear();
        commitCell(g, 2, 2, l.name);
        commitCell(g, 2, 1, u"X9"_s);
        commitCell(g, 2, 2, u"某"_s);
        commitCell(g, 2, 2, {});
        click(Command::Save);
        commitCell(g, 2, 1, l.code);
        EXPECT_EQ(messages.texts(),
                  (QStringList{l.nameTwice, l.nameTyped, l.nameSaved, l.codeTwice}))
            << messages.texts().join(u'|').toStdString();
        click(Command::Null);
    }
    EXPECT_EQ(scalar(u"select count(*) from T_WPlace where F_PlaceID = 'X9'"_s).toInt() +
                  scalar(u"select count(*) from T_WareEmp where F_WempID = 'X9'"_s).toInt(),
              0);
}

// The cell checks judge the text as typed: a cell of blanks is not empty, and a text repeats
// another row's only letter for letter, blanks and case counted.
TEST_F(PlaceAndKeeperWindow, TheCellChecksJudgeTheTextAsTyped)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五')"_s);
    const struct {
        int list, col;
        QString typed, said;
    } cases[] = {
        {0, 1, u"P1 "_s, {}},
        {0, 1, u" P1"_s, {}},
        {0, 1, u"p1"_s, {}},
        {0, 1, u"  "_s, {}},
        {0, 2, u"一号仓 "_s, {}},
        {0, 2, u" "_s, {}},
        {1, 1, u"K1 "_s, {}},
        {1, 1, u"  "_s, {}},
        {1, 2, u"王五 "_s, {}},
        {0, 1, u"P1"_s, u"储位ID重复，请核对"_s},
        {1, 2, u"王五"_s, u"仓管员重复，请重填"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::number(c.list) + u'/' + c.typed + u'/').toStdString());
        auto &g = addOn(c.list);
        const int row = g.maxRows();
        messages.clear();
        commitCell(g, row, c.col, c.typed);
        EXPECT_EQ(messages.texts(), c.said.isEmpty() ? QStringList{} : QStringList{c.said});
        EXPECT_EQ(g.text(row, c.col), c.said.isEmpty() ? c.typed : QString());
        click(Command::Null);
    }
}

// A place ID refused as it is typed is emptied with the cursor kept on it; a keeper ID refused
// so is emptied (a missing one says so and nothing else) while the cursor moves on as Enter
// asks, to the keeper's name.
TEST_F(PlaceAndKeeperWindow, ARefusedPlaceIdKeepsTheCursorAndARefusedKeeperIdMovesOn)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五')"_s);
    const struct {
        int list;
        QString typed; // empty: the cell typed and then emptied
        QString message;
        int activeCol;
    } cases[] = {
        {0, u"P1"_s, u"储位ID重复，请核对"_s, 1},
        {0, {}, u"储位ID不能为空，请填写!"_s, 1},
        {1, u"K1"_s, u"仓管员ID重复，请核对"_s, 2},
        {1, {}, u"仓管员ID不能为空，请填写!"_s, 2},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto &g = addOn(c.list);
        const int row = g.maxRows();
        messages.clear();
        if (c.typed.isEmpty()) {
            qe::test::typeIntoCell(g, row, 1, u"X9"_s);
            qe::test::emptyCell(g, row, 1);
        } else {
            qe::test::typeIntoCell(g, row, 1, c.typed);
        }
        QApplication::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(g.text(row, 1), QString());
        EXPECT_EQ(g.activeRow(), row);
        EXPECT_EQ(g.activeCol(), c.activeCol);
        click(Command::Null);
    }
}

// Enter in the last cell of a new row that lacks its ID or name says so; the place list puts
// the cursor on the empty cell, the keeper list leaves it where Enter was pressed.
TEST_F(PlaceAndKeeperWindow, EnterOnAnIncompleteRowPutsOnlyThePlaceCursorOnTheGap)
{
    const struct {
        int list;
        QString id, name, message;
        int activeCol;
    } cases[] = {
        {0, {}, u"一号仓"_s, u"储位ID不能为空，请填写！"_s, 1},
        {0, u"P7"_s, {}, u"仓库储位不能为空，请填写！"_s, 2},
        {1, {}, u"王五"_s, u"仓管员代号不能为空，请填写！"_s, 2},
        {1, u"K7"_s, {}, u"仓管员不能为空，请填写！"_s, 2},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto &g = addOn(c.list);
        const int row = g.maxRows();
        messages.clear();
        enterRow(g, c.id, c.name);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(g.maxRows(), row);
        EXPECT_EQ(g.activeRow(), row);
        EXPECT_EQ(g.activeCol(), c.activeCol);
        click(Command::Null);
    }
    EXPECT_EQ(scalar(u"select count(*) from T_WPlace where F_PlaceID = 'P7'"_s).toInt() +
                  scalar(u"select count(*) from T_WareEmp where F_WempID = 'K7'"_s).toInt(),
              0);
}

// A place or keeper whose delete the table refuses keeps its row after the table's own words;
// once the table takes the delete the row goes.
TEST_F(PlaceAndKeeperWindow, ADeleteTheTableRefusesKeepsItsRow)
{
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲'), ('K2', '乙')"_s);
    const struct {
        int list;
        QString table;
        int row; // a row no stock names
    } cases[] = {{0, u"T_WPlace"_s, 2}, {1, u"T_WareEmp"_s, 1}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        ASSERT_EQ(g.maxRows(), 2);
        const QString chosen = g.text(c.row, 1);
        execute(u"create trigger refuse_delete before delete on %1 for each row "
                "signal sqlstate '45000' set message_text = 'refused'"_s.arg(c.table));
        g.setActiveCell(c.row, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        execute(u"drop trigger refuse_delete"_s);
        EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"_s))
            << messages.texts().join(u'/').toStdString();
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(c.row, 1), chosen);
        g.setActiveCell(c.row, 1);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_NE(g.text(1, 1), chosen);
    }
}
// Delete takes the row's ID as the list shows it, blanks and all: the place's stock check
// and the delete itself name that ID, never another one that differs from it by its blanks.
TEST_F(PlaceAndKeeperWindow, DeleteTakesTheIdAsShown)
{
    execute(u"insert into T_WPlace values (' P1', '前空位')"_s);
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲'), (' K1', '乙')"_s);
    const struct {
        int list;
        QString id;
        const char *left;
    } cases[] = {
        {0, u" P1"_s, "select group_concat(F_PlaceID order by F_PlaceID) from T_WPlace"},
        {1, u" K1"_s, "select group_concat(F_WempID order by F_WempID) from T_WareEmp"},
    };
    const QStringList remaining = {u"P1"_s, u"K1"_s};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        int row = 1;
        while (row <= g.maxRows() && g.text(row, 1) != c.id)
            ++row;
        ASSERT_LE(row, g.maxRows());
        g.setActiveCell(row, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'/').toStdString();
        EXPECT_TRUE(messages.texts()[0].contains(u"为 "_s + c.id + u' '));
        EXPECT_EQ(scalar(QString::fromUtf8(c.left)).toString(), remaining[c.list]);
    }
}

class KeeperAndIssuerWindow : public qe::test::WindowTest<stockapp::frmWWareEmp> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_WareEmp", "T_WSendOuter", "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap002"_s, u"frmWWareEmp"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
};

// Save's row check of either list puts the cursor on the row's number whichever cell is
// missing, and writes nothing of the row.
TEST_F(KeeperAndIssuerWindow, SaveOfAnIncompleteRowPutsTheCursorOnItsNumber)
{
    const struct {
        int list;
        QString key, name, message;
        const char *count;
    } cases[] = {
        {0, u"K1"_s, u""_s, u"仓管员不能为空，请填写!"_s, "select count(*) from T_WareEmp"},
        {0, u""_s, u"王五"_s, u"仓管员编号不能为空，请填写!"_s, "select count(*) from T_WareEmp"},
        {1, u"F1"_s, u""_s, u"发料人不能为空，请填写!"_s, "select count(*) from T_WSendOuter"},
        {1, u""_s, u"李四"_s, u"发料人编号不能为空，请填写!"_s, "select count(*) from T_WSendOuter"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        g.setText(row, 1, c.key);
        g.setText(row, 2, c.name);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(g.activeRow(), row);
        EXPECT_EQ(g.activeCol(), 1);
        EXPECT_EQ(g.text(row, 1), c.key); // the number stays as typed
        EXPECT_EQ(scalar(QString::fromUtf8(c.count)).toInt(), 0);
        click(Command::Null);
    }
}

// Enter in the last cell of a new row that lacks its number or name says so, shows the grid
// with its focus and leaves the cursor where Enter was pressed; nothing of the row is stored.
TEST_F(KeeperAndIssuerWindow, EnterOnAnIncompleteRowLeavesTheCursorWhereEnterWasPressed)
{
    const struct {
        int list;
        QString key, name, message;
    } cases[] = {
        {0, {}, u"王五"_s, u"仓管员编号不能为空，请填写！"_s},
        {0, u"K7"_s, {}, u"仓管员不能为空，请填写！"_s},
        {1, {}, u"李四"_s, u"发料人编号不能为空，请填写！"_s},
        {1, u"F7"_s, {}, u"发料人不能为空，请填写！"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        messages.clear();
        enterRow(g, c.key, c.name);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(g.maxRows(), row);
        EXPECT_EQ(g.activeRow(), row);
        EXPECT_EQ(g.activeCol(), 2);
        click(Command::Null);
    }
    EXPECT_EQ(scalar(u"select count(*) from T_WareEmp"_s).toInt() +
                  scalar(u"select count(*) from T_WSendOuter"_s).toInt(),
              0);
}

// Enter in the last cell of the last row stores that row whenever the last edit begun in the
// window, in either list, was no Modify: before any edit and after an addition was saved or
// cancelled too. A stored row is offered again and the table writes nothing for its number.
TEST_F(KeeperAndIssuerWindow, EnterStoresARowUnlessTheLastEditBegunWasAModify)
{
    const QString missing = u"仓管员编号不能为空，请填写！"_s;
    open();
    auto &keepers = window->grid(0);
    // Presses Enter in the keeper list's last cell while the window browses.
    const auto enterAtEnd = [&] {
        QTest::mouseClick(&window->option(0), Qt::LeftButton);
        messages.clear();
        keepers.setActiveCell(keepers.maxRows(), keepers.maxCols());
        QTest::keyClick(&keepers, Qt::Key_Return);
    };
    const struct {
        const char *before;
        int list;            // where the edit is begun (-1: none)
        Command edit;        // Add or Update, ended by Cancel
        bool stores;         // the empty row's missing number is said
    } cases[] = {
        {"opened", -1, Command::Add, true},
        {"keepers added", 0, Command::Add, true},
        {"keepers modified", 0, Command::Update, false},
        {"issuers added", 1, Command::Add, true},
        {"issuers modified", 1, Command::Update, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        if (c.list >= 0) {
            QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
            click(c.edit);
            click(Command::Null);
        }
        enterAtEnd();
        EXPECT_EQ(messages.texts(), c.stores ? QStringList{missing} : QStringList{});
        EXPECT_EQ(keepers.maxRows(), 1);
        EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
    }
    // After a saved addition the list's last, stored row opens the next; nothing is written.
    click(Command::Add);
    keepers.setText(1, 1, u"K1"_s);
    keepers.setText(1, 2, u"王五"_s);
    click(Command::Save);
    ASSERT_EQ(keepers.maxRows(), 1);
    enterAtEnd();
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(keepers.maxRows(), 2);
    EXPECT_EQ(scalar(u"select group_concat(F_WempID, F_WempName_1st) from T_WareEmp"_s).toString(),
              u"K1王五"_s);
}

TEST_F(KeeperAndIssuerWindow, CancelOfAnAddKeepsWhatWasTypedIntoStoredRows)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '旧名')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '旧名')"_s);
    open();
    const auto clicks = [this](Command c) { click(c); };
    expectCancelOfAnAddKeepsTheTyping(
        *window, clicks, 0, u"select F_WempName_1st from T_WareEmp where F_WempID = 'K1'"_s);
    expectCancelOfAnAddKeepsTheTyping(
        *window, clicks, 1,
        u"select F_WSendOuter_1st from T_WSendOuter where F_WSendOuterID = 'F1'"_s);
}

// With the modify right a stored keeper's or issuer's number is open while adding, and the
// save renumbers the row it was loaded as.
TEST_F(KeeperAndIssuerWindow, AddRenumbersAStoredRowForTheModifyRight)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '李四')"_s);
    const struct {
        int list;
        const char *stored;
    } cases[] = {
        {0, "select group_concat(F_WempID, F_WempName_1st order by F_WempID) from T_WareEmp"},
        {1, "select group_concat(F_WSendOuterID, F_WSendOuter_1st order by F_WSendOuterID) "
            "from T_WSendOuter"},
    };
    open();
    const auto clicks = [this](Command c) { click(c); };
    for (const auto &c : cases) {
        expectStoredRowsWhileAdding(*window, clicks, c.list, true, false);
        auto &g = window->grid(c.list);
        const QString name = g.text(1, 2);
        click(Command::Add);
        qe::test::typeIntoCell(g, 1, 1, u"N1"_s);
        g.setText(2, 1, u"N2"_s);
        g.setText(2, 2, u"新"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(scalar(QString::fromUtf8(c.stored)).toString(), u"N1"_s + name + u",N2新"_s);
    }
}

// A new keeper or issuer the table refuses (its number stored elsewhere meanwhile) is passed
// by without a word: the save goes on with the next row and reads the lists again.
TEST_F(KeeperAndIssuerWindow, SaveGoesOnPastANumberStoredMeanwhile)
{
    const struct {
        int list;
        QString meanwhile;
        const char *stored;
    } cases[] = {
        {0, u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '别人')"_s,
         "select group_concat(F_WempID, '=', F_WempName_1st order by F_WempID) from T_WareEmp"},
        {1, u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('K1', '别人')"_s,
         "select group_concat(F_WSendOuterID, '=', F_WSendOuter_1st order by F_WSendOuterID) "
         "from T_WSendOuter"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        g.setText(row, 1, u"K1"_s);
        g.setText(row, 2, u"王五"_s);
        g.setMaxRows(row + 1);
        g.setText(row + 1, 1, u"K2"_s);
        g.setText(row + 1, 2, u"赵六"_s);
        execute(c.meanwhile);
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
        EXPECT_EQ(scalar(QString::fromUtf8(c.stored)).toString(), u"K1=别人,K2=赵六"_s);
        EXPECT_EQ(g.maxRows(), 2);
    }
}

TEST_F(KeeperAndIssuerWindow, ASaveStoppedByARowCheckWritesNoRow)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲'), ('K2', '乙')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '甲'), "
            "('F2', '乙')"_s);
    open();
    const auto clicks = [this](Command c) { click(c); };
    expectAStoppedSaveWritesNothing(
        *window, clicks, 0,
        u"select group_concat(F_WempID, F_WempName_1st order by F_WempID) from T_WareEmp"_s);
    expectAStoppedSaveWritesNothing(*window, clicks, 1,
                                    u"select group_concat(F_WSendOuterID, F_WSendOuter_1st "
                                    "order by F_WSendOuterID) from T_WSendOuter"_s);
}

// A row the database fails to write ends the whole save: its message is said once, the rows
// before it are not written either, and the window stays modifying with the list as typed.
TEST_F(KeeperAndIssuerWindow, ARowTheDatabaseFailsToWriteEndsTheWholeSave)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲'), ('K2', '乙')"_s);
    execute(u"create trigger refuse_keeper before update on T_WareEmp for each row "
            "begin if old.F_WempID = 'K2' then "
            "signal sqlstate '45000' set message_text = 'refused'; end if; end"_s);
    open();
    auto &g = window->grid(0);
    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 2, u"改名"_s);
    qe::test::typeIntoCell(g, 2, 2, u"又改"_s);
    messages.clear();
    click(Command::Save);
    execute(u"drop trigger refuse_keeper"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"refused"_s});
    EXPECT_EQ(window->mode(), frame::WindowMode::Modifying);
    EXPECT_EQ(g.text(1, 2), u"改名"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_WempID, F_WempName_1st order by F_WempID) "
                     "from T_WareEmp"_s)
                  .toString(),
              u"K1甲,K2乙"_s);
    // Saved again, now that the table takes it, the whole list is written.
    click(Command::Save);
    EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
    EXPECT_EQ(scalar(u"select group_concat(F_WempID, F_WempName_1st order by F_WempID) "
                     "from T_WareEmp"_s)
                  .toString(),
              u"K1改名,K2又改"_s);
}

// Delete works on the list's current row; before any cell is chosen that is the first row.
// A stored row deleted above one typed into keeps the typed change on its row for the next
// save.
TEST_F(KeeperAndIssuerWindow, DeleteTakesTheCurrentRowAndKeepsTheChangesBelowIt)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲'), ('K2', '乙'), "
            "('K3', '丙')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '甲'), "
            "('F2', '乙'), ('F3', '丙')"_s);
    const struct {
        int list;
        QString question; // %1 the first row's number
        const char *stored;
    } cases[] = {
        {0, u"注意！你正在执行仓库员代号为%1删除操作！！！，是否真的执行该命令？"_s,
         "select group_concat(F_WempID, F_WempName_1st order by F_WempID) from T_WareEmp"},
        {1, u"注意！你正在执行发料人编号为%1的删除操作！！！，是否真的执行该命令？"_s,
         "select group_concat(F_WSendOuterID, F_WSendOuter_1st order by F_WSendOuterID) "
         "from T_WSendOuter"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        ASSERT_EQ(g.maxRows(), 3);
        const QString first = g.text(1, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{c.question.arg(first)});
        EXPECT_EQ(g.maxRows(), 3);

        // The last row renamed while adding, the addition cancelled, then the first row deleted.
        const QString last = g.text(3, 1);
        click(Command::Add);
        qe::test::typeIntoCell(g, 3, 2, u"改名"_s);
        click(Command::Null);
        g.setActiveCell(1, 1);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(2, 1), last);
        click(Command::Update);
        click(Command::Save);
        const QString stored = scalar(QString::fromUtf8(c.stored)).toString();
        EXPECT_FALSE(stored.contains(first)) << stored.toStdString();
        EXPECT_TRUE(stored.contains(last + u"改名"_s)) << stored.toStdString();
    }
}

// A keeper or issuer whose delete the table refuses keeps its row after the table's own words;
// once the table takes the delete the row goes.
TEST_F(KeeperAndIssuerWindow, ADeleteTheTableRefusesKeepsItsRow)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲'), ('K2', '乙')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '甲'), "
            "('F2', '乙')"_s);
    const struct {
        int list;
        QString table;
    } cases[] = {{0, u"T_WareEmp"_s}, {1, u"T_WSendOuter"_s}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        ASSERT_EQ(g.maxRows(), 2);
        const QString first = g.text(1, 1);
        execute(u"create trigger refuse_delete before delete on %1 for each row "
                "signal sqlstate '45000' set message_text = 'refused'"_s.arg(c.table));
        g.setActiveCell(1, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        execute(u"drop trigger refuse_delete"_s);
        EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"_s))
            << messages.texts().join(u'/').toStdString();
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, 1), first);
        g.setActiveCell(1, 1);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_NE(g.text(1, 1), first);
    }
}

// A number typed into either list repeats another row's only when it is the same text exactly:
// blanks and letter case make it another number. A repeat is told and its cell emptied.
TEST_F(KeeperAndIssuerWindow, ANumberRepeatsAnotherRowsOnlyAsTypedExactly)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '甲')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '甲')"_s);
    const struct {
        int list;
        QString typed, said, left;
    } cases[] = {
        {0, u"K1"_s, u"仓管员编号重复，请核对"_s, {}},
        {0, u"K1 "_s, {}, u"K1 "_s},
        {0, u" K1"_s, {}, u" K1"_s},
        {0, u"k1"_s, {}, u"k1"_s},
        {1, u"F1"_s, u"发料人编号重复，请核对"_s, {}},
        {1, u"F1 "_s, {}, u"F1 "_s},
        {1, u"f1"_s, {}, u"f1"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QTest::mouseClick(&window->option(c.list), Qt::LeftButton);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        ASSERT_EQ(row, 2);
        messages.clear();
        commitCell(g, row, 1, c.typed);
        EXPECT_EQ(messages.texts().join(u'|'), c.said);
        EXPECT_EQ(g.text(row, 1), c.left);
        click(Command::Null);
    }
}

// This window hands the tables each number and name as typed, blanks and all: an issuer is
// stored so, whether Save or Enter adds it, and so is a stored row Update changes; only the
// keepers' add drops a new keeper's blanks itself.
TEST_F(KeeperAndIssuerWindow, RowsGoToTheTablesAsTyped)
{
    execute(u"insert into T_WareEmp (F_WempID, F_WempName_1st) values ('K1', '王五')"_s);
    execute(u"insert into T_WSendOuter (F_WSendOuterID, F_WSendOuter_1st) values ('F1', '李四')"_s);
    const auto stored = [this](const char *sql) { return scalar(QString::fromUtf8(sql)).toString(); };
    const char *const issuers =
        "select group_concat('[', F_WSendOuterID, '|', F_WSendOuter_1st, ']' "
        "order by F_WSendOuter_1st) from T_WSendOuter";
    const char *const keepers =
        "select group_concat('[', F_WempID, '|', F_WempName_1st, ']' order by F_WempName_1st) "
        "from T_WareEmp";
    open();
    QTest::mouseClick(&window->option(1), Qt::LeftButton);
    auto &issuerGrid = window->grid(1);
    click(Command::Add);
    enterRow(issuerGrid, u" F2 "_s, u" 张三 "_s);
    const int row = issuerGrid.maxRows();
    issuerGrid.setText(row, 1, u" F3"_s);
    issuerGrid.setText(row, 2, u"赵六 "_s);
    click(Command::Save);
    EXPECT_EQ(stored(issuers), u"[ F2 | 张三 ],[F1|李四],[ F3|赵六 ]"_s);

    QTest::mouseClick(&window->option(0), Qt::LeftButton);
    auto &keeperGrid = window->grid(0);
    click(Command::Update);
    commitCell(keeperGrid, 1, 2, u" 王五 "_s);
    click(Command::Save);
    click(Command::Add);
    enterRow(keeperGrid, u" K2 "_s, u" 孙七 "_s);
    click(Command::Null);
    EXPECT_EQ(stored(keepers), u"[K1| 王五 ],[K2|孙七]"_s);
}

// A keeper Enter stored is kept as the table holds it, its number without the blanks typed
// around it: a change typed into its row before Save is written over that keeper.
TEST_F(KeeperAndIssuerWindow, AKeeperEnterStoredTakesTheChangeTypedBeforeSave)
{
    open();
    auto &g = window->grid(0);
    click(Command::Add);
    enterRow(g, u" K2 "_s, u"孙七"_s);
    g.setText(2, 1, u"K3"_s);
    g.setText(2, 2, u"李四"_s);
    commitCell(g, 1, 2, u"孙八"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(scalar(u"select group_concat(F_WempName_1st order by F_WempName_1st) "
                     "from T_WareEmp"_s)
                  .toString(),
              u"孙八,李四"_s);
}

class RelationWindow : public qe::test::WindowTest<stockapp::frmWarePlace> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_warename", "t_wareplace", "T_WPlace", "T_WStockQtyi",
                               "T_SModule", "T_SRight", "T_SLog"});
        grantAll(u"Wap001"_s, u"frmWarePlace"_s);
        execute(u"insert into t_warename values ('A01', '成品仓'), ('B01', '原料仓')"_s);
        execute(u"insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位'), ('P3', '三号位')"_s);
        execute(u"insert into t_wareplace values ('A01', 'P1'), ('B01', 'P3')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    // Clicks the node of that text in the tree as the user does.
    void clickNode(const QString &text)
    {
        QTreeWidgetItem *node = window->tree().findText(text);
        ASSERT_TRUE(node) << text.toStdString();
        window->tree().selectNode(node);
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(node).center());
    }
    static QString warehouses()
    {
        return scalar(u"select group_concat(F_WareNameID, '=', F_WareName order by F_WareNameID) "
                      "from t_warename"_s)
            .toString();
    }
    // The warehouse nodes under the relation root, as the tree lists them.
    QString treeWarehouses() const
    {
        const QTreeWidgetItem *root = window->tree().findText(u"仓库储位关系表"_s);
        QStringList nodes;
        for (int i = 0; root && i < root->childCount(); ++i)
            nodes.append(root->child(i)->text(0));
        return nodes.join(u'|');
    }
};

// The rights are those read when the window opened: a right taken away meanwhile leaves the
// toolbar as it was after Modify and Cancel, and counts from the next opening.
TEST_F(RelationWindow, TheRightsAreReadOnceWhenTheWindowOpens)
{
    open();
    const QString before = usable();
    ASSERT_TRUE(before.contains(u'A') && before.contains(u'D')) << before.toStdString();
    execute(u"update T_SRight set F_AddRight = 0, F_DeleteRight = 0"_s);
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), before);
    close();
    open();
    EXPECT_FALSE(usable().contains(u'A') || usable().contains(u'D')) << usable().toStdString();
}

TEST_F(RelationWindow, AWarehouseTakesOnlyFreePlaces)
{
    open();
    auto &g = window->grid(0);
    // Clicks a node of the tree as the user does.
    const auto clickNode = [this](QTreeWidgetItem *node) {
        ASSERT_TRUE(node);
        window->tree().selectNode(node);
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(node).center());
    };
    clickNode(window->tree().findText(u"A01_成品仓"_s));
    EXPECT_EQ(window->warehouse(), u"A01"_s);
    EXPECT_EQ(g.text(1, 1), u"P1"_s);
    click(Command::Add);
    const struct {
        QString typed;
        QString message;
    } refused[] = {{u"P9"_s, u"输入储位ID不存在，请重新输入"_s},
                   {u"P3"_s, u"该储位已被其他仓库使用，请重新输入！"_s},
                   {u"P1"_s, u"储位ID重复，请重填"_s},
                   // Blanks count in the list, not in the table: P1 is held all the same.
                   {u"P1 "_s, u"该储位已被其他仓库使用，请重新输入！"_s}};
    for (const auto &r : refused) {
        messages.clear();
        qe::test::typeIntoCell(g, 2, 1, r.typed);
        EXPECT_EQ(messages.texts().value(0), r.message) << r.typed.toStdString();
    }
    messages.clear();
    qe::test::typeIntoCell(g, 2, 1, u"P2"_s);
    EXPECT_EQ(g.text(2, 2), u"二号位"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(u"select group_concat(F_PlaceID order by F_PlaceID) from t_wareplace "
                     "where F_WareNameID = 'A01'"_s)
                  .toString(),
              u"P1,P2"_s);

    // The warehouses' list refuses to delete a warehouse that has places.
    clickNode(window->tree().node(1));
    EXPECT_EQ(window->shown(), 1);
    auto &warehouses = window->grid(1);
    warehouses.setActiveCell(warehouses.text(1, 1) == u"A01"_s ? 1 : 2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"已经引用,不能删除"_s);
}

// A place typed into the relation list by its ID or its name (the cell left for the other one)
// is looked up once, as typed: a refusal empties only the typed cell (a stored row keeps its ID), a free place fills the other
// column, and a look-up the database fails leaves the typed text with the other column empty.
TEST_F(RelationWindow, APlaceTypedByIdOrNameFillsTheOtherColumnOrEmptiesOnlyItsOwnCell)
{
    const struct {
        const char *name;
        Command mode; // a new row while adding, the stored row P1 while modifying
        QString first; // typed into column 1 of a new row before the change
        int col;
        QString typed;
        QStringList said;
        QString id, placeName; // the row afterwards
        const char *away = nullptr; // the table taken away while the change runs
    } cases[] = {
        {"free ID", Command::Add, {}, 1, u"P2"_s, {}, u"P2"_s, u"二号位"_s},
        {"ID as typed", Command::Add, {}, 1, u"p2"_s, {}, u"p2"_s, u"二号位"_s},
        {"free name", Command::Add, {}, 2, u"二号位"_s, {}, u"P2"_s, u"二号位"_s},
        {"unknown name after an ID", Command::Add, u"P2"_s, 2, u"九号位"_s,
         {u"输入储位名称不存在，请重新输入"_s}, u"P2"_s, {}},
        {"unknown name", Command::Update, {}, 2, u"九号位"_s, {u"输入储位名称不存在，请重新输入"_s},
         u"P1"_s, {}},
        {"assigned name", Command::Update, {}, 2, u"三号位"_s,
         {u"该储位已被其他仓库使用，请重新输入！"_s}, u"P1"_s, {}},
        {"database error", Command::Add, {}, 1, u"P2"_s, {}, u"P2"_s, {}, "T_WPlace"},
        {"another free name", Command::Update, {}, 2, u"二号位"_s, {}, u"P2"_s, u"二号位"_s},
    };
    open();
    clickNode(u"A01_成品仓"_s);
    auto &g = window->grid(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        click(c.mode);
        const int row = c.mode == Command::Add ? g.maxRows() : 1;
        if (!c.first.isEmpty())
            commitCell(g, row, 1, c.first);
        messages.clear();
        if (c.away)
            execute(u"rename table %1 to w_away"_s.arg(QLatin1StringView(c.away)));
        commitCell(g, row, c.col, c.typed);
        if (c.away) {
            execute(u"rename table w_away to %1"_s.arg(QLatin1StringView(c.away)));
            ASSERT_EQ(messages.messages().size(), 1) << "the data tier's own message only";
            EXPECT_EQ(messages.messages().value(0).title, u"错误提示"_s);
        } else {
            EXPECT_EQ(messages.texts(), c.said);
        }
        EXPECT_EQ(g.text(row, 1), c.id);
        EXPECT_EQ(g.text(row, 2), c.placeName);
        if (c.mode == Command::Update && c.said.isEmpty()) {
            click(Command::Save);
            EXPECT_EQ(scalar(u"select group_concat(F_PlaceID) from t_wareplace where "
                             "F_WareNameID = 'A01'"_s)
                          .toString(),
                      c.id)
                << "the stored row takes the place named";
        } else {
            click(Command::Null);
        }
    }
}

// Each list takes a text as a repeat of another row's only when the two are the same as typed,
// blanks counted: a place name with a trailing blank goes on to the look-up, which the table
// answers as for the name itself.
TEST_F(RelationWindow, EachListRepeatsOnlyTheTextAsTyped)
{
    const struct {
        const char *node;
        int col;
        const char *typed;
        const char *said;
    } cases[] = {
        {"A01_成品仓", 2, "一号位 ", "该储位已被其他仓库使用，请重新输入！"},
        {"A01_成品仓", 2, "一号位", "储位名称重复，请重填"},
        {"仓库管理", 1, "A01 ", ""},
        {"仓库管理", 2, "成品仓 ", ""},
        {"储位管理", 1, "P1 ", ""},
        {"储位管理", 2, "一号位 ", ""},
        // A name of blanks alone is no empty name: it goes on to the repeat and the look-up.
        {"A01_成品仓", 2, "   ", "输入储位名称不存在，请重新输入"},
        {"仓库管理", 2, "   ", ""},
        {"储位管理", 2, "   ", ""},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.typed);
        clickNode(QString::fromUtf8(c.node));
        auto &g = window->grid(window->shown());
        click(Command::Add);
        messages.clear();
        commitCell(g, g.maxRows(), c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), c.said);
        messages.clear();
        click(Command::Null);
    }
}

// The places' list shows a place's name without its blanks; the warehouses' list shows names
// as stored.
TEST_F(RelationWindow, ThePlacesListShowsNamesTrimmed)
{
    execute(u"insert into T_WPlace values ('P4', '  四号位 ')"_s);
    execute(u"insert into t_warename values ('C01', ' 外仓')"_s);
    open();
    const struct {
        int node;
        int list;
        QString key;
        QString shown;
    } cases[] = {{2, 2, u"P4"_s, u"四号位"_s}, {1, 1, u"C01"_s, u" 外仓"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        clickNode(window->tree().node(c.node)->text(0));
        ASSERT_EQ(window->shown(), c.list);
        auto &g = window->grid(c.list);
        int row = 1;
        while (row <= g.maxRows() && g.text(row, 1) != c.key)
            ++row;
        ASSERT_LE(row, g.maxRows());
        EXPECT_EQ(g.text(row, 2), c.shown);
    }
}

// The free-place picker lists the places no warehouse holds, each ticked; the ticked ones not
// yet in the relation list replace its unfinished last row.
// The warehouse list says a name cleared while typing and a row Save finds without its name
// each in its own words.
TEST_F(RelationWindow, TheWarehouseListSaysAClearedAndAMissingName)
{
    open();
    window->tree().selectNode(window->tree().findText(u"仓库管理"_s));
    QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                      window->tree().visualItemRect(window->tree().currentItem()).center());
    auto &g = window->grid(1);
    click(Command::Add);
    ASSERT_EQ(g.maxRows(), 3);
    messages.clear();
    commitCell(g, 3, 1, u"C01"_s);
    commitCell(g, 3, 2, u"半成品仓"_s);
    commitCell(g, 3, 2, {});
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              (QStringList{u"仓库名称不能为空，请填写！"_s, u"仓库名称不能为空，请填写!"_s}));
    EXPECT_EQ(scalar(u"select count(*) from t_warename"_s).toInt(), 2);
}

TEST_F(RelationWindow, TheFreePlacePickerAppendsTheTickedPlacesOnce)
{
    execute(u"insert into T_WPlace values ('P4', '四号位')"_s);
    qe::widgets::Grid relations;
    relations.setMaxCols(2);
    relations.setMaxRows(2);
    relations.setText(1, 1, u"P4"_s); // typed already
    relations.setText(1, 2, u"四号位"_s);
    stockapp::frmDrogWplace picker;
    picker.open();
    picker.setTarget(frame::LineGridTarget{&relations, {1}, {}});
    ASSERT_EQ(picker.list().maxRows(), 2); // P2 and P4 are free
    QStringList listed;
    for (int row = 1; row <= 2; ++row)
        listed << picker.list().text(row, 1) + picker.list().text(row, 2);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"1P2"_s, u"1P4"_s}));
    picker.cmdConfirm_Click();
    EXPECT_EQ(relations.maxRows(), 2);
    EXPECT_EQ(relations.text(2, 1) + relations.text(2, 2), u"P2二号位"_s);

    // An unticked place stays out.
    relations.setMaxRows(1);
    stockapp::frmDrogWplace again;
    again.open();
    again.setTarget(frame::LineGridTarget{&relations, {1}, {}});
    for (int row = 1; row <= again.list().maxRows(); ++row)
        if (again.list().text(row, 2) == u"P2"_s)
            again.list().setText(row, 1, u"0"_s);
    again.cmdConfirm_Click();
    EXPECT_EQ(relations.maxRows(), 1);
}

// A warehouse node stands for its warehouse exactly, also when the warehouse's ID holds the "_"
// that joins ID and name in the node's text: its places are listed and assigned under that ID,
// not under the warehouse named by the text before the first "_", and its rename renames its
// own node.
TEST_F(RelationWindow, AWarehouseIdHoldingTheJoiningMarkKeepsItsOwnPlaces)
{
    qe::test::clearTables({"t_warename", "t_wareplace"});
    execute(u"insert into t_warename values ('A', '外仓'), ('A_1', '成品')"_s);
    execute(u"insert into t_wareplace values ('A_1', 'P1')"_s);
    open();
    clickNode(u"A_1_成品"_s);
    EXPECT_EQ(window->warehouse(), u"A_1"_s);
    auto &g = window->grid(0);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), u"P1"_s);
    click(Command::Add);
    commitCell(g, 2, 1, u"P2"_s);
    click(Command::Save);
    EXPECT_EQ(scalar(u"select group_concat(F_WareNameID, '=', F_PlaceID order by F_PlaceID) "
                     "from t_wareplace"_s)
                  .toString(),
              u"A_1=P1,A_1=P2"_s);

    clickNode(u"仓库管理"_s);
    auto &list = window->grid(1);
    const int row = list.text(1, 1) == u"A_1"_s ? 1 : 2;
    ASSERT_EQ(list.text(row, 1), u"A_1"_s);
    click(Command::Update);
    commitCell(list, row, 2, u"新仓"_s);
    click(Command::Save);
    QStringList nodes = treeWarehouses().split(u'|');
    nodes.sort();
    EXPECT_EQ(nodes, (QStringList{u"A_1_新仓"_s, u"A_外仓"_s}));
}

// A place saved into a warehouse another workstation deleted meanwhile is refused as an add
// the table refuses: no relation is left naming a warehouse that is gone.
TEST_F(RelationWindow, ASaveUnderAWarehouseDeletedMeanwhileAssignsNoPlace)
{
    execute(u"insert into t_warename values ('C01', '外仓')"_s);
    open();
    clickNode(u"C01_外仓"_s);
    auto &g = window->grid(0);
    click(Command::Add);
    ASSERT_EQ(g.maxRows(), 1);
    commitCell(g, 1, 1, u"P2"_s);
    ASSERT_EQ(g.text(1, 2), u"二号位"_s);
    execute(u"delete from t_warename where F_WareNameID = 'C01'"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"添加失败！"_s});
    EXPECT_EQ(scalar(u"select count(*) from t_wareplace where F_WareNameID = 'C01'"_s).toInt(), 0);
    EXPECT_EQ(window->mode(), frame::WindowMode::Adding);
}

// Enter at the end of the relation list opens a row under a new row alone: a stored last row
// (the picker took Add's row and found no free place to append) opens nothing and keeps its
// place, without the place being looked up again.
TEST_F(RelationWindow, EnterOnAStoredLastRowOfTheRelationListDoesNothing)
{
    open();
    auto &g = window->grid(0);
    ASSERT_EQ(g.maxRows(), 1);
    const QString stored = g.text(1, 1);
    click(Command::Add);
    g.setMaxRows(1); // as the picker leaves the list when no place is free
    messages.clear();
    g.setActiveCell(1, 2);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), stored);
}

// A place the picker wrote into a new row is not looked up again at Enter: another workstation
// assigning it meanwhile does not empty it, and the next row opens.
TEST_F(RelationWindow, EnterOpensTheNextRowUnderAPickedPlaceWithoutLookingItUp)
{
    open();
    auto &g = window->grid(0);
    click(Command::Add);
    ASSERT_EQ(g.maxRows(), 2);
    g.setText(2, 1, u"P2"_s); // as the picker writes it
    g.setText(2, 2, u"二号位"_s);
    execute(u"insert into t_wareplace values ('B01', 'P2')"_s);
    messages.clear();
    g.setActiveCell(2, 2);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(2, 1), u"P2"_s);
}

// The relation list stands on its tab, captioned after the chosen warehouse (before any is
// chosen, in general words), under the window's caption strip.
TEST_F(RelationWindow, TheRelationListStandsOnATabCaptionedAfterTheWarehouse)
{
    for (const bool warehouses : {true, false}) {
        SCOPED_TRACE(warehouses);
        if (!warehouses)
            qe::test::clearTables({"t_warename", "t_wareplace"});
        open();
        QTabWidget &tab = window->relationTab();
        EXPECT_EQ(tab.objectName(), u"SSTab1"_s);
        EXPECT_EQ(tab.count(), 1);
        EXPECT_TRUE(tab.isAncestorOf(&window->grid(0)));
        EXPECT_TRUE(tab.isAncestorOf(&window->freePlacesButton()));
        auto *strip = window->findChild<QPushButton *>(u"cmdWarePlace"_s);
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->text(), u"仓库关系表"_s + QString(28, u' ') + u'X');
        if (!warehouses) {
            EXPECT_EQ(tab.tabText(0), u"本仓库分配的储位信息"_s);
            close();
            continue;
        }
        // The first warehouse is chosen at load; another chosen in the tree renames the tab.
        const bool a01First = window->warehouse() == u"A01"_s;
        EXPECT_EQ(tab.tabText(0), a01First ? u"成品仓占有的储位"_s : u"原料仓占有的储位"_s);
        clickNode(a01First ? u"B01_原料仓"_s : u"A01_成品仓"_s);
        EXPECT_EQ(tab.tabText(0), a01First ? u"原料仓占有的储位"_s : u"成品仓占有的储位"_s);
        clickNode(u"仓库管理"_s);
        EXPECT_FALSE(tab.isVisible());
        EXPECT_TRUE(window->grid(1).isVisible());
        close();
    }
}

// An empty table gives its list no row; Add gives it its first, Cancel takes it away again.
TEST_F(RelationWindow, AnEmptyListHasNoRowAndDeleteSaysThereIsNothingToDelete)
{
    qe::test::clearTables({"t_warename", "t_wareplace", "T_WPlace"});
    open();
    for (const QString &view : {u"仓库储位关系表"_s, u"仓库管理"_s, u"储位管理"_s}) {
        SCOPED_TRACE(view.toStdString());
        messages.clear();
        clickNode(view);
        EXPECT_EQ(window->grid(window->shown()).maxRows(), 0);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{u"已无记录可删除"_s});
    }
    for (const QString &view : {u"仓库管理"_s, u"储位管理"_s}) {
        SCOPED_TRACE(view.toStdString());
        clickNode(view);
        click(Command::Add);
        EXPECT_EQ(window->grid(window->shown()).maxRows(), 1);
        click(Command::Null);
        EXPECT_EQ(window->grid(window->shown()).maxRows(), 0);
    }
}

// Deleting the last place leaves the place list one empty row; Delete then asks about that row,
// as about any, and its answer leaves the list its one empty row and the table as it was.
TEST_F(RelationWindow, DeleteAfterTheLastPlaceAsksAboutTheEmptyRowLeft)
{
    qe::test::clearTables({"t_wareplace", "T_WPlace"});
    execute(u"insert into T_WPlace values ('P9', '九号位')"_s);
    open();
    clickNode(u"储位管理"_s);
    auto &g = window->grid(2);
    ASSERT_EQ(g.maxRows(), 1);
    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QString());
    const QString question = u"注意！你正在执行储位ID为  的删除操作！！！，是否真的执行该命令？"_s;
    for (const qe::ui::Answer answer : {qe::ui::Answer::No, qe::ui::Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        messages.clear();
        messages.answerNext(answer);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, 1), QString());
        EXPECT_EQ(scalar(u"select count(*) from T_WPlace"_s).toInt(), 0);
    }
}

// A deleted warehouse leaves the tree, so no place can be assigned to it afterwards.
TEST_F(RelationWindow, DeletingAWarehouseRemovesItsNode)
{
    execute(u"insert into t_warename values ('C01', '空仓')"_s);
    open();
    clickNode(u"仓库管理"_s);
    auto &g = window->grid(1);
    for (int row = 1; row <= g.maxRows(); ++row)
        if (g.text(row, 1) == u"C01"_s)
            g.setActiveCell(row, 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(warehouses(), u"A01=成品仓,B01=原料仓"_s);
    EXPECT_EQ(window->tree().findText(u"C01_空仓"_s), nullptr);
    EXPECT_NE(window->tree().findText(u"A01_成品仓"_s), nullptr);
}

// The relation and warehouse lists are read again after the delete question, answered either
// way; the place list is left as it is.
TEST_F(RelationWindow, DeleteReadsTheWarehouseListsAgainAfterTheQuestion)
{
    execute(u"insert into t_warename values ('D01', '空仓')"_s);
    execute(u"insert into T_WPlace values ('P8', '八号位')"_s);
    const struct {
        QString view;
        int list;
        QString deleted;
        const char *elsewhere;
        bool reread;
    } cases[] = {
        {u"A01_成品仓"_s, 0, u"P1"_s, "insert into t_wareplace values ('A01', 'P2')", true},
        {u"仓库管理"_s, 1, u"D01"_s, "insert into t_warename values ('C01', '别处的仓')", true},
        {u"储位管理"_s, 2, u"P8"_s, "insert into T_WPlace values ('P9', '别处的位')", false},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        clickNode(c.view);
        auto &g = window->grid(c.list);
        const int rows = g.maxRows();
        execute(QString::fromUtf8(c.elsewhere)); // stored by another workstation meanwhile
        for (int row = 1; row <= g.maxRows(); ++row)
            if (g.text(row, 1) == c.deleted)
                g.setActiveCell(row, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(g.maxRows(), c.reread ? rows + 1 : rows);
    }
}

// The tree stands still while a list is edited, and each view shows its list as stored now.
TEST_F(RelationWindow, TheTreeWaitsWhileAListIsEditedAndEachViewReadsItsListAgain)
{
    open();
    for (const Command command : {Command::Add, Command::Update}) {
        click(command);
        EXPECT_FALSE(window->tree().isEnabled()) << int(command);
        click(Command::Null);
        EXPECT_TRUE(window->tree().isEnabled()) << int(command);
    }
    clickNode(u"仓库管理"_s);
    EXPECT_EQ(window->grid(1).maxRows(), 2);
    execute(u"insert into t_warename values ('C01', '备件仓')"_s);
    clickNode(u"储位管理"_s);
    clickNode(u"仓库管理"_s);
    EXPECT_EQ(window->grid(1).maxRows(), 3);
}

TEST_F(RelationWindow, CancelTakesThePickerButtonAway)
{
    open();
    click(Command::Add);
    EXPECT_TRUE(window->freePlacesButton().isEnabled());
    click(Command::Null);
    EXPECT_FALSE(window->freePlacesButton().isEnabled());
}

// Enter in the last cell of a finished new row opens the next: the relation and warehouse
// lists leave the rows to Save, the place list stores the place at once.
TEST_F(RelationWindow, EnterOpensTheNextRowAndStoresOnlyAPlace)
{
    const struct {
        QString view;
        int list;
        QString key, name, message;
        QString (*stored)();
        QString storedAfter;
    } cases[] = {
        {u"A01_成品仓"_s, 0, {}, u"二号位"_s, u"储位ID不能为空，请填写！"_s, nullptr, {}},
        {u"A01_成品仓"_s, 0, u"P2"_s, {}, u"储位名称不能为空，请填写！"_s, nullptr, {}},
        {u"A01_成品仓"_s, 0, u"P2"_s, u"二号位"_s, {},
         [] {
             return scalar(u"select group_concat(F_PlaceID order by F_PlaceID) from t_wareplace"_s)
                 .toString();
         },
         u"P1,P3"_s},
        {u"仓库管理"_s, 1, {}, u"半成品仓"_s, u"库名ID不能为空，请填写！"_s, nullptr, {}},
        {u"仓库管理"_s, 1, u"C01"_s, {}, u"仓库名称不能为空，请填写！"_s, nullptr, {}},
        {u"仓库管理"_s, 1, u"C01"_s, u"半成品仓"_s, {}, &warehouses, u"A01=成品仓,B01=原料仓"_s},
        {u"储位管理"_s, 2, {}, u"五号位"_s, u"储位ID不能为空，请填写！"_s, nullptr, {}},
        {u"储位管理"_s, 2, u"P5"_s, {}, u"仓库储位不能为空，请填写！"_s, nullptr, {}},
        {u"储位管理"_s, 2, u"P5"_s, u"五号位"_s, {},
         [] {
             return scalar(u"select group_concat(F_PlaceID order by F_PlaceID) from T_WPlace"_s)
                 .toString();
         },
         u"P1,P2,P3,P5"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE((c.view + u' ' + c.key + u' ' + c.name).toStdString());
        clickNode(c.view);
        auto &g = window->grid(c.list);
        click(Command::Add);
        messages.clear();
        const int rows = g.maxRows();
        enterRow(g, c.key, c.name);
        EXPECT_EQ(messages.texts().value(0), c.message);
        EXPECT_EQ(g.maxRows(), c.message.isEmpty() ? rows + 1 : rows);
        if (c.stored) {
            EXPECT_EQ(c.stored(), c.storedAfter);
        }
        click(Command::Null);
    }
}

// The place Enter stores at once is stored trimmed, its ID and its name alike.
TEST_F(RelationWindow, EnterStoresAPlaceTrimmed)
{
    const struct {
        QString key, name, stored;
    } cases[] = {
        {u" P5 "_s, u" 五号位 "_s, u"[P5][五号位]"_s},
        {u"P6  "_s, u"  六号位"_s, u"[P6][六号位]"_s},
    };
    open();
    clickNode(u"储位管理"_s);
    auto &g = window->grid(2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        click(Command::Add);
        messages.clear();
        enterRow(g, c.key, c.name);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(scalar(u"select concat('[', F_PlaceID, '][', F_PlaceName, ']') from T_WPlace "
                         "where trim(F_PlaceID) = '%1'"_s.arg(c.key.trimmed()))
                      .toString(),
                  c.stored);
        click(Command::Null);
    }
}

// A stored row's change that a check refused while modifying is checked again by Save, which
// stops there.
TEST_F(RelationWindow, SaveStopsAtAnIncompleteRow)
{
    open();
    clickNode(u"仓库管理"_s);
    auto &g = window->grid(1);
    click(Command::Update);
    messages.clear();
    commitCell(g, 1, 2, {});
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              (QStringList{u"仓库名称不能为空，请填写！"_s, u"仓库名称不能为空，请填写!"_s}));
    EXPECT_EQ(window->mode(), frame::WindowMode::Modifying);
}

// A new row the table refuses (its key stored elsewhere meanwhile): the warehouse table says
// why, and the save ends with none of its rows written, still adding, the rows as typed; the
// place table says nothing, and the save goes on with the next row and reads the list again.
TEST_F(RelationWindow, ARowTheTableRefusesEndsTheSaveOnlyWhereTheTableSaysWhy)
{
    const struct {
        const char *view;
        int list;
        QString refused, next, meanwhile, said;
        const char *stored;
        QString expected;
        bool ends;
    } cases[] = {
        {"仓库管理", 1, u"半成品仓"_s, u"废品仓"_s,
         u"insert into t_warename values ('C01', '别处的仓')"_s, u"添加失败！"_s,
         "select group_concat(F_WareNameID, '=', F_WareName order by F_WareNameID) "
         "from t_warename",
         u"A01=成品仓,B01=原料仓,C01=别处的仓"_s, true},
        {"储位管理", 2, u"半成品位"_s, u"废品位"_s,
         u"insert into T_WPlace values ('C01', '别处的位')"_s, {},
         "select group_concat(F_PlaceID, '=', F_PlaceName order by F_PlaceID) from T_WPlace",
         u"C01=别处的位,D01=废品位,P1=一号位,P2=二号位,P3=三号位"_s, false},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view);
        clickNode(QString::fromUtf8(c.view));
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        g.setText(row, 1, u"C01"_s);
        g.setText(row, 2, c.refused);
        g.setMaxRows(row + 1);
        g.setText(row + 1, 1, u"D01"_s);
        g.setText(row + 1, 2, c.next);
        execute(c.meanwhile);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().join(u'|'), c.said);
        EXPECT_EQ(window->mode(), c.ends ? frame::WindowMode::Adding : frame::WindowMode::Viewing);
        EXPECT_EQ(scalar(QString::fromUtf8(c.stored)).toString(), c.expected);
        // Ended: the rows as typed; else read again: the stored rows with C01 and D01.
        EXPECT_EQ(g.maxRows(), row + 1);
        if (c.ends) {
            EXPECT_EQ(g.text(row, 2), c.refused);
            click(Command::Null);
        }
    }
}

// With the modify right a warehouse renamed while others are added is saved as an update;
// its ID is never typed over, so its places stay under it.
TEST_F(RelationWindow, AddSavesARenamedStoredWarehouseAndKeepsItsId)
{
    open();
    clickNode(u"仓库管理"_s);
    auto &g = window->grid(1);
    const int a01 = g.text(1, 1) == u"A01"_s ? 1 : 2;
    click(Command::Add);
    EXPECT_TRUE(g.isCellLocked(a01, 1));
    qe::test::typeIntoCell(g, a01, 2, u"总仓"_s);
    g.setText(3, 1, u"C01"_s);
    g.setText(3, 2, u"半成品仓"_s);
    click(Command::Save);
    EXPECT_EQ(warehouses(), u"A01=总仓,B01=原料仓,C01=半成品仓"_s);
    EXPECT_EQ(scalar(u"select F_WareNameID from t_wareplace where F_PlaceID = 'P1'"_s).toString(),
              u"A01"_s);
}

// The chosen warehouse renamed in the warehouse list still shows its places: the relation list
// the save reads again finds them under the new name.
TEST_F(RelationWindow, TheChosenWarehouseRenamedKeepsItsPlacesInTheRelationList)
{
    open();
    clickNode(u"A01_成品仓"_s);
    ASSERT_EQ(window->warehouse(), u"A01"_s);
    clickNode(u"仓库管理"_s);
    auto &names = window->grid(1);
    const int a01 = names.text(1, 1) == u"A01"_s ? 1 : 2;
    click(Command::Update);
    qe::test::typeIntoCell(names, a01, 2, u"总仓"_s);
    click(Command::Save);
    ASSERT_EQ(warehouses(), u"A01=总仓,B01=原料仓"_s);
    clickNode(u"仓库储位关系表"_s);
    auto &g = window->grid(0);
    EXPECT_EQ(window->warehouse(), u"A01"_s);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), u"P1"_s);
}

// Each list refuses to delete a row still in use in the same words: a place holding stock from
// its warehouse, a warehouse with places, a place assigned to a warehouse.
TEST_F(RelationWindow, EachListRefusesARowInUseInTheSameWords)
{
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID) values ('I1', 'P1')"_s);
    const struct {
        QString view;
        int list;
        QString key;
    } cases[] = {{u"A01_成品仓"_s, 0, u"P1"_s}, {u"仓库管理"_s, 1, u"A01"_s},
                 {u"储位管理"_s, 2, u"P3"_s}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        clickNode(c.view);
        auto &g = window->grid(c.list);
        for (int row = 1; row <= g.maxRows(); ++row)
            if (g.text(row, 1) == c.key)
                g.setActiveCell(row, 1);
        ASSERT_EQ(g.text(g.activeRow(), 1), c.key);
        messages.clear();
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{u"已经引用,不能删除"_s});
    }
    EXPECT_EQ(scalar(u"select count(*) from t_wareplace"_s).toInt(), 2);
    EXPECT_EQ(warehouses(), u"A01=成品仓,B01=原料仓"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_WPlace"_s).toInt(), 3);
}

// A free place whose delete the table refuses keeps its row in the place list after the
// table's own words; once the table takes the delete the row goes.
TEST_F(RelationWindow, APlaceTheTableRefusesToDeleteKeepsItsRow)
{
    open();
    clickNode(u"储位管理"_s);
    auto &g = window->grid(2);
    ASSERT_EQ(g.maxRows(), 3);
    const auto rowOf = [&g](const QString &place) {
        for (int row = 1; row <= g.maxRows(); ++row)
            if (g.text(row, 1) == place)
                return row;
        return 0;
    };
    ASSERT_GT(rowOf(u"P2"_s), 0);
    execute(u"create trigger refuse_delete before delete on T_WPlace for each row "
            "signal sqlstate '45000' set message_text = 'refused'"_s);
    g.setActiveCell(rowOf(u"P2"_s), 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    execute(u"drop trigger refuse_delete"_s);
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"_s))
        << messages.texts().join(u'/').toStdString();
    EXPECT_EQ(g.maxRows(), 3);
    ASSERT_GT(rowOf(u"P2"_s), 0);
    g.setActiveCell(rowOf(u"P2"_s), 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(rowOf(u"P2"_s), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_WPlace"_s).toInt(), 2);
}

// The place list checks a place's assignment by its trimmed ID, and deletes the place by its
// ID as shown: a place differing from another only by a leading blank takes only itself away.
TEST_F(RelationWindow, APlaceIsCheckedTrimmedAndDeletedAsShown)
{
    execute(u"insert into T_WPlace values (' P1', '前空一'), (' P2', '前空二')"_s);
    const struct {
        QString id;
        QString said; // the first message
        const char *left;
    } cases[] = {
        {u" P1"_s, u"已经引用,不能删除"_s, " P1, P2,P1,P2,P3"},
        {u" P2"_s, u"注意！你正在执行储位ID为  P2 的删除操作！！！，是否真的执行该命令？"_s,
         " P1,P1,P2,P3"},
    };
    open();
    clickNode(u"储位管理"_s);
    auto &g = window->grid(2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        int row = 1;
        while (row <= g.maxRows() && g.text(row, 1) != c.id)
            ++row;
        ASSERT_LE(row, g.maxRows());
        g.setActiveCell(row, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(messages.texts().value(0), c.said);
        EXPECT_EQ(scalar(u"select group_concat(F_PlaceID order by F_PlaceID separator ',') "
                         "from T_WPlace"_s)
                      .toString(),
                  QString::fromUtf8(c.left));
    }
}

// Enter on a new row whose typed name another row holds: the relation list says only the
// repeat; the warehouse list also asks for the ID. Neither opens a row. A name that differs
// from another row's only by a blank is no repeat: the relation list then asks for the ID
// after the look-up's refusal. A name of blanks alone repeats a row holding the same blanks.
TEST_F(RelationWindow, EnterAfterARepeatedNameSaysTheMissingIdOnlyInTheWarehouseList)
{
    execute(u"insert into T_WPlace values ('P4', '  ')"_s);
    execute(u"insert into t_wareplace values ('A01', 'P4')"_s);
    const struct {
        QString view;
        int list;
        QString name;
        QStringList said;
    } cases[] = {
        {u"A01_成品仓"_s, 0, u"一号位"_s, {u"储位名称重复，请重填"_s}},
        {u"A01_成品仓"_s,
         0,
         u"一号位 "_s,
         {u"该储位已被其他仓库使用，请重新输入！"_s, u"储位ID不能为空，请填写！"_s}},
        {u"仓库管理"_s, 1, u"成品仓"_s, {u"库名名称重复，请重填"_s, u"库名ID不能为空，请填写！"_s}},
        {u"A01_成品仓"_s, 0, u"  "_s, {u"储位名称重复，请重填"_s}},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE((c.view + u'/' + c.name).toStdString());
        clickNode(c.view);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        messages.clear();
        qe::test::typeIntoCell(g, row, 2, c.name);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(g.maxRows(), row);
        EXPECT_EQ(g.activeRow(), row);
        click(Command::Null);
    }
}

// While modifying, a stored relation row whose changed name was refused as empty or as another
// row's counts as changed, so Save stops at it; a name the look-up does not find, or finds
// assigned, is refused and emptied, and the row is left as it stood: Save passes it by.
TEST_F(RelationWindow, OnlyAnEmptyOrRepeatedNameKeepsAStoredRowForTheSave)
{
    execute(u"insert into t_wareplace values ('A01', 'P2')"_s);
    const struct {
        const char *what;
        QString typed;
        QString said;         // by the change
        QStringList saveSaid; // by the save
        frame::WindowMode after;
    } cases[] = {
        {"unknown name", u"九号位"_s, u"输入储位名称不存在，请重新输入"_s, {},
         frame::WindowMode::Viewing},
        {"assigned name", u"三号位"_s, u"该储位已被其他仓库使用，请重新输入！"_s, {},
         frame::WindowMode::Viewing},
        {"emptied name", {}, u"储位名称不能为空，请填写！"_s, {u"储位名称不能为空，请填写!"_s},
         frame::WindowMode::Modifying},
        {"repeated name", u"二号位"_s, u"储位名称重复，请重填"_s,
         {u"储位名称不能为空，请填写!"_s}, frame::WindowMode::Modifying},
    };
    open();
    clickNode(u"A01_成品仓"_s);
    auto &g = window->grid(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        click(Command::Update);
        messages.clear();
        commitCell(g, 1, 2, c.typed);
        EXPECT_EQ(messages.texts(), QStringList{c.said});
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.saveSaid);
        EXPECT_EQ(window->mode(), c.after);
        if (window->mode() != frame::WindowMode::Viewing)
            click(Command::Null);
        EXPECT_EQ(scalar(u"select group_concat(F_PlaceID order by F_PlaceID) from t_wareplace "
                         "where F_WareNameID = 'A01'"_s)
                      .toString(),
                  u"P1,P2"_s);
    }
}

// Enter in the last cell of the places' list stores the row whenever the last edit begun in the
// window was no Modify: before any edit, after an addition was cancelled, again after the next
// Add; after a Modify it does nothing until then. A stored place is refused by the table
// without a word, and the next row opens all the same.
TEST_F(RelationWindow, EnterInThePlacesListStoresUnlessTheLastEditBegunWasAModify)
{
    const struct {
        const char *before;
        std::optional<Command> edit; // begun on the places' list and cancelled
        bool stores;
    } cases[] = {
        {"opened", std::nullopt, true},
        {"added", Command::Add, true},
        {"modified", Command::Update, false},
        {"added after a modify", Command::Add, true},
    };
    open();
    clickNode(u"储位管理"_s);
    auto &places = window->grid(2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        if (c.edit) {
            click(*c.edit);
            click(Command::Null);
        }
        ASSERT_EQ(places.maxRows(), 3);
        messages.clear();
        places.setActiveCell(3, places.maxCols());
        QTest::keyClick(&places, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(places.maxRows(), c.stores ? 4 : 3);
        EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
        EXPECT_EQ(scalar(u"select count(*) from T_WPlace"_s).toInt(), 3);
    }
}

// The repeat a mouse move reported belongs to that move: the next key starts afresh, so Enter
// on the emptied name with no ID asks for the ID.
TEST_F(RelationWindow, ARepeatRefusedByAMouseMoveDoesNotSilenceALaterEnter)
{
    open();
    clickNode(u"A01_成品仓"_s);
    auto &g = window->grid(0);
    click(Command::Add);
    const int row = g.maxRows();
    g.setActiveCell(row, 2);
    g.edit(g.currentIndex());
    auto *line = qobject_cast<QLineEdit *>(g.indexWidget(g.currentIndex()));
    ASSERT_TRUE(line);
    line->insert(u"一号位"_s);
    messages.clear();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(row - 1, 0)).center());
    ASSERT_EQ(messages.texts(), QStringList{u"储位名称重复，请重填"_s});
    ASSERT_EQ(g.activeCol(), 2);
    messages.clear();
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{u"储位ID不能为空，请填写！"_s});
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(g.maxRows(), row);
}

// Save judges each cell as typed: a cell of blanks is not empty and stores an empty value.
TEST_F(RelationWindow, SaveTakesACellOfBlanksAsAnEmptyValue)
{
    const struct {
        QString view;
        int list;
        QString key, name;
        const char *stored;
    } cases[] = {
        {u"仓库管理"_s, 1, u"C01"_s, u"   "_s, "select count(*) from t_warename where F_WareNameID = 'C01' and F_WareName = ''"},
        {u"仓库管理"_s, 1, u"  "_s, u"空仓"_s, "select count(*) from t_warename where F_WareNameID = '' and F_WareName = '空仓'"},
        {u"储位管理"_s, 2, u"P7"_s, u"  "_s, "select count(*) from T_WPlace where F_PlaceID = 'P7' and F_PlaceName = ''"},
        {u"储位管理"_s, 2, u" "_s, u"空位"_s, "select count(*) from T_WPlace where F_PlaceID = '' and F_PlaceName = '空位'"},
        {u"A01_成品仓"_s, 0, u"P2"_s, u"  "_s, "select count(*) from t_wareplace where F_WareNameID = 'A01' and F_PlaceID = 'P2'"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE((c.view + u'/' + c.key + u'/' + c.name).toStdString());
        clickNode(c.view);
        auto &g = window->grid(c.list);
        click(Command::Add);
        const int row = g.maxRows();
        g.setText(row, 1, c.key);
        g.setText(row, 2, c.name);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
        EXPECT_EQ(scalar(QString::fromUtf8(c.stored)).toInt(), 1);
        if (window->mode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

// A save that stops at a later row writes no warehouse, so the tree shows none of its rows,
// neither the warehouse added nor the one renamed, also after a Cancel; the places list
// stopped while modifying writes none of its renames either.
TEST_F(RelationWindow, ASaveStoppedAtALaterRowWritesNoWarehouseAndTheTreeShowsNone)
{
    open();
    clickNode(u"仓库管理"_s);
    auto &g = window->grid(1);
    const int a01 = g.text(1, 1) == u"A01"_s ? 1 : 2;
    click(Command::Add);
    qe::test::typeIntoCell(g, a01, 2, u"总仓"_s);
    enterRow(g, u"C01"_s, u"半成品仓"_s);
    g.setText(4, 1, u"D01"_s); // its name still missing
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"仓库名称不能为空，请填写!"_s});
    EXPECT_EQ(warehouses(), u"A01=成品仓,B01=原料仓"_s);
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        if (cancelled)
            click(Command::Null);
        EXPECT_EQ(window->tree().findText(u"C01_半成品仓"_s), nullptr);
        EXPECT_EQ(window->tree().findText(u"A01_总仓"_s), nullptr);
        EXPECT_NE(window->tree().findText(u"A01_成品仓"_s), nullptr);
    }

    clickNode(u"储位管理"_s);
    auto &places = window->grid(2);
    click(Command::Update);
    qe::test::typeIntoCell(places, 1, 2, u"改名"_s);
    qe::test::typeIntoCell(places, 2, 2, u"又改"_s);
    commitCell(places, 2, 2, {});
    click(Command::Save);
    EXPECT_EQ(window->mode(), frame::WindowMode::Modifying);
    EXPECT_EQ(scalar(u"select group_concat(F_PlaceName order by F_PlaceID) from T_WPlace"_s)
                  .toString(),
              u"一号位,二号位,三号位"_s);
}

// The tree follows the warehouses the save writes: one added joins the end of the warehouses,
// one renamed takes its new name where it stands; a key another workstation stored meanwhile
// (refused as existing) ends the save with the tree as it was, and once typed anew the save
// writes them all.
TEST_F(RelationWindow, TheTreeFollowsTheWarehousesTheSaveWrites)
{
    open();
    clickNode(u"仓库管理"_s);
    auto &g = window->grid(1);
    const int a01 = g.text(1, 1) == u"A01"_s ? 1 : 2;
    const QString before = treeWarehouses();
    QString expected = QString(before).replace(u"A01_成品仓"_s, u"A01_总仓"_s);
    click(Command::Add);
    qe::test::typeIntoCell(g, a01, 2, u"总仓"_s);
    const int row = g.maxRows();
    g.setText(row, 1, u"A05"_s);
    g.setText(row, 2, u"半成品仓"_s);
    g.setMaxRows(row + 1);
    g.setText(row + 1, 1, u"A03"_s);
    g.setText(row + 1, 2, u"废品仓"_s);
    execute(u"insert into t_warename values ('A03', '别处的仓')"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"添加失败！"_s});
    EXPECT_EQ(window->mode(), frame::WindowMode::Adding);
    EXPECT_EQ(treeWarehouses(), before);
    qe::test::typeIntoCell(g, row + 1, 1, u"A04"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(treeWarehouses(), expected + u"|A05_半成品仓|A04_废品仓"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), u"仓库管理"_s);
}

// Every refusal the warehouse and relation tables give with their own message ends the whole
// save: nothing of it is written, the message shows, and the window stays editing with the rows
// as typed.
TEST_F(RelationWindow, ARefusalTheTableTellsEndsTheWholeSave)
{
    const char *pairs = "select group_concat(F_WareNameID, '=', F_PlaceID order by "
                        "F_WareNameID, F_PlaceID) from t_wareplace";
    const char *names = "select group_concat(F_WareNameID, '=', F_WareName order by "
                        "F_WareNameID) from t_warename";
    const struct {
        const char *name;
        QString node;
        int list;
        Command command;
        std::function<void(qe::widgets::Grid &)> type;
        QString meanwhile, said;
        const char *stored;
        QString expected;
        frame::WindowMode stays;
    } cases[] = {
        {"a place given to the warehouse meanwhile", u"A01_成品仓"_s, 0, Command::Add,
         [](qe::widgets::Grid &g) {
             g.setText(2, 1, u"P2"_s);
             g.setText(2, 2, u"二号位"_s);
             g.setMaxRows(3);
             g.setText(3, 1, u"P4"_s);
             g.setText(3, 2, u"四号位"_s);
         },
         u"insert into t_wareplace values ('A01', 'P4')"_s, u"添加失败！"_s, pairs,
         u"A01=P1,A01=P4,B01=P3"_s, frame::WindowMode::Adding},
        {"a place taken from the warehouse meanwhile", u"A01_成品仓"_s, 0, Command::Update,
         [](qe::widgets::Grid &g) { qe::test::typeIntoCell(g, 1, 2, u"二号位"_s); },
         u"delete from t_wareplace where F_WareNameID = 'A01'"_s, u"更新失败！"_s, pairs,
         u"B01=P3"_s, frame::WindowMode::Modifying},
        {"two warehouse IDs differing in case alone", u"仓库管理"_s, 1, Command::Add,
         [](qe::widgets::Grid &g) {
             g.setText(3, 1, u"e01"_s);
             g.setText(3, 2, u"甲仓"_s);
             g.setMaxRows(4);
             g.setText(4, 1, u"E01"_s);
             g.setText(4, 2, u"乙仓"_s);
         },
         {}, u"添加失败！"_s, names, u"A01=成品仓,B01=原料仓"_s,
         frame::WindowMode::Adding},
        {"a warehouse deleted meanwhile", u"仓库管理"_s, 1, Command::Update,
         [](qe::widgets::Grid &g) {
             for (int row = 1; row <= 2; ++row)
                 qe::test::typeIntoCell(g, row, 2, g.text(row, 1) + u"改"_s);
         },
         u"delete from t_warename where F_WareNameID = 'B01'"_s, u"更新失败！"_s, names,
         u"A01=成品仓"_s, frame::WindowMode::Modifying},
    };
    execute(u"insert into T_WPlace values ('P4', '四号位')"_s);
    open();
    const QString tree = treeWarehouses();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clickNode(c.node);
        auto &g = window->grid(c.list);
        click(c.command);
        c.type(g);
        QStringList typed;
        for (int row = 1; row <= g.maxRows(); ++row)
            typed.append(g.text(row, 1) + u'=' + g.text(row, 2));
        if (!c.meanwhile.isEmpty())
            execute(c.meanwhile);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{c.said});
        EXPECT_EQ(window->mode(), c.stays);
        EXPECT_EQ(scalar(QString::fromUtf8(c.stored)).toString(), c.expected);
        QStringList shown;
        for (int row = 1; row <= g.maxRows(); ++row)
            shown.append(g.text(row, 1) + u'=' + g.text(row, 2));
        EXPECT_EQ(shown, typed);
        EXPECT_EQ(treeWarehouses(), tree);
        click(Command::Null);
    }
}

// Add in the warehouse list appends a row also under a stored warehouse whose cells are empty
// (blanks typed and stored), so the stored row keeps its key.
TEST_F(RelationWindow, AddAppendsARowUnderAStoredWarehouseOfBlanks)
{
    qe::test::clearTables({"t_warename", "t_wareplace"});
    execute(u"insert into t_warename values ('', '')"_s);
    open();
    clickNode(u"仓库管理"_s);
    auto &g = window->grid(1);
    ASSERT_EQ(g.maxRows(), 1);
    click(Command::Add);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
}

// With the relation root clicked after a warehouse, that warehouse's places stay shown but are
// neither modified nor deleted: nothing is written under a warehouse the tree does not choose.
TEST_F(RelationWindow, WithTheRelationRootChosenThePlacesShownAreNotWritten)
{
    open();
    clickNode(u"A01_成品仓"_s);
    clickNode(u"仓库储位关系表"_s);
    auto &g = window->grid(0);
    ASSERT_EQ(g.maxRows(), 1);
    ASSERT_EQ(g.text(1, 1), u"P1"_s);
    g.setActiveCell(1, 1);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    click(Command::Update);
    EXPECT_EQ(window->mode(), frame::WindowMode::Viewing);
    EXPECT_EQ(scalar(u"select group_concat(F_WareNameID, '=', F_PlaceID order by F_PlaceID) "
                     "from t_wareplace"_s)
                  .toString(),
              u"A01=P1,B01=P3"_s);
    EXPECT_EQ(g.text(1, 1), u"P1"_s);
}

// The free-place picker's header editor opens on its empty list for a user with the run right
// of Cxj333, the right the picker names for it, and for no other.
TEST_F(RelationWindow, ThePickersHeaderEditorTakesItsOwnRight)
{
    qe::test::clearTables({"T_WPlace"});
    const struct {
        const char *granted;
        bool opens;
    } cases[] = {{nullptr, false}, {"Aap079", false}, {"Cxj333", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.granted ? c.granted : "none");
        qe::test::grantOnlyAmong(c.granted, {u"Aap079"_s, u"Cxj333"_s});
        messages.clear();
        stockapp::frmDrogWplace picker;
        picker.open();
        ASSERT_EQ(picker.list().maxRows(), 0);
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget *editor = QApplication::activeModalWidget()) {
                opened = editor->objectName();
                editor->close();
            }
        });
        Q_EMIT picker.list().horizontalHeader()->sectionDoubleClicked(1);
        EXPECT_EQ(opened, c.opens ? u"frmAEditGrid"_s : QString());
        EXPECT_EQ(messages.texts(),
                  c.opens ? QStringList{} : QStringList{u"对不起，您没有查看本表单的权限！"_s});
    }
}

} // namespace

// A click beside the nodes shows the chosen warehouse's places again, as a click on it does.
TEST_F(RelationWindow, AClickBesideTheNodesShowsTheChosenWarehouseAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(u"A01_成品仓"_s));
    EXPECT_EQ(window->grid(0).text(1, 1), u"P1"_s);
}

// The frame of the two lists keeps its designed size at the window's top left as the window
// grows.
TEST_F(KeeperAndIssuerWindow, TheListsFrameKeepsItsDesignedSize)
{
    open();
    auto *frame = window->grid(0).parentWidget();
    const QSize designed(7035 / 15, 4785 / 15);
    QPoint place;
    for (QSize size : {QSize(520, 420), QSize(1100, 800)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->size(), designed) << size.width();
        // The option buttons and the lists stand where the design puts them in the frame.
        EXPECT_EQ(window->option(0).geometry(), QRect(12, 12, 117, 25)) << size.width();
        EXPECT_EQ(window->option(1).geometry(), QRect(144, 12, 111, 25)) << size.width();
        EXPECT_EQ(window->grid(0).geometry(), QRect(2, 44, 465, 273)) << size.width();
        if (place.isNull())
            place = frame->pos();
        EXPECT_EQ(frame->pos(), place) << size.width();
    }
}
