/*
 * Builds every statement from the table and column names given to the constructor; these become
 * part of the SQL text, while the names stored in the rows are bound as parameters.
 */
#include "NameTableStore.h"

namespace sysstore {

qint16 NameTableStore::addName(const QString &name)
{
    return guardedAdd(
        {QStringLiteral("select 1 from %1 where %2 = ?").arg(m_table, m_column), {name}},
        {QStringLiteral("insert into %1 (%2) values (?)").arg(m_table, m_column), {name}});
}

void NameTableStore::deleteName(const QString &name)
{
    cursorDelete(m_table, {QStringLiteral("%1 = ?").arg(m_column), {name}});
}

qint16 NameTableStore::renameName(const QString &name, const QString &previous)
{
    // Both %2 marks take the column; the new name is bound first, then the one it replaces.
    return statementUpdate(
        {QStringLiteral("update %1 set %2 = ? where %2 = ?").arg(m_table, m_column),
         {name, previous}},
        3);
}

} // namespace sysstore
