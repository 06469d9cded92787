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
#include <optional>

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
    // The same reads for a column whose null reads as another value than the kind's empty one.
    QString text(QStringView column, const QString &whenNull) const;
    qint16 int16(QStringView column, qint16 whenNull) const;

    // Fills every property of the record whose column the row holds.
    void fill(Record &record) const;
    // Fills the named properties from their columns.
    void fill(Record &record, std::initializer_list<const char *> properties) const;
    // The same copies without null handling: a null in a column copied throws DbError.
    void fillStrict(Record &record) const;
    void fillStrict(Record &record, std::initializer_list<const char *> properties) const;

private:
    const QSqlQuery &m_query;
};

// A cursor over a statement's rows. A row that cannot be fetched is an error, never the end
// of the rows, so a failed read is not taken for "not found".
class Cursor : public QSqlQuery {
public:
    explicit Cursor(const QSqlDatabase &db) : QSqlQuery(db) {}
    bool next(); // throws DbError when the fetch fails
};

// How an operation reports a trapped error.
struct Trap {
    bool lengthMessage = true; // a value too long for its column gets the length message
    ui::Icon icon = ui::Icon::Information;
    QString title = ui::appTitle();
    bool shown = true; // false: the error is swallowed without a message

    // The error trap: the length message for a value too long, else the error's own text.
    static Trap error() { return {}; }
    // The plain error trap: always the error's own text.
    static Trap plain() { return {false}; }
    // A trap that shows nothing: the error code is the only report.
    static Trap silent() { return {false, ui::Icon::None, ui::appTitle(), false}; }
    // The stop trap: the error's own text under the critical icon and the title "错误提示".
    static Trap critical() { return {false, ui::Icon::Critical, QStringLiteral("错误提示")}; }
    // The stop trap under the program's title: the error's own text with the critical icon.
    static Trap stop() { return {false, ui::Icon::Critical}; }
    // The same under the title "Quennick软件-错误提示".
    static Trap stopWithErrorTitle()
    {
        return {false, ui::Icon::Critical, ui::appTitle() + QStringLiteral("-错误提示")};
    }
};

// The message shown for a value too long for its column.
QString valueTooLongText();

// The LIKE pattern that finds the text anywhere in a column, the text taken literally: its
// '%', '_' and '\' are escaped with LIKE's escape character '\'.
QString likeContains(const QString &text);

// The text without the blanks before and after it, as a code typed into a window is trimmed:
// only spaces go; tabs, line breaks and full-width blanks stay.
QString trimBlanks(const QString &text);

// The conditions a user narrows a list by, each with its bound values, joined with "and".
class Conditions {
public:
    void add(const QString &condition, const Params &values = {});
    // "column like ?" with the text taken literally; nothing when the text is empty.
    void contains(const QString &column, const QString &text);
    // The select, followed by " where " and the conditions when there are any.
    Statement appliedTo(const QString &select) const;

private:
    QStringList m_parts;
    Params m_params;
};

// The rows of a table that a list shows under a user's data rights of a kind: "select t.*
// from <table> t", for a limited user joined to the user's rows of the kind on F_RightID
// equal to t's key column, so a row comes once for each rights row naming it. A condition
// the list adds follows as "where ...".
Statement selectWithinDataRights(bool limited, const QString &kind, const QString &table,
                                 const QString &keyColumn, const QString &userId);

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
    // For a class whose creation traps its own errors: a failure to open is reported through
    // the trap and the object lives on unconnected, each operation failing in its own trap.
    explicit Store(const Trap &openTrap);

    clsDbConnection &connection() { return m_connection; }
    QSqlDatabase database() const { return m_connection.Connection(); }

    // Runs one statement; throws DbError.
    Cursor exec(const Statement &statement) { return exec(database(), statement); }
    // Runs one statement on another connection the store holds; throws DbError.
    static Cursor exec(const QSqlDatabase &db, const Statement &statement);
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
            Cursor q = exec(select);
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
    template <class R> qint16 readList(const Statement &select, QList<R> &list)
    {
        return readList<R>(select, list, [](const Row &row, R &r) { row.fill(r); });
    }

    // Guarded add: 2 when the look-up finds a row (nothing written), else the insert and 1;
    // error: trap and errorCode.
    qint16 guardedAdd(const Statement &lookup, const Statement &insert, qint16 errorCode = 0,
                      const Trap &trap = Trap::error(), qint16 existsCode = 2);

    // Runs the write of a document whose number the operation has just found free: when
    // another workstation saved that number in between, the key refuses the write and the
    // result is takenCode, as if the look-up had found it, so the window numbers again.
    // 1 when written.
    static qint16 writeUnlessTaken(qint16 takenCode, const std::function<void()> &write);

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
    bool limitedByDataRights(const QString &kind, const QString &userId);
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
    // Changes the first row the update matches; no such row throws DbError.
    void updateFirst(const Statement &update);

    clsDbConnection m_connection;
};

} // namespace qe::db
