/*
 * Creates and drops the private database through a global googletest environment, and gives tests
 * the means to arrange, disturb and check its rows. Arranging goes through database(), the session
 * settings are changed on db::Connection::ofThread(), and a rival session is an OtherWorkstation
 * with a connection of its own. The rival scenarios run that session on a second thread and the
 * work on the calling one, so the settings and connection ID taken there belong to the work's own
 * connection. They join the second thread before returning.
 */
#include "TestDatabase.h"

#include "PrivateDatabase.h"
#include "platform/db/Connection.h"
#include "platform/settings/MyIni.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace qe::test {

namespace {

// The private database lives from before the first test to after the last.
class DatabaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override { createPrivateDatabase(); }
    void TearDown() override { dropPrivateDatabase(); }
};

} // namespace

// Has to be called before RUN_ALL_TESTS; googletest takes ownership of the environment and deletes
// it.
void installDatabaseEnvironment()
{
    ::testing::AddGlobalTestEnvironment(new DatabaseEnvironment);
}

QSqlDatabase database()
{
    return privateDatabase();
}

QString databaseName()
{
    return privateDatabaseName();
}

void execute(const QString &sql)
{
    QSqlQuery q(database());
    EXPECT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
    // Each statement of several has its own result: one that failed ends the run of them, and
    // says so only here.
    while (q.nextResult()) {
    }
    EXPECT_FALSE(q.lastError().isValid())
        << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
}

void storeHeaderWithoutLines(const QString &table, const QString &numberColumn, qint64 from,
                             qint64 to, const QString &counterTable)
{
    // Going through a temporary table copies all columns without naming them, with only the number
    // changed. With from 5 and to 9, row 5 stays, a copy numbered 9 is added and the counter
    // becomes 9. If no row has the number from, nothing is inserted but the counter is still set.
    execute(QStringLiteral("create temporary table lineless_header as "
                           "select * from %1 where %2 = %3;"
                           "update lineless_header set %2 = %4;"
                           "insert into %1 select * from lineless_header;"
                           "drop temporary table lineless_header;"
                           "update T_SItemNo set F_No = %4 where F_TableName = '%5'")
                .arg(table, numberColumn)
                .arg(from)
                .arg(to)
                .arg(counterTable));
}

QVariant scalar(const QString &sql)
{
    // A query that fails also fails the test, whereas one that finds no row quietly gives an
    // invalid value.
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        ADD_FAILURE() << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
        return {};
    }
    return q.next() ? q.value(0) : QVariant();
}

// The old value is read in the initialiser list, before the body overwrites it.
MyIniValue::MyIniValue(const QString &section, const QString &value)
    : m_section(section), m_old(settings::MyIni::value(section))
{
    settings::MyIni::setValue(section, value);
    db::Connection::closeThreadConnections();
}

MyIniValue::~MyIniValue()
{
    settings::MyIni::setValue(m_section, m_old);
    db::Connection::closeThreadConnections();
}

OtherWorkstation::OtherWorkstation()
{
    static std::atomic<int> count = 0;
    // Qt's connection names are shared by the whole process, and reusing one would replace the
    // connection behind it. The counter is atomic because workstations are also made on other
    // threads.
    m_name = QStringLiteral("qe_other_workstation_%1").arg(++count);
    m_db = QSqlDatabase::cloneDatabase(database(), m_name);
    EXPECT_TRUE(m_db.open()) << qPrintable(m_db.lastError().text());
    // A clone takes over the connection settings, not a database chosen later in the session, so
    // it is selected here.
    EXPECT_TRUE(run(QStringLiteral("use ") + databaseName()));
}

OtherWorkstation::~OtherWorkstation()
{
    m_db.close();
    // The member must let go of the connection first; removeDatabase warns while a QSqlDatabase
    // still refers to it.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool OtherWorkstation::run(const QString &sql, QString *error)
{
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return true;
    // The server's own number as text, such as "1062" for a duplicate key in MySQL.
    if (error)
        *error = q.lastError().nativeErrorCode();
    return false;
}

QVariant OtherWorkstation::value(const QString &sql)
{
    QSqlQuery q(m_db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

bool OtherWorkstation::waitUntilRunning(qint64 connection, const QString &infoCondition)
{
    // The condition is filled in last, so percent signs of a "like" pattern in it are not taken
    // for place markers. The brackets keep an "or" inside it from matching other connections.
    const QString sql = QStringLiteral("select count(*) from information_schema.processlist "
                                       "where id = %1 and (%2)")
                            .arg(connection)
                            .arg(infoCondition);
    // 250 rounds of 20 ms make the five seconds, plus the time the queries take.
    for (int i = 0; i < 250; ++i) {
        if (value(sql).toInt() > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

namespace {

// Another workstation runs the statements in a transaction of its own, then holds it while
// the work runs on this one and ends it after the pause with the closing statement.
void whileAnotherHolds(const QStringList &otherStatements, std::chrono::milliseconds pause,
                       const QString &closing, const std::function<void()> &work)
{
    // The promise holds the work back until the other session has run its statements and has its
    // locks.
    std::promise<void> holding;
    std::thread other([&] {
        OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        for (const QString &statement : otherStatements) {
            QString error;
            EXPECT_TRUE(w.run(statement, &error)) << statement.toStdString() << error.toStdString();
        }
        // Reached even when a statement failed, since EXPECT_TRUE does not return; otherwise the
        // calling thread would wait forever.
        holding.set_value();
        std::this_thread::sleep_for(pause);
        EXPECT_TRUE(w.run(closing));
    });
    holding.get_future().wait();
    work();
    other.join();
}

} // namespace

void whileAnotherCommits(const QStringList &otherStatements, const std::function<void()> &work)
{
    // The work has these 400 ms to reach the locked rows; if it gets there later, it finds them
    // already committed.
    whileAnotherHolds(otherStatements, std::chrono::milliseconds(400), QStringLiteral("commit"),
                      work);
}

void whileAnotherHoldsPastTheLockWait(const QStringList &otherStatements,
                                      const std::function<void()> &work)
{
    // Set on the thread's own connection, since the timeout belongs to the session that waits, not
    // the one that holds.
    const auto lockWait = [](const char *seconds) {
        QSqlQuery q(db::Connection::ofThread().database());
        EXPECT_TRUE(q.exec(QStringLiteral("set session innodb_lock_wait_timeout = ") +
                           QLatin1StringView(seconds)))
            << qPrintable(q.lastError().text());
    };
    lockWait("1");
    // With a lock wait of 1 s against a hold of 1.6 s, a first attempt started at once gives up at
    // about 1 s. A retry right after it waits some 0.6 s more, within its own limit, and gets the
    // rows after the rollback.
    whileAnotherHolds(otherStatements, std::chrono::milliseconds(1600),
                      QStringLiteral("rollback"), work);
    lockWait("default");
}

qint16 addWhileTaken(const QString &otherInsert, const std::function<qint16()> &add)
{
    qint16 result = 0;
    // The add runs on this thread, so result needs no guarding.
    whileAnotherCommits({otherInsert}, [&] { result = add(); });
    return result;
}

bool whileAnotherRunsDuring(const QString &infoCondition, const QString &otherStatement,
                            const std::function<void()> &work)
{
    // Read before the thread starts: asked from inside it, the ID would be that of the other
    // thread's connection.
    const qint64 here = threadConnectionId();
    bool ran = false;
    std::thread other([&] {
        OtherWorkstation w;
        if (w.waitUntilRunning(here, infoCondition))
            ran = w.run(otherStatement);
    });
    work();
    // The join also makes ran readable here without a lock. If no matching statement is seen, it
    // lasts until the five-second wait runs out, even when the work ended sooner.
    other.join();
    return ran;
}

namespace {

// A session level applies to transactions begun afterwards, not to one already open.
void setIsolation(const char *level)
{
    QSqlQuery q(db::Connection::ofThread().database());
    EXPECT_TRUE(q.exec(QStringLiteral("set session transaction isolation level ") +
                       QLatin1StringView(level)))
        << qPrintable(q.lastError().text());
}

} // namespace

ReadCommitted::ReadCommitted()
{
    setIsolation("read committed");
}

ReadCommitted::~ReadCommitted()
{
    // Returns to InnoDB's default level by name, not to a level remembered from before.
    setIsolation("repeatable read");
}

qint64 threadConnectionId()
{
    QSqlQuery q(db::Connection::ofThread().database());
    EXPECT_TRUE(q.exec(QStringLiteral("select connection_id()")) && q.next());
    return q.value(0).toLongLong();
}

QDateTime ServerClockAt::apart()
{
    return {QDate(2019, 3, 5), QTime(10, 20, 30)};
}

// Once set, the session's timestamp stands still: now() gives the same second however long the
// test runs. Milliseconds of the moment are not sent.
ServerClockAt::ServerClockAt(const QDateTime &moment) : m_moment(moment)
{
    // The moment is read in the session's own time zone, so now() gives it as written.
    QSqlQuery q(db::Connection::ofThread().database());
    EXPECT_TRUE(q.exec(QStringLiteral("set timestamp = unix_timestamp('%1')")
                           .arg(moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))))
        << qPrintable(q.lastError().text());
}

ServerClockAt::~ServerClockAt()
{
    QSqlQuery q(db::Connection::ofThread().database());
    EXPECT_TRUE(q.exec(QStringLiteral("set timestamp = default")))
        << qPrintable(q.lastError().text());
}

void killThreadConnection()
{
    // The ID is asked over the connection to be cut, while the kill itself is sent through
    // database().
    execute(QStringLiteral("kill connection %1").arg(threadConnectionId()));
}

void clearTables(std::initializer_list<const char *> tables)
{
    // Tables are emptied in the order given, which matters where a foreign key joins them. DELETE
    // leaves auto-increment counters where they were.
    for (const char *t : tables)
        execute(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(t)));
}

} // namespace qe::test
