/*
 * Runs one statement at a time through the query runner and checks what its signals deliver: cell
 * text, column kinds, growing batches, the ending and any failure. Each test builds a WatchedRun,
 * which connects to the signals, starts the statement and gathers what arrives while the test
 * waits in Qt's event loop. The tests that break a run off also count matching statements in the
 * server's process list, since a quiet runner alone does not show that the query has stopped.
 */
#include "platform/db/QueryRunner.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using qe::db::QueryRunner;
using qe::db::Statement;

namespace {

// A run of one statement as its receiver sees it: the columns, every batch and how it ended.
struct WatchedRun {
    // The slots are connected before the start, so nothing the run emits early is lost. They hold
    // this, so the object has to stay where it was built for as long as the runner lives.
    explicit WatchedRun(const Statement &statement)
    {
        QObject::connect(runner.get(), &QueryRunner::columnsKnown, runner.get(),
                         [this](const qe::db::ResultColumns &c) { columns = c; });
        QObject::connect(runner.get(), &QueryRunner::rowsArrived, runner.get(),
                         [this](const qe::db::TextRows &rows) {
                             batches << rows.rowCount();
                             for (int r = 0; r < rows.rowCount(); ++r) {
                                 QStringList cells;
                                 for (int c = 0; c < rows.columns; ++c)
                                     cells << rows.text(r, c).toString();
                                 // The slot's parameter hides the member of the same name; without
                                 // this-> the cells would be added to the batch, not to the
                                 // gathered rows.
                                 this->rows << cells;
                             }
                         });
        QObject::connect(runner.get(), &QueryRunner::finished, runner.get(),
                         [this](int rows, bool cancelled) {
                             ended = {rows, cancelled};
                         });
        QObject::connect(runner.get(), &QueryRunner::failed, runner.get(),
                         [this](const qe::db::DbError &e) { failures << e.text(); });
        started = runner->start(statement);
    }
    // Spins the event loop while it waits, and goes by the runner's state, not by a signal, so a
    // failed or cancelled run ends the wait as well. False means the time ran out.
    bool waitForEnd(int ms = 20000)
    {
        return QTest::qWaitFor([&] { return !runner->isRunning(); }, ms);
    }

    std::unique_ptr<QueryRunner> runner = std::make_unique<QueryRunner>();
    bool started = false;
    qe::db::ResultColumns columns;
    QList<int> batches;
    QList<QStringList> rows;
    // Stays empty until finished arrives, which tells a run that ended with no rows, {0, false},
    // from one that failed.
    std::optional<std::pair<int, bool>> ended;
    QStringList failures;
};

// How many statements of the test's text the server is still running, on any connection but
// the test's own.
int runningOnServer(const QString &marker)
{
    // The count's own text contains the marker, so without the connection_id() condition it would
    // find itself. For "qr_gone" the pattern becomes '%qr_gone%'.
    return qe::test::scalar(u"select count(*) from information_schema.processlist where "
                            "info like '%%1%' and id <> connection_id()"_s.arg(marker))
        .toInt();
}

TEST(QueryRunner, CellsComeAsTheReportShowsThem)
{
    // The e0 makes a literal a double, where a plain 12.5 would be an exact decimal. The sum is
    // 0.30000000000000004 as a double and has to show as 0.3, while the decimal keeps both its
    // places as 12.50.
    WatchedRun run(
        {u"select 'A01' as code, '六角螺栓' as name, 12.5e0 as d, 0.1e0 + 0.2e0 as sum, "
         "1 / 3e0 as third, 1e15 as big, cast(-3 as signed) as whole, "
         "cast(12.50 as decimal(8, 2)) as exact, date'2024-03-05' as day, "
         "date'1899-12-30' as no_day, timestamp'2024-03-05 00:00:00' as midnight, "
         "timestamp'2024-03-05 08:30:00' as morning, timestamp'1899-12-30 00:00:00' as "
         "no_time, timestamp'1899-12-30 08:30:00' as time_only, null as nothing, ? as bound"_s,
         {u"O'Neil"_s}});
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.waitForEnd());
    const QStringList expected = {u"A01"_s,
                                  u"六角螺栓"_s,
                                  u"12.5"_s,
                                  u"0.3"_s,
                                  u"0.333333333333333"_s,
                                  u"1e+15"_s,
                                  u"-3"_s,
                                  u"12.50"_s,
                                  u"2024-03-05"_s,
                                  // The empty date shows its time of day alone, midnight too.
                                  u"00:00:00"_s,
                                  u"2024-03-05"_s,
                                  u"2024-03-05 08:30:00"_s,
                                  u"00:00:00"_s,
                                  u"08:30:00"_s,
                                  QString(),
                                  u"O'Neil"_s};
    ASSERT_EQ(run.rows.size(), 1);
    EXPECT_EQ(run.rows.first(), expected);
    EXPECT_EQ(run.columns.names.mid(0, 3), (QStringList{u"code"_s, u"name"_s, u"d"_s}));
    // True for the six columns from d to exact: four doubles, a signed integer and a decimal.
    // Dates, the bare null and the bound text are not numeric.
    const QList<bool> numeric = {false, false, true,  true,  true,  true,  true,  true,
                                 false, false, false, false, false, false, false, false};
    EXPECT_EQ(run.columns.numeric, numeric);
    EXPECT_EQ(run.ended, std::pair(1, false));
    EXPECT_TRUE(run.failures.isEmpty());
}

TEST(QueryRunner, RowsComeInOrderInBatchesThatGrowFromAFewRows)
{
    // The seq_1_to_N tables come from MariaDB's sequence engine. The bound 0 lets all 50000 rows
    // through.
    WatchedRun run({u"select seq, concat('M', seq) from seq_1_to_50000 where seq > ?"_s, {0}});
    ASSERT_TRUE(run.waitForEnd());
    ASSERT_EQ(run.rows.size(), 50000);
    // Indexes 63 and 64 lie on either side of a full first batch of 64, where a lost or repeated
    // row would show: index 63 must hold 64 and M64.
    for (int k : {0, 1, 63, 64, 49999})
        EXPECT_EQ(run.rows.at(k), (QStringList{QString::number(k + 1), u"M%1"_s.arg(k + 1)}));
    ASSERT_GE(run.batches.size(), 3);
    EXPECT_LE(run.batches.first(), 64);
    EXPECT_GT(run.batches.at(2), run.batches.first());
    EXPECT_EQ(run.ended, std::pair(50000, false));
}

TEST(QueryRunner, AFailureIsToldOnceWithTheServersText)
{
    WatchedRun run({u"select * from no_such_table"_s, {}});
    ASSERT_TRUE(run.waitForEnd());
    ASSERT_EQ(run.failures.size(), 1);
    EXPECT_TRUE(run.failures.first().contains(u"no_such_table"_s))
        << run.failures.first().toStdString();
    EXPECT_FALSE(run.ended.has_value());
    EXPECT_TRUE(run.rows.isEmpty());
    EXPECT_THROW(WatchedRun({u"select ?, ?"_s, {1}}), qe::db::DbError) << "values that do not fit";
}

TEST(QueryRunner, CancelStopsTheServersQueryAndNothingComesAfterIt)
{
    struct Case {
        const char *name;
        QString marker; // a name in the statement, to find it on the server
        QString statement;
        bool waitForRows;
    };
    // Left alone, the first statement takes 30 seconds and the second at least 20000 x 0.002 = 40,
    // so an end within 5 seconds can only come from the cancel.
    const Case cases[] = {
        {"before the first row", u"qr_before"_s, u"select sleep(30) as qr_before"_s, false},
        {"while rows come", u"qr_while"_s,
         u"select seq, repeat('x', 200) as qr_while, sleep(0.002) from seq_1_to_20000"_s, true},
    };
    for (const Case &c : cases) {
        WatchedRun run({c.statement, {}});
        const QString &marker = c.marker;
        // The cancel must fall in the stage the case names. A sleeping select sends no row to wait
        // for, so the process list has to show that it has begun.
        if (c.waitForRows)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !run.rows.isEmpty(); }, 10000)) << c.name;
        else
            ASSERT_TRUE(QTest::qWaitFor([&] { return runningOnServer(marker) == 1; }, 10000));
        run.runner->cancel();
        // Taken before the event loop runs again, so a row delivered after the cancel makes the
        // later count differ.
        const qsizetype shown = run.rows.size();
        // Far sooner than the statement itself would end: the server's query was killed.
        ASSERT_TRUE(run.waitForEnd(5000)) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return runningOnServer(marker) == 0; }, 5000))
            << c.name;
        EXPECT_EQ(run.rows.size(), shown) << c.name << ": no rows after the cancel";
        EXPECT_LT(shown, 20000) << c.name;
        EXPECT_EQ(run.ended, std::pair(int(shown), true)) << c.name;
        EXPECT_TRUE(run.failures.isEmpty()) << c.name;
    }
}

TEST(QueryRunner, ARunnerGoneDuringARunLeavesNoQueryOnTheServer)
{
    auto run = std::make_unique<WatchedRun>(Statement{u"select sleep(30) as qr_gone"_s, {}});
    // Without first seeing the query run, the final count of 0 could be met before it had even
    // begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningOnServer(u"qr_gone"_s) == 1; }, 10000));
    run.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return runningOnServer(u"qr_gone"_s) == 0; }, 5000));
}

} // namespace
