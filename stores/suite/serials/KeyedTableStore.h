#pragma once

#include "platform/db/Store.h"

#include <QList>

#include <vector>

namespace suitestore {

// What a keyed table store knows of its table: its name, its key properties in the order the
// statements compare them, the properties an update writes (empty: every column, the key
// included) and the add's answer for a key that is already stored.
struct KeyedTable {
    QString name;
    std::vector<const char *> key;
    std::vector<const char *> updated;
    qint16 existsCode = 1;
};

// The untyped half of KeyedTableStore: the statements built from a record's key values, and
// the add, update and delete of one keyed row. Every value travels bound; lists come back in
// key order, so a window that pairs rows with its grid lines meets them in line order.
class KeyedTableBase : public qe::db::Store {
protected:
    explicit KeyedTableBase(KeyedTable table) : m_table(std::move(table)) {}

    const KeyedTable &table() const { return m_table; }
    // "col1 = ? and col2 = ? ..." over the first keyColumns key columns of the record.
    qe::db::Statement keyCondition(const qe::Record &record, size_t keyColumns) const;
    // Every column of the rows whose first keyColumns key columns match, in key order.
    qe::db::Statement selectByKey(const qe::Record &record, size_t keyColumns) const;
    // Every column of the rows the filter selects, in key order.
    qe::db::Statement selectWhere(const qe::db::Conditions &filter) const;
    QString orderByKey() const;

    // 1 added; existsCode when the key is stored, also when another workstation stored it
    // between the look-up and the insert; 2 after an error, told through the trap.
    qint16 addRow(const qe::Record &entity, const qe::db::Trap &trap = qe::db::Trap::error());
    // An add for which a stored key is no success: a row another workstation stored under the
    // key meanwhile is an error told as the duplicate it is, so that nothing of this
    // workstation's work is filed under the other's row (inside a transaction it ends the
    // whole operation). 1 added; 2 after an error. The table's existsCode must be neither.
    qint16 addRefusingTaken(const qe::Record &entity);
    // The update's columns of the first row of the record's key: 1 rewritten, 0 no such row,
    // 2 after an error.
    qint16 updateRow(const qe::Record &entity, const qe::db::Trap &trap = qe::db::Trap::error());
    // Every row of the record's key: 1 also when none matched, 2 after an error.
    qint16 deleteRows(const qe::Record &entity);

private:
    KeyedTable m_table;
};

// The table store every serial, label and component-list table stands on: the standard
// operations of one record class over one keyed table. A class adds its own reads on the
// key's leading columns (readByKey, listByKey).
template <class R> class KeyedTableStore : public KeyedTableBase {
public:
    qint16 AddRecord(R &Entity) { return addRow(Entity); }
    // PrevNo is accepted for the callers' sake; the row is found by the record's own key.
    qint16 UpdateRecord(R &Entity, const QString & /*PrevNo*/) { return updateRow(Entity); }
    qint16 DeleteRecord(R &Entity, double /*TransId*/) { return deleteRows(Entity); }
    // Appends a new record per row the filter selects, in key order, behind what the list
    // holds: 1 rows appended, 0 none, 2 after an error.
    qint16 QueryForSql(QList<R> &Coll, const qe::db::Conditions &filter)
    {
        return list(selectWhere(filter), Coll);
    }

protected:
    using KeyedTableBase::KeyedTableBase;

    // The first row of the key's leading columns copied into the record: 1 found, 0 none
    // (the record untouched), 2 after an error.
    qint16 readByKey(R &Entity, size_t keyColumns)
    {
        return readRecord(
            selectByKey(Entity, keyColumns), [&](const qe::db::Row &row) { row.fill(Entity); }, 2,
            qe::db::Trap::error());
    }
    qint16 readByKey(R &Entity) { return readByKey(Entity, table().key.size()); }
    // The row of the whole key as readByKey, read current and locked to the end of the
    // transaction: the row an operation changes from what it read.
    qint16 lockByKey(R &Entity)
    {
        qe::db::Statement select = selectByKey(Entity, table().key.size());
        select.sql += QStringLiteral(" for update");
        return readRecord(
            select, [&](const qe::db::Row &row) { row.fill(Entity); }, 2, qe::db::Trap::error());
    }
    // Every row of the key's leading columns, in key order.
    qint16 listByKey(QList<R> &Coll, const R &of, size_t keyColumns)
    {
        return list(selectByKey(of, keyColumns), Coll);
    }
    qint16 list(const qe::db::Statement &select, QList<R> &Coll)
    {
        return readList<R>(
            select, Coll, [](const qe::db::Row &row, R &r) { row.fill(r); }, 2,
            qe::db::Trap::error());
    }
};

} // namespace suitestore
