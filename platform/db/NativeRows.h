#pragma once

#include "DbError.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The client library's connection and result (MYSQL and MYSQL_RES), kept out of the headers.
struct st_mysql;
struct st_mysql_res;

namespace qe {
class Record;
struct Property;
}

namespace qe::db {

// The client library's handle of a connection opened through Qt's driver; throws DbError when
// the connection is not MariaDB's.
st_mysql *nativeHandle(const QSqlDatabase &db);
// The last error on a connection of the client library, as the program reports it.
DbError nativeError(st_mysql *mysql);

// The rows of one statement read straight through the client library, without Qt's driver in
// between: the statement goes as text on the connection it is given (so it sees that
// connection's open transaction) and its rows are taken whole into the client's memory before
// the first is read, so the caller may run other statements on the connection while it reads.
//
// value() hands a cell over as Qt's driver does (the same value types, a null of the column's
// type), and load() fills a record's property from it as the property's own load does from
// that value, only without building the value where the kinds allow it.
class NativeRows {
public:
    // Runs the statement; throws DbError.
    NativeRows(st_mysql *mysql, const QByteArray &sql);
    ~NativeRows();
    NativeRows(const NativeRows &) = delete;
    NativeRows &operator=(const NativeRows &) = delete;

    // The next row; false after the last. Throws DbError when it cannot be read.
    bool next();
    qsizetype size() const { return m_rows; }
    qint64 affectedRows() const { return m_affected; }
    int columnCount() const { return int(m_columns.size()); }
    QString columnName(int column) const { return m_columns.at(column).name; }
    // The columns, with the value type each is handed over in.
    QSqlRecord record() const;

    bool isNull(int column) const { return m_row == nullptr || m_row[column] == nullptr; }
    QVariant value(int column) const;
    void load(const Property &property, Record &record, int column) const;

private:
    // How a column's cells are read.
    enum class Kind { Text, Bytes, Integer, Unsigned, Double, Date, DateTime, Other };
    struct Column {
        QString name;
        Kind kind = Kind::Text;
        QMetaType type; // the value type Qt's driver hands the column over in
    };

    QByteArrayView cell(int column) const;

    st_mysql_res *m_result = nullptr;
    char **m_row = nullptr;
    unsigned long *m_lengths = nullptr;
    qsizetype m_rows = 0;
    qint64 m_affected = 0;
    QList<Column> m_columns;
};

} // namespace qe::db
