#pragma once

#include "DbError.h"
#include "clsDbConnection.h"
#include "platform/runtime/Record.h"
#include "platform/ui/MessageBox.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <functional>
#include <initializer_list>

namespace qe::db {

using Params = QVariantList;

// One statement with its bound values; every value from outside travels as a parameter
// behind a '?' placeholder.
struct Statement {
    QString sql;
    Params params;
};

// The current row of a cursor. Column names compare without regard to case; a null or
// missing column reads as the empty value of its kind.
class Row {
public:
    explicit Row(const QSqlQuery &query) : m_query(query) {}

    QVariant value(QStringView column) const; // throws DbError when there is no such column
    bool isNull(QStringView column) const;
    QString text(QStringView column) const;
    double number(QStringView column) const;
    OleDate date(QStringView column) const;
    qint16 int16(QStringView column) const;
    qint32 int32(QStringView column) const;

    // Fills every property of the record whose column the row holds.
    void fill(Record &record) const;
    // Fills the named properties from their columns.
    void fill(Record &record, std::initializer_list<const char *> properties) const;

private:
    const QSqlQuery &m_query;
};

// How an operation reports a trapped error.
struct Trap {
    bool lengthMessage = true; // a value too long for its column gets the length message
    ui::Icon icon = ui::Icon::Information;
    QString title = ui::appTitle();

    // The error trap: the length message for a value too long, else the error's own text.
    static Trap error() { return {}; }
    // The plain error trap: always the error's own text.
    static Trap plain() { return {false}; }
};

// The message shown for a value too long for its column.
QString valueTooLongText();

// The frame every data-access class stands on. It owns one connection, opened when the
// object is made (a failure makes construction throw DbError) and closed with it, and
// carries the shapes of operation with their error traps.
class Store {
public:
    virtual ~Store() = default;
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

protected:
    Store();

    clsDbConnection &connection() { return m_connection; }
    QSqlDatabase database() const { return m_connection.Connection(); }

    // Runs one statement; throws DbError.
    QSqlQuery exec(const Statement &statement);
    // Runs work, reporting a DbError through the trap and returning errorCode instead.
    qint16 trapped(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work);
    void report(const Trap &trap, const DbError &error);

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
            QSqlQuery q = exec(select);
            qint16 found = 0;
            while (q.next()) {
                R record;
                copy(Row(q), record);
                list.append(std::move(record));
                found = 1;
            }
            return found;
        });
    }
    // List read filling every property whose column the rows hold.
    template <class R>
    qint16 readList(const Statement &select, QList<R> &list)
    {
        return readList<R>(select, list, [](const Row &row, R &r) { row.fill(r); });
    }

    // Guarded add: 2 when the look-up finds a row (nothing written), else the insert and 1;
    // error: trap and errorCode.
    qint16 guardedAdd(const Statement &lookup, const Statement &insert, qint16 errorCode = 0,
                      const Trap &trap = Trap::error(), qint16 existsCode = 2);

    // Statement update: the statement runs; 1 whether or not it matched rows.
    qint16 statementUpdate(const Statement &update, qint16 errorCode,
                           const Trap &trap = Trap::error());

    // Cursor update and cursor delete: change or remove the first row matching the
    // condition; no such row is an error. 1 when done.
    qint16 cursorUpdate(const Statement &update, qint16 errorCode, const Trap &trap = Trap::error());
    qint16 cursorDelete(const QString &table, const Statement &condition, qint16 errorCode = 0,
                        const Trap &trap = Trap::error());
    // Cursor delete of every selected row: each row goes on its own, so rows removed before
    // an error stay removed. 1 when done (also when nothing matched).
    qint16 cursorDeleteEvery(const QString &table, const Statement &condition, qint16 errorCode,
                             const Trap &trap = Trap::error());

    // The statements that write a record's properties into their columns.
    static Statement insertOf(const QString &table, const Record &record,
                              std::initializer_list<const char *> properties);
    static Statement insertOf(const QString &table, const Record &record); // every column

    // Changes that write several rows run in one transaction: what the work wrote stays
    // only when it returns without an error.
    class Transaction {
    public:
        explicit Transaction(QSqlDatabase db);
        ~Transaction();
        void commit();

    private:
        QSqlDatabase m_db;
        bool m_open = false;
    };

private:
    clsDbConnection m_connection;
};

} // namespace qe::db
