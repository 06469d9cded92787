#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB in a temporary folder, runs
# every test in parallel (each test program in a database of its own) and stops the server,
# whatever the tests did. Exits with ctest's status.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QE_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

server=$(mktemp -d /tmp/qe-test.XXXXXX)
cleanup() {
    QE_DB_FAST=1 bash "$root/scripts/dbserver.sh" stop "$server" || true
    rm -rf "$server"
}
trap cleanup EXIT
# Each test program makes its own databases qe_<program>_<pid> and qe_<program>_<pid>_pic.
QE_DB_FAST=1 bash "$root/scripts/dbserver.sh" start "$server" 'qe_*'

export QE_TEST_SOCKET="$server/mysqld.sock"
export QE_TEST_USER=$(sed -n 's/^user=//p' "$server/credentials")
export QE_TEST_PASSWORD=$(sed -n 's/^password=//p' "$server/credentials")
export QE_SCHEMA_DIR="$root/schema"

status=0
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@") || status=$?
exit $status
