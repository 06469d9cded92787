/*
 * Reads the layout of the test database and its picture twin from information_schema. Columns are
 * fetched by one query on first use and kept for the rest of the process, and the type lookup
 * works on that kept copy; unique keys are queried afresh on each call.
 */
#include "SchemaInfo.h"

#include "TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace qe::test {

const QHash<QString, QList<ColumnInfo>> &schemaTables()
{
    // The initialiser runs once, on the first call, so a table altered later still shows its old
    // columns here.
    static const QHash<QString, QList<ColumnInfo>> tables = [] {
        QHash<QString, QList<ColumnInfo>> out;
        const QString name = databaseName();
        QSqlQuery q(database());
        q.prepare(QStringLiteral("SELECT table_schema, table_name, column_name, data_type, "
                                 "collation_name FROM information_schema.columns "
                                 "WHERE table_schema IN (?, ?) "
                                 "ORDER BY table_schema, table_name, ordinal_position"));
        q.addBindValue(name);
        q.addBindValue(name + QStringLiteral("_pic"));
        if (!q.exec())
            ADD_FAILURE() << qPrintable(q.lastError().text());
        while (q.next()) {
            // The query admits two schemas, so whatever is not the main one is the twin: T_SUser
            // there is keyed "_pic.t_suser".
            const bool picture = q.value(0).toString().compare(name, Qt::CaseInsensitive) != 0;
            const QString table = q.value(1).toString().toLower();
            out[picture ? QStringLiteral("_pic.") + table : table].append(
                {q.value(2).toString().toLower(), q.value(3).toString().toLower(),
                 q.value(4).toString()});
        }
        return out;
    }();
    return tables;
}

QString columnType(const QString &tableKey, const QString &column)
{
    // An unknown key yields an empty list. The column is folded to lower case here, the table key
    // is not.
    for (const ColumnInfo &c : schemaTables().value(tableKey))
        if (c.name == column.toLower())
            return c.type;
    return {};
}

QList<QSet<QString>> uniqueKeys(const QString &table)
{
    // The server gives one row per indexed column, so a key over two columns arrives as two rows
    // and is gathered under its index name.
    QHash<QString, QSet<QString>> keys;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT index_name, column_name FROM information_schema.statistics "
                             "WHERE table_schema = ? AND table_name = ? AND non_unique = 0"));
    q.addBindValue(databaseName());
    q.addBindValue(table.toLower());
    if (!q.exec())
        ADD_FAILURE() << qPrintable(q.lastError().text());
    while (q.next())
        keys[q.value(0).toString()].insert(q.value(1).toString().toLower());
    return keys.values();
}

} // namespace qe::test
