#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised (RelWithDebInfo in the build folder
# that test.sh uses, so neither rebuilds the other's work), starts a private MariaDB in a
# temporary folder, runs every benchmark program (each in a database of its own) and stops the
# server, whatever they did. Arguments go to each program (--benchmark_filter=..., say).
# Results are printed and also kept as JSON in the build folder's bench-results/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QE_BUILD_DIR:-$root/build}
programs=(bench_records bench_list_read bench_posting bench_grid_fill bench_query_grid bench_mrp
    bench_stock_recount bench_report_pdf)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQE_BUILD_BENCH=ON
cmake --build "$build" --parallel "$(nproc)" --target "${programs[@]}"

source "$root/scripts/lib/test-server.sh"
start_test_server "$root"

results="$build/bench-results"
mkdir -p "$results"
status=0
for p in "${programs[@]}"; do
    "$build/bin/$p" --benchmark_out="$results/$p.json" --benchmark_out_format=json "$@" ||
        status=$?
done
exit $status
