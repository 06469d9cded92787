/*
 * Reads a statement's rows from one of two sources fixed by the constructor: m_native when it is
 * set, else the QSqlQuery. The column layout is taken at construction, so names can be looked up
 * before the first next(), while values need a next() that returned true.
 */
#include "Cursor.h"

#include "DbError.h"
#include "NativeRows.h"
#include "platform/runtime/Record.h"

namespace qe::db {

Cursor::Cursor(QSqlQuery query) : m_query(std::move(query)), m_columns(m_query.record()) {}

Cursor::Cursor(std::shared_ptr<NativeRows> rows)
    : m_native(std::move(rows)), m_columns(m_native->record())
{
}

QVariant Cursor::value(int column) const
{
    return m_native ? m_native->value(column) : m_query.value(column);
}

bool Cursor::isNull(int column) const
{
    return m_native ? m_native->isNull(column) : m_query.isNull(column);
}

int Cursor::numRowsAffected() const
{
    return m_native ? int(m_native->affectedRows()) : m_query.numRowsAffected();
}

int Cursor::size() const
{
    return m_native ? int(m_native->size()) : m_query.size();
}

QSqlRecord Cursor::record() const
{
    if (!m_native)
        return m_query.record();
    QSqlRecord row = m_columns;
    for (int i = 0; i < row.count(); ++i)
        row.setValue(i, m_native->value(i));
    return row;
}

bool Cursor::next()
{
    if (m_native)
        return m_native->next();
    if (m_query.next())
        return true;
    // QSqlQuery::next() returns false both at the end and on a failed fetch; only lastError()
    // tells them apart.
    if (m_query.lastError().isValid())
        throw DbError::fromSql(m_query.lastError());
    return false;
}

int Cursor::indexOf(QStringView column) const
{
    // For columns A, B, A the indexes go in as 2, 1, 0, so "a" ends at 0.
    if (m_byName.isEmpty())
        for (int i = m_columns.count() - 1; i >= 0; --i)
            m_byName.insert(m_columns.fieldName(i).toLower(), i); // the first of a name wins
    return m_byName.value(column.toString().toLower(), -1);
}

const QList<int> &Cursor::columnsOf(const RecordType &type) const
{
    // Only the last type is cached, by address; a call with another type refills the list behind
    // references already returned.
    if (m_filledType != &type) {
        m_filledColumns.clear();
        for (const Property &p : type.properties())
            m_filledColumns << (p.hasColumn() ? indexOf(p.columnName()) : -1);
        m_filledType = &type;
    }
    return m_filledColumns;
}

} // namespace qe::db
