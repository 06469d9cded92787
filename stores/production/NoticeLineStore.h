#pragma once

#include "platform/db/Store.h"

namespace prodstore {

// The base of the two line stores of a manufacturing notice, material and inspection-item
// lines: the same operations on a table keyed by the notice number and a second key column,
// differing only in that column and in the columns a line rewrites. The lines never look at
// their notice's header.
template <class R> class NoticeLineStore : public qe::db::Store {
public:
    // Deletes every line of the notice: 1 deleted, 2 the notice had none, 0 error (none
    // deleted).
    qint16 DeleteRecord(double dblWoNo)
    {
        return cursorDeleteEvery(m_table, {QStringLiteral("F_WoNo = ?"), {dblWoNo}}, 0,
                                 Trap::stop(), 2);
    }
    // Rewrites the line's non-key columns: 1 done, 0 no such line or error.
    qint16 UpdateRecord(R &Entity)
    {
        return cursorUpdate(rewriteOf(Entity, lineOf(Entity)), 0, Trap::error());
    }
    // Appends every line of the notice: 1 some, 0 none, 2 error.
    qint16 QueryByWoNo(QList<R> &lines, double dblWoNo)
    {
        return readList<R>(
            {QStringLiteral("select * from %1 where F_WoNo = ?").arg(m_table), {dblWoNo}}, lines,
            [](const qe::db::Row &row, R &r) { row.fill(r); }, 2, Trap::stop());
    }
    // 1 added, 2 the notice has a line of that key (nothing written), 0 error.
    qint16 AddRecord(R &Entity)
    {
        const qe::db::Statement line = lineOf(Entity);
        return guardedAdd(
            {QStringLiteral("select F_WoNo from %1 where %2").arg(m_table, line.sql), line.params},
            insertOf(m_table, Entity));
    }

protected:
    using Trap = qe::db::Trap;

    NoticeLineStore(QString table, const char *lineKey)
        : m_table(std::move(table)), m_lineKey(lineKey)
    {
    }

    const QString &table() const { return m_table; }
    // The update of the columns a line rewrites, in the rows of the condition.
    virtual qe::db::Statement rewriteOf(const R &Entity, const qe::db::Statement &line) const = 0;

private:
    qe::db::Statement lineOf(const R &Entity) const
    {
        const qe::Property *key = Entity.recordType().property(m_lineKey);
        return {QStringLiteral("F_WoNo = ? and %1 = ?").arg(key->columnName()),
                {Entity.WoNo, key->store(Entity)}};
    }

    QString m_table;
    const char *m_lineKey;
};

} // namespace prodstore
