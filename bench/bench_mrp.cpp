/*
 * Fills the planning tables once per process, then times two ways of planning the same batch:
 * hand-written set-based SQL and the store's AddRecord1. Both benchmarks begin each pass with
 * undoRun, so a pass finds no header, lines or reservations of the batch and the stock totals as
 * first filled. Floor leaves its seconds per pass in a shared variable, and StoreRun, registered
 * after it, divides by that. The undoing stays outside both the library's clock and the hand-kept
 * one.
 */
#include "bench/support/BenchDatabase.h"
#include "bench/support/ServerCounters.h"
#include "stores/planning/clsDataPMrph.h"
#include "stores/planning/clsDataPMrpi.h"
#include "tests/support/PrivateDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <chrono>

// One MRP run of a product with 300 children against 500k purchase lines and 60k stock rows,
// beside the least the run has to do: one set-based read of the positions and one bulk write
// per table. vs_floor is the run's time over that floor's.
namespace {

constexpr qint64 batchNo = 2024010001;
constexpr int childCount = 300;

void fill()
{
    using qe::bench::execute;
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_Status) select seq, 0 "
                           "from seq_1_to_5000"));
    // Every 500th line belongs to the batch: 1000 open purchases spread over its items.
    execute(QStringLiteral(
        "insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Status) "
        "select 1 + seq mod 5000, seq, 2024010000 + seq mod 500, "
        "concat('I', lpad(1 + seq mod 60000, 5, '0')), 1 + seq mod 7, 0 from seq_1_to_500000"));
    // Stock always exceeds the safety quantity by at least 50: I00001 has 51 with 1 held back,
    // I00099 has 149 with 4 held back.
    execute(QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty) "
                           "select concat('I', lpad(seq, 5, '0')), seq mod 5, 50 + seq mod 100 "
                           "from seq_1_to_60000"));
    execute(QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty) "
                           "values ('P', 10, 30)"));
    execute(QStringLiteral("insert into T_POrderChk (F_ProdNo, F_OrderCount, F_Way) "
                           "values (%1, 1000, '自制加工')")
                .arg(batchNo));
    // Dosage runs 2, 3, 1 and round again, so an order of 1000 needs 1000 to 3000 of a child, far
    // above the 50 to 145 its stock leaves free. In Floor every child therefore yields both a
    // reservation and a remaining request.
    execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste, "
                           "F_LeadDay) select 'P', concat('I', lpad(seq, 5, '0')), 1 + seq mod 3, "
                           "0.05, 3 from seq_1_to_%1")
                .arg(childCount));
    execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Approve) values ('P', 'eng')"));
    // What each pass puts back: the stock the run's reservations took.
    execute(QStringLiteral("create table bench_totals as select F_ItemNo, F_NoPoStockQty from "
                           "T_WStockQtyh where F_ItemNo = 'P' or F_ItemNo <= 'I00300'"));
}

void ensureRows()
{
    // The comma expression calls fill() for its effect and yields true. The static runs it once,
    // though the library may call a benchmark function several times while it settles the
    // iteration count; a second fill would fail on creating bench_totals.
    static const bool filled = (fill(), true);
    Q_UNUSED(filled);
}

// Takes the batch's run away again, so every pass starts from the same rows.
void undoRun()
{
    using qe::bench::execute;
    execute(QStringLiteral("delete from T_PMrph where F_ProdNo = %1").arg(batchNo));
    execute(QStringLiteral("delete from T_PMrpi where F_ProdNo = %1").arg(batchNo));
    execute(QStringLiteral("delete from T_WStockQtys where F_ProdNo = %1").arg(batchNo));
    // Totals are copied back from the saved rows, not added up from the reservations, so a pass
    // that broke off halfway is undone as well.
    execute(QStringLiteral("update T_WStockQtyh h join bench_totals b on b.F_ItemNo = h.F_ItemNo "
                           "set h.F_NoPoStockQty = b.F_NoPoStockQty"));
}

// Stays 0 when Floor has not run, for instance under a name filter; StoreRun then leaves vs_floor
// out.
double floorSecondsPerPass = 0;

double secondsSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Returning false lets a chain of && stop at the first failed statement, with the server's error
// already set on the state.
bool run(QSqlQuery &q, const QString &sql, benchmark::State &state)
{
    if (q.exec(sql))
        return true;
    state.SkipWithError(qPrintable(q.lastError().text()));
    return false;
}

// The floor: the positions of the product and its children in one read, then the header,
// the lines, the stock totals and the reservations in one statement each.
void Floor(benchmark::State &state)
{
    ensureRows();
    QSqlQuery q(qe::test::privateDatabase());
    q.setForwardOnly(true);
    const QString positions =
        QStringLiteral(
            "select b.F_PartNo, b.F_Dosage, h.F_SafeQty, h.F_NoPoStockQty, "
            "(select sum(i.F_PurQty) from T_CPuri i join T_CPurh p on p.F_PurNo = i.F_PurNo "
            "where i.F_ProdNo = %1 and i.F_ItemNo = b.F_PartNo and i.F_Status <> 3 "
            "and p.F_Status <> 3) as open from T_EBom b left join T_WStockQtyh h "
            "on h.F_ItemNo = b.F_PartNo where b.F_GoodsNo = 'P'")
            .arg(batchNo);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        undoRun();
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        // SkipWithError does not leave a range-based loop by itself, hence the break.
        if (!run(q, positions, state))
            break;
        QStringList lines, totals, reservations;
        while (q.next()) {
            const QString item = q.value(0).toString();
            // 1000 repeats the order quantity that fill() stores and the header insert below
            // writes; the three have to change together.
            const double need = 1000 * q.value(1).toDouble();
            const double free = std::max(q.value(3).toDouble() - q.value(2).toDouble(), 0.0);
            // Takes what open purchases don't cover, up to the free stock. I00001 needs 2000, has
            // nothing open and 51 - 1 = 50 free, so 50 are taken and its line requests 1950.
            const double taken = std::min(std::max(need - q.value(4).toDouble(), 0.0), free);
            lines << QStringLiteral("(%1, '%2', 1, 0.05, 0, %3, 3, 1)")
                         .arg(batchNo)
                         .arg(item)
                         .arg(need - taken);
            // Each child becomes one select; joined by union all they form the derived table t, so
            // a single update lowers all 300 totals.
            totals << QStringLiteral("select '%1' as item, %2 as d").arg(item).arg(taken);
            reservations << QStringLiteral("('%1', %2, %3)").arg(item).arg(batchNo).arg(taken);
        }
        const bool ok =
            run(q,
                QStringLiteral("insert into T_PMrph (F_ProdNo, F_ItemNo, F_OrderQty, F_Status) "
                               "values (%1, 'P', 1000, 1)")
                    .arg(batchNo),
                state) &&
            run(q,
                QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_Waste, "
                               "F_SafeQty, F_RequestQty, F_LeadTime, F_Status) values %1")
                    .arg(lines.join(u',')),
                state) &&
            run(q,
                QStringLiteral("update T_WStockQtyh h join (%1) t on h.F_ItemNo = t.item "
                               "set h.F_NoPoStockQty = h.F_NoPoStockQty - t.d")
                    .arg(totals.join(QStringLiteral(" union all "))),
                state) &&
            run(q,
                QStringLiteral("insert into T_WStockQtys (F_ItemNo, F_ProdNo, F_ReduceQty) "
                               "values %1")
                    .arg(reservations.join(u',')),
                state);
        seconds += secondsSince(began);
        if (!ok)
            break;
    }
    floorSecondsPerPass = seconds / double(state.iterations());
    state.counters["children"] = childCount;
}
// Real time is used because the database server works in its own process, whose effort this
// process's CPU time would miss.
BENCHMARK(Floor)->Name("MrpRun/floor")->Unit(benchmark::kMillisecond)->UseRealTime();

// The store's run of the batch, its bill read once beforehand as the review window does.
void StoreRun(benchmark::State &state)
{
    ensureRows();
    planstore::clsDataPMrph headers;
    planstore::clsDataPMrpi lines;
    QList<core::clsEBom> bom;
    lines.QueryItemNo(bom, QStringLiteral("P"), QStringLiteral("1"));
    // A short bill would make the run cheaper and the ratio meaningless, so the benchmark stops
    // before anything is timed.
    if (bom.size() != childCount) {
        state.SkipWithError("the bill misses children");
        return;
    }
    qe::bench::ServerCounters counters;
    double seconds = 0;
    counters.start();
    for (auto _ : state) {
        state.PauseTiming();
        undoRun();
        // A new product for each pass keeps anything the last run may have set on it from carrying
        // over; bom is shared by all passes.
        core::clsPMrph product;
        product.ProdNo = batchNo;
        product.ItemNo = QStringLiteral("P");
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        const qint16 r = headers.AddRecord1(product, bom);
        seconds += secondsSince(began);
        if (r != 1) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    counters.stop();
    counters.report(state);
    if (floorSecondsPerPass > 0)
        state.counters["vs_floor"] = seconds / double(state.iterations()) / floorSecondsPerPass;
}
BENCHMARK(StoreRun)->Name("MrpRun/store_AddRecord1")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
