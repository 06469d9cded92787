#pragma once

#include "Cursor.h"
#include "platform/runtime/OleDate.h"

#include <initializer_list>

namespace qe {
class Record;
struct Property;
}

namespace qe::db {

// The current row of a cursor. Column names compare without regard to case; a null column
// reads as the empty value of its kind.
class Row {
public:
    explicit Row(const Cursor &cursor) : m_cursor(cursor) {}

    QVariant value(QStringView column) const; // throws DbError when there is no such column
    bool isNull(QStringView column) const;
    QString text(QStringView column) const;
    double number(QStringView column) const;
    OleDate date(QStringView column) const;
    qint16 int16(QStringView column) const;
    qint32 int32(QStringView column) const;
    // The same reads for a column whose null reads as another value than the kind's empty one.
    QString text(QStringView column, const QString &whenNull) const;
    qint16 int16(QStringView column, qint16 whenNull) const;

    // Fills every property of the record whose column the row holds.
    void fill(Record &record) const;
    // Fills the named properties from their columns; a name the record does not carry, or a
    // column the row does not hold, throws DbError.
    void fill(Record &record, std::initializer_list<const char *> properties) const;
    // The same copies without null handling: a null in a column copied throws DbError.
    void fillStrict(Record &record) const;
    void fillStrict(Record &record, std::initializer_list<const char *> properties) const;

private:
    void fillAll(Record &record, bool strict) const;
    void fillNamed(Record &record, std::initializer_list<const char *> properties,
                   bool strict) const;

    const Cursor &m_cursor;
};

// The property of a record, by name, that is kept in a column; a name the record does not
// carry throws DbError, so a misspelt name fails the operation instead of the program.
const Property &columnProperty(const Record &record, const char *name);

} // namespace qe::db
