#pragma once

#include "platform/ui/MessageBox.h"

#include <QObject>

#include <functional>
#include <type_traits>

namespace qe::db {
class DbError;
}

namespace shell {

// How a command handler's rules show its error: the box's icon and title, and the message for
// a value too long for its column. An empty title is the caption of the window whose handler
// failed (the program's title where no window is at hand).
struct ErrorBox {
    qe::ui::Icon icon = qe::ui::Icon::Information;
    QString title = qe::ui::appTitle();
    QString valueTooLong = QStringLiteral("你输入的内容超过了允许长度，请检查");

    // The step's failures end it without a word (a fault of the program is still logged), for
    // a step whose errors its rules ignore.
    bool ignored = false;

    // The critical icon under the window's caption, or under the title given.
    static ErrorBox critical(const QString &title = {}) { return {qe::ui::Icon::Critical, title}; }
    static ErrorBox ignoring()
    {
        ErrorBox box;
        box.ignored = true;
        return box;
    }
};

// Tells a database error in the box: nothing where the box ignores its step's failures, the
// box's message for a value too long for its column, else the error as the data tier tells it
// under the box's icon and title.
void tellInBox(const ErrorBox &box, const qe::db::DbError &error);

// The message a clerk gets for a failure that is no database error (a fault of the program):
// the step is not done, and the details go to the program's log.
QString programFaultText();

// The trap every command handler of the program runs in, so no failure leaves a handler: a
// database error shows its text once (a value too long for its column the box's message for
// that, a row refused by a unique key the value that clashed), a step that failed with a
// message of its own (qe::ui::StepFailed) that message, and anything else thrown shows
// programFaultText() and is logged with its details. The handler ends with what it had done
// before the error left done.
void runTrapped(const std::function<void()> &handler, const ErrorBox &box = {});

// Connects a signal to a handler that runs in the trap, for as long as context lives; the
// handler takes the signal's arguments (or none), and its errors show in the box its rules
// give.
template <class Sender, class Owner, class... Args, class Handler>
QMetaObject::Connection connectTrapped(Sender *sender, void (Owner::*signal)(Args...),
                                       const QObject *context, Handler handler,
                                       const ErrorBox &box = {})
{
    return QObject::connect(sender, signal, context, [handler, box](Args... args) {
        runTrapped(
            [&] {
                if constexpr (std::is_invocable_v<const Handler &, Args...>)
                    handler(args...);
                else
                    handler();
            },
            box);
    });
}

} // namespace shell
