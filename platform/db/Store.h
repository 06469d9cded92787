#pragma once

#include "Conditions.h"
#include "Cursor.h"
#include "DataRights.h"
#include "DbError.h"
#include "Row.h"
#include "Statement.h"
#include "Transaction.h"
#include "Trap.h"
#include "clsDbConnection.h"
#include "platform/runtime/Record.h"

#include <QList>

#include <functional>
#include <initializer_list>
#include <optional>

namespace qe::db {

// The frame every data-access class stands on. It works on its workstation thread's shared
// connection, which making the object opens when the thread has none open yet (a failure
// makes construction throw DbError), and carries the shapes of operation with their error
// traps. A store is used on the thread that made it.
class Store {
public:
    virtual ~Store() = default;
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

protected:
    Store();
    // For a class whose creation traps its own errors: a failure to open is reported through
    // the trap and the object lives on unconnected, each operation failing in its own trap.
    explicit Store(const Trap &openTrap);

    clsDbConnection &connection() { return m_connection; }
    // The thread's company connection, opened first when it is not open; throws DbError.
    QSqlDatabase database() const;

    // Runs one statement; throws DbError.
    Cursor exec(const Statement &statement);
    // Runs a statement whose rows are many, as a list read does; throws DbError.
    Cursor execList(const Statement &statement);
    // Runs one statement on the thread's other connection that the handle belongs to (the
    // picture database); throws DbError.
    static Cursor exec(const QSqlDatabase &db, const Statement &statement);
    // Runs work under the trap (see qe::db::trapped).
    static qint16 trapped(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work)
    {
        return qe::db::trapped(trap, errorCode, work);
    }
    static void report(const Trap &trap, const DbError &error) { qe::db::report(trap, error); }

    // Record read: 1 found (copy applied to the first row), 0 none; error: trap and errorCode.
    qint16 readRecord(const Statement &select, const std::function<void(const Row &)> &copy,
                      qint16 errorCode = 2, const Trap &trap = Trap::plain());

    // List read: one new record per row appended to the caller's list, in row order.
    // 1 when rows were appended, 0 when none; error: trap and errorCode (rows already
    // appended stay).
    template <class R>
    qint16 readList(const Statement &select, QList<R> &list,
                    const std::function<void(const Row &, R &)> &copy, qint16 errorCode = 2,
                    const Trap &trap = Trap::plain())
    {
        return trapped(trap, errorCode, [&]() -> qint16 {
            Cursor q = execList(select);
            if (const int rows = q.size(); rows > 0)
                list.reserve(list.size() + rows);
            qint16 found = 0;
            while (q.next()) {
                // Filled where it stands in the list; a row that cannot be copied leaves no
                // half-filled record behind.
                R &record = list.emplaceBack();
                try {
                    copy(Row(q), record);
                } catch (...) {
                    list.removeLast();
                    throw;
                }
                found = 1;
            }
            return found;
        });
    }
    // List read filling every property whose column the rows hold.
    template <class R> qint16 readList(const Statement &select, QList<R> &list)
    {
        return readList<R>(select, list, [](const Row &row, R &r) { row.fill(r); });
    }

    // Guarded add, the one way an add with a business key is written: existsCode (2 unless
    // the store answers otherwise) when the look-up finds a row, or when another workstation
    // wrote the key between the look-up and the insert (the key refuses it, 1062); nothing is
    // written and nothing shown. Else the insert and 1; error: trap and errorCode. An insert
    // refused by another unique key of the row is an error (DbError::keyTaken), not "exists".
    qint16 guardedAdd(const Statement &lookup, const Statement &insert, qint16 errorCode = 0,
                      const Trap &trap = Trap::error(), qint16 existsCode = 2);
    // The same for an add that writes more than its row: write makes the keyed insert first,
    // then what goes with the row, all in one transaction.
    qint16 guardedAdd(const Statement &lookup, const std::function<void()> &write,
                      qint16 errorCode = 0, const Trap &trap = Trap::error(),
                      qint16 existsCode = 2);

    // A second key of a row, a name the clerk types (unique in its table or its group): its
    // look-up and the message that tells the clerk it is taken, as the window's own check does.
    struct NamedKey {
        Statement lookup;
        QString takenMessage;
    };
    // Guarded add of a row with a named key as well: existsCode and nothing written when
    // either look-up finds a row or either key refuses the insert (another workstation stored
    // it in between); a name taken also shows its message. Else the insert and 1.
    qint16 guardedAdd(const Statement &lookup, const NamedKey &name, const Statement &insert,
                      qint16 errorCode = 0, const Trap &trap = Trap::error(),
                      qint16 existsCode = 2);

    // Runs the write of a row whose key the look-up has just found free: when another
    // workstation stored that key in between, the key refuses the write and the result is
    // takenCode, as if the look-up had found it. A refusal by another unique key of the row,
    // the look-up's key still free, throws DbError::keyTaken. 1 when written. For adds that
    // decide more between the look-up and the insert (a merge, a refusal of their own, a step
    // named in their message); the others use guardedAdd.
    qint16 writeUnlessTaken(const Statement &lookup, qint16 takenCode,
                            const std::function<void()> &write);

    // Statement update: the statement runs; 1 whether or not it matched rows.
    qint16 statementUpdate(const Statement &update, qint16 errorCode,
                           const Trap &trap = Trap::error());

    // Cursor update and cursor delete: change or remove the first row matching the
    // condition; no such row is an error. 1 when done.
    qint16 cursorUpdate(const Statement &update, qint16 errorCode,
                        const Trap &trap = Trap::error());
    // Cursor update that tests for an empty selection first: no matching row gives noneCode,
    // with nothing written and no message.
    qint16 cursorUpdateTested(const Statement &update, qint16 noneCode, qint16 errorCode,
                              const Trap &trap = Trap::error());
    // Guarded cursor update, for a change that may give the row a new key: when a look-up is
    // given and finds a row, existsCode and nothing written; else the cursor update and 1.
    // Look-up and change run in one transaction.
    qint16 guardedUpdate(const std::optional<Statement> &lookup, const Statement &update,
                         qint16 errorCode, const Trap &trap = Trap::error(), qint16 existsCode = 2);
    qint16 cursorDelete(const QString &table, const Statement &condition, qint16 errorCode = 0,
                        const Trap &trap = Trap::error());
    // Cursor delete that tests for an empty selection first: no matching row gives
    // noneCode, with nothing deleted and no message.
    qint16 cursorDeleteTested(const QString &table, const Statement &condition, qint16 noneCode,
                              qint16 errorCode, const Trap &trap = Trap::error());
    // Cursor delete of every selected row, as one statement, so an error removes none of
    // them. 1 when rows were removed; noneCode when nothing matched.
    qint16 cursorDeleteEvery(const QString &table, const Statement &condition, qint16 errorCode,
                             const Trap &trap = Trap::error(), qint16 noneCode = 1);

    // Data rights (t_dataright): whether the user's rows of a kind ('C' customers,
    // 'S' suppliers) limit what the user sees of that kind. A user with no row of a kind sees
    // every object of it; one with rows sees only the objects whose numbers they name, which
    // a list gets by joining t_dataright on F_RightID. Throws DbError.
    static bool limitedByDataRights(const QString &kind, const QString &userId)
    {
        return qe::db::limitedByDataRights(kind, userId);
    }
    // The rows of a table that a list shows under the user's data rights of a kind (see the
    // free function of that name), limited as the user's own rows decide. Throws DbError.
    Statement selectWithinDataRights(const QString &kind, const QString &table,
                                     const QString &keyColumn, const QString &userId);

    // The statements that write a record's properties into their columns.
    static Statement insertOf(const QString &table, const Record &record,
                              std::initializer_list<const char *> properties);
    static Statement insertOf(const QString &table, const Record &record); // every column
    // The statement that writes every column of a record into the rows of the condition.
    static Statement updateOf(const QString &table, const Record &record,
                              const Statement &condition);
    // The same for the named properties only.
    static Statement updateOf(const QString &table, const Record &record,
                              std::initializer_list<const char *> properties,
                              const Statement &condition);
    // The statement that gives a note's line numbered prevNo the number newNo, as the later
    // lines move up after a line before them was deleted. The line is found by its own number,
    // so two lines of one source and place never both take the same number.
    static Statement lineRenumbering(const QString &table, const QString &noteColumn, double note,
                                     const QVariant &prevNo, const QVariant &newNo);

    using Transaction = qe::db::Transaction;

private:
    // Changes the first row the update matches; no such row throws DbError.
    void updateFirst(const Statement &update);
    bool foundCommitted(const Statement &lookup);

    clsDbConnection m_connection;
};

} // namespace qe::db
