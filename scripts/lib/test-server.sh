# Sourced by the scripts that run programs against a private MariaDB: starts one in a temporary
# folder (durability traded for speed), stops and removes it when the script exits, and passes
# its socket and account to the programs through QE_TEST_SOCKET, QE_TEST_USER and
# QE_TEST_PASSWORD. Each program makes its own databases qe_<program>_<pid> and
# qe_<program>_<pid>_pic, which is all the account may use.
start_test_server() {
    local root=$1
    test_server=$(mktemp -d /tmp/qe-test.XXXXXX)
    trap 'QE_DB_FAST=1 bash "'"$root"'/scripts/dbserver.sh" stop "$test_server" || true; rm -rf "$test_server"' EXIT
    QE_DB_FAST=1 bash "$root/scripts/dbserver.sh" start "$test_server" 'qe_*'
    export QE_TEST_SOCKET="$test_server/mysqld.sock"
    QE_TEST_USER=$(sed -n 's/^user=//p' "$test_server/credentials")
    QE_TEST_PASSWORD=$(sed -n 's/^password=//p' "$test_server/credentials")
    export QE_TEST_USER QE_TEST_PASSWORD
    export QE_SCHEMA_DIR="$root/schema"
}
