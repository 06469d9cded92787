#include "app/purchasing/frmAQueryCaiGou1.h"
#include "app/shell/Session.h"
#include "bench/support/BenchDatabase.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/PrivateDatabase.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

// A report query window showing 32,000 result rows, about the most a report lists (the
// quotation report: 320 quotations of 100 lines, every column of header and line), beside a
// bare fetch of the same statement with the same bound values: the window's price is the ratio
// of the two times. The run goes on a worker thread; what the user sees of it is measured on
// the GUI thread: how soon the first rows show, the longest time the event loop does not turn,
// and how soon "停止" ends the server's query.
namespace {

constexpr int quotations = 320;
constexpr int linesEach = 100;
constexpr int rowCount = quotations * linesEach;

void ensureRows()
{
    static const bool made = [] {
        qe::bench::execute(QStringLiteral("SET SESSION max_recursive_iterations = 1000000"));
        qe::bench::execute(QStringLiteral(
            "INSERT INTO T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo, F_BuyerID, "
            "F_ProviderName, F_Total) "
            "WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1) "
            "SELECT n, DATE('2024-03-01') + INTERVAL n % 31 DAY + INTERVAL n % 24 HOUR, "
            "concat('P', n % 50), concat('B', n % 7), concat('供应商', n % 50), n * 3.5 FROM seq")
                               .arg(quotations));
        qe::bench::execute(QStringLiteral(
            "INSERT INTO T_CPricei (F_PriceNo, F_ItemNo, F_No, F_ItemName, F_Price, F_PurQty, "
            "F_CurrencyID, F_DeliverDate) "
            "WITH RECURSIVE seq(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM seq WHERE n < %1) "
            "SELECT n DIV %2 + 1, concat('M', lpad(n, 7, '0')), n MOD %2 + 1, "
            "concat('六角螺栓 M', n % 30), n % 977 * 0.5, n % 40 + 1, 'RMB', "
            "DATE('2024-04-01') + INTERVAL n % 60 DAY FROM seq")
                               .arg(rowCount - 1)
                               .arg(linesEach));
        qe::bench::execute(QStringLiteral("INSERT INTO T_SRight (F_UserID, F_ModuleID, "
                                          "F_RunRight) VALUES ('U1', 'Cap003', 1)"));
        shell::Session::current().userId = QStringLiteral("U1");
        return true;
    }();
    Q_UNUSED(made);
}

// The window, shown, with its dates set to March and the first of April: the quotations lie in
// March, the last day's stamped in its hours, which a period ending on March 31 leaves out.
std::unique_ptr<purchapp::frmAQueryCaiGou1> reportWindow()
{
    auto window = std::make_unique<purchapp::frmAQueryCaiGou1>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->open();
    window->resize(1024, 700);
    window->show();
    const auto set = [&](const char *box, QDate date) {
        window->findChild<qe::widgets::DateEdit *>(QString::fromLatin1(box))
            ->setValue(qe::OleDate::fromDate(date));
    };
    set("txtRqS", QDate(2024, 3, 1));
    set("txtRqE", QDate(2024, 4, 1));
    return window;
}

double bareSecondsPerPass = 0;

double secondsSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Every value of every row of the window's statement read through the driver, kept nowhere.
void BareFetch(benchmark::State &state)
{
    ensureRows();
    auto window = reportWindow();
    window->cmdok_Click();
    const qe::db::Statement statement = window->statement();
    window.reset();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QSqlQuery q(qe::test::privateDatabase());
        q.setForwardOnly(true);
        q.prepare(statement.sql);
        for (const QVariant &value : statement.params)
            q.addBindValue(value);
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c) {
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
BENCHMARK(BareFetch)->Name("QueryGrid/bare_fetch")->Unit(benchmark::kMillisecond)->UseRealTime();

// One "执行" as the GUI thread lives it, in seconds from the click: when the first rows were in
// the grid, the longest gap between two turns of the event loop (the click's own time
// included), and when the run ended. With stopAtFirstRows, "停止" is pressed as the first rows
// show, and stopped is when the server no longer ran the statement.
struct RunSeen {
    double firstRows = -1;
    double longestBlock = 0;
    double whole = 0;
    double stopped = -1;
};

// How many statements of the report the server runs for others than the benchmark.
int reportQueriesOnServer()
{
    QSqlQuery q(qe::test::privateDatabase());
    q.exec(QStringLiteral("select count(*) from information_schema.processlist where info like "
                          "'%from t_cpriceh h join t_cpricei%' and id <> connection_id()"));
    return q.next() ? q.value(0).toInt() : -1;
}

RunSeen runOnce(purchapp::frmAQueryCaiGou1 &window, bool stopAtFirstRows)
{
    RunSeen seen;
    QElapsedTimer clock;
    const auto now = [&] { return double(clock.nsecsElapsed()) / 1e9; };
    double lastTurn = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        seen.longestBlock = std::max(seen.longestBlock, now() - lastTurn);
        lastTurn = now();
    });
    QEventLoop loop;
    QTimer stopWatch; // after "停止", until the server lets go of the statement
    stopWatch.setInterval(5);
    double stopAt = 0;
    QObject::connect(&stopWatch, &QTimer::timeout, [&] {
        if (reportQueriesOnServer() == 0) {
            seen.stopped = now() - stopAt;
            stopWatch.stop();
        }
    });
    const auto firstRows =
        QObject::connect(window.grid().model(), &QAbstractItemModel::rowsInserted, [&] {
            if (seen.firstRows >= 0)
                return;
            seen.firstRows = now();
            if (stopAtFirstRows) {
                stopAt = now();
                window.cmdstop_Click();
                stopWatch.start();
            }
        });
    const auto ended = QObject::connect(&window, &frame::QueryGridWindow::runEnded, [&] {
        seen.whole = now();
        if (!stopWatch.isActive())
            loop.quit();
    });
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
        if (!stopWatch.isActive() && seen.whole > 0)
            loop.quit();
    });
    clock.start();
    turns.start();
    window.cmdok_Click();
    loop.exec();
    QObject::disconnect(firstRows);
    QObject::disconnect(ended);
    return seen;
}

// "执行" in the report window: the data-right look-up, the statement, the rows through the
// query runner into the grid's bulk path, and the totals row; vs_bare is its time over the
// bare fetch's, first_rows_ms when the first rows were in the grid and longest_block_ms the
// longest the GUI thread did not turn its event loop.
void ReportRun(benchmark::State &state)
{
    ensureRows();
    auto window = reportWindow();
    double firstRows = 0;
    double longestBlock = 0;
    double whole = 0;
    for (auto _ : state) {
        const RunSeen seen = runOnce(*window, false);
        if (window->grid().maxRows() != rowCount + 1) {
            state.SkipWithError("the grid missed rows");
            break;
        }
        state.SetIterationTime(seen.whole);
        firstRows = std::max(firstRows, seen.firstRows);
        longestBlock = std::max(longestBlock, seen.longestBlock);
        whole += seen.whole;
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
    if (bareSecondsPerPass > 0)
        state.counters["vs_bare"] = whole / double(state.iterations()) / bareSecondsPerPass;
    state.counters["first_rows_ms"] = firstRows * 1e3;
    state.counters["longest_block_ms"] = longestBlock * 1e3;
}
BENCHMARK(ReportRun)
    ->Name("QueryGrid/report_run")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// "停止" pressed as the first rows show: stop_ms is how long the server went on running the
// statement after it.
void ReportStop(benchmark::State &state)
{
    ensureRows();
    auto window = reportWindow();
    double stopped = 0;
    for (auto _ : state) {
        const RunSeen seen = runOnce(*window, true);
        if (seen.stopped < 0 || window->grid().maxRows() >= rowCount + 1) {
            state.SkipWithError("the run was not stopped");
            break;
        }
        state.SetIterationTime(seen.whole);
        stopped = std::max(stopped, seen.stopped);
    }
    state.counters["stop_ms"] = stopped * 1e3;
}
BENCHMARK(ReportStop)
    ->Name("QueryGrid/report_stop")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace
