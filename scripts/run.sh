#!/usr/bin/env bash
# Installs what is missing, builds and starts QuennickERP. When my.ini beside the program
# names no database server, a private MariaDB is started under the user's data folder and
# the company database is created there on first use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QE_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program and the two tools this script runs; the tests and benchmarks are left to
# scripts/test.sh and scripts/bench.sh.
cmake --build "$build" --parallel "$(nproc)" --target QuennickERP qe-setup qe-myini

bin="$build/bin"
data=${XDG_DATA_HOME:-$HOME/.local/share}/QuennickERP
database=${QE_DATABASE:-quennick}
if [[ ! $database =~ ^[A-Za-z0-9_]+$ ]]; then
    echo "run: $database is no database name (letters, digits and _ only)" >&2
    exit 2
fi

server="$data/server"
sock="$server/mysqld.sock"
# utf8mb4 on the wire, so the schema files reach the server as written, four-byte characters too.
admin=(mariadb --socket="$sock" --user="$(id -un)" --default-character-set=utf8mb4)
# A database carries this comment from its creation until its schema is loaded in full, so a
# load that stopped halfway is started again from scratch on the next run.
loading='QuennickERP: schema not loaded yet'

# "missing", "loading" (created, schema not complete) or "ready".
state_of() {
    "${admin[@]}" -N -e "select coalesce((select if(schema_comment = '$loading', 'loading', 'ready')
        from information_schema.schemata where schema_name = '$1'), 'missing')"
}

# Makes database $1 with the schema files under schema/$2 unless it is ready.
prepare() {
    local db=$1 folder=$2 state
    state=$(state_of "$db")
    case $state in
    ready) return ;;
    loading)
        echo "run: the schema of $db was not loaded in full; loading it again"
        "${admin[@]}" -e "DROP DATABASE \`$db\`"
        ;;
    *) echo "run: creating the database $db" ;;
    esac
    "${admin[@]}" -e "CREATE DATABASE \`$db\` CHARACTER SET utf8mb4 COLLATE utf8mb4_uca1400_as_ci
        COMMENT '$loading'"
    if compgen -G "$root/schema/$folder/*.sql" >/dev/null; then
        if ! cat "$root/schema/$folder"/*.sql | "${admin[@]}" "$db"; then
            echo "run: loading the schema into $db failed; the next run starts it again" >&2
            exit 1
        fi
    fi
    "${admin[@]}" -e "ALTER DATABASE \`$db\` COMMENT ''"
}

# The private server is ours to start when my.ini names no server or names that one.
if ! grep -qs '^\[serverIP\]' "$bin/my.ini" || grep -qsF "key=$sock" "$bin/my.ini"; then
    # A restore loads a backup into databases of its own ("<company>_rs..."), then switches.
    bash "$root/scripts/dbserver.sh" start "$server" "$database" "${database}_pic" "${database}_rs*"
    prepare "$database" main
    prepare "${database}_pic" pic
    "$bin/qe-myini" "$bin/my.ini" "$server/credentials" "$database"
fi

# The function catalogue and the administrator: on the first run the account "admin" is made
# with a password typed here, or, without a terminal, a generated one printed once, last of all
# before the program starts.
generated=
set +e
"$bin/qe-setup" "$bin/my.ini"
setup=$?
set -e
if ((setup == 3)); then
    if [[ -t 0 ]]; then
        while :; do
            read -rsp "run: password for the administrator account admin: " password; echo
            read -rsp "run: the same password again: " again; echo
            [[ -n $password && $password == "$again" ]] && break
            echo "run: the two passwords differ or are empty; again"
        done
    else
        password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')
        generated=$password
    fi
    printf '%s\n' "$password" | "$bin/qe-setup" "$bin/my.ini" --admin-password-stdin
    unset password again
elif ((setup != 0)); then
    exit "$setup"
fi

if [[ -n $generated ]]; then
    rule='======================================================================'
    printf '\n%s\n  Log in as user admin with the password  %s\n' "$rule" "$generated"
    printf '  It is shown this once; change it in the program (修改密码).\n%s\n\n' "$rule"
fi
unset generated

exec "$bin/QuennickERP"
