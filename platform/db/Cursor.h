#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

namespace qe {
class RecordType;
}

namespace qe::db {

// The rows a statement gave, read one after the other. A row that cannot be fetched is an
// error, never the end of the rows, so a failed read is not taken for "not found". The
// statement's columns are looked up once, not for every row.
class Cursor {
public:
    explicit Cursor(QSqlQuery query);

    bool next(); // throws DbError when the fetch fails
    QVariant value(int column) const { return m_query.value(column); }
    bool isNull(int column) const { return m_query.isNull(column); }
    // Rows changed by a change statement (found, for an update).
    int numRowsAffected() const { return m_query.numRowsAffected(); }
    // The number of rows, where the driver knows it before they are read; else -1.
    int size() const { return m_query.size(); }
    // The current row: its columns with their values.
    QSqlRecord record() const { return m_query.record(); }

    // The index of a column by name, compared without regard to case; -1 when there is none.
    int indexOf(QStringView column) const;
    // For each property of a record type, the index of its column; -1 where the rows have
    // none. Worked out once per record type.
    const QList<int> &columnsOf(const RecordType &type) const;

private:
    QSqlQuery m_query;
    QSqlRecord m_columns;
    mutable QHash<QString, int> m_byName;
    mutable const RecordType *m_filledType = nullptr;
    mutable QList<int> m_filledColumns;
};

} // namespace qe::db
