#include "MessageBox.h"
#include "ProgramTitle.h"

#include <QApplication>
#include <QList>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace qe::ui {

namespace {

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

QMessageBox::StandardButton boxButton(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Ok:
        break;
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

MessageHandler &handler()
{
    static MessageHandler h = showModalBox;
    return h;
}

struct Held {
    int holds = 0;
    QList<Message> messages;
    // The positions in messages of reports of work done.
    QList<qsizetype> reportsOfDone;
};

thread_local Held held;

struct Action {
    int depth = 0;
    bool quiet = false;
};

thread_local Action action;

} // namespace

ActionScope::ActionScope()
{
    ++action.depth;
}

ActionScope::~ActionScope()
{
    if (--action.depth == 0)
        action.quiet = false;
}

void quietRestOfAction()
{
    if (action.depth > 0)
        action.quiet = true;
}

bool actionQuieted()
{
    return action.quiet;
}

MessageHold::MessageHold() : m_first(held.messages.size())
{
    ++held.holds;
}

// In a program with windows the box is modal; without one (a tool, a server-side run)
// the message goes to the error stream and the default button is taken.
Answer showModalBox(const Message &m)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Over the active window, which is active again once the box has closed, so the
        // keys typed next reach the field or cell the message was about.
        const QPointer<QWidget> owner = QApplication::activeWindow();
        QMessageBox box(boxIcon(m.icon), m.title, m.text, boxButtons(m.buttons), owner);
        box.setDefaultButton(boxButton(m.defaultAnswer));
        // The window manager cuts a title that is wider than the box ("Quen…ck软件"): the box
        // is made wide enough for its title beside the frame's own buttons.
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
            const int titled = box.fontMetrics().horizontalAdvance(m.title) * 3 / 2 + 140;
            grid->addItem(new QSpacerItem(titled, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        const Answer answer = answerOf(box.exec());
        // The window manager of a desktop gives the activation back; where there is none (the
        // offscreen platform) the box does.
        if (owner && owner->isVisible())
            owner->activateWindow();
        return answer;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return m.defaultAnswer;
}

MessageHold::~MessageHold()
{
    if (--held.holds > 0)
        return;
    const QList<Message> kept = std::exchange(held.messages, {});
    held.reportsOfDone.clear();
    for (const Message &m : kept)
        handler()(m);
}

void MessageHold::discard()
{
    held.messages.resize(std::min(m_first, held.messages.size()));
    held.reportsOfDone.removeIf([](qsizetype at) { return at >= held.messages.size(); });
}

void MessageHold::discardReportsOfDone()
{
    while (!held.reportsOfDone.isEmpty() && held.reportsOfDone.last() >= m_first)
        held.messages.removeAt(held.reportsOfDone.takeLast());
}

void reportDone(const QString &text, Icon icon, const QString &title)
{
    if (held.holds > 0 && !action.quiet)
        held.reportsOfDone.append(held.messages.size());
    msgBox(text, Buttons::Ok, icon, title);
}

QString appTitle()
{
    return QStringLiteral("Quennick软件");
}

QString programTitle()
{
    return QStringLiteral("QuennickERP");
}

bool confirmedUnderProgramTitle(const QString &question)
{
    return msgBox(question, Buttons::OkCancel, Icon::None, programTitle()) == Answer::Ok;
}

Answer firstAnswer(Buttons buttons)
{
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

Answer msgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return msgBox(text, buttons, firstAnswer(buttons), icon, title);
}

Answer msgBox(const QString &text, Buttons buttons, Answer defaultAnswer, Icon icon,
              const QString &title)
{
    Message m{text, title, icon, buttons, defaultAnswer};
    if (action.quiet && buttons == Buttons::Ok)
        return Answer::Ok;
    if (held.holds > 0) {
        if (buttons != Buttons::Ok) {
            qCritical("A question was asked while messages are held (inside a transaction), "
                      "where nobody can answer it: %s",
                      qUtf8Printable(text));
            throw std::logic_error("a question asked while messages are held");
        }
        held.messages.append(std::move(m));
        return Answer::Ok;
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
