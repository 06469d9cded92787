/*
 * Drives transactions through a small store over T_SUnit and checks three things: what reaches the
 * table, what the operation answers and which messages appear. Work runs either under Transaction
 * objects, which need a commit, or through atomically, which takes a trap, an answer for failure
 * and a body whose answer 1 commits. The fixture empties the table before a test and records the
 * messages. Later tests bring in a second workstation on its own thread, kill the thread's
 * connection or damage the key file. The last ones send values to the server and back.
 */
#include "platform/db/Connection.h"
#include "platform/db/Store.h"
#include "platform/settings/Secret.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using qe::db::DbError;
using qe::db::Statement;
using qe::db::Transaction;
using qe::db::Trap;
using qe::test::MessageRecorder;
using qe::test::scalar;

namespace {

// A store over the unit table, to drive the frame's transactions directly; it writes the units'
// symbols, which no key keeps unique.
class Units : public qe::db::Store {
public:
    // The symbol 'u' may repeat, but a second add of the same identifier fails; the tests use that
    // to provoke a database error.
    void add(const QString &id)
    {
        exec({QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitSymbols) values (?, 'u')"), {id}});
    }
    // An operation of its own under a trap, as another store's operation called inside a
    // posting would be.
    qint16 addTrapped(const QString &id)
    {
        // Alone, a failed add answers 7 and a good one 1. Inside an outer atomically the failure
        // does not come back as 7: it passes on and ends the outer body.
        return trapped(Trap::error(), 7, [&]() -> qint16 {
            add(id);
            return 1;
        });
    }
    using Store::exec;
};

// Does not see rows the store has added but not yet committed, so a count taken inside an open
// transaction tells pending work from committed work.
int units()
{
    return scalar(QStringLiteral("select count(*) from T_SUnit")).toInt();
}

class Transactions : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_SUnit"}); }
    Units store;
    MessageRecorder messages;
};

TEST_F(Transactions, AnInnerCommitLeavesTheOuterWorkToTheOuterTransaction)
{
    {
        Transaction outer;
        store.add(QStringLiteral("A"));
        {
            Transaction inner;
            store.add(QStringLiteral("B"));
            inner.commit();
        }
        EXPECT_EQ(units(), 0); // nothing is visible to others before the outermost commit
    }
    // The outer transaction ended without a commit, so B is gone with A although the inner one was
    // committed.
    EXPECT_EQ(units(), 0);
}

TEST_F(Transactions, AnInnerRollbackRollsTheWholeBack)
{
    try {
        Transaction outer;
        store.add(QStringLiteral("A"));
        {
            Transaction inner;
            store.add(QStringLiteral("B"));
        }
        // The inner transaction left its scope uncommitted, so the outer one can no longer be
        // saved and its commit throws.
        outer.commit();
        // Reached only if the commit returns; the check of the error number sits in the catch and
        // would then be skipped.
        ADD_FAILURE() << "the outer commit should refuse";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), DbError::RolledBack);
    }
    EXPECT_EQ(units(), 0);
}

TEST_F(Transactions, AFailedStepInsideEndsTheWholeOperationWithOneMessageAfterwards)
{
    // A message count cannot be negative, so finding -1 afterwards proves that the body stopped
    // inside addTrapped.
    int messagesInside = -1;
    const qint16 result = qe::db::atomically(Trap::error(), 9, [&]() -> qint16 {
        store.add(QStringLiteral("A"));
        // The inner operation's error is not caught and passed over: it ends the posting.
        const qint16 inner = store.addTrapped(QStringLiteral("A"));
        messagesInside = int(messages.messages().size());
        store.add(QStringLiteral("C"));
        return inner;
    });
    // 9 is the outer failure answer; 7 would mean that the inner trap had answered for itself.
    EXPECT_EQ(result, 9);
    EXPECT_EQ(messagesInside, -1);
    EXPECT_EQ(units(), 0);
    // Two traps enclose the failing insert, yet the user sees one message.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("不能保存：A ")));
}

TEST_F(Transactions, AMessageRaisedInsideIsShownOnlyAfterTheTransactionEnds)
{
    qsizetype seenInside = -1;
    qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        store.add(QStringLiteral("A"));
        // The call answers Ok at once, while its message is held back until the transaction has
        // ended.
        EXPECT_EQ(qe::ui::msgBox(QStringLiteral("已保存")), qe::ui::Answer::Ok);
        seenInside = messages.messages().size();
        return 1;
    });
    EXPECT_EQ(seenInside, 0);
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("已保存")});
    EXPECT_EQ(units(), 1);
}

TEST_F(Transactions, AnOperationAnsweringOtherThanSuccessWritesNothing)
{
    // The body's 4 is handed back unchanged, not replaced by the failure answer 0. The insert is
    // still undone, and no message is shown because nothing failed.
    EXPECT_EQ(qe::db::atomically(Trap::error(), 0,
                                 [&]() -> qint16 {
                                     store.add(QStringLiteral("A"));
                                     return 4;
                                 }),
              4);
    EXPECT_EQ(units(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Runs a statement on the other workstation, which may be chosen to lose a deadlock.
void run(qe::test::OtherWorkstation &w, const QString &sql)
{
    QString error;
    // 1213 is the server's error number for a deadlock, after which it has rolled back the losing
    // transaction. Any other error fails the test.
    EXPECT_TRUE(w.run(sql, &error) || error == u"1213") << qPrintable(sql);
}

TEST_F(Transactions, ADeadlockRunsTheWholeOperationAgain)
{
    store.add(QStringLiteral("A"));
    store.add(QStringLiteral("B"));
    // The two promises fix the order of the locks: the other side locks B and signals, ours locks
    // A and signals, then both ask for the row the other holds. Without them one side could finish
    // first and no deadlock would arise.
    std::promise<void> holdsB;
    std::promise<void> holdsA;
    std::future<void> aHeld = holdsA.get_future();
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        run(w, QStringLiteral("start transaction"));
        // More work than ours, so the server undoes ours when the two meet.
        for (int i = 0; i < 20; ++i)
            run(w, QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitSymbols) values ('W%1', 'w')")
                       .arg(i));
        run(w, QStringLiteral("update T_SUnit set F_UnitSymbols = 'w' where F_UnitID = 'B'"));
        holdsB.set_value();
        aHeld.wait();
        // The signal is given before our update of B starts, so the pause gives that update time
        // to reach the server and wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // ours now waits for B
        run(w, QStringLiteral("update T_SUnit set F_UnitSymbols = 'w' where F_UnitID = 'A'"));
        // Takes back the twenty W rows and the 'w' symbols and frees both rows, so our second
        // attempt can go on.
        run(w, QStringLiteral("rollback"));
    });
    holdsB.get_future().wait();
    int attempts = 0;
    const qint16 result = qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        ++attempts;
        store.exec({QStringLiteral("update T_SUnit set F_UnitSymbols = 'x' where F_UnitID = 'A'")});
        // A promise can be fulfilled once; a second set_value would throw, and this body runs
        // twice.
        if (attempts == 1)
            holdsA.set_value();
        store.exec({QStringLiteral("update T_SUnit set F_UnitSymbols = 'x' where F_UnitID = 'B'")});
        return 1;
    });
    other.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(messages.messages().isEmpty());
    // Two symbols, both 'x', show that the second attempt did the whole work and that nothing of
    // the other side stayed.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(F_UnitSymbols order by F_UnitID) "
                                    "from T_SUnit"))
                  .toString(),
              QStringLiteral("x,x"));
}

TEST_F(Transactions, ADeadlockThatKeepsComingBackIsReportedAfterAFewAttempts)
{
    int attempts = 0;
    const qint16 result = qe::db::atomically(Trap::error(), 5, [&]() -> qint16 {
        ++attempts;
        // The insert has to be undone before each new attempt. A row left over would make the next
        // add fail as a duplicate, and the throw below would not be reached.
        store.add(QStringLiteral("A"));
        throw DbError(1213, QStringLiteral("Deadlock found when trying to get lock"));
    });
    EXPECT_EQ(result, 5);
    // The limits ask for at least one repeat and an end to them, without tying the test to an
    // exact number of attempts.
    EXPECT_GT(attempts, 1);
    EXPECT_LE(attempts, 10);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(units(), 0);
}

TEST_F(Transactions, AStoreOutlivesALostConnection)
{
    // No transaction is open here, so nothing is lost with the connection and the add can succeed
    // on a new one, without a message.
    qe::test::killThreadConnection();
    EXPECT_EQ(store.addTrapped(QStringLiteral("A")), 1);
    EXPECT_EQ(units(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Transactions, AConnectionLostInsideATransactionFailsThatOperationOnly)
{
    const qint16 result = qe::db::atomically(Trap::plain(), 3, [&]() -> qint16 {
        store.add(QStringLiteral("A"));
        qe::test::killThreadConnection();
        // A went with the lost connection. Storing B on a new one would save half the operation,
        // so the whole must fail with 3.
        store.add(QStringLiteral("B"));
        return 1;
    });
    EXPECT_EQ(result, 3);
    EXPECT_EQ(units(), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    // The failure does not stick to the store or the thread: the next operation works again.
    EXPECT_EQ(store.addTrapped(QStringLiteral("C")), 1);
    EXPECT_EQ(units(), 1);
}

TEST_F(Transactions, EveryStoreOfTheThreadSharesOneConnection)
{
    // The sessions open on the test database; one an earlier test killed may still be leaving
    // the server's list, so what counts is that none joins it.
    const auto sessions = [] {
        QSet<qint64> ids;
        Units probe;
        qe::db::Cursor c = probe.exec(
            {QStringLiteral("select id from information_schema.processlist where db = database()"),
             {}});
        while (c.next())
            ids.insert(c.value(0).toLongLong());
        return ids;
    };
    const QSet<qint64> before = sessions();
    const qint64 thread = qe::test::threadConnectionId();
    Units more[50];
    for (Units &u : more) {
        // The answer is ignored, since the same identifier is added again and again; the call is
        // there to make each store use its connection.
        u.addTrapped(QStringLiteral("S"));
        qe::db::Cursor c = u.exec({QStringLiteral("select connection_id()"), {}});
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.value(0).toLongLong(), thread);
    }
    // Asked while all fifty stores are still alive.
    EXPECT_TRUE(sessions().subtract(before).isEmpty());
}

TEST_F(Transactions, ABrokenSecretKeyIsReportedThroughTheTrap)
{
    QFile key(qe::settings::secretKeyPath());
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QByteArray good = key.readAll();
    key.close();
    const auto writeKey = [&](const QByteArray &bytes) {
        ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        key.write(bytes);
        key.close();
        // Makes the next operation connect afresh, which is when the changed key takes effect.
        qe::db::Connection::closeThreadConnections();
    };
    writeKey("short");
    EXPECT_EQ(store.addTrapped(QStringLiteral("A")), 7);
    // Put back ahead of the ASSERT below, which leaves the test when it fails and would otherwise
    // keep the broken key in place.
    writeKey(good);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("密钥文件")));
    EXPECT_EQ(store.addTrapped(QStringLiteral("A")), 1);
}

// Values travel written as literals of their own type: each comes back as it went.
TEST_F(Transactions, ValuesComeBackAsTheyWent)
{
    // The texts hold quotes, a backslash, comment marks, a zero character and characters beyond 16
    // bits. The byte array needs its length of 5 spelled out, because its first byte is zero and
    // would end a C string at once.
    const QVariant values[] = {
        QStringLiteral("O'Brien \\ \" ` -- # /* ? */ ;"),
        QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b\n\r\x1a")),
        QStringLiteral("客户😀𠀀"),
        QVariant(0.1),
        QVariant(-1234567.890123456),
        QVariant(qint64(20261217001)),
        QVariant(QByteArray("\x00\x01'\\\xff", 5)),
    };
    for (const QVariant &v : values) {
        // Moving to the first row changes the cursor, so it is done in here before the result
        // becomes const.
        const qe::db::Cursor c = [&] {
            qe::db::Cursor q = store.exec({QStringLiteral("select ? as v"), {v}});
            q.next();
            return q;
        }();
        if (v.metaType().id() == QMetaType::Double)
            EXPECT_EQ(c.value(0).toDouble(), v.toDouble());
        else if (v.metaType().id() == QMetaType::QByteArray)
            EXPECT_EQ(c.value(0).toByteArray(), v.toByteArray());
        else
            EXPECT_EQ(c.value(0).toString(), v.toString());
    }
    // A double is a double in the statement, not an exact decimal.
    qe::db::Cursor sum = store.exec({QStringLiteral("select ? + ? as v"), {0.1, 0.2}});
    ASSERT_TRUE(sum.next());
    // In doubles the sum is 0.30000000000000004, in exact decimals 0.3, so plain equality tells
    // the two apart.
    EXPECT_EQ(sum.value(0).toDouble(), 0.1 + 0.2);
    const QDateTime when(QDate(2026, 12, 17), QTime(8, 30, 15));
    qe::db::Cursor date = store.exec({QStringLiteral("select ? as v"), {when}});
    ASSERT_TRUE(date.next());
    EXPECT_EQ(date.value(0).toDateTime(), when);
}

TEST_F(Transactions, AStatementAndItsValuesThatDoNotFitAreAnError)
{
    // Two placeholders and one value: the error arrives as an exception, since no trap surrounds
    // the call.
    EXPECT_THROW(store.exec({QStringLiteral("select ? + ?"), {1}}), DbError);
    // A question mark inside a quoted text is no placeholder.
    qe::db::Cursor q = store.exec({QStringLiteral("select '?' as a, ? as b"), {2}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("?"));
    EXPECT_EQ(q.value(1).toInt(), 2);
}

} // namespace
