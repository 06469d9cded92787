#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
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

// A control of the window by the name of the named control it is or lies in (a toolbar's
// buttons go by the toolbar's name), else by its own name or, without one, its class.
inline QString stopName(const QWidget &window, const QWidget &control, const QStringList &names)
{
    for (const QWidget *up = &control; up && up != &window; up = up->parentWidget())
        if (names.contains(up->objectName()))
            return up->objectName();
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                          : control.objectName();
}

// The window's Tab stops in the order Tab meets them, from the first named control round to
// it again, each by stopName: every shown control that takes Tab, but for those that are off
// and named nowhere (Tab passes over them). A named control that is off keeps its place.
inline QStringList tabStops(QWidget &window, const QStringList &names)
{
    QStringList stops;
    QWidget *first = window.findChild<QWidget *>(names.value(0));
    if (!first)
        return stops;
    QWidget *w = first;
    do {
        const QString name = stopName(window, *w, names);
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) &&
            window.isAncestorOf(w) && (w->isEnabled() || names.contains(name)) &&
            (stops.isEmpty() || stops.last() != name))
            stops.append(name);
        w = w->nextInFocusChain();
    } while (w != first);
    return stops;
}

// Whether Tab can bring the focus into the control now: it is on and takes Tab, itself or
// through a shown child that does (a toolbar's buttons).
inline bool takesTabNow(const QWidget &control)
{
    if (!control.isEnabled())
        return false;
    if (control.focusPolicy() & Qt::TabFocus)
        return true;
    for (const QWidget *child : control.findChildren<QWidget *>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() &&
            child->isVisibleTo(&control))
            return true;
    return false;
}

// The names of the controls the focus meets from the named one on, pressing key (Tab or
// Shift+Tab) until it is back there, each control once however many keys it takes in a row.
inline QStringList keyRound(QWidget &window, const QStringList &order, const QString &from,
                            Qt::Key key)
{
    QWidget *first = window.findChild<QWidget *>(from);
    if (!first)
        return {};
    first->setFocus(Qt::TabFocusReason);
    QStringList met = {from};
    for (int presses = 0; presses < 2 * order.size() + 20; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        if (QApplication::focusWidget() == first)
            return met;
        const QString name = stopName(window, *QApplication::focusWidget(), order);
        if (met.last() != name)
            met.append(name);
    }
    met.append(QStringLiteral("(not back at the first)"));
    return met;
}

// Tab runs through the window's controls in the order named and Shift+Tab back, the ones that
// take no focus now passed over, each control one stop (a grid holding lines too), from the
// last round to the first.
inline void expectTabBothWays(QWidget &window, const QStringList &order)
{
    QStringList on;
    for (const QString &name : order)
        if (QWidget *control = window.findChild<QWidget *>(name); control && takesTabNow(*control))
            on.append(name);
    ASSERT_FALSE(on.isEmpty());
    EXPECT_EQ(keyRound(window, order, on.first(), Qt::Key_Tab).join(u' ').toStdString(),
              on.join(u' ').toStdString());
    QStringList back = on.mid(1);
    std::reverse(back.begin(), back.end());
    back.prepend(on.first());
    EXPECT_EQ(keyRound(window, order, on.first(), Qt::Key_Backtab).join(u' ').toStdString(),
              back.join(u' ').toStdString());
}

// Tab runs through the window's controls in the order named, the ones that are off now
// passed over, and from the last back to the first: the chain of stops, then the keys.
inline void expectTabRound(QWidget &window, const QStringList &order)
{
    EXPECT_EQ(tabStops(window, order).join(u' ').toStdString(), order.join(u' ').toStdString());
    QStringList on;
    for (const QString &name : order)
        if (QWidget *control = window.findChild<QWidget *>(name); control && control->isEnabled())
            on.append(name);
    QWidget *first = window.findChild<QWidget *>(order.value(0));
    ASSERT_TRUE(first);
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    QStringList tabbed = {order.first()};
    for (int presses = 0; presses < 2 * order.size() + 20; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
        const QString name = stopName(window, *QApplication::focusWidget(), order);
        if (tabbed.last() != name)
            tabbed.append(name);
    }
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(tabbed.join(u' ').toStdString(), on.join(u' ').toStdString());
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
