#pragma once

#include <QWidget>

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

} // namespace qe::test
