#include "WheelToArrowKeys.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace qe::widgets {

namespace {
constexpr int Notch = 120;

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
    auto *filter = new WheelToArrowKeys(window);
    window->installEventFilter(filter);
    return filter;
}

bool WheelToArrowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint delta = wheel->angleDelta();
    const bool plain = wheel->buttons() == Qt::NoButton && wheel->modifiers() == Qt::NoModifier;
    QWidget *focused = QApplication::focusWidget();
    if (plain && focused && delta.x() == 0 && (delta.y() == Notch || delta.y() == -Notch))
        sendKey(focused, delta.y() < 0 ? Qt::Key_Down : Qt::Key_Up);
    return false;
}

} // namespace qe::widgets
