#pragma once

#include "DbError.h"
#include "platform/ui/MessageBox.h"

#include <functional>

namespace qe::db {

// How an operation reports a trapped error.
struct Trap {
    bool lengthMessage = true; // a value too long for its column gets the length message
    ui::Icon icon = ui::Icon::Information;
    QString title = ui::appTitle();
    bool shown = true; // false: the error is swallowed without a message
    // A trap whose message an operation words itself (naming its failing step, say).
    std::function<void(const DbError &)> tell = {};

    // The error trap: the length message for a value too long, else the error's own text.
    static Trap error() { return {}; }
    // The plain error trap: always the error's own text.
    static Trap plain() { return {false}; }
    // A trap that shows nothing: the error code is the only report.
    static Trap silent() { return {false, ui::Icon::None, ui::appTitle(), false}; }
    // The stop trap: the error's own text under the critical icon and the title "错误提示".
    static Trap critical() { return {false, ui::Icon::Critical, QStringLiteral("错误提示")}; }
    // The stop trap under the program's title: the error's own text with the critical icon.
    static Trap stop() { return {false, ui::Icon::Critical}; }
    // The same under the title "Quennick软件-错误提示".
    static Trap stopWithErrorTitle()
    {
        return {false, ui::Icon::Critical, ui::appTitle() + QStringLiteral("-错误提示")};
    }
    static Trap telling(std::function<void(const DbError &)> tell)
    {
        return {false, ui::Icon::None, ui::appTitle(), true, std::move(tell)};
    }
};

// The message shown for a value too long for its column.
QString valueTooLongText();

// Tells the user of the error as the trap says; a row refused by a unique key (1062) as
// DbError::keyTaken; a server out of reach as toldServerLost does, whatever the trap.
void report(const Trap &trap, const DbError &error);

// For an error caught outside the operations' traps too (a window's handler, a right check):
// a server out of reach is told once per action, in the program's words, and the rest of the
// action is quiet (true: told now or before in the action). False for any other error, which
// the caller tells as it does.
bool toldServerLost(const DbError &error);

// Runs an operation of this thread's company connection under a trap; every data-access and
// business operation runs in one.
// - Outside a transaction, an error is told through the trap and errorCode returned. A
//   deadlock or lock-wait timeout first runs the whole work again, a few times, since the
//   server undid it; so work must begin from its inputs each time it runs.
// - Inside an open transaction, an error ends the whole operation: it is told (once, after
//   the transaction has ended, like every message raised while it is open) and passed on,
//   so the transaction rolls back and the outermost trap returns its own error code. The
//   error carries errorCode on its way (DbError::answer), for a business class to map.
qint16 trapped(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work);

// For the test programs alone: while on, the first run of every outermost operation of this
// thread fails at the commit of its transaction as a deadlock would, after every write and
// every other change that run made, so the trap runs the work a second time. What the
// operation stores must then be what a single run stores.
void failFirstRunsAtCommit(bool on);
// Whether the commit under way is one that failFirstRunsAtCommit fails.
bool firstRunFailsAtCommit();

} // namespace qe::db
