#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace qe {
class RecordType;
}

namespace qe::db {

class NativeRows;

// The rows a statement gave, read one after the other. A row that cannot be fetched is an
// error, never the end of the rows, so a failed read is not taken for "not found". The
// statement's columns are looked up once, not for every row. The rows come through Qt's
// driver, or, for a list read, straight from the client library (NativeRows), read the same.
class Cursor {
public:
    explicit Cursor(QSqlQuery query);
    explicit Cursor(std::shared_ptr<NativeRows> rows);

    bool next(); // throws DbError when the fetch fails
    QVariant value(int column) const;
    bool isNull(int column) const;
    // Rows changed by a change statement (found, for an update).
    int numRowsAffected() const;
    // The number of rows, where the driver knows it before they are read; else -1.
    int size() const;
    // The current row: its columns with their values (for rows of the client library, the
    // columns with their value types).
    QSqlRecord record() const;
    // The client library's rows, when the cursor reads them; nullptr else.
    const NativeRows *nativeRows() const { return m_native.get(); }

    // The index of a column by name, compared without regard to case; -1 when there is none.
    int indexOf(QStringView column) const;
    // For each property of a record type, the index of its column; -1 where the rows have
    // none. Worked out once per record type.
    const QList<int> &columnsOf(const RecordType &type) const;

private:
    QSqlQuery m_query;
    std::shared_ptr<NativeRows> m_native;
    QSqlRecord m_columns;
    mutable QHash<QString, int> m_byName;
    mutable const RecordType *m_filledType = nullptr;
    mutable QList<int> m_filledColumns;
};

} // namespace qe::db
