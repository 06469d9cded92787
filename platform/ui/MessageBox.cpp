#include "MessageBox.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qe::ui {

namespace {

Answer firstButton(Buttons buttons)
{
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// In a program with windows the box is modal; without one (a tool, a server-side run)
// the message goes to the error stream and the first button is taken.
Answer showMessage(const Message &m)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(boxIcon(m.icon), m.title, m.text, boxButtons(m.buttons));
        return answerOf(box.exec());
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return firstButton(m.buttons);
}

MessageHandler &handler()
{
    static MessageHandler h = showMessage;
    return h;
}

struct Held {
    int holds = 0;
    QList<Message> messages;
};

thread_local Held held;

} // namespace

MessageHold::MessageHold() : m_first(held.messages.size())
{
    ++held.holds;
}

MessageHold::~MessageHold()
{
    if (--held.holds > 0)
        return;
    const QList<Message> kept = std::exchange(held.messages, {});
    for (const Message &m : kept)
        handler()(m);
}

void MessageHold::discard()
{
    held.messages.resize(std::min(m_first, held.messages.size()));
}

QString appTitle()
{
    return QStringLiteral("Quennick软件");
}

Answer msgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    Message m{text, title, icon, buttons};
    if (held.holds > 0) {
        held.messages.append(std::move(m));
        return firstButton(buttons);
    }
    return handler()(m);
}

MessageHandler setMessageHandler(MessageHandler h)
{
    MessageHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

} // namespace qe::ui
