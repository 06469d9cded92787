#pragma once

#include <QString>

#include <functional>

// The message-box service. Every tier shows its messages through it: the program shows
// them as modal boxes, tests record them and answer by script.
namespace qe::ui {

enum class Icon { None, Information, Critical, Question, Exclamation };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // The button that Enter presses: the first one unless the question names another.
    Answer defaultAnswer = Answer::Ok;
};

// The title of the system's own messages.
QString appTitle();

// The answer of the first button of a box: Yes for a question with Yes, else OK.
Answer firstAnswer(Buttons buttons);

// Shows a message and returns the button pressed; the first button is the default.
Answer msgBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString &title = appTitle());
// A question whose default button (the one Enter presses) is defaultAnswer, which must be one
// of its buttons.
Answer msgBox(const QString &text, Buttons buttons, Answer defaultAnswer, Icon icon = Icon::None,
              const QString &title = appTitle());

// An OK box that reports work done ("添加成功"). Shown as msgBox shows it, except that one
// kept back inside a transaction is dropped when the transaction is rolled back.
void reportDone(const QString &text, Icon icon = Icon::None, const QString &title = appTitle());

// The program's way of showing a message: a modal box with the message's default button; the
// handler in force until another is set.
Answer showModalBox(const Message &message);

// While a hold lives on the calling thread, messages are kept back and shown in their order
// when the last hold ends; the data tier holds them while a transaction is open, so no click
// keeps rows locked that other workstations wait for. A message kept back cannot be answered,
// so a question (any box with more than OK) asked under a hold is a programming error: it is
// logged as critical and throws std::logic_error, which ends the transaction.
class MessageHold {
public:
    MessageHold();
    ~MessageHold();
    MessageHold(const MessageHold &) = delete;
    MessageHold &operator=(const MessageHold &) = delete;

    // Forgets the messages kept back since this hold began (work that is to be done again).
    void discard();
    // Forgets the reports of work done (reportDone) kept back since this hold began: the
    // transaction it was held for was rolled back, so nothing they report stands.
    void discardReportsOfDone();

private:
    qsizetype m_first;
};

// One action of the user (a click, a key, a command) while it runs on the calling thread;
// actions nest by joining the outermost. Once an action has told the user that the database
// server is out of reach (quietRestOfAction), every further OK-only message of that action
// is a consequence of it and is not shown, so one click while the server is down shows one
// box; questions are still asked. The next action shows its messages again.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope &) = delete;
    ActionScope &operator=(const ActionScope &) = delete;
};

// Marks the running action as having told its one message; no effect outside an action.
void quietRestOfAction();
// Whether the running action has told its one message already.
bool actionQuieted();

using MessageHandler = std::function<Answer(const Message &)>;
// Replaces the handler that shows messages and returns the one it replaces.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace qe::ui
