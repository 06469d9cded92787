#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB in a temporary folder, runs
# every test in parallel (each test program in a database of its own) and stops the server,
# whatever the tests did. Exits with ctest's status. QE_JOBS limits the parallel jobs
# (default: every processor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QE_BUILD_DIR:-$root/build}
jobs=${QE_JOBS:-$(nproc)}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$jobs"

source "$root/scripts/lib/test-server.sh"
start_test_server "$root"

status=0
(cd "$build" && ctest --output-on-failure --parallel "$jobs" "$@") || status=$?
exit $status
