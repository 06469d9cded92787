/*
 * Drives writeBack() and the PickerWindow base class from the caller's side and compares what the
 * caller holds afterwards. The write-back tests turn a kind into a target that points into a fresh
 * set of fields, write a pick through it and compare one text of all the fields, so a write into
 * the wrong place shows as well as a missing one. The window tests use two small pickers that fill
 * their list in Form_Load and hand over their choice in chosenRow. Pending events are run by hand
 * where a picker should have gone, because no event loop is running.
 */
#include "app/frame/PickerWindow.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using frame::Pick;
using frame::PickTarget;
using qe::widgets::Grid;

namespace {

// What a caller holds of each kind of target, so that every case can show all of them.
struct Caller {
    // Row 1 holds the only key and rows 2 and 3 stay blank, so keys filled down from row 2 have
    // two rows to take before the grid must grow. The text in untouched repeats these starting
    // values and has to change with them.
    Caller()
    {
        cells.setMaxCols(1);
        cells.setMaxRows(3);
        cells.setText(1, 1, QStringLiteral("A"));
        lines.setMaxCols(3);
        lines.setMaxRows(1);
        lines.setText(1, 1, QStringLiteral("B1"));
        lines.setText(1, 2, QStringLiteral("X"));
        // QLineEdit emits textChanged only when the text really differs, so the count tells
        // whether the caller's change handling ran. The lambda keeps the this pointer, which ties
        // it to this one Caller.
        QObject::connect(&box, &QLineEdit::textChanged, [this] { ++boxChanges; });
    }
    // The targets' contents: cell column, box (with its change count), tag, line grid rows,
    // shared values and the lines the caller was asked to set up.
    QString state() const
    {
        // Blank rows are joined like filled ones, so the bars give the number of rows: A|| is
        // three rows, and A||C|D is a grid grown to four with row 2 still blank.
        auto column = [](const Grid &g, int col) {
            QStringList texts;
            for (int row = 1; row <= g.maxRows(); ++row)
                texts << g.text(row, col);
            return texts.join(QLatin1Char('|'));
        };
        QStringList lineRows;
        // Each line is shown as its columns 1 and 2, for example B1:X; column 3 is no part of the
        // text.
        for (int row = 1; row <= lines.maxRows(); ++row)
            lineRows << lines.text(row, 1) + QLatin1Char(':') + lines.text(row, 2);
        QStringList shared;
        // QVariantMap iterates in key order, so PriceCurrency comes before PriceValue whatever the
        // order of writing.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            shared << it.key() + QLatin1Char('=') + it.value().toString();
        // Each arg call fills the lowest markers still open, so the calls must follow the
        // numbering: first cells and box, then the count, then the last four texts together.
        return QStringLiteral("cells=%1 box=%2/%3 tag=%4 lines=%5 set-up=%6 values=%7")
            .arg(column(cells, 1), box.text())
            .arg(boxChanges)
            .arg(tag, lineRows.join(QLatin1Char(',')), setUp.join(QLatin1Char(',')),
                 shared.join(QLatin1Char(',')));
    }

    Grid cells;
    QLineEdit box;
    int boxChanges = 0;
    QString tag;
    Grid lines;
    // Row numbers passed to the line target's callback, in the order of the calls; a skipped line
    // leaves no entry.
    QStringList setUp;
    QVariantMap values;
};

// The state of a Caller nobody has written to, used wherever a pick must change nothing. The 0
// after the box also rules out a change that was made and then undone.
const QString untouched =
    QStringLiteral("cells=A|| box=/0 tag= lines=B1:X set-up= values=");

// Builds a picked row with a key only; its columns and its shared values stay empty.
frame::PickedRow row(const char *key)
{
    return {QString::fromUtf8(key), {}, {}};
}

// The case tables name a kind instead of holding a target, because a target points into a Caller
// and each case makes its own Caller later, inside the loop.
enum class Kind { Cell, CellRepeating, CellAtRow3, CellTextAlone, Box, Tag, Lines, Values };

// The target returned holds pointers into c, and for lines a callback that refers to c, so c must
// outlive each use of the target.
PickTarget targetOf(Kind kind, Caller &c)
{
    switch (kind) {
    case Kind::Cell:
        return frame::GridCellTarget{&c.cells, 2, 1};
    case Kind::CellRepeating:
        return frame::GridCellTarget{&c.cells, 2, 1, true};
    case Kind::CellAtRow3:
        return frame::GridCellTarget{&c.cells, 3, 1};
    case Kind::CellTextAlone:
        // Naming the fields leaves the one that allows repeats at its default, so this kind
        // differs from Cell only in where the cursor ends up.
        return frame::GridCellTarget{
            .grid = &c.cells, .row = 2, .col = 1, .becomesCurrent = false};
    case Kind::Box:
        return frame::TextBoxTarget{&c.box};
    case Kind::Tag:
        return frame::TagTarget{&c.tag};
    case Kind::Lines:
        // The callback records the row it is given: the first line appended below B1 lands in row
        // 2 and gives set-up=2.
        return frame::LineGridTarget{&c.lines, {1, 2}, [&c](int r) {
                                         c.setUp << QString::number(r);
                                     }};
    case Kind::Values:
        return frame::SharedValuesTarget{&c.values};
    }
    // Reached only for a value outside the enumeration; it gives that path a return value.
    return {};
}

// Takes one pick per rule through writeBack and compares the complete state, so a case also proves
// that the other fields were left alone.
TEST(PickerWriteBack, EachTargetGetsWhatItsRulesSay)
{
    // Equal to the line the caller already holds, key and both columns, so it must be skipped
    // while line2 is appended after it.
    const frame::PickedRow line1{QStringLiteral("B1"), {{1, QStringLiteral("B1")},
                                                        {2, QStringLiteral("X")}}, {}};
    const frame::PickedRow line2{QStringLiteral("B2"), {{1, QStringLiteral("B2")},
                                                        {2, QStringLiteral("Y")}}, {}};
    // Differs from the caller's line only in case and in the blank after the key. It must still
    // count as a new line, which shows that lines are compared exactly.
    const frame::PickedRow lineInOtherCase{
        QStringLiteral("b1 "), {{1, QStringLiteral("b1 ")}, {2, QStringLiteral("x")}}, {}};
    // The key Q1 must not turn up in the result: a shared values target takes just the named
    // values.
    const frame::PickedRow price{QStringLiteral("Q1"), {},
                                 {{QStringLiteral("PriceValue"), 12.5},
                                  {QStringLiteral("PriceCurrency"), QStringLiteral("USD")}}};
    struct Case {
        const char *name;
        Kind kind;
        // The inner braces list the rows; a true after them marks the rows as ticked, which fills
        // them down the column instead of writing a single key.
        Pick pick;
        QString expected;
    };
    // A skipped ticked key uses up no row. Starting at row 2, C goes to row 2, A is skipped
    // because row 1 holds it, and D goes to row 3. With a in place of A nothing is skipped, so D
    // needs a fourth row. Starting at row 3, C takes the last row and D the one added below it,
    // while row 2 stays blank.
    const QList<Case> cases = {
        {"a new key goes to the target cell", Kind::Cell, {{row("C")}},
         QStringLiteral("cells=A|C| box=/0 tag= lines=B1:X set-up= values=")},
        {"a key the column holds is not written again", Kind::Cell, {{row("A")}}, untouched},
        {"a key the column holds only in another case or with blanks behind is written",
         Kind::Cell, {{row("a ")}},
         QStringLiteral("cells=A|a | box=/0 tag= lines=B1:X set-up= values=")},
        {"a caller that allows repeats gets it again", Kind::CellRepeating, {{row("A")}},
         QStringLiteral("cells=A|A| box=/0 tag= lines=B1:X set-up= values=")},
        {"ticked keys fill down, skipping held ones", Kind::Cell,
         {{row("C"), row("A"), row("D")}, true},
         QStringLiteral("cells=A|C|D box=/0 tag= lines=B1:X set-up= values=")},
        {"a ticked key the column holds only in another case is written", Kind::Cell,
         {{row("C"), row("a"), row("D")}, true},
         QStringLiteral("cells=A|C|a|D box=/0 tag= lines=B1:X set-up= values=")},
        {"ticked keys past the grid's end grow it by one row each", Kind::CellAtRow3,
         {{row("C"), row("A"), row("D")}, true},
         QStringLiteral("cells=A||C|D box=/0 tag= lines=B1:X set-up= values=")},
        {"a ticked key the column holds is skipped even where repeats are allowed",
         Kind::CellRepeating, {{row("A")}, true}, untouched},
        {"the text box takes the key and its change handling runs", Kind::Box, {{row("C001")}},
         QStringLiteral("cells=A|| box=C001/1 tag= lines=B1:X set-up= values=")},
        {"the caller's tag takes the key", Kind::Tag, {{row("K1")}},
         QStringLiteral("cells=A|| box=/0 tag=K1 lines=B1:X set-up= values=")},
        {"new lines are appended and set up; a line already there is skipped", Kind::Lines,
         {{line1, line2}},
         QStringLiteral("cells=A|| box=/0 tag= lines=B1:X,B2:Y set-up=2 values=")},
        {"a line there only in another case is appended", Kind::Lines, {{lineInOtherCase}},
         QStringLiteral("cells=A|| box=/0 tag= lines=B1:X,b1 :x set-up=2 values=")},
        {"shared values are written by name", Kind::Values, {{price}},
         QStringLiteral("cells=A|| box=/0 tag= lines=B1:X set-up= "
                        "values=PriceCurrency=USD,PriceValue=12.5")},
    };
    for (const Case &c : cases) {
        // A new Caller for each case keeps one case's keys from counting as held in the next.
        Caller caller;
        frame::writeBack(targetOf(c.kind, caller), c.pick);
        EXPECT_EQ(caller.state(), c.expected) << c.name;
    }
    // An empty pick writes into no kind of target.
    for (Kind kind : {Kind::Cell, Kind::Box, Kind::Tag, Kind::Lines, Kind::Values}) {
        Caller caller;
        frame::writeBack(targetOf(kind, caller), Pick{});
        // The number in a failure message is the position in Kind, for example 4 for Box.
        EXPECT_EQ(caller.state(), untouched) << int(kind);
    }
}

// A single key written into the caller's cell makes that cell the current one, unless the
// caller declares the text alone; ticked keys and a key not written leave the cursor.
TEST(PickerWriteBack, ASingleKeyWrittenMakesItsCellTheCurrentOne)
{
    struct Case {
        const char *name;
        Kind kind;
        Pick pick;
        // Row and column the cursor is expected at after the write.
        std::pair<int, int> cursor;
    };
    const QList<Case> cases = {
        {"a single key", Kind::Cell, {{row("C")}}, {2, 1}},
        {"a repeated key where repeats are allowed", Kind::CellRepeating, {{row("A")}}, {2, 1}},
        {"the text alone where the caller declares so", Kind::CellTextAlone, {{row("C")}},
         {1, 1}},
        {"a key the column holds, not written", Kind::Cell, {{row("A")}}, {1, 1}},
        {"ticked keys", Kind::Cell, {{row("C"), row("D")}, true}, {1, 1}},
    };
    for (const Case &c : cases) {
        Caller caller;
        // The cursor starts away from the target cell (2, 1), so a result of (1, 1) means it was
        // left alone and (2, 1) means the write moved it.
        caller.cells.setActiveCell(1, 1);
        frame::writeBack(targetOf(c.kind, caller), c.pick);
        EXPECT_EQ(std::pair(caller.cells.activeRow(), caller.cells.activeCol()), c.cursor)
            << c.name;
    }
}

// A picker listing one row, whose choice carries a key, a line and a shared value.
class OneRowPicker : public frame::PickerWindow {
public:
    OneRowPicker()
        : PickerWindow(QStringLiteral("frmTestPicker"), QStringLiteral("picker"),
                       QStringLiteral("gridTest"), {{QStringLiteral("key")}})
    {
    }
    void cancelNow() { cancel(); }

protected:
    // fillList calls the lambda with the row to fill, counted from 1, which is also how the grid
    // counts.
    void Form_Load() override
    {
        fillList(1, [this](int r) { list().setText(r, 1, QStringLiteral("C")); });
    }
    // The choice carries something for each kind of target at once. If a target stays as it was
    // after a cancel, the cancel is the reason and not a choice with nothing in it for that kind.
    Pick chosenRow() const override
    {
        return {{{list().text(list().activeRow(), 1),
                  {{1, QStringLiteral("B9")}, {2, QStringLiteral("Z")}},
                  {{QStringLiteral("PriceRate"), 7}}}}};
    }
};

// Opens, aims, shows and cancels a picker for each kind of target; the caller must keep its
// starting state and the picker must delete itself.
TEST(PickerWriteBack, CancelWritesIntoNoKindOfTarget)
{
    qe::test::MessageRecorder messages;
    for (Kind kind : {Kind::Cell, Kind::Box, Kind::Tag, Kind::Lines, Kind::Values}) {
        Caller caller;
        // The QPointer turns null when the picker is deleted, which is how the test sees a window
        // go that it doesn't delete itself.
        QPointer<OneRowPicker> picker = new OneRowPicker;
        ASSERT_TRUE(picker->open()) << "a picker outside the catalogue has no run right";
        picker->setTarget(targetOf(kind, caller));
        picker->show();
        picker->cancelNow();
        // Deletions posted with deleteLater wait for an event loop to take over again. None runs
        // here, so they are asked for by their event type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(picker.isNull()) << int(kind);
        EXPECT_EQ(caller.state(), untouched) << int(kind);
    }
}

// The picker is modal to its caller's window without an event loop of its own: showing it
// returns at once, and the caller goes on in its callback once the picker has written its
// choice and is out of the way.
TEST(PickerWindowModality, ShowingReturnsAtOnceAndTheCallerGoesOnAfterThePick)
{
    qe::test::MessageRecorder messages;
    QWidget callerWindow;
    callerWindow.show();
    Caller caller;
    QPointer<OneRowPicker> picker = new OneRowPicker;
    ASSERT_TRUE(picker->open());
    picker->setTarget(targetOf(Kind::Lines, caller));
    QStringList calls;
    // The state is taken at the moment of the call, so it proves that the line was written before
    // the caller went on. A picker already deleted counts as hidden, and testing the pointer first
    // keeps isVisible() from being called on null.
    picker->showFor(callerWindow, [&] {
        calls << caller.state() + (picker && picker->isVisible() ? QStringLiteral(" shown")
                                                        : QStringLiteral(" hidden"));
    });
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowModality(), Qt::WindowModal);
    EXPECT_EQ(picker->parentWidget(), &callerWindow);
    EXPECT_TRUE(picker->isWindow());
    EXPECT_TRUE(calls.isEmpty()) << "nothing picked yet";

    Grid &list = picker->list();
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the grid
    // itself. Model rows count from 0, so index 0 is the grid's row 1.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualRect(list.model()->index(0, 0)).center());
    // The double-click has been handled by now, yet the callback must wait until events are
    // processed.
    EXPECT_TRUE(calls.isEmpty()) << "the caller goes on once the picker has gone";
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
    // Comparing the complete list also proves that the callback ran exactly once. B9:Z is the line
    // from chosenRow, appended in row 2.
    EXPECT_EQ(calls, QStringList{QStringLiteral(
                         "cells=A|| box=/0 tag= lines=B1:X,B9:Z set-up=2 values= hidden")});
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Deletes the calling widget while the picker is open, then closes the picker; the callback must
// not run.
TEST(PickerWindowModality, ACallerThatHasGoneIsNotCalled)
{
    QWidget callerWindow;
    // The caller is a child of the window, so it can be deleted alone while the window stays.
    auto *caller = new QWidget(&callerWindow);
    callerWindow.show();
    QPointer<OneRowPicker> picker = new OneRowPicker;
    bool called = false;
    picker->showFor(*caller, [&] { called = true; });
    delete caller;
    // The picker must have survived the deletion of the caller, because it is used again here.
    picker->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
    EXPECT_FALSE(called);
}

// A picker of two rows under its declaration, listing them through the frame's fill and
// writing the active row's key into a text box; it shows which filter texts it would search.
class DeclaredPicker : public frame::PickerWindow {
public:
    // Takes the declarations as one aggregate, so a test names only the ones it is about and the
    // others keep their defaults.
    explicit DeclaredPicker(ListExtras extras)
        : PickerWindow(QStringLiteral("frmTestPicker"), QStringLiteral("picker"),
                       QStringLiteral("gridTest"), {{QStringLiteral("key")}}, std::move(extras))
    {
    }
    // Returns the texts filterTexts yields for one box, in order. The field is a plain int here,
    // and its value 1 is dropped, because only the texts are compared.
    QStringList searched(QLineEdit &box) const
    {
        QStringList texts;
        for (const auto &[field, text] : filterTexts<int>({{&box, 1}}))
            texts << text;
        return texts;
    }

protected:
    void Form_Load() override
    {
        // Row 1 gets K1 and row 2 gets K2, so the key found in the box tells which row was taken.
        fillList(2, [this](int r) { list().setText(r, 1, QStringLiteral("K%1").arg(r)); });
    }
    // Without an active row the result is an empty pick, which writes nothing.
    Pick chosenRow() const override
    {
        const int row = list().activeRow();
        return row < 1 ? Pick{} : Pick{{{list().text(row, 1)}}};
    }
};

// Double-clicks a cell of the list's first column (row 0: its header).
void doubleClick(Grid &list, int row)
{
    // The header is a widget of its own with its own viewport, so row 0 needs a different receiver
    // and not just another position.
    if (row == 0) {
        QWidget *header = list.horizontalHeader()->viewport();
        // Five pixels in from the left edge of the first section and five down, so the click falls
        // inside the section and not on its border.
        QTest::mouseDClick(header, Qt::LeftButton, {},
                           QPoint(list.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
        return;
    }
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualRect(list.model()->index(row - 1, 0)).center());
}

// Shows a picker with each pair of declarations, double-clicks once and looks at two results: what
// the box holds and whether the picker is still open.
TEST(PickerDeclarations, DoubleClicksDoWhatThePickerDeclares)
{
    using frame::HeaderDoubleClick;
    using frame::RowDoubleClick;
    struct Case {
        const char *name;
        HeaderDoubleClick header;
        RowDoubleClick row;
        int clickedRow;
        const char *box; // what the caller's box holds afterwards
        bool open;       // whether the picker is still open
    };
    // An empty box with the picker open means the click did nothing, and an empty box with the
    // picker gone means it closed without a pick. K1 after a header click shows that row 1 was
    // active before any row was clicked.
    const Case cases[] = {
        {"a data row confirms it by default", HeaderDoubleClick::EditsHeader,
         RowDoubleClick::Confirms, 2, "K2", false},
        {"a filled list's header opens no editor", HeaderDoubleClick::EditsHeader,
         RowDoubleClick::Confirms, 0, "", true},
        {"a ticked list ignores a data row", HeaderDoubleClick::EditsHeader,
         RowDoubleClick::Nothing, 2, "", true},
        {"a header that confirms takes the active row, the first before any click",
         HeaderDoubleClick::Confirms, RowDoubleClick::Confirms, 0, "K1", false},
        {"a header that closes writes nothing", HeaderDoubleClick::Closes, RowDoubleClick::Confirms,
         0, "", false},
        {"a header that does nothing", HeaderDoubleClick::Nothing, RowDoubleClick::Confirms, 0, "",
         true},
    };
    qe::test::MessageRecorder messages;
    for (const Case &c : cases) {
        QWidget callerWindow;
        callerWindow.show();
        QLineEdit box;
        QPointer<DeclaredPicker> picker =
            new DeclaredPicker({.headerDoubleClick = c.header, .rowDoubleClick = c.row});
        ASSERT_TRUE(picker->open());
        picker->setTarget(frame::TextBoxTarget{&box});
        picker->showFor(callerWindow);
        doubleClick(picker->list(), c.clickedRow);
        QCoreApplication::processEvents();
        EXPECT_EQ(box.text(), QString::fromUtf8(c.box)) << c.name;
        // A picker that is hidden and one that is already deleted both count as not open.
        EXPECT_EQ(picker && picker->isVisible(), c.open) << c.name;
        // Deletes the pickers that stayed open; for one already gone the QPointer is null and the
        // delete does nothing. It runs before box, which the picker's target points to, goes out
        // of scope.
        delete picker;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// The picker is opened but never shown: opening alone must make row 1 active, without a selection.
TEST(PickerDeclarations, AConfirmWithoutAClickTakesTheFirstRowAndSelectsNothing)
{
    QWidget callerWindow;
    QLineEdit box(QStringLiteral("kept"));
    QPointer<DeclaredPicker> picker = new DeclaredPicker({});
    ASSERT_TRUE(picker->open());
    EXPECT_EQ(picker->list().activeRow(), 1);
    EXPECT_TRUE(picker->list().selectionModel()->selectedIndexes().isEmpty());
    frame::writeBack(frame::TextBoxTarget{&box}, {{{picker->list().text(1, 1)}}});
    EXPECT_EQ(box.text(), QStringLiteral("K1"));
    delete picker;
}

// Compares the filter texts for a box with text and blanks, with blanks only and with nothing,
// each trimmed and as typed.
TEST(PickerDeclarations, FiltersAreSearchedTrimmedOrExactlyAsTyped)
{
    struct Case {
        bool trimmed;
        const char *typed;
        // The number of entries counts as well: one empty text is a condition to search by, while
        // an empty list is no condition.
        QStringList searched;
    };
    const Case cases[] = {
        {true, " C01 ", {QStringLiteral("C01")}},
        {true, "   ", {QString()}}, // a box of blanks still sets a condition
        {true, "", {}},
        {false, " C01 ", {QStringLiteral(" C01 ")}},
        {false, "   ", {QStringLiteral("   ")}},
        {false, "", {}},
    };
    for (const Case &c : cases) {
        // The picker is neither opened nor shown, since filterTexts needs only the declaration and
        // the box.
        DeclaredPicker picker({.filtersTrimmed = c.trimmed});
        QLineEdit box(QString::fromUtf8(c.typed));
        // The quotes around the typed text make its blanks visible in a failure message.
        EXPECT_EQ(picker.searched(box), c.searched) << c.trimmed << '"' << c.typed << '"';
    }
}

// Both settings must give a separate window that belongs to the caller's window; only the modality
// may differ.
TEST(PickerDeclarations, AModelessPickerLeavesItsCallerUsable)
{
    for (bool modeless : {false, true}) {
        QWidget callerWindow;
        callerWindow.show();
        QPointer<DeclaredPicker> picker = new DeclaredPicker({.modeless = modeless});
        ASSERT_TRUE(picker->open());
        picker->showFor(callerWindow);
        EXPECT_TRUE(picker->isVisible());
        EXPECT_TRUE(picker->isWindow());
        EXPECT_EQ(picker->parentWidget(), &callerWindow);
        EXPECT_EQ(picker->windowModality(), modeless ? Qt::NonModal : Qt::WindowModal);
        delete picker;
    }
}

// The caller that stands aside while its picker is open comes back in front once the picker
// has gone, however it went; inside the main window's work area it is the caller's child
// window that stands aside.
TEST(PickerDeclarations, ACallerAsideComesBackHoweverThePickerCloses)
{
    struct Case {
        const char *name;
        bool inWorkArea;
        // Ends the picker in the way under test. It may delete the picker, so the loop looks at it
        // afterwards only through its QPointer.
        std::function<void(DeclaredPicker &)> close;
    };
    const Case cases[] = {
        {"a pick", false, [](DeclaredPicker &p) { doubleClick(p.list(), 1); }},
        {"a cancel", false, [](DeclaredPicker &p) { p.close(); }},
        {"a pick in the work area", true, [](DeclaredPicker &p) { doubleClick(p.list(), 1); }},
        {"the picker deleted unclosed", true, [](DeclaredPicker &p) { delete &p; }},
    };
    for (const Case &c : cases) {
        QMdiArea area;
        area.show();
        QWidget topLevel;
        auto *caller = new QWidget;
        QWidget *holder = caller;
        // In the work area, addSubWindow wraps the caller in a child window, and that wrapper is
        // hidden and shown. Otherwise it is the top-level window around the caller.
        if (c.inWorkArea)
            holder = area.addSubWindow(caller);
        else
            caller->setParent(&topLevel);
        (c.inWorkArea ? static_cast<QWidget *>(holder) : &topLevel)->show();
        QWidget &shown = c.inWorkArea ? *holder : topLevel;
        QPointer<DeclaredPicker> picker = new DeclaredPicker({});
        ASSERT_TRUE(picker->open());
        picker->showFor(*caller, {}, frame::CallerWhileOpen::Hidden);
        EXPECT_FALSE(shown.isVisible()) << c.name;
        EXPECT_TRUE(picker->isVisible()) << c.name;
        c.close(*picker);
        // Checked before events are processed: the caller must be back as soon as the closing call
        // returns.
        EXPECT_TRUE(shown.isVisible()) << c.name;
        // A picker deleted outright has left a null pointer, so the active child window is checked
        // only where the picker still exists after the pick.
        if (c.inWorkArea && picker) {
            EXPECT_EQ(area.activeSubWindow(), holder) << c.name;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Looked at again once the picker's own deletion has run, which must not hide the caller a
        // second time.
        EXPECT_TRUE(shown.isVisible()) << c.name;
        delete picker;
    }
}

// Without the Hidden argument the caller must stay visible both while the picker is open and after
// it closes.
TEST(PickerDeclarations, ACallerThatStaysIsNeverHidden)
{
    QWidget callerWindow;
    callerWindow.show();
    QPointer<DeclaredPicker> picker = new DeclaredPicker({});
    ASSERT_TRUE(picker->open());
    picker->showFor(callerWindow);
    EXPECT_TRUE(callerWindow.isVisible());
    picker->close();
    EXPECT_TRUE(callerWindow.isVisible());
    delete picker;
}

} // namespace
