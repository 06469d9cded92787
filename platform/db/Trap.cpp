#include "Trap.h"

#include "Connection.h"

#include <QRandomGenerator>
#include <QThread>

#include <utility>

namespace qe::db {

namespace {

// How often a deadlocked operation runs before its trap reports the deadlock.
constexpr int attemptsOnDeadlock = 8;

// A short wait that grows with each attempt and differs between workstations, so two that
// deadlocked do not meet again at once.
void pauseBefore(int attempt)
{
    QThread::msleep(5 * attempt + QRandomGenerator::global()->bounded(20 * attempt));
}

// Which run of the thread's outermost operation is under way (0: none), and whether the test
// programs asked that its first run fail at its commit.
thread_local int runOfOperation = 0;
thread_local bool failingFirstRuns = false;

// The run under way while an outermost operation runs its work; the one before after it.
class RunUnderWay {
public:
    explicit RunUnderWay(int run) : m_before(std::exchange(runOfOperation, run)) {}
    ~RunUnderWay() { runOfOperation = m_before; }
    RunUnderWay(const RunUnderWay &) = delete;
    RunUnderWay &operator=(const RunUnderWay &) = delete;

private:
    int m_before;
};

} // namespace

void failFirstRunsAtCommit(bool on)
{
    failingFirstRuns = on;
}

bool firstRunFailsAtCommit()
{
    return failingFirstRuns && runOfOperation == 1;
}

QString valueTooLongText()
{
    return QStringLiteral("你输入的内容超过了允许长度，请检查");
}

namespace {

// A server out of reach, told once per action under the icon and title given.
bool tellServerLost(const DbError &error, ui::Icon icon, const QString &title)
{
    if (!error.isServerLost())
        return false;
    if (!ui::actionQuieted()) {
        ui::msgBox(error.text(), ui::Buttons::Ok, icon, title);
        ui::quietRestOfAction();
    }
    return true;
}

} // namespace

bool toldServerLost(const DbError &error)
{
    return tellServerLost(error, ui::Icon::Information, ui::appTitle());
}

void report(const Trap &trap, const DbError &raised)
{
    // A server out of reach is told once per action in the program's words, whatever the
    // operation's own trap would say or glue on, also when the trap keeps its errors quiet:
    // what the action does next without the server is a consequence the clerk is not told.
    // Under the trap's own icon and title where it shows its errors itself.
    const bool ownBox = trap.shown && !trap.tell && trap.icon != ui::Icon::None;
    if (tellServerLost(raised, ownBox ? trap.icon : ui::Icon::Information,
                       ownBox ? trap.title : ui::appTitle()))
        return;
    if (!trap.shown)
        return;
    // A row a unique key refused is told in the clerk's words with the value that clashed,
    // never in the server's.
    const DbError error = raised.isDuplicateKey() ? DbError::keyTaken(raised) : raised;
    if (trap.tell) {
        trap.tell(error);
        return;
    }
    const QString text =
        trap.lengthMessage && error.isValueTooLong() ? valueTooLongText() : error.text();
    ui::msgBox(text, ui::Buttons::Ok, trap.icon, trap.title);
}

qint16 trapped(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work)
{
    if (Connection::threadInTransaction()) {
        try {
            return work();
        } catch (DbError &e) {
            Connection::markThreadFailed();
            // A deadlock is left to the outermost trap, which runs the work again.
            if (!e.reported() && !e.isRetriable() && (trap.shown || e.isServerLost())) {
                report(trap, e);
                e.setReported();
            }
            // The outermost trap of the operation sets it last, as it would have answered.
            e.setAnswer(errorCode);
            throw;
        }
    }
    for (int attempt = 1;; ++attempt) {
        ui::MessageHold hold;
        try {
            const RunUnderWay run(attempt);
            return work();
        } catch (const DbError &e) {
            if (e.isRetriable() && attempt < attemptsOnDeadlock) {
                hold.discard();
                pauseBefore(attempt);
                continue;
            }
            if (!e.reported())
                report(trap, e);
            return errorCode;
        }
    }
}

} // namespace qe::db
