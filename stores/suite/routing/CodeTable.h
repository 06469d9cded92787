#pragma once

#include "platform/db/Store.h"

#include <QVariant>

namespace suitestore {

// Where a code table keeps its rows: the table, the key column with the record's property
// for it, and the name column with its property.
template <class R> struct CodeTableShape {
    QString table;
    QString keyColumn;
    QString R::*key;
    QString nameColumn;
    QString R::*name;
};

// The operations every suite code table offers over its one record class: fill by key, list,
// add, rewrite (its key included), delete and the look-up of one code's name. A null number
// or date column reads as 0 or the empty date, so one odd row never stops a list.
template <class R> class CodeTable : public qe::db::Store {
public:
    // 1 found and copied into Entity, 0 none (Entity untouched), 2 error (the error's own text).
    qint16 QueryByID(R &Entity)
    {
        return readRecord(rowsOf(Entity.*m_shape.key),
                          [&](const qe::db::Row &row) { row.fill(Entity); });
    }
    // Appends one record per row; the result is always empty.
    QVariant QueryAll(QList<R> &list)
    {
        return appendRows({QStringLiteral("select * from %1").arg(m_shape.table)}, list);
    }
    // 1 added, 2 the key exists (nothing written), 0 error.
    qint16 AddRecord(R &Entity)
    {
        return guardedAdd(rowsOf(Entity.*m_shape.key), insertOf(m_shape.table, Entity));
    }
    // Rewrites the row of oldKey, its key included: 1 done, 2 no row has oldKey (nothing
    // written), 0 error (also when the new key is another row's).
    qint16 UpdateRecord(R &Entity, const QString &oldKey)
    {
        return cursorUpdateTested(updateOf(m_shape.table, Entity, keyIs(oldKey)), 2, 0);
    }
    // Deletes the row of Entity's key; 0 whether a row went, none had the key or it failed.
    qint16 DeleteRecord(R &Entity)
    {
        cursorDeleteTested(m_shape.table, keyIs(Entity.*m_shape.key), 0, 0);
        return 0;
    }

protected:
    explicit CodeTable(CodeTableShape<R> shape) : m_shape(std::move(shape)) {}

    // Appends exactly one record: the code's key and name, or only an empty name when no row
    // has the code; nothing on an error. The result is always empty.
    QVariant queryName(QList<R> &list, const QString &code)
    {
        R found;
        const qint16 read = readRecord(
            {QStringLiteral("select %1, %2 from %3 where %1 = ?")
                 .arg(m_shape.keyColumn, m_shape.nameColumn, m_shape.table),
             {code}},
            [&](const qe::db::Row &row) {
                found.*m_shape.key = row.text(m_shape.keyColumn);
                found.*m_shape.name = row.text(m_shape.nameColumn);
            },
            -1, qe::db::Trap::error());
        if (read != -1)
            list.append(found);
        return {};
    }
    // Appends one record per row of the select; errors show the error trap's message.
    QVariant appendRows(const qe::db::Statement &select, QList<R> &list)
    {
        readList<R>(
            select, list, [](const qe::db::Row &row, R &r) { row.fill(r); }, 0,
            qe::db::Trap::error());
        return {};
    }

private:
    qe::db::Statement keyIs(const QString &key) const
    {
        return {QStringLiteral("%1 = ?").arg(m_shape.keyColumn), {key}};
    }
    qe::db::Statement rowsOf(const QString &key) const
    {
        return {
            QStringLiteral("select * from %1 where %2 = ?").arg(m_shape.table, m_shape.keyColumn),
            {key}};
    }

    const CodeTableShape<R> m_shape;
};

} // namespace suitestore
