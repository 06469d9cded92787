#include "app/frame/ResultRows.h"
#include "bench/support/BenchDatabase.h"
#include "platform/db/QueryRunner.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/PrivateDatabase.h"

#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <chrono>

#include <malloc.h>

// A result grid filled from a query of 100,000 rows of twelve columns through the grid's bulk
// path (the query runner's batches appended as they come), beside the same rows fetched bare:
// the grid's price is the ratio of the two times, and the heap it keeps for the rows over the
// bytes of the rows' text.
namespace {

constexpr int rowCount = 100000;
constexpr int columnCount = 12;

// Text, numbers and dates mixed as a stock or order list has them; the server makes the rows
// once, into a table of their own.
const char *const gridRows =
    "CREATE TABLE bench_grid_rows AS "
    "WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1) "
    "SELECT concat('M', lpad(n, 7, '0')) AS item, concat('六角螺栓 M', n % 30, 'x', n % 90) "
    "AS name, '个' AS unit, n * 1.25 AS qty, n % 977 * 0.5 AS price, n * 0.625 AS amount, "
    "DATE('2024-01-01') + INTERVAL n % 365 DAY AS due, concat('W', n % 9) AS store, "
    "concat('SO', lpad(n % 5000, 6, '0')) AS orderno, n % 2 AS checked, "
    "'按月对账' AS remark, n AS line FROM seq";

void ensureRows()
{
    static const bool made = [] {
        qe::bench::execute(
            QStringLiteral("SET SESSION max_recursive_iterations = %1").arg(rowCount + 1));
        qe::bench::execute(QString::fromUtf8(gridRows).arg(rowCount));
        return true;
    }();
    Q_UNUSED(made);
}

const QString everyRow = QStringLiteral("select * from bench_grid_rows");

QSqlQuery selectRows()
{
    QSqlQuery q(qe::test::privateDatabase());
    q.setForwardOnly(true);
    q.prepare(everyRow);
    return q;
}

// The rows through a query runner into the grid, batch by batch, as a report window takes
// them; false when the run failed.
bool fillThroughRunner(qe::widgets::GridModel &grid)
{
    grid.setMaxRows(0);
    qe::db::QueryRunner runner;
    QEventLoop loop;
    bool failed = false;
    QObject::connect(
        &runner, &qe::db::QueryRunner::rowsArrived, &loop,
        [&](const qe::db::TextRows &rows) { grid.appendRows(frame::ResultRows(rows)); });
    QObject::connect(&runner, &qe::db::QueryRunner::finished, &loop, &QEventLoop::quit);
    QObject::connect(&runner, &qe::db::QueryRunner::failed, &loop, [&] {
        failed = true;
        loop.quit();
    });
    runner.start({everyRow, {}});
    loop.exec();
    return !failed;
}

double bareSecondsPerPass = 0;

double secondsSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// The bytes the process has taken from the heap and not given back, in every arena.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The heap a grid model holds once filled and the result is gone, and the bytes of the text
// it shows (two a character, as the grid keeps text).
struct HeldMemory {
    double heldBytes = 0;
    double textBytes = 0;
};

HeldMemory memoryOfAFill()
{
    HeldMemory memory;
    const double before = heapInUse();
    qe::widgets::GridModel grid;
    grid.setMaxCols(columnCount);
    if (!fillThroughRunner(grid))
        return memory;
    memory.heldBytes = heapInUse() - before;
    for (int row = 1; row <= grid.maxRows(); ++row)
        for (int col = 1; col <= columnCount; ++col)
            memory.textBytes += double(grid.text(row, col).size() * sizeof(QChar));
    return memory;
}

// Every value of every row read through the driver, kept nowhere.
void BareFetch(benchmark::State &state)
{
    ensureRows();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QSqlQuery q = selectRows();
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        int rows = 0;
        while (q.next()) {
            for (int c = 0; c < columnCount; ++c) {
                QVariant v = q.value(c);
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        if (rows != rowCount) {
            state.SkipWithError("the bare fetch missed rows");
            break;
        }
    }
    bareSecondsPerPass = secondsSince(began) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BareFetch)->Name("GridFill/bare_fetch")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows into a grid model of twelve columns, as a result window shows them; vs_bare is
// its time over the bare fetch's, vs_text the heap the filled model holds over its text's bytes.
void GridBulkFill(benchmark::State &state)
{
    ensureRows();
    qe::widgets::GridModel grid;
    grid.setMaxCols(columnCount);
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!fillThroughRunner(grid)) {
            state.SkipWithError("the run failed");
            break;
        }
        if (grid.maxRows() != rowCount) {
            state.SkipWithError("the grid missed rows");
            break;
        }
    }
    const double seconds = secondsSince(began) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * rowCount);
    if (bareSecondsPerPass > 0)
        state.counters["vs_bare"] = seconds / bareSecondsPerPass;
    const HeldMemory memory = memoryOfAFill();
    state.counters["held_MB"] = memory.heldBytes / 1e6;
    state.counters["text_MB"] = memory.textBytes / 1e6;
    if (memory.textBytes > 0)
        state.counters["vs_text"] = memory.heldBytes / memory.textBytes;
}
BENCHMARK(GridBulkFill)
    ->Name("GridFill/grid_bulk_fill")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
