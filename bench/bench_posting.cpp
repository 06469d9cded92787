#include "bench/support/BenchDatabase.h"
#include "bench/support/ServerCounters.h"
#include "stores/warehouse/clsDataWOuti.h"

#include <benchmark/benchmark.h>

// Posting shipping lines: the time of a posting and the round trips it costs the server, for
// one line and for a whole note of twenty.
namespace {

using core::clsWOuti;

constexpr double note = 20240305001.0;
constexpr int batchCount = 20;

// Sales order 9 of customer C01 with one line and one batch per item A1..A20, each ordered
// and in stock at P1 far beyond what a run ships, so every posting takes the same path: an
// open batch, a statement line, the note's freight.
void arrangeOrders()
{
    using qe::bench::execute;
    execute(QStringLiteral("INSERT INTO T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_Greight, "
                           "F_Currency, F_Comments) VALUES (%1, '2024-03-05', 'C01', 20, 'RMB', "
                           "'运费')")
                .arg(qint64(note)));
    execute(QStringLiteral("INSERT INTO T_BOrderh (F_OrderNo, F_CustNo) VALUES (9, 'C01')"));
    for (int i = 1; i <= batchCount; ++i) {
        execute(QStringLiteral("INSERT INTO T_POrder (F_ProdNo, F_OrderNO, F_CustNo, F_ItemNo, "
                               "F_OrdQty, F_BalQty) VALUES (%1, 9, 'C01', 'A%2', 1e9, 1e9)")
                    .arg(100 + i)
                    .arg(i));
        execute(QStringLiteral("INSERT INTO T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_Currency, "
                               "F_Price, F_DisPerRow, F_Tax, F_OrdQty, F_BKQty) "
                               "VALUES (9, '%1', %2, 'RMB', 10, 5, 13, 1e9, 0)")
                    .arg(i)
                    .arg(100 + i));
        execute(QStringLiteral("INSERT INTO T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                               "VALUES ('A%1', 'P1', 1e9)")
                    .arg(i));
    }
}

void ensureOrders()
{
    static const bool arranged = (arrangeOrders(), true);
    Q_UNUSED(arranged);
}

// Line i of the note ships one of batch 100 + i.
clsWOuti lineOf(int i)
{
    clsWOuti l;
    l.OutNo = note;
    l.No = qint16(i);
    l.ProdNo = 100 + i;
    l.ItemNo = QStringLiteral("A%1").arg(i);
    l.PlaceID = QStringLiteral("P1");
    l.COrderNo = QStringLiteral("PO-1");
    l.CItemNo = QStringLiteral("CA%1").arg(i);
    l.OutQty = 1;
    return l;
}

bool postNote(stockstore::clsDataWOuti &store, int lines)
{
    for (int i = 1; i <= lines; ++i) {
        clsWOuti l = lineOf(i);
        if (store.AddRecord(l, QStringLiteral("C01"), QString::number(qint64(note))) != 1)
            return false;
    }
    return true;
}

// The posted lines go again between postings, so each finds its batch with nothing shipped
// yet and the note without the line; stock, orders and statement keep what was posted.
void removeLines()
{
    qe::bench::execute(QStringLiteral("DELETE FROM t_wouti"));
}

// Posts the note's first state.range(0) lines through AddRecord, each in its own
// transaction as the shipping window posts them. Counters are per line posted; times are wall
// time, since the server's share of the work runs in a process of its own.
void PostShippingNote(benchmark::State &state)
{
    ensureOrders();
    const int lines = int(state.range(0));
    stockstore::clsDataWOuti store;
    // One posting before the clock opens the store's connection.
    if (!postNote(store, 1)) {
        state.SkipWithError("the first posting failed");
        return;
    }
    removeLines();
    qe::bench::ServerCounters counters;
    counters.start();
    for (auto _ : state) {
        if (!postNote(store, lines)) {
            state.SkipWithError("a posting failed");
            break;
        }
        state.PauseTiming();
        counters.stop();
        removeLines();
        counters.start();
        state.ResumeTiming();
    }
    counters.stop();
    counters.report(state, lines);
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(PostShippingNote)
    ->Name("ShippingNote/AddRecord")
    ->ArgName("lines")
    ->Arg(1)
    ->Arg(batchCount)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
