#include "Cursor.h"

#include "DbError.h"
#include "platform/runtime/Record.h"

namespace qe::db {

Cursor::Cursor(QSqlQuery query) : m_query(std::move(query)), m_columns(m_query.record()) {}

bool Cursor::next()
{
    if (m_query.next())
        return true;
    if (m_query.lastError().isValid())
        throw DbError::fromSql(m_query.lastError());
    return false;
}

int Cursor::indexOf(QStringView column) const
{
    if (m_byName.isEmpty())
        for (int i = m_columns.count() - 1; i >= 0; --i)
            m_byName.insert(m_columns.fieldName(i).toLower(), i); // the first of a name wins
    return m_byName.value(column.toString().toLower(), -1);
}

const QList<int> &Cursor::columnsOf(const RecordType &type) const
{
    if (m_filledType != &type) {
        m_filledColumns.clear();
        for (const Property &p : type.properties())
            m_filledColumns << (p.hasColumn() ? indexOf(p.columnName()) : -1);
        m_filledType = &type;
    }
    return m_filledColumns;
}

} // namespace qe::db
