/*
 * Sends synthetic wheel, key and mouse events to shown widgets and checks the keys, focus, text or
 * list entries that result. The fixture's two tests each install one helper on a window of five
 * fields, then walk a table of cases through that same window, so state left by one row has to be
 * cleared or allowed for in the next. The combo box tests build their own lists: one counts how
 * often a callback runs per press, the other compares typed text with what the box holds
 * afterwards.
 */
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/ListChoice.h"
#include "platform/widgets/ListOpening.h"
#include "platform/widgets/WheelToArrowKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using qe::widgets::EnterMovesFocus;
using qe::widgets::WheelToArrowKeys;

namespace {

// A field that keeps the keys it is sent, to see what the wheel turned into.
struct KeyLog : QLineEdit {
    using QLineEdit::QLineEdit;
    // The base class is not called, so a key is recorded but never edits the text or moves the
    // cursor.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
    QList<int> keys;
};

// A window of fields in tab order, as a data-entry window has them.
struct KeyHelpersTest : ::testing::Test {
    KeyHelpersTest()
    {
        // The fields already exist here, because the member initialisers run before this body.
        auto *layout = new QVBoxLayout(&window);
        // The casts give the braced list one element type; the five pointers have different
        // classes.
        for (QWidget *w : {static_cast<QWidget *>(log), static_cast<QWidget *>(first),
                           static_cast<QWidget *>(combo), static_cast<QWidget *>(date),
                           static_cast<QWidget *>(last)})
            layout->addWidget(w);
        combo->setEditable(true);
        // Keyboard focus is real only in an active window, so the window is shown and activated
        // before a test calls setFocus or asks hasFocus.
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    void wheel(QWidget *target, QPoint delta, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
    {
        // The pixel delta stays null and the movement goes in as the angle delta, where 120 is one
        // notch of an ordinary wheel.
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), delta,
                          buttons, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    }

    // The window comes first because the fields take it as parent. Their creation order below also
    // sets the tab order that the Enter test follows.
    QWidget window;
    KeyLog *log = new KeyLog(&window);
    QLineEdit *first = new QLineEdit(&window);
    QComboBox *combo = new QComboBox(&window);
    qe::widgets::DateEdit *date = new qe::widgets::DateEdit(&window);
    QLineEdit *last = new QLineEdit(&window);
};

TEST_F(KeyHelpersTest, AWheelNotchReachingTheWindowBecomesAnArrowKeyForTheFocusedControl)
{
    WheelToArrowKeys::install(&window);
    log->setFocus();
    struct Case {
        const char *name;
        QPoint delta;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QList<int> keys;
    };
    // A key is expected for exactly 120 up or down with nothing held. A delta of -240 gives no key
    // at all, not two.
    const Case cases[] = {
        {"notch towards the user", {0, -120}, {}, {}, {Qt::Key_Down}},
        {"notch away", {0, 120}, {}, {}, {Qt::Key_Up}},
        {"two notches at once", {0, -240}, {}, {}, {}},
        {"part of a notch", {0, -60}, {}, {}, {}},
        {"sideways", {120, 0}, {}, {}, {}},
        {"with Ctrl held", {0, -120}, {}, Qt::ControlModifier, {}},
        {"with a button held", {0, 120}, Qt::LeftButton, {}, {}},
    };
    for (const Case &c : cases) {
        // The log is shared by all rows, so keys from the row before would otherwise be compared
        // again.
        log->keys.clear();
        // Only the system's own wheel events pass from the control under the mouse up to
        // the window, so the test hands it to the window.
        wheel(&window, c.delta, c.buttons, c.modifiers);
        EXPECT_EQ(log->keys, c.keys) << c.name;
    }
}

TEST_F(KeyHelpersTest, EnterInAWatchedControlMovesToTheNextControlAndOtherKeysPassOn)
{
    // The fields log and last are left out, which lets a row below show that Return in an
    // unwatched field keeps the focus there.
    EnterMovesFocus::install({first, combo, date});
    struct Case {
        QWidget *from;
        int key;
        QWidget *to;
    };
    const Case cases[] = {
        {first, Qt::Key_Return, combo}, {combo, Qt::Key_Enter, date},
        {date, Qt::Key_Return, last},   {last, Qt::Key_Return, last}, // not watched
        {first, Qt::Key_A, first},
    };
    for (const Case &c : cases) {
        c.from->setFocus();
        QTest::keyClick(c.from, Qt::Key(c.key));
        EXPECT_TRUE(c.to->hasFocus()) << c.from->metaObject()->className() << " " << c.key;
    }
    // QTest turns Key_A into a lower-case letter, so this one character shows the key reached the
    // field and that Return left no text.
    EXPECT_EQ(first->text(), u"a"_s);

    // By default Return in an editable combo box appends the typed text as a new item, so a count
    // of 0 shows that this did not happen.
    combo->setFocus();
    QTest::keyClicks(combo, u"x1"_s);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->count(), 0); // the typed text is not taken into the list
    EXPECT_EQ(combo->currentText(), u"x1"_s);
}

} // namespace

namespace {

// The presses that open a drop-down list run the window's step first; the others do not.
TEST(ListOpening, TheStepRunsBeforeTheListOpensFromTheMouseOrTheKeyboard)
{
    QWidget window;
    auto *list = new QComboBox(&window);
    list->addItems({u"甲"_s, u"乙"_s});
    window.show();
    int steps = 0;
    qsizetype entriesWhenShown = 0;
    qe::widgets::onListOpening(*list, [&] {
        ++steps;
        list->addItem(u"新"_s); // what a step reads afresh is there when the list shows
    });
    // Each press is stored as a function so that it runs inside the loop, after the counter is
    // reset.
    const struct {
        const char *name;
        std::function<void()> press;
        bool opens;
    } cases[] = {
        {"F4", [&] { QTest::keyClick(list, Qt::Key_F4); }, true},
        {"Alt+Down", [&] { QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier); }, true},
        {"Alt+Up", [&] { QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier); }, true},
        {"Space", [&] { QTest::keyClick(list, Qt::Key_Space); }, true},
        {"a left click", [&] { QTest::mouseClick(list, Qt::LeftButton); }, true},
        {"Down alone", [&] { QTest::keyClick(list, Qt::Key_Down); }, false},
        {"a right click", [&] { QTest::mouseClick(list, Qt::RightButton); }, false},
        {"Ctrl+F4", [&] { QTest::keyClick(list, Qt::Key_F4, Qt::ControlModifier); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        steps = 0;
        // The count is read afresh per row because every opening adds an entry: the list starts at
        // 2 and holds 7 after the five opening rows.
        const int before = list->count();
        c.press();
        entriesWhenShown = list->view()->model()->rowCount();
        // An open popup would receive or block the next row's press, so it is closed first.
        list->hidePopup();
        EXPECT_EQ(steps, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(entriesWhenShown, before + 1);
        }
    }
    list->setEnabled(false);
    steps = 0;
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_EQ(steps, 0) << "a disabled list opens nothing";
}

// A list the clerk types into keeps what was typed: no entry that begins with it takes its place.
TEST(ListTyping, WhatIsTypedStaysAsTyped)
{
    QComboBox list;
    list.addItems({u"M1 材料"_s, u"P2 成品"_s, u"H3 半成品"_s});
    // With no current entry the edit field starts without an item's text.
    list.setCurrentIndex(-1);
    qe::widgets::allowTyping(list);
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    // Completion would have a candidate for the first two: P begins the second entry, and h begins
    // the third if case is ignored. M1X runs past the first entry after sharing its M1.
    for (const QString &typed : {u"P"_s, u"h"_s, u"M1X"_s}) {
        list.clearEditText();
        QTest::keyClicks(&list, typed);
        EXPECT_EQ(list.currentText(), typed) << typed.toStdString();
    }
    qe::widgets::allowTyping(list, false);
    EXPECT_FALSE(list.isEditable());
}

} // namespace
