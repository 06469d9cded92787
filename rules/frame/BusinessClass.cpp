#include "BusinessClass.h"

#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qe::rules {

runtime::ClassRegistry<BusinessObject> &businessClasses()
{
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
    return mapped(code, cases, otherwise, {QString()});
}

qint16 mapped(qint16 code, std::initializer_list<Case> cases)
{
    return mapped(code, cases, code);
}

qint16 mappedCall(const std::function<qint16()> &call, qint16 errorCode,
                  std::initializer_list<Case> cases)
{
    qint16 code = errorCode;
    try {
        code = call();
    } catch (const db::DbError &) {
        mapped(errorCode, cases);
        throw;
    }
    return mapped(code, cases);
}

QVariant mappedOrEmpty(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                       const Say &otherwise)
{
    qint16 code = 0;
    try {
        code = call();
    } catch (const db::DbError &e) {
        // A deadlock is run again by the outermost trap, which tells it if it keeps coming.
        if (!e.isRetriable() && !otherwise.text.isEmpty())
            otherwise.show();
        throw;
    }
    for (const Case &c : cases) {
        if (c.from == code)
            return variant(mapped(code, {c}));
    }
    if (!otherwise.text.isEmpty())
        otherwise.show();
    return {};
}

qint16 addCounted(const std::function<qint16()> &add, const std::function<void()> &advance,
                  qint16 addedCode, qint16 errorCode)
{
    return db::atomically(db::Trap::error(), errorCode, [&]() -> qint16 {
        const qint16 answer = add();
        if (answer == addedCode)
            advance();
        return answer;
    }, addedCode);
}

} // namespace qe::rules
