/*
 * Drives the data-access frame against a live test database: sealed settings, statement and cursor
 * shapes, list reads, transactions and the server's clock. ProbeStore opens the frame's protected
 * operations to the tests, and the fixture empties T_SUnit before each of them. An operation
 * answers with a small code, and a failure also shows in the messages the recorder gathers, so the
 * tests check the code, the messages and often the rows left in the table.
 */
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Store.h"
#include "platform/settings/MyIni.h"
#include "platform/settings/Secret.h"
#include "records/core/SysRecords.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <type_traits>

// A record with a property of every kind, all kept in the one column v, to read a value into
// each kind at once.
#define QE_COLUMNS_clsProbeValue(P)                                                                \
    P(Text, AsText, "v")                                                                           \
    P(Double, AsDouble, "v")                                                                       \
    P(Date, AsDate, "v")                                                                           \
    P(Int16, AsInt16, "v")                                                                         \
    P(Int32, AsInt32, "v")                                                                         \
    P(Variant, AsVariant, "v")                                                                     \
    P(VariantText, AsVariantText, "v")
QE_RECORD(clsProbeValue)
QE_DEFINE_RECORD(ProbeRecords, clsProbeValue)

using qe::db::Row;
using qe::db::Cursor;

// GoogleTest finds PrintTo by the namespace of the printed type, so these overloads must stand in
// Qt's namespace, which the macros open when Qt is built with one.
QT_BEGIN_NAMESPACE
// Failures show values and types as they read.
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    *os << v.typeName() << "(" << v.toString().toStdString() << (v.isNull() ? ", null)" : ")");
}
// An invalid type has a null name, and streaming a null character pointer is undefined, hence the
// "none".
inline void PrintTo(const QMetaType &t, std::ostream *os)
{
    *os << (t.name() ? t.name() : "none");
}
QT_END_NAMESPACE
using qe::db::Statement;
using qe::test::MessageRecorder;

namespace {

// A store over the unit table, to drive the shapes of the frame directly.
class ProbeStore : public qe::db::Store {
public:
    using Store::cursorDelete;
    using Store::cursorDeleteEvery;
    using Store::cursorUpdate;
    using Store::guardedAdd;
    using Store::insertOf;
    using Store::readList;
    using Store::readRecord;
    using Store::statementUpdate;
    using Store::trapped;

    // The first insert is always U1, so the caller chooses the outcome: U1 again breaks the key,
    // U2 goes through. The transaction lives inside the lambda, so a failing insert leaves its
    // scope and undoes the first one before the trap's 0 is returned.
    qint16 addTwoUnitsAtomically(const QString &second)
    {
        return trapped(qe::db::Trap::error(), 0, [&]() -> qint16 {
            Transaction tx(database());
            exec({QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values ('U1', 'a')")});
            exec({QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values (?, 'b')"),
                  {second}});
            // Has to follow both inserts; leaving the scope without it would undo them even when
            // both worked.
            tx.commit();
            return 1;
        });
    }
};

// GoogleTest builds a new fixture for each test, so the message counts below belong to a single
// test. Clearing before the test and not after it also removes what a failed run left behind.
class StoreFrame : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_SUnit"}); }
    ProbeStore store;
    MessageRecorder messages;
};

TEST_F(StoreFrame, ConnectionPasswordIsSealedInMyIni)
{
    QFile ini(qe::settings::MyIni::path());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_FALSE(text.contains(qgetenv("QE_TEST_PASSWORD")));
    EXPECT_TRUE(text.contains("enc:"));
    // Qt reports the owner's rights and the current user's rights as separate flags, so a file of
    // mode 0600 shows all four to its owner. Comparing for equality also rules out any right for
    // the group or others.
    EXPECT_EQ(QFile::permissions(qe::settings::secretKeyPath()),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(StoreFrame, ClearPasswordFoundInMyIniIsSealedOnFirstRead)
{
    // Kept so that it can be put back at the end, as later connections need the real password. The
    // checks in between are EXPECTs, which do not leave the test when they fail, so the last line
    // is still reached.
    const QString sealed = qe::settings::MyIni::value(QStringLiteral("serverPWD"));
    qe::settings::MyIni::setValue(QStringLiteral("serverPWD"), QStringLiteral("plain"));
    // This read is what seals the entry, so it has to come before the check of the stored value:
    // the caller gets the clear text while the file no longer holds it.
    EXPECT_EQ(qe::settings::MyIni::password(), QStringLiteral("plain"));
    EXPECT_TRUE(qe::settings::isSealed(qe::settings::MyIni::value(QStringLiteral("serverPWD"))));
    qe::settings::MyIni::setValue(QStringLiteral("serverPWD"), sealed);
}

TEST_F(StoreFrame, AStoreThatCannotConnectFailsToConstructWithReadableError)
{
    // The fixture's own store is already built by now. The setting must be in place before the
    // next store is made, as it is the constructor that has to fail.
    const qe::test::MyIniValue absent(QStringLiteral("serverIP"),
                                      QStringLiteral("/nonexistent/sock"));
    try {
        ProbeStore broken;
        ADD_FAILURE() << "construction should fail";
    } catch (const qe::db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("无法连接数据库服务器")))
            << qPrintable(e.text());
    }
}

TEST_F(StoreFrame, ValuesTravelAsParametersSoQuotesAreJustText)
{
    // Once C++ has read the escapes, the text holds a single quote, a backslash, a double quote
    // and a comment start, each of which would matter inside a quoted SQL literal.
    const QString tricky = QStringLiteral("O'Brien\\\"; drop table T_SUnit; --");
    // The second argument is the code returned on failure; 3 cannot be mistaken for the 1 of
    // success.
    EXPECT_EQ(store.statementUpdate(
                  {QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values ('X', ?)"),
                   {tricky}},
                  3),
              1);
    QString read;
    EXPECT_EQ(
        store.readRecord({QStringLiteral("select * from T_SUnit where F_UnitName = ?"), {tricky}},
                         [&](const Row &r) { read = r.text(u"F_UnitName"); }),
        1);
    EXPECT_EQ(read, tricky);
}

TEST_F(StoreFrame, TooLongValueGivesTheLengthMessageOnlyInTheErrorTrap)
{
    const QString tooLong(200, QLatin1Char('x'));
    const Statement insert{
        QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values ('L', ?)"), {tooLong}};
    // The same statement fails twice with the same code and one message each time; only the
    // wording depends on the trap. The default trap gives the clerk's sentence, the plain one
    // something else.
    EXPECT_EQ(store.statementUpdate(insert, 3), 3);
    EXPECT_EQ(store.statementUpdate(insert, 3, qe::db::Trap::plain()), 3);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("你输入的内容超过了允许长度，请检查"));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_NE(messages.messages()[1].text, messages.messages()[0].text);
    // A server that cut the text to fit would have left a row here.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit")).toInt(), 0);
}

TEST_F(StoreFrame, TextNeverPutIsStoredAsEmptyText)
{
    // The unit's name is left as a null QString. In SQL a NULL is not equal to '', so the count of
    // 1 shows that empty text was stored and not NULL.
    core::clsSUnit unit;
    unit.UnitID = QStringLiteral("E");
    EXPECT_EQ(store.statementUpdate(ProbeStore::insertOf(QStringLiteral("T_SUnit"), unit), 3), 1);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit where F_UnitName = ''"))
                  .toInt(),
              1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A cursor is not a bare query, so no caller can read a failed statement as "no rows".
static_assert(!std::is_convertible_v<qe::db::Cursor, QSqlQuery>);
// A base class could still be reached by reference where no conversion by value exists, so
// derivation is ruled out separately.
static_assert(!std::is_base_of_v<QSqlQuery, qe::db::Cursor>);

TEST_F(StoreFrame, AReadThatFailsIsAnErrorNotNotFound)
{
    // 2 is the code for a failed read, apart from the 1 of a row that was found.
    EXPECT_EQ(store.readRecord({QStringLiteral("select * from T_NoSuchTable where F_ID = ?"), {1}},
                               [](const Row &) {}),
              2);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(StoreFrame, DatesOutsideTheServersRangeAreRefused)
{
    core::clsSLog log;
    log.UserID = QStringLiteral("U");
    // Days are counted from 1899-12-30, and 9999-12-31 is day 2958465, so day 3000000 falls in the
    // year 10113.
    log.StartTime = qe::OleDate(3000000.0); // beyond year 9999
    EXPECT_EQ(store.statementUpdate(ProbeStore::insertOf(QStringLiteral("T_SLog"), log), 0), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SLog")).toInt(), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.startsWith(QStringLiteral("日期超出允许的范围")));
}

TEST_F(StoreFrame, NullsReadAsEmptyValuesOfTheirKind)
{
    qe::test::execute(
        QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitConversionValue) values ('N', NULL)"));
    core::clsSUnit unit;
    // Set beforehand so that the fill has to overwrite it; a fill that skipped nulls would leave
    // the 7 standing.
    unit.UnitConversionValue = 7;
    EXPECT_EQ(store.readRecord({QStringLiteral("select * from T_SUnit where F_UnitID = 'N'")},
                               [&](const Row &r) { r.fill(unit); }),
              1);
    EXPECT_EQ(unit.UnitConversionValue, 0.0);
    EXPECT_EQ(unit.UnitID, QStringLiteral("N"));
}

// A list read takes its rows straight from the client library; every value comes out as the
// driver's prepared read gave it, and fills each kind of property alike.
TEST_F(StoreFrame, AListReadHandsOverEveryValueAsTheDriverDoes)
{
    // SQL expressions, not bound values, so the server decides each type. Several sit on an edge:
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992; 40000 does not fit 16
    // signed bits, whose highest value is 32767; 1899-12-29 lies before day zero of the record's
    // dates; and -838:59:59 is the lowest TIME value.
    const char *const values[] = {
        "'苏州精密机械'", "''", "cast('  L9 ' as char(20))", "12", "-7", "cast(9007199254740993 as signed)",
        "cast(32767 as signed)", "cast(40000 as signed)", "0.1e0 + 0.2e0", "1e300", "2.5e0",
        "-1234.5e0", "12.50", "sum(3)", "count(*)", "cast(65535 as unsigned)",
        "date'2024-03-05'", "date'1899-12-30'", "date'1850-01-01'", "timestamp'2024-03-05 08:30:00'",
        "cast('2024-03-05 23:59:59.257' as datetime(3))", "timestamp'1899-12-29 06:00:00'",
        "time'08:30:00'", "time'-838:59:59'", "1 = 1", "cast('ab' as binary)", "'12'", "'2024-03-05 08:30:00'", "null", "cast(null as date)",
        "cast(null as signed)", "cast(null as double)", "cast(null as datetime)"};
    for (const char *value : values) {
        SCOPED_TRACE(value);
        const QString sql = QStringLiteral("select %1 as v").arg(QString::fromUtf8(value));
        // The prepared read is the yardstick: both cursors run the same text on the thread's
        // connection, and no expected values are written down.
        QSqlQuery driver(qe::db::Connection::ofThread().database());
        driver.setForwardOnly(true);
        ASSERT_TRUE(driver.prepare(sql) && driver.exec()) << qPrintable(driver.lastError().text());
        Cursor viaDriver(std::move(driver));
        Cursor viaClient = qe::db::Connection::ofThread().execList({sql});
        ASSERT_TRUE(viaDriver.next());
        ASSERT_TRUE(viaClient.next());
        // Types are compared on their own because QVariant treats numbers of different types as
        // equal when their values are, so a 12 read as the wrong integer type would pass the next
        // check.
        EXPECT_EQ(viaClient.value(0).metaType(), viaDriver.value(0).metaType())
            << viaDriver.value(0).typeName();
        EXPECT_EQ(viaClient.value(0), viaDriver.value(0));
        EXPECT_EQ(viaClient.isNull(0), viaDriver.isNull(0));
        // One column fills all seven kinds of property, so each value also goes through
        // conversions that do not suit it, such as a name into a date. The rule is that both
        // cursors give the same result, whatever it is.
        clsProbeValue fromDriver, fromClient;
        Row(viaDriver).fill(fromDriver);
        Row(viaClient).fill(fromClient);
        for (const qe::Property &p : clsProbeValue::staticType().properties())
            EXPECT_EQ(p.get(fromClient), p.get(fromDriver)) << p.name;
        EXPECT_FALSE(viaClient.next());
    }
}

// The list read runs on the workstation's one connection: inside a transaction it sees the
// rows the transaction wrote, and none once they are undone.
TEST_F(StoreFrame, AListReadInsideATransactionSeesTheTransactionsRows)
{
    // Reads into a new list on each call, and the order by makes the joined text dependable.
    const auto units = [&] {
        QList<core::clsSUnit> listed;
        store.readList<core::clsSUnit>({QStringLiteral("select * from T_SUnit order by F_UnitID")},
                                       listed);
        QStringList ids;
        for (const core::clsSUnit &u : listed)
            ids << u.UnitID;
        return ids.join(u',');
    };
    // Written before the transaction begins, so it outlives the undo; the final "A" then shows a
    // read that works and not just an empty list.
    qe::test::execute(QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values ('A', 'a')"));
    {
        qe::db::Transaction tx(qe::db::Connection::ofThread().database());
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("insert into T_SUnit (F_UnitID, F_UnitName) values ('B', 'b')")});
        EXPECT_EQ(units(), QStringLiteral("A,B"));
        // Left without a commit: the transaction is undone.
    }
    EXPECT_EQ(units(), QStringLiteral("A"));
}

// A record's date value given to a statement stands for its date and time, in a list read as
// in any other statement.
TEST_F(StoreFrame, ARecordsDateValueTravelsAsItsDate)
{
    // A quarter of a day is six hours, so the value is 45353.25, or 2024-03-02 06:00.
    const QVariant day =
        QVariant::fromValue(qe::OleDate(qe::OleDate::fromDate(QDate(2024, 3, 2)).days() + 0.25));
    // The second comparison fails if the time is lost on the way, since the bare date equals
    // midnight and is not greater than it.
    const Statement compared{QStringLiteral("select ? = timestamp'2024-03-02 06:00:00', "
                                            "? > date'2024-03-02'"),
                             {day, day}};
    for (const bool list : {false, true}) {
        Cursor c = list ? qe::db::Connection::ofThread().execList(compared)
                        : qe::db::Connection::ofThread().exec(compared);
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.value(0).toInt(), 1) << list;
        EXPECT_EQ(c.value(1).toInt(), 1) << list;
    }
}

TEST_F(StoreFrame, CursorShapesNeedARowAndTouchOnlyTheFirst)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SUnit (F_UnitID, F_UnitGroup) values ('A', 'g'), ('B', 'g')"));
    // The condition fits both A and B, yet just one row may change, as the count after it shows.
    // The 1 returned is the success code and not a number of rows.
    EXPECT_EQ(store.cursorUpdate(
                  {QStringLiteral("update T_SUnit set F_UnitSymbols = 's' where F_UnitGroup = ?"),
                   {QStringLiteral("g")}},
                  3),
              1);
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select count(*) from T_SUnit where F_UnitSymbols = 's'"))
            .toInt(),
        1);
    // Setting a value to what it already is still finds its row.
    EXPECT_EQ(store.cursorUpdate(
                  {QStringLiteral("update T_SUnit set F_UnitGroup = 'g' where F_UnitID = 'A'")}, 3),
              1);
    EXPECT_EQ(
        store.cursorUpdate(
            {QStringLiteral("update T_SUnit set F_UnitSymbols = 's' where F_UnitID = 'Z'")}, 3),
        3);
    EXPECT_EQ(store.cursorDelete(QStringLiteral("T_SUnit"),
                                 {QStringLiteral("F_UnitGroup = ?"), {QStringLiteral("g")}}),
              1);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit")).toInt(), 1);
    // With no row to delete the answer is 0 and a message, as with the update that found no Z.
    // Those two calls account for the two messages counted at the end.
    EXPECT_EQ(store.cursorDelete(QStringLiteral("T_SUnit"), {QStringLiteral("F_UnitID = 'Z'")}), 0);
    EXPECT_EQ(messages.messages().size(), 2);
}

TEST_F(StoreFrame, DeleteOfEverySelectedRowLeavesTheRest)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SUnit (F_UnitID, F_UnitGroup) values ('A', 'g'), ('B', 'g'), ('C', 'h')"));
    EXPECT_EQ(store.cursorDeleteEvery(QStringLiteral("T_SUnit"),
                                      {QStringLiteral("F_UnitGroup = ?"), {QStringLiteral("g")}},
                                      0),
              1);
    // Here an empty selection is a success with no message, unlike the single-row delete.
    EXPECT_EQ(store.cursorDeleteEvery(QStringLiteral("T_SUnit"),
                                      {QStringLiteral("F_UnitGroup = ?"), {QStringLiteral("none")}},
                                      0),
              1);
    // Joins the ids that are left into one text, so it checks both which rows remain and how many.
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select group_concat(F_UnitID) from T_SUnit")).toString(),
        QStringLiteral("C"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(StoreFrame, TransactionLeavesNothingWhenALaterStepFails)
{
    EXPECT_EQ(store.addTwoUnitsAtomically(QStringLiteral("U1")), 0); // duplicate key
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit")).toInt(), 0);
    // U1 is inserted again here, so this call succeeds only if the failed one before it really
    // left no U1 behind.
    EXPECT_EQ(store.addTwoUnitsAtomically(QStringLiteral("U2")), 1);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUnit")).toInt(), 2);
}

TEST_F(StoreFrame, ServerClockAnswersFromTheDatabase)
{
    const qe::OleDate today = qe::db::GetServerDate();
    const qe::OleDate now = qe::db::GetServerTime();
    // The whole part of the day count is the date and the fraction is the time of day: 45356.25 is
    // 2024-03-05 06:00. The server's date must therefore have no fraction, and the server's time
    // must round down to it.
    EXPECT_EQ(today.days(), std::floor(today.days()));
    EXPECT_EQ(std::floor(now.days()), today.days());
    EXPECT_EQ(today.toText(),
              qe::test::scalar(QStringLiteral("select curdate()")).toDate().toString(Qt::ISODate));
}

} // namespace
