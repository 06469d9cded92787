#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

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

} // namespace qe::test
