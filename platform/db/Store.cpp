/*
 * Carries out the stores' database work on the workstation thread's connection and turns its
 * outcome into small result codes. The operations that return a code run inside trapped() with the
 * caller's trap and error code; they answer 1 when done and otherwise a code for a key already
 * there or a row not found. The guarded adds look a key up first and, when the write is still
 * refused as a duplicate, look again with a locking read. insertOf() and updateOf() only build
 * statements from a record's properties; running them is a separate step.
 */
#include "Store.h"

#include "Connection.h"
#include "DocumentNumbers.h"
#include "platform/runtime/Kinds.h"
#include "platform/ui/MessageBox.h"

namespace qe::db {

Store::Store()
{
    m_connection.Open();
}

// A failed opening is given to report() and goes no further, so the store is constructed even
// without a connection; the other constructor lets the DbError out.
Store::Store(const Trap &openTrap)
{
    try {
        m_connection.Open();
    } catch (const DbError &e) {
        report(openTrap, e);
    }
}

QSqlDatabase Store::database() const
{
    return Connection::ofThread().database();
}

Cursor Store::exec(const Statement &statement)
{
    return Connection::ofThread().exec(statement);
}

Cursor Store::execList(const Statement &statement)
{
    return Connection::ofThread().execList(statement);
}

// Unlike the overload without a handle, this never falls back to the thread's connection: a handle
// that no Connection owns throws.
Cursor Store::exec(const QSqlDatabase &db, const Statement &statement)
{
    if (Connection *c = Connection::owning(db))
        return c->exec(statement);
    throw DbError(DbError::NotConnected, QStringLiteral("数据库没有连接"));
}

// Answers 0 when nothing is found and 1 after copying the first row; further rows are ignored. The
// Row refers to the local cursor, so the copy function must not keep it.
qint16 Store::readRecord(const Statement &select, const std::function<void(const Row &)> &copy,
                         qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        Cursor q = exec(select);
        if (!q.next())
            return 0;
        copy(Row(q));
        return 1;
    });
}

qint16 Store::guardedAdd(const Statement &lookup, const Statement &insert, qint16 errorCode,
                         const Trap &trap, qint16 existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        if (exec(lookup).next())
            return existsCode;
        // A key another workstation wrote between the look-up and the insert is the same
        // answer, told by the caller as for a key found.
        return writeUnlessTaken(lookup, existsCode, [&] { exec(insert); });
    });
}

qint16 Store::guardedAdd(const Statement &lookup, const std::function<void()> &write,
                         qint16 errorCode, const Trap &trap, qint16 existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        if (exec(lookup).next())
            return existsCode;
        // The transaction is on the same thread connection that exec() uses, so it covers whatever
        // the write function sends through exec().
        Transaction tx(database());
        const qint16 written = writeUnlessTaken(lookup, existsCode, write);
        // A key taken meanwhile wrote nothing, so an outer transaction goes on.
        tx.commit();
        return written;
    });
}

// Whether the look-up finds a row, read past any snapshot of an open transaction: after a key
// refused a write, this tells which key it was.
bool Store::foundCommitted(const Statement &lookup)
{
    // A plain select in a repeatable-read transaction could still miss the row that caused the
    // refusal; a locking read sees the latest committed one. The clause is added at the end, so
    // the look-up's text must allow it there, without a closing ';'.
    return exec({lookup.sql + QStringLiteral(" lock in share mode"), lookup.params}).next();
}

// Answers 1 when the write went through and takenCode when it was refused over the look-up's key.
// Any other failure leaves as an exception.
qint16 Store::writeUnlessTaken(const Statement &lookup, qint16 takenCode,
                               const std::function<void()> &write)
{
    try {
        write();
    } catch (const DbError &e) {
        if (!e.isDuplicateKey())
            throw;
        // The look-up's key, or another unique key of the row.
        if (foundCommitted(lookup))
            return takenCode;
        // Duplicate, but not on the key looked up: the caller's code would name the wrong key, so
        // an error is thrown instead.
        throw DbError::keyTaken(e);
    }
    return 1;
}

qint16 Store::guardedAdd(const Statement &lookup, const NamedKey &name, const Statement &insert,
                         qint16 errorCode, const Trap &trap, qint16 existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        // A taken name gives the same code as a taken key; the message shown here is what sets the
        // two apart.
        const auto nameTaken = [&] {
            qe::ui::msgBox(name.takenMessage, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            return existsCode;
        };
        if (exec(lookup).next())
            return existsCode;
        if (exec(name.lookup).next())
            return nameTaken();
        try {
            exec(insert);
        } catch (const DbError &e) {
            if (!e.isDuplicateKey())
                throw;
            // Checked in the same order as before the insert, so when both keys are taken the
            // first look-up decides and no message appears.
            if (foundCommitted(lookup))
                return existsCode;
            if (foundCommitted(name.lookup))
                return nameTaken();
            throw DbError::keyTaken(e);
        }
        return 1;
    });
}

// Answers 1 even when the update matches no row; cursorUpdate() treats that as an error and
// cursorUpdateTested() as a code of its own.
qint16 Store::statementUpdate(const Statement &update, qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        exec(update);
        return 1;
    });
}

namespace {

// The change of the first row an update matches, as a cursor positioned on it changes it.
Statement firstRowOf(const Statement &update)
{
    // The clause goes at the very end, so the update may not carry a LIMIT or a closing ';'
    // itself.
    return {update.sql + QStringLiteral(" LIMIT 1"), update.params};
}

} // namespace

void Store::updateFirst(const Statement &update)
{
    if (exec(firstRowOf(update)).numRowsAffected() < 1)
        throw DbError::noCurrentRow();
}

qint16 Store::cursorUpdate(const Statement &update, qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        updateFirst(update);
        return 1;
    });
}

qint16 Store::cursorUpdateTested(const Statement &update, qint16 noneCode, qint16 errorCode,
                                 const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        return exec(firstRowOf(update)).numRowsAffected() > 0 ? 1 : noneCode;
    });
}

qint16 Store::guardedUpdate(const std::optional<Statement> &lookup, const Statement &update,
                            qint16 errorCode, const Trap &trap, qint16 existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        // The look-up and the update share one transaction. When updateFirst() finds no row it
        // throws, and the commit is not reached.
        Transaction tx(database());
        if (lookup && exec(*lookup).next()) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return existsCode;
        }
        updateFirst(update);
        tx.commit();
        return 1;
    });
}

namespace {

// The delete of the first row matching a condition, as a cursor positioned on it deletes.
Statement deleteFirstOf(const QString &table, const Statement &condition)
{
    return {QStringLiteral("DELETE FROM %1 WHERE %2 LIMIT 1").arg(table, condition.sql),
            condition.params};
}

} // namespace

qint16 Store::cursorDelete(const QString &table, const Statement &condition, qint16 errorCode,
                           const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        // No row deleted is an error here, while cursorDeleteTested() answers noneCode for it.
        if (exec(deleteFirstOf(table, condition)).numRowsAffected() < 1)
            throw DbError::noCurrentRow();
        return 1;
    });
}

qint16 Store::cursorDeleteTested(const QString &table, const Statement &condition, qint16 noneCode,
                                 qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        return exec(deleteFirstOf(table, condition)).numRowsAffected() > 0 ? 1 : noneCode;
    });
}

qint16 Store::cursorDeleteEvery(const QString &table, const Statement &condition, qint16 errorCode,
                                const Trap &trap, qint16 noneCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        // Without a LIMIT, so all rows the condition matches go in one statement.
        const Cursor q = exec({QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition.sql),
                               condition.params});
        return q.numRowsAffected() > 0 ? 1 : noneCode;
    });
}

Statement Store::selectWithinDataRights(const QString &kind, const QString &table,
                                        const QString &keyColumn, const QString &userId)
{
    // The qualified name is needed: plain selectWithinDataRights would find this member and not
    // the free function.
    return qe::db::selectWithinDataRights(limitedByDataRights(kind, userId), kind, table, keyColumn,
                                          userId);
}

namespace {

// Every property of the record that has a column, in declaration order.
QList<const Property *> columnsOf(const Record &record)
{
    // The pointers refer to the record type's own properties, not to copies, and the values are
    // read from the record only when a statement is built.
    QList<const Property *> chosen;
    for (const Property &p : record.recordType().properties())
        if (p.hasColumn())
            chosen << &p;
    return chosen;
}

// The named properties, each of which must have a column.
QList<const Property *> columnsOf(const Record &record,
                                  std::initializer_list<const char *> properties)
{
    QList<const Property *> chosen;
    for (const char *name : properties) {
        chosen << &columnProperty(record, name);
    }
    return chosen;
}

Statement insertFor(const QString &table, const Record &record,
                    const QList<const Property *> &properties)
{
    QStringList columns;
    QStringList marks;
    Statement s;
    // Columns, marks and values grow together, so the n-th '?' gets the n-th value: columns A and
    // B of table T give "INSERT INTO T (A, B) VALUES (?, ?)" with two parameters.
    for (const Property *p : properties) {
        columns << p->columnName();
        marks << QStringLiteral("?");
        s.params << p->store(record);
    }
    s.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return s;
}

Statement updateFor(const QString &table, const Record &record,
                    const QList<const Property *> &properties, const Statement &condition)
{
    QStringList assignments;
    Statement s;
    for (const Property *p : properties) {
        assignments << p->columnName() + QStringLiteral(" = ?");
        s.params << p->store(record);
    }
    // All three texts are put in by one arg() call, so a "%1" inside the condition is left as it
    // is.
    s.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(table, assignments.join(QStringLiteral(", ")), condition.sql);
    // Placeholders are filled by position and WHERE follows SET, so the condition's values must
    // come last: two properties and a condition with one value give three parameters, the
    // condition's third.
    s.params << condition.params;
    return s;
}

} // namespace

Statement Store::insertOf(const QString &table, const Record &record,
                          std::initializer_list<const char *> properties)
{
    return insertFor(table, record, columnsOf(record, properties));
}

Statement Store::insertOf(const QString &table, const Record &record)
{
    return insertFor(table, record, columnsOf(record));
}

// Sets each property that has a column, including one the condition tests; the overload with names
// limits the change to those.
Statement Store::updateOf(const QString &table, const Record &record, const Statement &condition)
{
    return updateFor(table, record, columnsOf(record), condition);
}

Statement Store::updateOf(const QString &table, const Record &record,
                          std::initializer_list<const char *> properties,
                          const Statement &condition)
{
    return updateFor(table, record, columnsOf(record, properties), condition);
}

Statement Store::lineRenumbering(const QString &table, const QString &noteColumn, double note,
                                 const QVariant &prevNo, const QVariant &newNo)
{
    return {
        QStringLiteral("update %1 set F_No = ? where %2 = ? and F_No = ?").arg(table, noteColumn),
        {newNo, exactNumber(note), prevNo}};
}

} // namespace qe::db
