/*
 * Reads and writes settings held one row per key, in the table and key column that the derived
 * class hands to the constructor. keyIs builds the bare condition for update and delete, rowOf the
 * full select for reading and for the check that a key is taken. Key values are bound, but the two
 * names are pasted into the SQL and must be plain identifiers.
 */
#include "SettlementSetStore.h"

namespace finstore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

SettlementSetStore::SettlementSetStore(QString table, QString keyColumn)
    : m_table(std::move(table)), m_keyColumn(std::move(keyColumn))
{
}

Statement SettlementSetStore::keyIs(const QString &key) const
{
    return {QStringLiteral("%1 = ?").arg(m_keyColumn), {key}};
}

Statement SettlementSetStore::rowOf(const QString &key) const
{
    return {QStringLiteral("select * from %1 where %2 = ?").arg(m_table, m_keyColumn), {key}};
}

qint16 SettlementSetStore::readSetting(qe::Record &entity, const QString &key)
{
    return readRecord(rowOf(key), [&](const Row &row) { row.fill(entity); });
}

qint16 SettlementSetStore::addSetting(qe::Record &entity, const QString &key, qint16 existsCode,
                                      qint16 errorCode)
{
    return guardedAdd(rowOf(key), insertOf(m_table, entity), errorCode, Trap::error(), existsCode);
}

qint16 SettlementSetStore::updateSetting(qe::Record &entity, const QString &key,
                                         const QString &oldKey)
{
    std::optional<Statement> taken;
    // Moving C1 to C2 first looks for a row under C2. With an unchanged key the look-up would find
    // the row itself and refuse the update.
    if (key != oldKey)
        taken = rowOf(key);
    return guardedUpdate(taken, updateOf(m_table, entity, keyIs(oldKey)), 2, Trap::error(), 0);
}

qint16 SettlementSetStore::deleteSetting(const QString &key)
{
    return cursorDeleteEvery(m_table, keyIs(key), 2, Trap::plain(), 0);
}

} // namespace finstore
