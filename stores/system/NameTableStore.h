#pragma once

#include "platform/db/Store.h"

namespace sysstore {

// A code table whose rows are nothing but a name, the name being the key: the packing modes
// and the delivery modes. Every error shows the error trap's message.
class NameTableStore : public qe::db::Store {
protected:
    NameTableStore(QString table, QString column)
        : m_table(std::move(table)), m_column(std::move(column))
    {
    }

    // Appends one record per row, in row order, with only its name set.
    template <class R> void appendAll(QList<R> &list)
    {
        readList<R>(
            {QStringLiteral("select * from %1").arg(m_table)}, list,
            [](const qe::db::Row &row, R &r) { row.fill(r); }, 0, qe::db::Trap::error());
    }
    // 1 added, 2 the name exists (nothing written), 0 error.
    qint16 addName(const QString &name);
    // Deletes the first row of the name; no such row is an error.
    void deleteName(const QString &name);
    // Renames every row called previous, not looking whether the new name is free; 1 done
    // (also when none matched), 3 error.
    qint16 renameName(const QString &name, const QString &previous);

private:
    QString m_table;
    QString m_column;
};

} // namespace sysstore
