#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace qe::test {

// Takes the focus into the box and on to the next control of its window that takes it, as a
// clerk who tabs out of the box does: what the window does when the box loses the focus runs.
// The window must be the active one.
inline void leave(QWidget &box)
{
    box.setFocus(Qt::TabFocusReason);
    QWidget *next = box.nextInFocusChain();
    while (next != &box &&
           (!next->isEnabled() || !next->isVisible() || !(next->focusPolicy() & Qt::TabFocus) ||
            box.isAncestorOf(next) || next->window() != box.window()))
        next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
}

// Whether Enter moves the focus on out of the box: the box takes the focus as a clerk's Tab
// gives it, Enter is pressed where the focus landed (the box or its editor) and the focus is
// asked where it went. Empty when the box would not take the focus.
inline std::optional<bool> enterMovesOn(QWidget &box)
{
    box.setFocus(Qt::TabFocusReason);
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !(focused == &box || box.isAncestorOf(focused)))
        return std::nullopt;
    QTest::keyClick(focused, Qt::Key_Return);
    QWidget *after = QApplication::focusWidget();
    return !(after == &box || box.isAncestorOf(after));
}

// One field of a window and whether Enter moves on out of it.
struct EnterCase {
    const char *field;
    bool movesOn;
};

// Asks each field the window names whether Enter moves on out of it, as its case says.
template <class Window>
void expectEnterPath(Window &window, std::initializer_list<EnterCase> cases)
{
    for (const EnterCase &c : cases) {
        QWidget *box = window.field(QString::fromLatin1(c.field));
        ASSERT_TRUE(box) << c.field;
        const std::optional<bool> movedOn = enterMovesOn(*box);
        ASSERT_TRUE(movedOn) << c.field;
        EXPECT_EQ(*movedOn, c.movesOn) << c.field;
    }
}

} // namespace qe::test
