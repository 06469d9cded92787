#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ModalBoxes.h"
#include "tests/support/QtWarnings.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <QCoreApplication>
#include <QStyle>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using qe::widgets::Grid;
using qe::widgets::GridCellFormat;
using qe::widgets::GridCellType;

namespace {

// Rows for the grid's bulk path, written out in the test as a result would hand them over.
struct ListRows final : qe::widgets::GridRows {
    QList<QStringList> rows;
    int rowCount() const override { return int(rows.size()); }
    int columnCount() const override { return rows.isEmpty() ? 0 : int(rows.first().size()); }
    QStringView text(int row, int col) const override { return rows.at(row).at(col); }
};

// A shown grid of three rows and four columns, in editing mode, as a document window has it.
struct GridTest : ::testing::Test {
    GridTest()
    {
        grid.setMaxCols(4);
        grid.setMaxRows(3);
        grid.resize(600, 300);
        grid.show();
        grid.activateWindow();
    }

    void type(int row, int col, const QString &text)
    {
        qe::test::typeIntoCell(grid, row, col, text);
    }

    static GridCellFormat format(GridCellType type)
    {
        GridCellFormat f;
        f.type = type;
        return f;
    }

    // The cells that take typed text: a text cell and an open list, of at most `most` characters.
    static QList<GridCellFormat> typedTextFormats(int most)
    {
        GridCellFormat code = format(GridCellType::Edit);
        code.maxLength = most;
        GridCellFormat openList = format(GridCellType::ComboBox);
        openList.items = {u"A"_s};
        openList.listEditable = true;
        openList.maxLength = most;
        return {code, openList};
    }

    Grid grid;
};

TEST_F(GridTest, ChangeIsRaisedByTheUsersEditsOnly)
{
    QSignalSpy changes(&grid, &Grid::changed);
    grid.setColumnFormat(3, format(GridCellType::CheckBox));

    grid.setText(1, 1, QStringLiteral("程序写入"));
    grid.setValue(1, 2, 12.5);
    grid.setMaxRows(5);
    grid.deleteRow(5);
    grid.setText(0, 1, QStringLiteral("编号"));
    EXPECT_EQ(changes.count(), 0);

    type(2, 2, QStringLiteral("A01"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0), (QVariantList{2, 2}));
    EXPECT_EQ(grid.text(2, 2), QStringLiteral("A01"));

    type(2, 2, QStringLiteral("A01")); // the same text again changes nothing
    EXPECT_EQ(changes.count(), 1);

    const QModelIndex tick = grid.cells().index(0, 2);
    grid.cells().setData(tick, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("1"));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1), (QVariantList{3, 1}));
}

TEST_F(GridTest, ACellWhoseRetypingChangesRaisesChangeForTheSameTextTypedAgain)
{
    GridCellFormat list = format(GridCellType::ComboBox);
    list.items = {QStringLiteral("计划"), QStringLiteral("生产")};
    list.listEditable = true;
    GridCellFormat stamping = list;
    stamping.retypingChanges = true;
    grid.setColumnFormat(1, list);
    grid.setColumnFormat(2, stamping);
    grid.setColumnFormat(3, format(GridCellType::Edit));
    grid.setText(1, 1, QStringLiteral("生产"));
    grid.setText(1, 2, QStringLiteral("生产"));
    QSignalSpy changes(&grid, &Grid::changed);
    struct Case {
        int col;
        bool typed; // keys into the editor, else the editor left as it opened
        int raised;
    };
    const Case cases[] = {{1, true, 0}, {2, true, 1}, {2, false, 0}};
    for (const Case &c : cases) {
        changes.clear();
        if (c.typed) {
            type(1, c.col, QStringLiteral("生产"));
        } else {
            grid.setActiveCell(1, c.col);
            grid.edit(grid.currentIndex());
            QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Return);
        }
        EXPECT_EQ(changes.count(), c.raised) << c.col << " " << c.typed;
        EXPECT_EQ(grid.text(1, c.col), QStringLiteral("生产"));
    }
}

TEST_F(GridTest, TypingReplacesTheTextAndEnterMovesToTheNextShownCell)
{
    grid.setText(1, 1, QStringLiteral("旧"));
    grid.setColHidden(3, true);
    type(1, 1, QStringLiteral("new"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("new"));
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(1, 2));

    type(1, 2, QStringLiteral("x")); // column 3 is hidden: on to 4
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(1, 4));
    type(1, 4, QStringLiteral("y")); // the end of the row: the next row's first cell
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(2, 1));
}

// A cell whose editor stands open takes the keys that reach the grid itself (a message box
// closing gives the focus back to the grid): a letter is typed into the cell, it does not send
// the cursor to a row starting with it.
TEST_F(GridTest, KeysThatReachTheGridAreTypedIntoTheOpenEditor)
{
    grid.setText(1, 1, QStringLiteral("P2"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setActiveCell(2, 1);
    if (!grid.indexWidget(grid.currentIndex()))
        grid.edit(grid.currentIndex());
    ASSERT_TRUE(grid.indexWidget(grid.currentIndex()));
    QTest::keyClicks(&grid, QStringLiteral("P3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("P3"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("P2"));
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(2, 2));
}

// Every key is raised once, whether it reaches the grid or is typed into an open cell's editor
// (as a window's key handler hears every key of the grid), and a handler that moves the cursor
// away leaves the key no cell to go into.
TEST_F(GridTest, KeysTypedIntoAnOpenEditorAreRaisedOnceBeforeTheEditorTakesThem)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    QList<int> raised;
    const auto taking = QObject::connect(&grid, &Grid::keyDown, [&](int key, auto) {
        raised.append(key);
        if (key == Qt::Key_C)
            grid.setActiveCell(2, 2);
    });
    grid.setActiveCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_A); // reaches the grid, which hands it to the cell
    QWidget *editor = grid.indexWidget(grid.currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_B);
    QTest::keyClick(editor, Qt::Key_C);
    QObject::disconnect(taking);
    EXPECT_EQ(raised, (QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_C}));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("ab")) << "the key raised after the move is dropped";
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(2, 2));
}

// Column 0 is the row's header: the cursor stands on the row with no cell open to typing; a key
// then opens the row's first cell.
TEST_F(GridTest, TheRowHeaderTakesTheCursorWithNoEditorOpen)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setActiveCell(1, 2);
    grid.editActiveCell();
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    grid.setActiveCell(3, 0);
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(3, 0));
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
    QTest::keyClick(&grid, Qt::Key_Z);
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(3, 1));
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("z"));
}

// Enter, Tab and Right on a row's header go to the row's first cell, the cell after the header.
TEST_F(GridTest, EnterTabAndRightOnARowsHeaderGoToItsFirstCell)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Right}) {
        SCOPED_TRACE(key);
        grid.setActiveCell(3, 0);
        QTest::keyClick(&grid, key);
        EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(3, 1));
        if (QWidget *editor = grid.indexWidget(grid.currentIndex()))
            QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Enter commits and closes the editor once: neither the editor's own queued commit nor a window
// whose change handler took the focus away (as a message box does) meets an editor already
// gone, which Qt would report as one that does not belong to the view.
TEST_F(GridTest, EnterClosesTheEditorOnceWhateverTheChangeHandlerDoes)
{
    for (const bool handlerTakesFocus : {false, true}) {
        SCOPED_TRACE(handlerTakesFocus ? "the change handler takes the focus" : "a plain Enter");
        const auto taking = QObject::connect(&grid, &Grid::changed, [&] {
            // What the editor's loss of focus to a message box does.
            QWidget *editor = grid.indexWidget(grid.currentIndex());
            if (handlerTakesFocus && editor) {
                Q_EMIT grid.itemDelegate()->commitData(editor);
                Q_EMIT grid.itemDelegate()->closeEditor(editor);
            }
        });
        qe::test::QtWarnings warnings;
        type(1, 1, QStringLiteral("A01"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(warnings.lines().join(u'\n').toStdString(), "");
        EXPECT_EQ(grid.text(1, 1), QStringLiteral("A01"));
        QObject::disconnect(taking);
        grid.setText(1, 1, QString());
    }
}

// The ways a clerk ends the edit of a cell: Enter, Tab, an arrow, a click on another cell.
struct EditEnd {
    const char *how;
    std::function<void(QWidget &editor)> end;
};
QList<EditEnd> editEnds(Grid &grid)
{
    return {
        {"Enter", [](QWidget &editor) { QTest::keyClick(&editor, Qt::Key_Return); }},
        {"Tab", [](QWidget &editor) { QTest::keyClick(&editor, Qt::Key_Tab); }},
        {"an arrow", [](QWidget &editor) { QTest::keyClick(&editor, Qt::Key_Down); }},
        {"a click on another cell",
         [&grid](QWidget &) {
             const QRect cell = grid.visualRect(grid.model()->index(2, 2));
             QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
         }},
    };
}

// A change handler that removes the edited row, or writes the rows anew, lets the editor go
// with its row: however the edit ends, the grid closes no editor it no longer holds, so Qt has
// nothing to say, and the text typed reached the handler.
TEST_F(GridTest, AChangeThatRewritesTheRowsLeavesNoEditorClosedTwice)
{
    const struct {
        const char *what;
        std::function<void()> rewrite;
    } changes[] = {
        {"the row removed", [this] { grid.deleteRow(1); }},
        {"the rows written anew",
         [this] {
             grid.setMaxRows(0);
             grid.setMaxRows(3);
         }},
    };
    for (const auto &change : changes) {
        QString heard;
        const auto rewriting = QObject::connect(&grid, &Grid::changed, [&] {
            heard = grid.text(1, 1);
            change.rewrite();
        });
        for (const EditEnd &c : editEnds(grid)) {
            SCOPED_TRACE(std::string(change.what) + ", " + c.how);
            grid.setMaxRows(3);
            grid.setFocus();
            grid.setActiveCell(1, 1);
            grid.edit(grid.currentIndex());
            QWidget *editor = grid.indexWidget(grid.currentIndex());
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, u"12"_s);
            qe::test::QtWarnings warnings;
            c.end(*editor);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(warnings.lines().join(u'\n').toStdString(), "");
            EXPECT_EQ(heard, u"12"_s);
        }
        QObject::disconnect(rewriting);
    }
}

// A change the grid's window answers with a message box, however the edit ends (Enter, Tab, an
// arrow, a click on another cell): the editor is closed once, with no word from Qt, and once the
// box is answered the grid has the focus of its window again, the window that raised it active.
TEST(GridMessageBox, AnEditEndedIntoABoxClosesItsEditorOnceAndKeepsTheFocusInTheGrid)
{
    // The field comes first in the window's focus chain, where a focus that lost its widget
    // would land.
    QWidget window;
    auto *field = new QLineEdit(&window);
    auto *grid = new Grid(&window);
    grid->setMaxCols(4);
    grid->setMaxRows(3);
    grid->setGeometry(0, 30, 600, 300);
    field->setGeometry(0, 0, 200, 24);
    window.resize(620, 360);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QObject::connect(grid, &Grid::changed, [] { qe::ui::msgBox(u"数量不对"_s); });
    for (const EditEnd &c : editEnds(*grid)) {
        SCOPED_TRACE(c.how);
        grid->setFocus();
        grid->setActiveCell(1, 1);
        grid->edit(grid->currentIndex());
        QWidget *editor = grid->indexWidget(grid->currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, u"12"_s);
        qe::test::QtWarnings warnings;
        {
            qe::test::ModalBoxes boxes;
            c.end(*editor);
            EXPECT_EQ(boxes.texts(), QStringList{u"数量不对"_s});
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(warnings.lines().join(u'\n').toStdString(), "");
        EXPECT_EQ(grid->text(1, 1), u"12"_s);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == grid || grid->isAncestorOf(focus))
            << (focus ? focus->metaObject()->className() : "no focus");
        grid->setText(1, 1, QString());
    }
}

// Enter moves on unless the window's key handler put the focus on a field of the grid's own
// window; a message box that came and went leaves the focus nowhere or in the box's window, and
// the cursor still moves on.
TEST(GridEnter, MovesOnUnlessTheFocusWentToAFieldOfTheGridsWindow)
{
    QWidget window;
    auto *grid = new Grid(&window);
    auto *field = new QLineEdit(&window);
    grid->setMaxCols(4);
    grid->setMaxRows(3);
    grid->setGeometry(0, 0, 600, 300);
    field->setGeometry(0, 310, 200, 24);
    window.resize(620, 360);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget box;
    auto *boxButton = new QLineEdit(&box);
    enum class Focus { Kept, Nowhere, OtherWindow, FieldBeside };
    struct Case {
        Focus focus;
        const char *what;
        bool moves;
    };
    const Case cases[] = {
        {Focus::Kept, "the focus kept", true},
        {Focus::Nowhere, "the focus nowhere", true},
        {Focus::OtherWindow, "the focus in another window", true},
        {Focus::FieldBeside, "the focus on a field of the window", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        grid->setActiveCell(1, 1);
        const auto taking = QObject::connect(grid, &Grid::keyDown, [&] {
            switch (c.focus) {
            case Focus::Kept:
                break;
            case Focus::Nowhere:
                if (QWidget *w = QApplication::focusWidget())
                    w->clearFocus();
                break;
            case Focus::OtherWindow:
                box.show();
                box.activateWindow();
                (void)QTest::qWaitForWindowActive(&box);
                boxButton->setFocus();
                break;
            case Focus::FieldBeside:
                field->setFocus();
                break;
            }
        });
        QTest::keyClick(grid, Qt::Key_Return);
        QObject::disconnect(taking);
        box.hide();
        const std::pair<int, int> expected = c.moves ? std::pair(1, 2) : std::pair(1, 1);
        EXPECT_EQ(std::pair(grid->activeRow(), grid->activeCol()), expected);
    }
}

// A date cell takes a day typed as the workstation writes short dates, under any locale, and
// keeps it as yyyy-MM-dd; a two-digit year reads from 1930 to 2029.
TEST_F(GridTest, ADateCellTakesTheWorkstationsShortForm)
{
    grid.setColumnFormat(1, format(GridCellType::Date));
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        for (const QDate day : {QDate(2026, 12, 30), QDate(1931, 2, 3)}) {
            const QString typed = workstation.toString(day, QLocale::ShortFormat);
            EXPECT_TRUE(grid.cells().setData(grid.cells().index(0, 0), typed, Qt::EditRole))
                << qPrintable(typed);
            EXPECT_EQ(grid.text(1, 1), day.toString(u"yyyy-MM-dd")) << qPrintable(typed);
        }
    });
}

TEST_F(GridTest, TypedTextIsKeptOnlyWhereTheCellsTypeTakesIt)
{
    GridCellFormat text = format(GridCellType::Edit);
    text.maxLength = 4;
    GridCellFormat code = text;
    code.lettersAndDigitsOnly = true;
    GridCellFormat whole = format(GridCellType::Integer);
    whole.minimum = 0;
    whole.maximum = 100;
    GridCellFormat decimal = format(GridCellType::Float);
    decimal.minimum = 0;
    decimal.maximum = 99999;
    decimal.decimals = 2;
    GridCellFormat fixedList = format(GridCellType::ComboBox);
    fixedList.items = {QStringLiteral("月初"), QStringLiteral("月末")};
    GridCellFormat openList = fixedList;
    openList.listEditable = true;
    GridCellFormat shortOpenList = openList;
    shortOpenList.maxLength = 2;

    struct Case {
        GridCellFormat format;
        QString typed;
        bool kept;
        QString stored;
    };
    const QList<Case> cases = {
        {text, QStringLiteral("abcd"), true, QStringLiteral("abcd")},
        {text, QStringLiteral("abcde"), false, {}},
        {code, QStringLiteral("A1"), true, QStringLiteral("A1")},
        {code, QStringLiteral("A-1"), false, {}},
        {whole, QStringLiteral("100"), true, QStringLiteral("100")},
        {whole, QStringLiteral("101"), false, {}},
        {whole, QStringLiteral("1.5"), false, {}},
        {whole, QStringLiteral("abc"), false, {}},
        {decimal, QStringLiteral("3.14159"), true, QStringLiteral("3.14")},
        {decimal, QStringLiteral("-1"), false, {}},
        {decimal, QString(), true, QString()},
        {format(GridCellType::Date), QStringLiteral("2024/3/5"), true,
         QStringLiteral("2024-03-05")},
        {format(GridCellType::Date), QStringLiteral("2024-02-30"), false, {}},
        {format(GridCellType::Date), QStringLiteral("   "), true, QStringLiteral("   ")},
        {format(GridCellType::Date), QString(), true, QString()},
        {format(GridCellType::Time), QStringLiteral("8:5"), true, QStringLiteral("08:05")},
        {format(GridCellType::Time), QStringLiteral("23:59:59"), true, QStringLiteral("23:59:59")},
        {format(GridCellType::Time), QStringLiteral("00:00:00"), true, QStringLiteral("00:00")},
        {format(GridCellType::Time), QStringLiteral("24:00"), false, {}},
        {format(GridCellType::Time), QStringLiteral("8:60"), false, {}},
        {format(GridCellType::Time), QStringLiteral("2024-03-05"), false, {}},
        {format(GridCellType::Time), QStringLiteral("八点"), false, {}},
        {format(GridCellType::Time), QString(), true, QString()},
        {format(GridCellType::Time), QStringLiteral("   "), true, QStringLiteral("   ")},
        {fixedList, QStringLiteral("月末"), true, QStringLiteral("月末")},
        {fixedList, QStringLiteral("年底"), false, {}},
        {openList, QStringLiteral("年底"), true, QStringLiteral("年底")},
        {shortOpenList, QStringLiteral("年底前"), false, {}},
        {format(GridCellType::Static), QStringLiteral("x"), false, {}},
        {format(GridCellType::Button), QStringLiteral("x"), false, {}},
    };
    for (const Case &c : cases) {
        grid.setColumnFormat(1, c.format);
        grid.setText(1, 1, QStringLiteral("old"));
        const bool kept = grid.cells().setData(grid.cells().index(0, 0), c.typed, Qt::EditRole);
        EXPECT_EQ(kept, c.kept) << qPrintable(c.typed);
        EXPECT_EQ(grid.text(1, 1), c.kept ? c.stored : QStringLiteral("old"))
            << qPrintable(c.typed);
    }
}

// The editor of a number cell takes only what the cell's kind holds, as it is typed: digits,
// a minus first where the cell holds negative numbers and one decimal point where it holds
// decimals; a letter typed never shows.
TEST_F(GridTest, ANumberCellsEditorTakesOnlyWhatItsKindHolds)
{
    GridCellFormat whole = format(GridCellType::Integer);
    whole.minimum = 0;
    whole.maximum = 100;
    GridCellFormat signedWhole = whole;
    signedWhole.minimum = -100;
    GridCellFormat decimal = format(GridCellType::Float);
    decimal.minimum = 0;
    decimal.decimals = 2;
    GridCellFormat signedDecimal = decimal;
    signedDecimal.minimum = -99999999.99;
    GridCellFormat noDecimals = decimal;
    noDecimals.decimals = 0;
    struct Case {
        GridCellFormat format;
        QString typed;
        QString shown;
    };
    const QList<Case> cases = {
        {whole, u"1a2"_s, u"12"_s},
        {whole, u"-5"_s, u"5"_s},
        {whole, u"1.5"_s, u"15"_s},
        {signedWhole, u"-5x"_s, u"-5"_s},
        {signedWhole, u"5-"_s, u"5"_s},
        {decimal, u"3.1.4"_s, u"3.14"_s},
        {decimal, u"x12"_s, u"12"_s},
        {decimal, u"-2.5"_s, u"2.5"_s},
        {signedDecimal, u"-2.5e"_s, u"-2.5"_s},
        {noDecimals, u"7.5"_s, u"75"_s},
    };
    for (const Case &c : cases) {
        grid.setColumnFormat(1, c.format);
        grid.setText(1, 1, QString());
        grid.setActiveCell(1, 1);
        if (!grid.indexWidget(grid.currentIndex()))
            grid.edit(grid.currentIndex());
        auto *line = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()));
        ASSERT_TRUE(line) << qPrintable(c.typed);
        line->clear();
        QTest::keyClicks(line, c.typed);
        EXPECT_EQ(line->text(), c.shown) << qPrintable(c.typed);
        grid.setActiveCell(2, 2);
    }
}

TEST_F(GridTest, LockedCellsAndTheBrowseModeTakeNoEdits)
{
    grid.setColumnLocked(1, true);
    grid.setCellLocked(2, 1, false); // a cell's own lock wins over its column's
    grid.setBlockLocked(1, 3, 2, 4, true);
    auto editable = [this](int row, int col) {
        return bool(grid.cells().flags(grid.cells().index(row - 1, col - 1)) & Qt::ItemIsEditable);
    };
    struct Case {
        int row, col;
        bool editable;
    };
    for (const Case &c : {Case{1, 1, false}, Case{2, 1, true}, Case{3, 1, false}, Case{1, 2, true},
                          Case{2, 3, false}, Case{2, 4, false}, Case{3, 4, true}})
        EXPECT_EQ(editable(c.row, c.col), c.editable) << c.row << "," << c.col;

    QSignalSpy changes(&grid, &Grid::changed);
    EXPECT_FALSE(grid.cells().setData(grid.cells().index(0, 0), u"x"_s, Qt::EditRole));

    grid.setOperationMode(Grid::OperationMode::ExtendedSelection);
    EXPECT_FALSE(editable(1, 2));
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    grid.setActiveCell(1, 2);
    QTest::keyClicks(&grid, QStringLiteral("abc"));
    EXPECT_EQ(grid.text(1, 2), QString());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(GridTest, LeavingTheCellCanBeCancelled)
{
    grid.setActiveCell(1, 1);
    QList<QList<int>> left;
    bool cancel = true;
    QObject::connect(&grid, &Grid::leaveCell, &grid,
                     [&](int col, int row, int newCol, int newRow, bool &cancelMove) {
                         left << QList<int>{col, row, newCol, newRow};
                         cancelMove = cancel;
                     });
    grid.setActiveCell(2, 3);
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(1, 1));
    cancel = false;
    grid.setActiveCell(2, 3);
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(2, 3));
    EXPECT_EQ(left, (QList<QList<int>>{{1, 1, 3, 2}, {1, 1, 3, 2}}));
}

// A click that ends an edit the window refuses leaves the cursor on the refused cell, which the
// window sends it back to: that cell is the one marked, not the cell clicked.
TEST_F(GridTest, AClickWhoseEditIsRefusedMarksTheCellTheCursorWentBackTo)
{
    QObject::connect(&grid, &Grid::changed, &grid, [this](int col, int row) {
        grid.setText(row, col, {});
        grid.setActiveCell(row, col);
    });
    grid.setActiveCell(2, 2);
    if (!grid.indexWidget(grid.currentIndex()))
        grid.edit(grid.currentIndex());
    auto *line = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()));
    ASSERT_TRUE(line);
    line->insert(QStringLiteral("X"));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.cells().index(1, 0)).center());
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(2, 2));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes(),
              QModelIndexList{grid.cells().index(1, 1)});
}

// Rows written anew leave the grid on row 1, column 1 without a cell chosen: nothing is
// reported left while they come, and the user's first click on another cell reports that
// cell left, also where the first column is hidden. A click on the cell itself leaves none.
TEST_F(GridTest, RowsWrittenAnewStandOnTheFirstCellSoTheFirstClickReportsItLeft)
{
    struct Case {
        const char *what;
        std::function<void(Grid &)> writeRows;
        bool firstColumnHidden;
        int clickRow, clickCol;
        QList<QList<int>> left;
    };
    const QList<Case> cases{
        {"rows set", [](Grid &g) { g.setMaxRows(3); }, false, 2, 3, {{1, 1, 3, 2}}},
        {"rows inserted", [](Grid &g) { for (int row = 1; row <= 3; ++row) g.insertRow(row); },
         false, 2, 2, {{1, 1, 2, 2}}},
        {"columns set again",
         [](Grid &g) {
             g.setMaxRows(3);
             g.setMaxCols(0);
             g.setMaxCols(4);
         },
         false, 3, 1, {{1, 1, 1, 3}}},
        {"the first column hidden", [](Grid &g) { g.setMaxRows(3); }, true, 1, 2, {{1, 1, 2, 1}}},
        {"a click on the first cell itself", [](Grid &g) { g.setMaxRows(3); }, false, 1, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        grid.setColHidden(1, c.firstColumnHidden);
        grid.setMaxRows(0);
        QList<QList<int>> left;
        const auto leaving = QObject::connect(
            &grid, &Grid::leaveCell, &grid, [&](int col, int row, int newCol, int newRow, bool &) {
                left << QList<int>{col, row, newCol, newRow};
            });
        c.writeRows(grid);
        EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(1, 1));
        EXPECT_TRUE(left.isEmpty());
        EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr) << "no editor opens by itself";
        QTest::mouseClick(
            grid.viewport(), Qt::LeftButton, {},
            grid.visualRect(grid.model()->index(c.clickRow - 1, c.clickCol - 1)).center());
        EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(c.clickRow, c.clickCol));
        EXPECT_EQ(left, c.left);
        QObject::disconnect(leaving);
    }
}

// Keys move on from the first cell the grid stands on, a hidden one too, reporting it left.
TEST_F(GridTest, KeysMoveOnFromTheFirstCellAHiddenOneToo)
{
    grid.setColHidden(1, true);
    grid.setMaxRows(0);
    grid.setMaxRows(3);
    grid.setFocus();
    QList<QList<int>> left;
    QObject::connect(&grid, &Grid::leaveCell, &grid,
                     [&](int col, int row, int newCol, int newRow, bool &) {
                         left << QList<int>{col, row, newCol, newRow};
                     });
    QTest::keyClicks(&grid, QStringLiteral("x"));
    EXPECT_EQ(grid.text(1, 1), QString()) << "a hidden cell takes no typing";
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), std::pair(2, 2));
    EXPECT_EQ(left, (QList<QList<int>>{{1, 1, 2, 2}}));
}

TEST_F(GridTest, ClicksReportColumnAndRowWithTheHeaderAsRowZero)
{
    GridCellFormat button = format(GridCellType::Button);
    button.buttonText = QStringLiteral("...");
    grid.setColumnFormat(4, button);
    QSignalSpy clicks(&grid, &Grid::cellClicked);
    QSignalSpy buttons(&grid, &Grid::buttonClicked);
    QSignalSpy doubles(&grid, &Grid::cellDoubleClicked);

    auto centre = [this](int row, int col) {
        return grid.visualRect(grid.cells().index(row - 1, col - 1)).center();
    };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(2, 4));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(3, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre(3, 2));
    const QHeaderView *header = grid.horizontalHeader();
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                       QPoint(header->sectionViewportPosition(1) + 5, 5));

    ASSERT_GE(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0), (QVariantList{4, 2}));
    EXPECT_EQ(clicks.at(1), (QVariantList{1, 3}));
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttons.at(0), (QVariantList{4, 2}));
    ASSERT_EQ(doubles.count(), 2);
    EXPECT_EQ(doubles.at(0), (QVariantList{2, 3}));
    EXPECT_EQ(doubles.at(1), (QVariantList{2, 0}));
}

// A click on a row's header is a click on column 0 of its row.
TEST_F(GridTest, AClickOnARowsHeaderIsOneOnColumnNoughtOfItsRow)
{
    QSignalSpy clicks(&grid, &Grid::cellClicked);
    const QHeaderView *rows = grid.verticalHeader();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      QPoint(5, rows->sectionViewportPosition(1) + 5));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0), (QVariantList{0, 2}));
}

// Whole columns are selected by the corner or Ctrl+A only, and only until the selection
// changes; the same rows marked by the user as a block of rows are no select-all.
TEST_F(GridTest, WholeColumnsAreTheCornersOrCtrlAsSelectionUntilItChanges)
{
    grid.setOperationMode(Grid::OperationMode::ExtendedSelection);
    auto *corner = grid.findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    const auto rowOne = grid.visualRect(grid.cells().index(0, 0)).center();
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_TRUE(grid.wholeColumnsSelected());
    EXPECT_EQ(grid.selectedBlocks(), (QList<std::pair<int, int>>{{1, 3}}));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rowOne);
    EXPECT_FALSE(grid.wholeColumnsSelected());
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(grid.wholeColumnsSelected());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid.visualRect(grid.cells().index(2, 0)).center());
    EXPECT_FALSE(grid.wholeColumnsSelected()) << "rows 1 to 3 marked as a block";
    EXPECT_EQ(grid.selectedBlocks().size(), 1);
    grid.setMaxRows(0);
    EXPECT_FALSE(grid.wholeColumnsSelected());
}

// The top-left corner is cell (0, 0): a double-click on it reports that cell, it takes a text
// and looks of its own, and hiding column 0 hides the row headers with the corner.
TEST_F(GridTest, TheTopLeftCornerIsCellNoughtOfRowNought)
{
    auto *corner = grid.findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    const int withRows = corner->width();
    // Without rows the corner stands about as wide as with a row.
    grid.setMaxRows(0);
    QCoreApplication::processEvents();
    EXPECT_GE(corner->width(), withRows - 2);
    ASSERT_TRUE(corner->isVisible());
    QSignalSpy doubles(&grid, &Grid::cellDoubleClicked);
    QTest::mouseDClick(corner, Qt::LeftButton, {}, corner->rect().center());
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0), (QVariantList{0, 0}));
    grid.setMaxRows(3);

    grid.setText(0, 0, QStringLiteral("行"));
    grid.setBold(0, 0, true);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("行"));
    EXPECT_TRUE(grid.cells().cell(0, 0).looks.bold.value_or(false));
    EXPECT_EQ(grid.text(1, 0), QString()) << "the rows keep their own headers";
    corner->repaint();

    grid.setColHidden(0, true);
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_FALSE(grid.isColumnHidden(0)) << "the first column of cells stays";
    grid.setColHidden(0, false);
    EXPECT_FALSE(grid.verticalHeader()->isHidden());
}

TEST_F(GridTest, SortOrdersABlockOfRowsByAColumn)
{
    struct Case {
        GridCellType type;
        QStringList texts;
        int first, last;
        bool ascending;
        QStringList sorted;
    };
    const QList<Case> cases = {
        {GridCellType::Edit,
         {u"b"_s, u"c"_s, u"a"_s, u"0"_s},
         1,
         4,
         true,
         {u"0"_s, u"a"_s, u"b"_s, u"c"_s}},
        {GridCellType::Integer,
         {u"10"_s, u"9"_s, u"100"_s, u"-1"_s},
         1,
         4,
         true,
         {u"-1"_s, u"9"_s, u"10"_s, u"100"_s}},
        {GridCellType::Float,
         {u"2.50"_s, u"10.00"_s, u"3.00"_s, u"1.00"_s},
         1,
         4,
         false,
         {u"10.00"_s, u"3.00"_s, u"2.50"_s, u"1.00"_s}},
        {GridCellType::Date,
         {u"2024-12-01"_s, u"2024-02-01"_s, u"2023-06-30"_s, u"x"_s},
         1,
         3,
         true,
         {u"2023-06-30"_s, u"2024-02-01"_s, u"2024-12-01"_s, u"x"_s}},
        {GridCellType::Edit,
         {u"d"_s, u"c"_s, u"b"_s, u"a"_s},
         2,
         3,
         true,
         {u"d"_s, u"b"_s, u"c"_s, u"a"_s}},
    };
    grid.setMaxRows(4);
    for (const Case &c : cases) {
        grid.setColumnFormat(2, format(c.type));
        for (int row = 1; row <= 4; ++row) {
            grid.setText(row, 2, c.texts.at(row - 1));
            grid.setText(row, 1, c.texts.at(row - 1) + u"#"_s); // the row moves as a whole
        }
        grid.sortRows(c.first, c.last, 2, c.ascending);
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(grid.text(row, 2), c.sorted.at(row - 1)) << row;
            EXPECT_EQ(grid.text(row, 1), c.sorted.at(row - 1) + u"#"_s);
        }
    }
}

TEST_F(GridTest, DeletingARowMovesTheRowsBelowUpWithTheirLooks)
{
    for (int row = 1; row <= 3; ++row)
        grid.setText(row, 1, QString::number(row));
    grid.setBackColor(3, 1, Qt::yellow);
    grid.deleteRow(2);
    EXPECT_EQ(grid.maxRows(), 2);
    EXPECT_EQ(grid.text(2, 1), u"3"_s);
    EXPECT_EQ(grid.cells().index(1, 0).data(Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::yellow));
}

TEST_F(GridTest, InsertingARowMovesTheRowsFromItDownWithTheirLooks)
{
    for (int row = 1; row <= 3; ++row)
        grid.setText(row, 1, QString::number(row));
    grid.setBackColor(2, 1, Qt::yellow);
    const int rows = grid.maxRows();
    grid.insertRow(2);
    EXPECT_EQ(grid.maxRows(), rows + 1);
    EXPECT_EQ(grid.text(2, 1), QString());
    EXPECT_EQ(grid.text(3, 1), u"2"_s);
    EXPECT_EQ(grid.text(4, 1), u"3"_s);
    EXPECT_EQ(grid.cells().index(2, 0).data(Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::yellow));
    grid.insertRow(grid.maxRows() + 1); // after the last
    EXPECT_EQ(grid.maxRows(), rows + 2);
    grid.insertRow(0); // no such place: nothing
    EXPECT_EQ(grid.maxRows(), rows + 2);
}

// A row's key (the stored line it shows) travels with the row whatever moves it, and a row the
// program adds carries none.
TEST_F(GridTest, ARowKeepsItsKeyThroughInsertsDeletesSortsAndGrowth)
{
    const QStringList texts = {u"c"_s, u"a"_s, u"b"_s};
    for (int row = 1; row <= 3; ++row) {
        grid.setText(row, 1, texts[row - 1]);
        grid.setRowKey(row, row * 10);
    }
    const auto keyOf = [&](const QString &text) {
        for (int row = 1; row <= grid.maxRows(); ++row)
            if (grid.text(row, 1) == text)
                return grid.rowKey(row);
        return QVariant();
    };
    const auto unchanged = [&] {
        return keyOf(u"c"_s) == 10 && keyOf(u"a"_s) == 20 && keyOf(u"b"_s) == 30;
    };
    grid.sortRows(1, 3, 1);
    EXPECT_EQ(grid.text(1, 1), u"a"_s);
    EXPECT_TRUE(unchanged());
    grid.insertRow(2);
    EXPECT_FALSE(grid.rowKey(2).isValid());
    EXPECT_TRUE(unchanged());
    grid.setMaxRows(6);
    ListRows more;
    more.rows = {{u"d"_s}};
    grid.appendRows(more);
    EXPECT_FALSE(grid.rowKey(5).isValid());
    EXPECT_FALSE(grid.rowKey(7).isValid());
    EXPECT_TRUE(unchanged());
    grid.deleteRow(1);
    EXPECT_FALSE(keyOf(u"a"_s).isValid());
    EXPECT_EQ(keyOf(u"b"_s), 30);
    EXPECT_EQ(keyOf(u"c"_s), 10);
    grid.setMaxRows(0);
    grid.setMaxRows(2);
    EXPECT_FALSE(grid.rowKey(1).isValid());
    EXPECT_FALSE(grid.rowKey(2).isValid());
}

// Column 0 is the row header: it shows the row's number until a text (a stored line number) is
// written there, and the text travels with its row.
TEST_F(GridTest, TextWrittenToColumnZeroIsTheRowHeaderAndMovesWithItsRow)
{
    const auto header = [&](int row) {
        return grid.model()->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
    };
    grid.setText(1, 1, u"b"_s);
    grid.setText(2, 1, u"a"_s);
    grid.setText(2, 0, u"7"_s);
    EXPECT_EQ(grid.text(2, 0), u"7"_s);
    EXPECT_EQ(header(1), u"1"_s) << "no text written: the row's number";
    EXPECT_EQ(header(2), u"7"_s);
    grid.sortRows(1, 2, 1);
    EXPECT_EQ(header(1), u"7"_s) << "row a moved up with its header";
    grid.insertRow(1);
    EXPECT_EQ(header(1), u"1"_s);
    EXPECT_EQ(header(2), u"7"_s);
    grid.deleteRow(2);
    EXPECT_EQ(header(2), u"2"_s);
    grid.setText(0, 0, u"x"_s);
    EXPECT_EQ(grid.text(0, 0), u"x"_s) << "the corner's own text";
    EXPECT_EQ(header(1), u"1"_s) << "the rows' headers stay theirs";
    EXPECT_EQ(header(2), u"2"_s);
}

TEST_F(GridTest, ColumnsWidenToTheirContentAndNeverNarrow)
{
    grid.setColWidth(1, 4);
    grid.setColWidth(2, 40);
    grid.setText(1, 1, QStringLiteral("一段相当长的客户全称文字"));
    grid.setText(1, 2, QStringLiteral("短"));
    grid.setColWidth(3, 2);
    grid.setText(0, 3, QStringLiteral("最后来料日期"));
    grid.setColWidth(4, 2);
    grid.setText(3, 4, QString(200, u'长'));
    grid.fitColumnsToContent();
    EXPECT_GT(grid.colWidth(1), 4);
    EXPECT_GE(grid.columnWidth(0),
              grid.fontMetrics().horizontalAdvance(QStringLiteral("一段相当长的客户全称文字")));
    EXPECT_EQ(grid.colWidth(2), 40);
    EXPECT_GE(grid.columnWidth(2), grid.horizontalHeader()->fontMetrics().horizontalAdvance(
                                       QStringLiteral("最后来料日期")));

    // Within a maximum width, and over the first rows only.
    grid.setColWidth(4, 2);
    grid.fitColumnsToContent(0, 30);
    EXPECT_EQ(grid.colWidth(4), 30);
    grid.setColWidth(4, 2);
    grid.fitColumnsToContent(2);
    EXPECT_LT(grid.colWidth(4), 10);
}

// Once the program's writes are done, every shown value and header fits its column: an
// eleven-digit number in a column of eleven digits, a header longer than its column; a column
// with a blank header and nothing in it keeps its width, and none is ever narrowed.
// The columns keep the widths they are given whatever is written into them, headers too: only
// a layout file, or a window that fits them, changes them.
TEST_F(GridTest, ColumnsKeepTheirWidthsWhateverIsWritten)
{
    grid.setMaxCols(4);
    grid.setColWidth(1, 11);
    grid.setColWidth(2, 3);
    grid.setText(0, 2, QStringLiteral("销售备品数量"));
    grid.setColWidth(3, 1.75);
    grid.setText(0, 3, QString());
    grid.setColWidth(4, 20);
    grid.setMaxRows(2);
    grid.setText(1, 1, QStringLiteral("20261218001") + QString(30, u'9'));
    grid.setText(2, 4, QStringLiteral("短"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.colWidth(1), 11);
    EXPECT_EQ(grid.colWidth(2), 3);
    EXPECT_EQ(grid.colWidth(3), 1.75);
    EXPECT_EQ(grid.colWidth(4), 20);
}

// A column's designed width is room for that many digits beside the cell's margins, so the
// longest value a design gives a column shows whole before any fitting has run: a date in a
// column nine wide, eleven digits in eleven, a three-digit line number in 3.87.
TEST_F(GridTest, AColumnOfItsDesignedWidthShowsItsLongestValueWhole)
{
    const struct {
        double width;
        const char *text;
    } cases[] = {{9, "2026-12-20"}, {11, "20261218001"}, {3.87, "999"}, {8, "12:30:59"}};
    // The delegate's text margins on both sides, and the grid line.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        grid.setColWidth(1, c.width);
        grid.setText(1, 1, QString::fromLatin1(c.text));
        EXPECT_GE(grid.columnWidth(0),
                  grid.fontMetrics().horizontalAdvance(QString::fromLatin1(c.text)) + margins);
        EXPECT_EQ(grid.colWidth(1), c.width);
    }
}

// Moving to a cell scrolls the grid sideways only where the cell's start is out of view or
// the part that shows has no room for its text: a wide empty cell next to the key leaves the
// key in sight, a long text or a cell beyond the right edge is brought into view.
TEST_F(GridTest, AMoveScrollsSidewaysOnlyForACellWhoseStartOrTextIsOutOfView)
{
    grid.setColWidth(1, 30);
    grid.setColWidth(2, 60);
    grid.setColWidth(3, 10);
    grid.setColWidth(4, 10);
    QCoreApplication::sendPostedEvents();
    const int room = grid.viewport()->width();
    ASSERT_LT(grid.columnWidth(0), room) << "the second column starts in view";
    ASSERT_GT(grid.columnWidth(0) + grid.columnWidth(1), room) << "and ends beyond it";
    const struct {
        const char *name;
        int col;
        QString text;
        bool keyInSight;
    } cases[] = {{"an empty cell beside the key", 2, {}, true},
                 {"a short text beside the key", 2, u"一号仓"_s, true},
                 {"a text wider than what shows", 2, QString(60, u'长'), false},
                 {"a cell beyond the right edge", 4, {}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grid.setText(1, c.col, c.text);
        grid.setActiveCell(1, 1);
        ASSERT_EQ(grid.horizontalScrollBar()->value(), 0);
        grid.setActiveCell(1, c.col);
        const QRect cell = grid.visualRect(grid.currentIndex());
        EXPECT_GE(cell.left(), 0) << "the cell's start shows";
        EXPECT_EQ(grid.visualRect(grid.cells().index(0, 0)).left() == 0, c.keyInSight);
        if (!c.keyInSight) {
            EXPECT_LT(cell.right(), room) << "the whole cell shows";
        }
        grid.setText(1, c.col, {});
    }
}

// Typing past the part of a cell that shows takes the grid sideways with the cursor, and a
// short text leaves it where it is.
TEST_F(GridTest, TypingPastWhatShowsOfACellMovesTheGridWithTheCursor)
{
    grid.setColWidth(1, 30);
    grid.setColWidth(2, 80);
    QCoreApplication::sendPostedEvents();
    const int room = grid.viewport()->width();
    ASSERT_GT(grid.columnWidth(0) + grid.columnWidth(1), room);
    grid.setActiveCell(1, 2);
    ASSERT_EQ(grid.horizontalScrollBar()->value(), 0);
    grid.edit(grid.currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"MMM"_s);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0) << "a short text needs no move";
    QTest::keyClicks(editor, QString(70, u'M'));
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
    const int cursor = editor->mapTo(grid.viewport(), editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().topRight()).x();
    EXPECT_GE(cursor, 0);
    EXPECT_LE(cursor, room) << "the cursor stays in sight";
}

TEST_F(GridTest, BulkAppendKeepsTheTextsOneInsertionABatchAndRaisesNoChange)
{
    grid.setMaxRows(1);
    grid.setText(1, 1, u"已有"_s);
    grid.setBackColor(1, 1, Qt::red);
    QSignalSpy changes(&grid, &Grid::changed);
    QSignalSpy inserted(&grid.cells(), &QAbstractItemModel::rowsInserted);
    ListRows first;
    first.rows = {{u"A01"_s, u"12.5"_s, u"2024-03-05"_s, {}, u"beyond the grid"_s},
                  {u"物料"_s, u"3"_s, {}, u"x"_s, u"y"_s}};
    ListRows second;
    second.rows = {{u"C"_s, u"0"_s}};
    grid.appendRows(first);
    grid.appendRows(second);
    grid.appendRows(ListRows{});

    const QList<QStringList> expected = {{u"已有"_s, {}, {}, {}},
                                         {u"A01"_s, u"12.5"_s, u"2024-03-05"_s, {}},
                                         {u"物料"_s, u"3"_s, {}, u"x"_s},
                                         {u"C"_s, u"0"_s, {}, {}}};
    ASSERT_EQ(grid.maxRows(), 4);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(grid.text(row, col), expected.at(row - 1).at(col - 1)) << row << col;
    EXPECT_EQ(grid.cells().index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(GridTest, TheEmptyDateShowsBlankAndABlankTypedOverItChangesNothing)
{
    grid.setColumnFormat(2, format(GridCellType::Date));
    grid.setText(1, 1, u"1899-12-30"_s);
    grid.setText(2, 1, u"1899-12-30 00:00:00"_s);
    grid.setText(1, 2, u"1899-12-30"_s);
    grid.setText(3, 1, u"1899-12-31"_s);
    for (const auto role : {Qt::DisplayRole, Qt::EditRole}) {
        EXPECT_EQ(grid.cells().index(0, 0).data(role).toString(), QString());
        EXPECT_EQ(grid.cells().index(1, 0).data(role).toString(), QString());
        EXPECT_EQ(grid.cells().index(0, 1).data(role).toString(), QString());
        EXPECT_EQ(grid.cells().index(2, 0).data(role).toString(), u"1899-12-31"_s);
    }
    QSignalSpy changes(&grid, &Grid::changed);
    EXPECT_TRUE(grid.cells().setData(grid.cells().index(0, 1), QString(), Qt::EditRole));
    EXPECT_EQ(changes.count(), 0);
    type(1, 1, u"2024-01-02"_s);
    EXPECT_EQ(grid.text(1, 1), u"2024-01-02"_s);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(GridTest, ATextCellTakesNoMoreCharactersThanItsColumnHoldsWhileTyping)
{
    const QString typed = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s; // 25 characters
    for (const GridCellFormat &f : typedTextFormats(19)) {
        grid.setColumnFormat(1, f);
        grid.setText(1, 1, QString());
        type(1, 1, typed);
        EXPECT_EQ(grid.text(1, 1), typed.left(19)) << int(f.type);
    }
}

// A stored text longer than its cell takes stays whole in the cell's editor: taken over as it is,
// it goes back whole; typed onto, it grows no longer; a shorter text has the cell's limit again.
TEST_F(GridTest, AStoredTextLongerThanItsCellIsKeptWholeByItsEditor)
{
    const QString stored = u"ABCDEFGH"_s;
    for (const GridCellFormat &f : typedTextFormats(4)) {
        grid.setColumnFormat(1, f);
        grid.setText(1, 1, stored);
        grid.setActiveCell(1, 1);
        grid.edit(grid.currentIndex());
        QWidget *editor = grid.indexWidget(grid.currentIndex());
        ASSERT_TRUE(editor) << int(f.type);
        auto *combo = qobject_cast<QComboBox *>(editor);
        auto *line = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(editor);
        ASSERT_TRUE(line) << int(f.type);
        EXPECT_EQ(line->text(), stored) << int(f.type);
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClick(line, Qt::Key_Z);
        EXPECT_EQ(line->text(), stored) << "typing grows it no longer " << int(f.type);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid.text(1, 1), stored) << int(f.type);
        grid.setText(1, 1, u"AB"_s);
        type(1, 1, u"WXYZ12"_s);
        EXPECT_EQ(grid.text(1, 1), u"WXYZ"_s) << int(f.type);
    }
}

// A value the program writes, the type of the cell it goes to and the text the cell shows.
struct WrittenValue {
    QVariant value;
    GridCellType type;
    QString shown;
};

TEST_F(GridTest, ValuesWrittenByTheProgramShowInTheCellsOwnSpelling)
{
    const QList<WrittenValue> cases = {
        {12.5, GridCellType::Edit, u"12.5"_s},
        {-0.625, GridCellType::Edit, u"-0.625"_s},
        {0.1 + 0.2, GridCellType::Edit, u"0.3"_s},
        {1.0 / 3.0, GridCellType::Edit, u"0.333333333333333"_s},
        {0.00001, GridCellType::Edit, u"0.00001"_s},
        {1e15, GridCellType::Edit, u"1000000000000000"_s},
        {999999999999999.0, GridCellType::Edit, u"999999999999999"_s},
        {0.0, GridCellType::Edit, u"0"_s},
        {2.005, GridCellType::Float, u"2.00"_s},
        {qlonglong(-9000000000), GridCellType::Integer, u"-9000000000"_s},
        {true, GridCellType::CheckBox, u"1"_s},
        {QDate(2024, 2, 29), GridCellType::Date, u"2024-02-29"_s},
        {QDate(999, 1, 5), GridCellType::Date, u"0999-01-05"_s},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), GridCellType::Edit, u"2024-03-05"_s},
        {QDateTime(QDate(2024, 3, 5), QTime(8, 30)), GridCellType::Edit, u"2024-03-05 08:30:00"_s},
        {QDateTime(QDate(2024, 3, 5), QTime(8, 30)), GridCellType::Date, u"2024-03-05"_s},
        {u"物料"_s, GridCellType::Edit, u"物料"_s},
        {QDate(1899, 12, 30), GridCellType::Date, {}},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), GridCellType::Edit, {}},
        {QDateTime(QDate(1899, 12, 30), QTime(8, 30)), GridCellType::Edit, u"08:30:00"_s},
        {QDateTime(QDate(1899, 12, 30), QTime(8, 30)), GridCellType::Date, {}},
        {QVariant(QMetaType(QMetaType::Double)), GridCellType::Float, {}},
    };
    for (const WrittenValue &c : cases) {
        grid.setColumnFormat(2, format(c.type));
        grid.setValue(2, 2, c.value);
        EXPECT_EQ(grid.text(2, 2), c.shown) << c.value.toString().toStdString();
        EXPECT_TRUE(grid.text(2, 1).isEmpty());
        EXPECT_TRUE(grid.text(2, 3).isEmpty());
    }
}

TEST_F(GridTest, EditsAndColumnChangesInAFilledRowKeepTheOtherCells)
{
    grid.setMaxRows(0);
    ListRows filled;
    filled.rows = {{u"A01"_s, u"螺栓"_s, {}, u"x"_s}, {u"B02"_s, u"垫圈"_s, u"y"_s, {}}};
    grid.appendRows(filled);
    grid.setText(1, 3, QStringLiteral("一段较长的备注文字"));
    grid.setText(2, 1, QString());
    type(2, 4, QStringLiteral("z"));
    grid.setMaxCols(5);
    grid.setText(1, 5, QStringLiteral("新"));

    const QList<QStringList> grown = {
        {u"A01"_s, u"螺栓"_s, u"一段较长的备注文字"_s, u"x"_s, u"新"_s},
        {{}, u"垫圈"_s, u"y"_s, u"z"_s, {}}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(grid.text(row, col), grown.at(row - 1).at(col - 1)) << row << col;
    grid.setMaxCols(2);
    EXPECT_EQ(grid.text(1, 2), u"螺栓"_s);
    EXPECT_EQ(grid.text(2, 2), u"垫圈"_s);
    EXPECT_TRUE(grid.text(1, 3).isEmpty());
}

} // namespace
