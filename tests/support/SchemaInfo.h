#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// What the test database's schema holds, read from information_schema, for the tests that
// check the schema against the record classes.
namespace qe::test {

struct ColumnInfo {
    QString name;      // lower case
    QString type;      // data type, lower case
    QString collation; // empty for a column that holds no text
};

// Every table of the test database with its columns in order, keyed by lower-case table name;
// the tables of the picture twin are keyed "_pic.<table>". Read once.
const QHash<QString, QList<ColumnInfo>> &schemaTables();

// The data type of a column of a table under a schemaTables() key; empty when there is none.
QString columnType(const QString &tableKey, const QString &column);

// The unique keys (primary key included) of a table of the test database, each as its set of
// lower-case columns.
QList<QSet<QString>> uniqueKeys(const QString &table);

} // namespace qe::test
