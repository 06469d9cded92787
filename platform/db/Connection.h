#pragma once

#include "ConnectionSettings.h"
#include "Statement.h"

#include <QHash>
#include <QList>

namespace qe::db {

class Cursor;
class DbError;

// A workstation thread's one connection to the company database or to its picture twin,
// shared by every store, business object and window of the thread. Opened on first use with
// the session's settings; a connection lost while no transaction is open on it (the server
// restarted, or closed it after a long idle time) is opened again without the caller
// noticing. Transactions on it nest: one begun inside an open one joins it.
class Connection {
public:
    enum class Database { Company, Pictures };

    // This thread's connection to the database; nothing is opened until it is used.
    static Connection &ofThread(Database which = Database::Company);
    // This thread's connection that a handle belongs to; nullptr for a connection of its own.
    static Connection *owning(const QSqlDatabase &db);
    // Closes this thread's connections and forgets the session's settings, so the next use
    // opens with my.ini as it is then. Refused while a transaction is open.
    static void closeThreadConnections();
    // Whether a transaction is open on one of this thread's connections.
    static bool threadInTransaction();
    // A step failed: every transaction open on this thread's connections can only roll back.
    static void markThreadFailed();

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    // Opens the connection unless it is open; throws DbError with a readable text.
    void open();
    bool isOpen() const { return m_db.isValid() && m_db.isOpen(); }
    // The open connection, opened first when it is not; throws DbError.
    QSqlDatabase database();

    // Runs one statement with its values; throws DbError. Statements are prepared once per
    // connection (their placeholders found) and sent with their values, each value written
    // as a literal the server cannot read as anything but that value, in one round trip.
    Cursor exec(const Statement &statement);
    // The same for a statement whose rows are many, as a list read runs it: sent as exec sends
    // it, on this connection (inside its open transaction), its rows read straight through the
    // client library (NativeRows) instead of through Qt's driver, and handed over as the
    // driver would hand them.
    Cursor execList(const Statement &statement);
    // The statement as exec sends it: each value written into its place as a literal of its
    // own type; throws DbError when the values do not fit the placeholders.
    QString render(const Statement &statement);

    // Transactions; Transaction is the way to use them.
    bool inTransaction() const { return m_depth > 0; }
    void begin();
    // Ends the transaction begun last: the outermost commits (or, when a step failed, rolls
    // back and throws DbError::rolledBack()); an inner one only leaves it.
    void commit();
    // Ends the transaction begun last without committing: the whole transaction is undone
    // when the outermost ends.
    void rollback();
    // A step failed inside the open transaction: it can only be rolled back now.
    void markFailed();

private:
    explicit Connection(Database which);
    void drop();
    QSqlQuery run(const QString &sql);
    // Whether a statement that failed with the error may run again on a connection opened
    // anew: the connection was lost, no transaction was open on it, and the statement had not
    // reached the server or changes nothing. The lost connection is closed either way.
    bool mayRunAgain(const DbError &e, int attempt, const QString &sql);
    void leave();

    Database m_which;
    QSqlDatabase m_db;
    int m_depth = 0;
    bool m_failed = false;
    // Where the placeholders of each statement text stand.
    QHash<QString, QList<qsizetype>> m_prepared;
};

} // namespace qe::db
