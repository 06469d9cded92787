/*
 * Watches wheel events through one event filter and turns a single notch into an arrow key for the
 * focused widget. The same filter object sits on the window and on the controls named through
 * alsoOver, so a turn that a control ignores can reach it twice: at the control, then at the
 * window. The list of controls lets the window's pass recognise such a turn and skip it, so one
 * notch gives one key. The filter does not consume the wheel event.
 */
#include "WheelToArrowKeys.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace qe::widgets {

namespace {
// Qt gives angleDelta in eighths of a degree, so 120 is 15 degrees, the step of an ordinary mouse
// wheel.
constexpr int Notch = 120;

// Sends a full press and release. sendEvent delivers at once and does not take ownership, so
// events on the stack are enough, and the press has been handled before the release goes out. Key
// events sent to a watched control pass this filter untouched, as it acts on wheel events only.
void sendKey(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}
} // namespace

WheelToArrowKeys *WheelToArrowKeys::install(QWidget *window)
{
    // The window becomes the filter's parent, which gives it its lifetime and also lets
    // eventFilter tell the window from the other watched controls by comparing with parent().
    auto *filter = new WheelToArrowKeys(window);
    window->installEventFilter(filter);
    return filter;
}

void WheelToArrowKeys::alsoOver(QWidget *control)
{
    // The list must know each control that carries the filter; without the entry, a turn the
    // control ignores would send a second key at the window. Entries are QPointers, so a destroyed
    // control leaves a null that matches nothing.
    m_controls.append(control);
    control->installEventFilter(this);
}

bool WheelToArrowKeys::cameThroughControl(const QWidget *window, const QPointF &at) const
{
    // childAt gives the innermost child under the mouse, which may be a part of a watched control,
    // so the search climbs through the parents. It stops below the window, and with no child at
    // that spot the answer is false.
    for (const QWidget *w = window->childAt(at.toPoint()); w && w != window; w = w->parentWidget())
        if (m_controls.contains(w))
            return true;
    return false;
}

bool WheelToArrowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    // The type test above is what makes this cast valid.
    const auto *wheel = static_cast<QWheelEvent *>(event);
    // A turn a watched control let go of on to the window has sent its key already.
    if (watched == parent() && cameThroughControl(static_cast<QWidget *>(watched),
                                                  wheel->position()))
        return false;
    const QPoint delta = wheel->angleDelta();
    // A turn with Ctrl, Shift or a mouse button held sends no key.
    const bool plain = wheel->buttons() == Qt::NoButton && wheel->modifiers() == Qt::NoModifier;
    // This is the focus of the whole application, not of the watched window alone, and it is null
    // when no widget has the focus.
    QWidget *focused = QApplication::focusWidget();
    // Only a vertical delta of exactly 120 or -120 counts: -120 sends Down and 120 sends Up, while
    // 40 from a fine-stepped wheel, or 240 from two notches joined in one event, sends nothing.
    if (plain && focused && delta.x() == 0 && (delta.y() == Notch || delta.y() == -Notch))
        sendKey(focused, delta.y() < 0 ? Qt::Key_Down : Qt::Key_Up);
    // False lets the wheel event go on to the watched object, so a list still scrolls after the
    // key was sent.
    return false;
}

} // namespace qe::widgets
