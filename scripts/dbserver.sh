#!/usr/bin/env bash
# A private MariaDB instance in a folder of its own: data in DIR/data, socket DIR/mysqld.sock,
# no TCP. The first start initialises the folder and creates the account the program uses,
# with a random password kept in DIR/credentials (mode 0600).
#
#   dbserver.sh start DIR [DATABASE...]   start (initialising on first use), wait until it
#                                         answers; the account's rights become all rights on
#                                         the DATABASEs named and nothing else (none named:
#                                         they stay as they are). NAME* stands for every
#                                         database whose name begins with NAME.
#   dbserver.sh stop DIR                  stop it and wait until it is gone
#
# QE_DB_FAST=1 trades durability for speed (test runs only).
set -euo pipefail

usage() { echo "usage: $0 start DIR [DATABASE...] | stop DIR" >&2; exit 2; }
[[ $# -ge 2 ]] || usage
cmd=$1
dir=$(realpath -m "$2")
shift 2
databases=("$@")
[[ $cmd == start || ${#databases[@]} -eq 0 ]] || usage
sock="$dir/mysqld.sock"
cnf="$dir/my.cnf"
pidfile="$dir/mysqld.pid"
log="$dir/mysqld.err"
account=quennick
admin=$(id -un)  # the installer gives the OS user socket access

run_as=()
if [[ $(id -u) -eq 0 ]]; then run_as=(--user="$admin"); fi

write_config() {
    cat > "$cnf" <<CNF
[mariadbd]
datadir=$dir/data
socket=$sock
pid-file=$pidfile
log-error=$log
skip-networking
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_uca1400_as_ci
sql_mode=STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION
default-storage-engine=InnoDB
max_connections=2000
innodb_buffer_pool_size=256M
# Grouping and sorting of many rows (stock recounts, list reads) stay in memory, and what
# spills goes to the server's own folder, not a temporary folder other programs clean.
tmp_table_size=256M
max_heap_table_size=256M
tmpdir=$dir/tmp
CNF
    if [[ ${QE_DB_FAST:-0} == 1 ]]; then
        cat >> "$cnf" <<CNF
innodb_flush_log_at_trx_commit=0
innodb_doublewrite=0
innodb_file_per_table=0
sync_binlog=0
skip-log-bin
CNF
    fi
}

# A database name as a pattern of GRANT, where _ and % are wildcards: taken literally, but
# for a final * that matches any rest.
grant_pattern() {
    local name=$1 prefix=${1%\*}
    if [[ ! $prefix =~ ^[A-Za-z0-9_]+$ ]]; then
        echo "dbserver: $name is no database name" >&2
        exit 2
    fi
    prefix=${prefix//_/\\_}
    [[ $name == *\* ]] && prefix+=%
    printf '%s' "$prefix"
}

# The account may use the databases named and nothing else.
grant_rights() {
    local sql="REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$account'@'localhost';" name
    for name in "${databases[@]}"; do
        sql+=" GRANT ALL PRIVILEGES ON \`$(grant_pattern "$name")\`.* TO '$account'@'localhost';"
    done
    mariadb --socket="$sock" --user="$admin" -e "$sql"
}

answers() {
    mariadb-admin --socket="$sock" --user="$admin" ping >/dev/null 2>&1
}

start() {
    local name
    for name in "${databases[@]}"; do grant_pattern "$name" >/dev/null; done
    mkdir -p "$dir" "$dir/tmp"
    chmod 700 "$dir"
    write_config
    local fresh=0
    if [[ ! -d "$dir/data/mysql" ]]; then
        fresh=1
        # The installer now and then fails on a busy machine; a second try starts from scratch.
        local tries=0
        until mariadb-install-db --defaults-file="$cnf" "${run_as[@]}" \
            --auth-root-authentication-method=socket --skip-test-db >"$dir/install.log" 2>&1; do
            tries=$((tries + 1))
            if ((tries >= 3)); then
                cat "$dir/install.log" >&2
                echo "dbserver: initialising $dir failed" >&2
                exit 1
            fi
            rm -rf "$dir/data"
        done
    fi
    if answers; then
        echo "dbserver: already running in $dir"
    else
        mariadbd --defaults-file="$cnf" "${run_as[@]}" >/dev/null 2>&1 &
        for _ in $(seq 1 120); do
            answers && break
            sleep 0.5
        done
        if ! answers; then
            echo "dbserver: the server in $dir did not answer; its log:" >&2
            tail -n 40 "$log" >&2 || true
            exit 1
        fi
    fi
    if [[ $fresh == 1 || ! -f "$dir/credentials" ]]; then
        local password
        password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
        mariadb --socket="$sock" --user="$admin" <<SQL
CREATE USER IF NOT EXISTS '$account'@'localhost' IDENTIFIED BY '$password';
ALTER USER '$account'@'localhost' IDENTIFIED BY '$password';
SQL
        (umask 077; printf 'user=%s\npassword=%s\nsocket=%s\n' "$account" "$password" "$sock" > "$dir/credentials")
    fi
    if ((${#databases[@]})); then
        grant_rights
    fi
    echo "dbserver: running, socket $sock"
}

stop() {
    if answers; then
        mariadb-admin --socket="$sock" --user="$admin" shutdown || true
    fi
    if [[ -f "$pidfile" ]]; then
        local pid
        pid=$(cat "$pidfile" 2>/dev/null || true)
        for _ in $(seq 1 60); do
            [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || break
            sleep 0.5
        done
    fi
    echo "dbserver: stopped"
}

case $cmd in
start) start ;;
stop) stop ;;
*) usage ;;
esac
