#pragma once

#include "OleDate.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <span>

namespace qe {

// The kinds of value a record property carries, as callers see them at its interface.
enum class Kind : quint8 { Text, Double, Date, Int16, Int32, Variant };

QString kindName(Kind kind);

// Outcome of a put or get by property name. A failed put leaves the property as it was.
enum class DispatchError : quint8 {
    None,
    UnknownName,     // no property of that name
    TypeMismatch,    // the value cannot be converted to the property's kind
    Overflow,        // a number outside the property's range
    InvalidUseOfNull // a null where the property takes no null
};

QString dispatchErrorText(DispatchError error);

// The two values a variant holds besides ordinary values: "empty" is an invalid QVariant,
// "null" is a QVariant holding std::nullptr_t.
QVariant nullVariant();
bool isNullVariant(const QVariant &v);

class Record;

// One property of a record class: its name, kind, column and position, and the
// accessors through which the runtime and the data-access frame reach its value.
struct Property {
    const char *name = nullptr;
    Kind kind = Kind::Text;
    const char *column = nullptr; // nullptr: carried only, stored under no column
    int index = 0;                // declaration index
    bool getBeforePut = false;    // its get precedes its put in the operation table

    QVariant (*get)(const Record &) = nullptr;
    DispatchError (*put)(Record &, const QVariant &) = nullptr;
    // Fills the property from a database value; a null becomes the kind's initial value.
    void (*load)(Record &, const QVariant &) = nullptr;
    // The value as bound into a statement.
    QVariant (*store)(const Record &) = nullptr;

    quint32 dispatchId() const { return 0x68030000u + quint32(index); }
    QString columnName() const { return QString::fromLatin1(column); }
    bool hasColumn() const { return column != nullptr; }
};

// One entry of a class's operation table, in the order callers see it.
struct Operation {
    enum Access : quint8 { Base, Put, Get };
    QString name;
    Access access = Base;
    quint32 dispatchId = 0;
};

// The description of one record class: its identity, its properties in declaration order
// and its factory.
class RecordType {
public:
    using Factory = std::unique_ptr<Record> (*)();

    RecordType(const char *library, const char *className, std::span<Property> properties,
               Factory factory);

    QString library() const { return m_library; }
    QString className() const { return m_className; }
    QString identity() const { return m_library + QLatin1Char('.') + m_className; }
    QUuid classId() const { return m_classId; }
    QUuid interfaceId() const { return m_interfaceId; }

    std::span<const Property> properties() const { return m_properties; }
    // Property by name, compared without regard to case as dispatch does.
    const Property *property(QAnyStringView name) const;
    // Property stored under a column, compared without regard to case as the database does.
    const Property *propertyForColumn(QAnyStringView column) const;

    std::unique_ptr<Record> create() const { return m_factory(); }

    // The interface's operations: the seven of every automation interface, then the
    // properties from the last declared to the first, each put before get unless the
    // property says otherwise.
    QList<Operation> operations() const;

private:
    QString m_library;
    QString m_className;
    QUuid m_classId;
    QUuid m_interfaceId;
    std::span<const Property> m_properties;
    Factory m_factory;
};

// Base of every record class. A record holds values only; its type describes them.
class Record {
public:
    virtual ~Record() = default;
    virtual const RecordType &recordType() const = 0;

protected:
    Record() = default;
    Record(const Record &) = default;
    Record &operator=(const Record &) = default;
};

// Get and put by property name, with the conversions of a put by name.
QVariant getProperty(const Record &record, QAnyStringView name, DispatchError *error = nullptr);
DispatchError putProperty(Record &record, QAnyStringView name, const QVariant &value);

} // namespace qe
