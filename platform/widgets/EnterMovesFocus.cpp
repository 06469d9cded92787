#include "EnterMovesFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <memory>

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

namespace {

// Sends a Tab to a box of several lines as a move to the next control, never as a tab typed
// into its text.
template <class Lines> void tabOutOf(Lines &lines)
{
    const bool changes = lines.tabChangesFocus();
    lines.setTabChangesFocus(true);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&lines, &tab);
    lines.setTabChangesFocus(changes);
}

} // namespace

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_passing)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (const auto step = m_steps.constFind(watched); step != m_steps.cend()) {
        (*step)();
        return true;
    }
    auto *plain = qobject_cast<QPlainTextEdit *>(watched);
    auto *rich = qobject_cast<QTextEdit *>(watched);
    if (plain || rich) {
        // A box of several lines takes the Enter as typed, its line break, before the focus
        // moves on.
        const std::unique_ptr<QEvent> typed(event->clone());
        m_passing = true;
        QCoreApplication::sendEvent(watched, typed.get());
        m_passing = false;
        if (plain)
            tabOutOf(*plain);
        else
            tabOutOf(*rich);
        return true;
    }
    // Taken here, so an editable list does not add its text as an entry and no default
    // button of the window fires.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}

} // namespace qe::widgets
