#include "bench/support/BenchDatabase.h"
#include "stores/suite/stockcost/StockRecount.h"
#include "stores/suite/stockcost/clsDataManagerSys.h"
#include "tests/support/PrivateDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <chrono>

// The stock recount over two million movement lines in its fourteen sources and 100,000
// stock rows, 5% of them wrong, beside the bare aggregate of the same movements (the least
// the recount can cost): the recount's price is the ratio of the two, vs_floor.
namespace {

using Clock = std::chrono::steady_clock;

constexpr int linesPerTable = 2000000 / 13; // the transfer lines serve two sources
constexpr int items = 50000;                // at two places: 100,000 stock rows

// Each line table with its header, 100 lines to a document; %2 is the item, %3 the place.
struct Source {
    const char *header;
    const char *headerKey;
    const char *insertLines;
};

const Source sources[] = {
    {"T_WCheckh", "F_ChkNo",
     "insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_ChkQty, F_AccQty) "
     "select n div 100, %2, %3, n mod 7, 3 from seq"},
    {"T_WInStockh", "F_ItemINo",
     "insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PlaceID, F_InQty, F_BkQty) "
     "select n div 100, n mod 100, %2, %3, 10, 1 from seq"},
    {"T_WOutBackh", "F_Outbkno",
     "insert into t_woutbacki (F_Outbkno, F_No, F_ItemNo, F_PlaceID, F_Outbkqty) "
     "select n div 100, n mod 100, %2, %3, 1 from seq"},
    {"t_oign", "F_DocNo",
     "insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) "
     "select n div 100, n mod 100, %2, %3, 4 from seq"},
    {"t_Owtr", "F_DocNo",
     "insert into t_wtr1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_PlaceTo, F_Qty) "
     "select n div 100, n mod 100, %2, %3, if(n mod 2, 'B', 'A'), 2 from seq"},
    {"T_WProdOuth", "F_RetNo",
     "insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_PlaceID, F_InQty) "
     "select n div 100, n mod 100, %2, %3, 3 from seq"},
    {"T_WPurOuth", "F_BackNo",
     "insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_PlaceID, F_BackQty, F_BackType) "
     "select n div 100, n mod 100, %2, %3, 1, 1 + n mod 2 from seq"},
    {"T_WOuth", "F_OutNo",
     "insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_PlaceID, F_OutQty, F_Outbkqty) "
     "select n div 100, n mod 100, %2, %3, 2, 0.5 from seq"},
    {"t_Oige", "F_DocNo",
     "insert into t_ige1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_Qty) "
     "select n div 100, n mod 100, %2, %3, 1 from seq"},
    {"T_WTakeh", "F_TakeNo",
     "insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_PlaceID, F_AllowQty) "
     "select n div 100, n mod 100, %2, %3, 2 from seq"},
    {"t_wscraph", "F_ScrapNo",
     "insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_PlaceID, F_ScrapQty) "
     "select n div 100, %2, %3, 1 from seq"},
    {"T_WItemChkOuth", "F_ItemONo",
     "insert into t_witemchkouti (F_ItemONo, F_No, F_ItemNo, F_PlaceID, F_OutQty, F_BackType) "
     "select n div 100, n mod 100, %2, %3, 1, 2 from seq"},
};
// The stocktaking is flagged, so it counts; the transfer counts as out and in.
const char *const item = "concat('I', lpad(n mod 50000, 6, '0'))";
const char *const place = "if(n mod 3, 'A', 'B')";

// The recount statement itself, for a run that counts the rows it writes.
QString stockRecountSql()
{
    return suitestore::stockRecountStatement().sql;
}

void fill()
{
    using qe::bench::execute;
    execute(QStringLiteral("SET SESSION max_recursive_iterations = %1").arg(linesPerTable + 1));
    execute(QStringLiteral("create table seq (n int primary key)"));
    execute(QStringLiteral("insert into seq with recursive s(n) as (select 0 union all "
                           "select n + 1 from s where n < %1) select n from s")
                .arg(linesPerTable - 1));
    for (const Source &s : sources) {
        execute(QStringLiteral("insert into %1 (%2) select distinct n div 100 from seq")
                    .arg(QLatin1StringView(s.header), QLatin1StringView(s.headerKey)));
        execute(QString::fromLatin1(s.insertLines)
                    .arg(QLatin1StringView(item), QLatin1StringView(place)));
    }
    execute(QStringLiteral("update T_WCheckh set F_Flags = 1"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                           "select concat('I', lpad(n, 6, '0')), p.place, 0 from seq "
                           "join (select 'A' as place union all select 'B') p where n < %1")
                .arg(items));
    execute(stockRecountSql());
}

void ensureFilled()
{
    static const bool filled = (fill(), true);
    Q_UNUSED(filled);
}

// Puts 5% of the stock rows out of step, as the recount finds them after lost movements.
void spoilFivePercent()
{
    qe::bench::execute(QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty + 1 "
                                      "where crc32(concat(F_ItemNo, F_PlaceID)) mod 20 = 0"));
}

// Seconds a pass of the bare aggregate took, for the recount's ratio.
double floorSeconds = 0;

void BareAggregate(benchmark::State &state)
{
    ensureFilled();
    QSqlQuery q(qe::test::privateDatabase());
    const QString sql = QStringLiteral("select count(*), sum(qty) from (%1) t")
                            .arg(suitestore::stockMovementTotals().sql);
    const Clock::time_point began = Clock::now();
    for (auto _ : state) {
        if (!q.exec(sql) || !q.next()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        benchmark::DoNotOptimize(q.value(0));
    }
    floorSeconds =
        std::chrono::duration<double>(Clock::now() - began).count() / double(state.iterations());
}
BENCHMARK(BareAggregate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void Recount(benchmark::State &state)
{
    ensureFilled();
    suitestore::clsDataManagerSys store;
    Clock::duration recounting{};
    for (auto _ : state) {
        state.PauseTiming();
        spoilFivePercent();
        state.ResumeTiming();
        const Clock::time_point began = Clock::now();
        if (store.RecoveryStockQtyi() != 1) {
            state.SkipWithError("the recount failed");
            break;
        }
        recounting += Clock::now() - began;
    }
    if (floorSeconds > 0)
        state.counters["vs_floor"] = std::chrono::duration<double>(recounting).count() /
                                     double(state.iterations()) / floorSeconds;
    // A run over consistent stock writes nothing.
    QSqlQuery q(qe::test::privateDatabase());
    q.exec(stockRecountSql());
    state.counters["second_run_rows"] = q.numRowsAffected();
}
BENCHMARK(Recount)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
