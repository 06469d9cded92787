#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Every test program works in a private database of its own (see PrivateDatabase.h), created
// before its first test and dropped after its last.
namespace qe::test {

// Called by the test main: the database lives from before the first test to after the last.
void installDatabaseEnvironment();

// A connection to the test database, for arranging and checking rows.
QSqlDatabase database();
QString databaseName();

// Runs a statement on the test database and fails the current test when it fails.
void execute(const QString &sql);
// The first column of the first row of a query (an invalid value when there is no row).
QVariant scalar(const QString &sql);
// Removes every row of the named tables.
void clearTables(std::initializer_list<const char *> tables);
// A note header stored without lines: the header numbered from copied under the number to,
// and the day counter of counterTable set to it, as a note newer than every other of its day.
void storeHeaderWithoutLines(const QString &table, const QString &numberColumn, qint64 from,
                             qint64 to, const QString &counterTable);

// A my.ini value changed for the span of a test, the old one put back afterwards; the
// thread's connections are closed both times so the stores connect with the value in force.
class MyIniValue {
public:
    MyIniValue(const QString &section, const QString &value);
    ~MyIniValue();
    MyIniValue(const MyIniValue &) = delete;
    MyIniValue &operator=(const MyIniValue &) = delete;

private:
    QString m_section;
    QString m_old;
};

// A connection of its own to the test database, as another workstation holds; made and used
// on one thread, any thread.
class OtherWorkstation {
public:
    OtherWorkstation();
    ~OtherWorkstation();
    OtherWorkstation(const OtherWorkstation &) = delete;
    OtherWorkstation &operator=(const OtherWorkstation &) = delete;

    // Runs a statement; false, with the server's error number in error, when it fails.
    bool run(const QString &sql, QString *error = nullptr);
    // The first value of a query's first row; invalid when it gives none or fails.
    QVariant value(const QString &sql);
    // Waits, up to five seconds, until the connection runs a statement its text matches
    // (an SQL condition on the processlist's info column): true once it does.
    bool waitUntilRunning(qint64 connection, const QString &infoCondition);

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Runs an add while another workstation writes the same key in a transaction of its own: the
// add looks the key up and finds it free, its insert waits on the other's row, and the other
// commits meanwhile. The add's result.
qint16 addWhileTaken(const QString &otherInsert, const std::function<qint16()> &add);

// Runs work while another workstation holds the rows its statements lock or write, in a
// transaction of its own that it commits while the work waits for those rows: the work began
// before the other committed and meets its rows once it has.
void whileAnotherCommits(const QStringList &otherStatements, const std::function<void()> &work);

// Runs work while another workstation holds the rows its statements write, in a transaction
// it rolls back only after this thread's connection, its lock wait cut to a second meanwhile,
// has once given up waiting for them: the work's first attempt meets a lock-wait timeout, and
// an attempt after that finds the rows free.
void whileAnotherHoldsPastTheLockWait(const QStringList &otherStatements,
                                      const std::function<void()> &work);

// Runs work while another workstation waits until this thread's connection runs a statement
// its text matches (as OtherWorkstation::waitUntilRunning) and then runs its own statement,
// committed at once: the other's row lands while the work's statement is on its way. Whether
// the other's statement ran.
bool whileAnotherRunsDuring(const QString &infoCondition, const QString &otherStatement,
                            const std::function<void()> &work);

// This thread's connection reads committed rows for the span of a scope, as on a company server
// set to read committed, where a locking read holds no gaps against another's insert.
class ReadCommitted {
public:
    ReadCommitted();
    ~ReadCommitted();
    ReadCommitted(const ReadCommitted &) = delete;
    ReadCommitted &operator=(const ReadCommitted &) = delete;
};

// The server's clock, as this thread's connection reads it, set to a moment apart from the
// workstation's (a server whose clock differs): now() and curdate() on the connection every
// store and window of the thread shares give that moment until the value goes.
class ServerClockAt {
public:
    // 2019-03-05 10:20:30: another year, month and day than the workstation's clock shows.
    static QDateTime apart();
    explicit ServerClockAt(const QDateTime &moment = apart());
    ~ServerClockAt();
    ServerClockAt(const ServerClockAt &) = delete;
    ServerClockAt &operator=(const ServerClockAt &) = delete;

    QDate date() const { return m_moment.date(); }
    const QDateTime &moment() const { return m_moment; }

private:
    QDateTime m_moment;
};

// Cuts this thread's connection to the company database from the server side, as a server
// restart or a dropped network does.
void killThreadConnection();
// The server's id of this thread's connection to the company database, for another
// workstation that watches or cuts it.
qint64 threadConnectionId();

} // namespace qe::test
