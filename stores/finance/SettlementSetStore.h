#pragma once

#include "platform/db/Store.h"

namespace finstore {

// What the supplier and customer settlement settings (T_FSuppSet, T_FCustSet) do alike: one
// row per partner, keyed on the partner's number, rewritten whole and movable to another
// partner.
class SettlementSetStore : public qe::db::Store {
protected:
    SettlementSetStore(QString table, QString keyColumn);

    // Fills the setting of the key: 1 found, 0 none (record untouched), 2 error.
    qint16 readSetting(qe::Record &entity, const QString &key);
    // 1 added; existsCode when the key has a row (nothing written); errorCode on an error.
    qint16 addSetting(qe::Record &entity, const QString &key, qint16 existsCode, qint16 errorCode);
    // Writes every column of the row of oldKey, its key included: 1 done; 0 when the new key
    // differs from the old one (letter case counts) and the database finds a row under it,
    // be it another row or, differing in case only, the row itself; 2 error, also when no
    // row has the old key.
    qint16 updateSetting(qe::Record &entity, const QString &key, const QString &oldKey);
    // 1 deleted, 0 none (no message), 2 error.
    qint16 deleteSetting(const QString &key);

private:
    qe::db::Statement keyIs(const QString &key) const;
    qe::db::Statement rowOf(const QString &key) const;

    const QString m_table;
    const QString m_keyColumn;
};

} // namespace finstore
