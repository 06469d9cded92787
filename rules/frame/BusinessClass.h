#pragma once

#include "platform/db/StoreClasses.h"
#include "platform/ui/MessageBox.h"

#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

// The frame of every business class. A business class stands between the windows and one
// data-access class of the same stem: it creates that data-access object on its first
// operation (through the class registry, by name), keeps it for as long as it lives, and
// releases it with itself. Each operation calls the data-access operation once and shapes
// its result with the helpers below; an error thrown below passes through untouched, so
// nothing of the operation's own (message, mapping) happens after a failed call, unless the
// operation maps its call with mappedCall or mappedOrEmpty, which say their failure first.
namespace qe::rules {

// Every business class, so they can be made by name.
class BusinessObject {
public:
    virtual ~BusinessObject() = default;
};

// The business classes registered under "Library.Class" (SuiteRules.clsBusOexd).
runtime::ClassRegistry<BusinessObject> &businessClasses();

// A new business object of a registered class; null when none is registered by that name.
std::unique_ptr<BusinessObject> create(const QString &identity);

// A business library's table of its classes, registered when the library is loaded.
struct BusinessClassEntry {
    const char *name;
    std::unique_ptr<BusinessObject> (*make)();
};
template <class Bus> BusinessClassEntry businessClass(const char *name)
{
    return {name, [] { return std::unique_ptr<BusinessObject>(new Bus); }};
}
struct BusinessLibrary {
    BusinessLibrary(const char *library, std::initializer_list<BusinessClassEntry> classes);
};

// A message a result brings with it: shown modal with one OK button before the operation
// returns. Business classes speak with the information icon under "提示" unless they say
// otherwise.
struct Say {
    QString text;
    QString title = QStringLiteral("提示");
    ui::Icon icon = ui::Icon::Information;
    // A report of work done ("添加成功"): not shown when the transaction it was said in is
    // rolled back.
    bool reportsDone = false;

    void show() const;
};

// One row of a result mapping: the data-access code, the code the operation gives for it,
// and the message shown first, if any.
struct Case {
    qint16 from;
    qint16 to;
    Say say = {QString()};
};

// The shapes of a result.
// empty: the result is dropped; the caller reads what was written into its arguments.
inline QVariant empty(qint16) { return {}; }
inline QVariant empty(const QVariant &) { return {}; }
// zero: the result is dropped and the operation answers 0 whatever happened.
inline qint16 zero(qint16) { return 0; }
inline qint16 zero(const QVariant &) { return 0; }
// mapped: the row for the code, its message first; a code without a row gives otherwise.
qint16 mapped(qint16 code, std::initializer_list<Case> cases, qint16 otherwise);
// mapped, where a code without a row gives otherwise after the message sayOtherwise.
qint16 mapped(qint16 code, std::initializer_list<Case> cases, qint16 otherwise,
              const Say &sayOtherwise);
// mapped, where a code without a row passes unchanged.
qint16 mapped(qint16 code, std::initializer_list<Case> cases);
// mapped over the code of call, which may run inside a caller's transaction: there a data
// error passes on to the caller's trap after the message that the code the operation answers
// for an error maps to (DbError::answer; shown with the transaction's other messages once it
// ends, the data tier's box first), so a refusal says inside a transaction what it says
// outside one. An operation whose mapping shows a message calls its data operation so.
qint16 mappedCall(const std::function<qint16()> &call, std::initializer_list<Case> cases);
qint16 mappedCall(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                  qint16 otherwise);
qint16 mappedCall(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                  qint16 otherwise, const Say &sayOtherwise);
// mappedCall over call run in a transaction of its own, committed whatever code it answers,
// for a data operation whose code for an error is also one of its successes: its error
// then reaches the mapping as errorCode (after the data tier's message).
qint16 mappedWhole(const std::function<qint16()> &call, qint16 errorCode,
                   std::initializer_list<Case> cases);
// mapped over the code of call, handed back in a Variant, where a code without a row shows
// otherwise (when it has a text) and gives an empty result. Inside a caller's transaction a
// data error passes on to the caller's trap after the message its code maps to, as
// mappedCall.
QVariant mappedOrEmpty(const std::function<qint16()> &call, std::initializer_list<Case> cases,
                       const Say &otherwise = {});
// 1 for any code but 0, else 0.
inline qint16 oneIfNotZero(qint16 code) { return code != 0 ? 1 : 0; }
// 1 only for the code 1, else 0.
inline qint16 oneIfOne(qint16 code) { return code == 1 ? 1 : 0; }
// 1 only for a Variant that holds 1, in whatever numeric kind, else 0.
inline qint16 oneIfOne(const QVariant &code) { return code.toDouble() == 1 ? 1 : 0; }
// 0, 1 or 2 kept as they are, any other code 0.
inline qint16 kept012(qint16 code) { return code >= 0 && code <= 2 ? code : 0; }
// A code that came in a Variant, as an Integer; an empty Variant gives 0.
inline qint16 integer(const QVariant &code) { return qint16(code.toInt()); }
// A code handed back in a Variant.
inline QVariant variant(qint16 code) { return QVariant::fromValue(code); }

// An add that numbers its document from a day counter and the counter's advance, in one
// transaction: add runs first and, when it answers addedCode, advance follows. The document
// stays only with its counter advanced; an error in either undoes both (after its message) and
// gives errorCode. Any other answer of add is handed back as it is.
qint16 addCounted(const std::function<qint16()> &add, const std::function<void()> &advance,
                  qint16 addedCode = 1, qint16 errorCode = 0);

// A data-access object that a business object holds: made through the class registry by the
// first use, kept for as long as the business object lives. A business class that fronts a
// second data-access class for logic of its own holds a second field.
template <class Data> class StoreField {
public:
    explicit StoreField(const char *storeIdentity) : m_storeIdentity(storeIdentity) {}
    StoreField(const StoreField &) = delete;
    StoreField &operator=(const StoreField &) = delete;

    bool made() const { return m_data != nullptr; }

    // The data-access object, made on first use; throws what making it throws.
    Data &get()
    {
        if (!m_data) {
            std::unique_ptr<db::Store> made = db::createStore(QString::fromLatin1(m_storeIdentity));
            Data *typed = dynamic_cast<Data *>(made.get());
            if (!typed)
                throw db::DbError(db::DbError::ClassNotRegistered,
                                  QStringLiteral("不能创建对象：%1 不是所需的类")
                                      .arg(QString::fromLatin1(m_storeIdentity)));
            made.release();
            m_data.reset(typed);
        }
        return *m_data;
    }

private:
    const char *m_storeIdentity;
    std::unique_ptr<Data> m_data;
};

// The base of a business class over the data-access class Data, registered as storeIdentity.
template <class Data> class BusinessClass : public BusinessObject {
public:
    BusinessClass(const BusinessClass &) = delete;
    BusinessClass &operator=(const BusinessClass &) = delete;

    // Whether the data-access object has been made (by the first operation).
    bool hasData() const { return m_data.made(); }

protected:
    explicit BusinessClass(const char *storeIdentity) : m_data(storeIdentity) {}

    // The data-access object, made on first use; throws what making it throws.
    Data &data() { return m_data.get(); }

private:
    StoreField<Data> m_data;
};

} // namespace qe::rules
