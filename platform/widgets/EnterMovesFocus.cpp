#include "EnterMovesFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qe::widgets {

EnterMovesFocus *EnterMovesFocus::install(std::initializer_list<QWidget *> controls)
{
    auto *filter = new EnterMovesFocus(controls.size() ? (*controls.begin())->window() : nullptr);
    for (QWidget *control : controls)
        filter->watch(control);
    return filter;
}

void EnterMovesFocus::watch(QWidget *control)
{
    control->installEventFilter(this);
}

void EnterMovesFocus::watch(QWidget *control, std::function<void()> onEnter)
{
    m_steps.insert(control, std::move(onEnter));
    control->installEventFilter(this);
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (const auto step = m_steps.constFind(watched); step != m_steps.cend()) {
        (*step)();
        return true;
    }
    // Taken here, so an editable list does not add its text as an entry and no default
    // button of the window fires.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}

} // namespace qe::widgets
