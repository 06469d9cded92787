/*
 * Implements the registry of business classes and the helpers that turn store codes into answers
 * and messages. All mapping ends in mapped or mappedOrEmpty, which pick a row, show its text and
 * give the result. The call variants first pass through codeOf, so that a data error on its way to
 * an outer trap can still show its message. mappedWhole and addCounted add a transaction around
 * the work.
 */
#include "BusinessClass.h"

#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qe::rules {

runtime::ClassRegistry<BusinessObject> &businessClasses()
{
    // Being local to the function, the registry is constructed at the first call, so a
    // BusinessLibrary built during static initialization already finds it ready.
    static runtime::ClassRegistry<BusinessObject> registry;
    return registry;
}

std::unique_ptr<BusinessObject> create(const QString &identity)
{
    return businessClasses().create(identity);
}

BusinessLibrary::BusinessLibrary(const char *library,
                                 std::initializer_list<BusinessClassEntry> classes)
{
    // Library "FinRules" and class "clsBusFCustSet" give the key "FinRules.clsBusFCustSet", which
    // create() must be given in full.
    const QString prefix = QString::fromLatin1(library) + u'.';
    for (const BusinessClassEntry &c : classes)
        businessClasses().add(prefix + QString::fromLatin1(c.name), c.make);
}

void Say::show() const
{
    if (reportsDone)
        ui::reportDone(text, icon, title);
    else
        ui::msgBox(text, ui::Buttons::Ok, icon, title);
}

qint16 mapped(qint16 code, std::initializer_list<Case> cases, qint16 otherwise,
              const Say &sayOtherwise)
{
    // The first matching row wins, so a second row for the same code is never reached. With the
    // single row {1, 2} and otherwise 0, code 1 gives 2 and code 3 gives 0.
    for (const Case &c : cases) {
        if (c.from != code)
            continue;
        if (!c.say.text.isEmpty())
            c.say.show();
        return c.to;
    }
    if (!sayOtherwise.text.isEmpty())
        sayOtherwise.show();
    return otherwise;
}

qint16 mapped(qint16 code, std::initializer_list<Case> cases, qint16 otherwise)
{
    // The empty text makes the fallback silent.
    return mapped(code, cases, otherwise, {QString()});
}

qint16 mapped(qint16 code, std::initializer_list<Case> cases)
{
    // Passing the code itself as the fallback is what lets a code without a row through unchanged.
    return mapped(code, cases, code);
}

namespace {

// The code of call. A data error that a trap passed on out of a caller's transaction goes on
// to the caller's trap after say has shown what the code it carries maps to; a deadlock is
// run again by the outermost trap, which tells it if it keeps coming.
qint16 codeOf(const std::function<qint16()> &call, const std::function<void(qint16)> &say)
{
    try {
        return call();
    } catch (const db::DbError &e) {
        // A retriable error stays silent because the call will be run again, and a message now
        // could appear once per attempt. An error without an answer has no code to map.
        if (!e.isRetriable() && e.answer())
            say(*e.answer());
        // Rethrowing leaves the outer trap in charge; swallowing the error here would let the
        // caller's transaction go on as if the call had returned.
        throw;
    }
}

} // namespace

qint16 mappedCall(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                  qint16 otherwise, const Say &sayOtherwise)
{
    // Serves two paths: for a returned code its result is the answer, for an error only the
    // message matters and the result is dropped.
    const auto map = [&](qint16 code) { return mapped(code, cases, otherwise, sayOtherwise); };
    return map(codeOf(call, map));
}

qint16 mappedCall(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                  qint16 otherwise)
{
    return mappedCall(call, cases, otherwise, {QString()});
}

qint16 mappedCall(const std::function<qint16()> &call, std::initializer_list<Case> cases)
{
    const auto map = [&](qint16 code) { return mapped(code, cases); };
    return map(codeOf(call, map));
}

qint16 mappedWhole(const std::function<qint16()> &call, qint16 errorCode,
                   std::initializer_list<Case> cases)
{
    return mappedCall(
        [&] {
            // A throw from call skips the commit, and the trap turns the error into errorCode,
            // which the rows then map like any returned code.
            return db::trapped(db::Trap::plain(), errorCode, [&] {
                db::Transaction tx;
                const qint16 code = call();
                tx.commit();
                return code;
            });
        },
        cases);
}

QVariant mappedOrEmpty(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                       const Say &otherwise)
{
    const auto map = [&](qint16 code) -> QVariant {
        for (const Case &c : cases) {
            if (c.from == code)
                return variant(mapped(code, {c}));
        }
        if (!otherwise.text.isEmpty())
            otherwise.show();
        return {};
    };
    return map(codeOf(call, map));
}

qint16 addCounted(const std::function<qint16()> &add, const std::function<void()> &advance,
                  qint16 addedCode, qint16 errorCode)
{
    // The counter moves only after a successful add: with the defaults, an answer of 1 runs
    // advance, while an answer of 2 is returned with the counter untouched.
    return db::atomically(db::Trap::error(), errorCode, [&]() -> qint16 {
        const qint16 answer = add();
        if (answer == addedCode)
            advance();
        return answer;
    }, addedCode);
}

} // namespace qe::rules
