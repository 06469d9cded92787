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
};

// The title of the system's own messages.
QString appTitle();

Answer msgBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString &title = appTitle());

// While a hold lives on the calling thread, messages are kept back, answered with their first
// button, and shown in their order when the last hold ends; the data tier holds them while a
// transaction is open, so no click keeps rows locked that other workstations wait for.
class MessageHold {
public:
    MessageHold();
    ~MessageHold();
    MessageHold(const MessageHold &) = delete;
    MessageHold &operator=(const MessageHold &) = delete;

    // Forgets the messages kept back since this hold began (work that is to be done again).
    void discard();

private:
    qsizetype m_first;
};

using MessageHandler = std::function<Answer(const Message &)>;
// Replaces the handler that shows messages and returns the one it replaces.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace qe::ui
