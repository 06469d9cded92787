#include "app/purchasing/frmAQueryCaiGou1.h"
#include "app/shell/Session.h"
#include "bench/support/BenchDatabase.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/PrivateDatabase.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

// A report query window showing 100,000 result rows (the quotation report: 1,000 quotations
// of 100 lines, every column of header and line) beside a bare fetch of the same statement
// with the same bound values: the window's price is the ratio of the two times.
namespace {

constexpr int quotations = 1000;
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

// The window with its dates set to the whole of March, where every quotation lies.
std::unique_ptr<purchapp::frmAQueryCaiGou1> reportWindow()
{
    auto window = std::make_unique<purchapp::frmAQueryCaiGou1>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->open();
    const auto set = [&](const char *box, QDate date) {
        window->findChild<qe::widgets::DateEdit *>(QString::fromLatin1(box))
            ->setValue(qe::OleDate::fromDate(date));
    };
    set("txtRqS", QDate(2024, 3, 1));
    set("txtRqE", QDate(2024, 3, 31));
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

// "执行" in the report window: the data-right look-up, the statement and the grid's bulk fill
// with the totals row; vs_bare is its time over the bare fetch's.
void ReportRun(benchmark::State &state)
{
    ensureRows();
    auto window = reportWindow();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        window->cmdok_Click();
        if (window->grid().maxRows() != rowCount + 1) {
            state.SkipWithError("the grid missed rows");
            break;
        }
    }
    const double seconds = secondsSince(began) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * rowCount);
    if (bareSecondsPerPass > 0)
        state.counters["vs_bare"] = seconds / bareSecondsPerPass;
}
BENCHMARK(ReportRun)->Name("QueryGrid/report_run")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
