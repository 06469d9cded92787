#!/usr/bin/env bash
# Installs what is missing, builds and starts QuennickERP. When my.ini beside the program
# names no database server, a private MariaDB is started under the user's data folder and
# the company database is created there on first use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QE_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

bin="$build/bin"
data=${XDG_DATA_HOME:-$HOME/.local/share}/QuennickERP
database=${QE_DATABASE:-quennick}

server="$data/server"
sock="$server/mysqld.sock"
# The private server is ours to start when my.ini names no server or names that one.
if ! grep -qs '^\[serverIP\]' "$bin/my.ini" || grep -qsF "key=$sock" "$bin/my.ini"; then
    bash "$root/scripts/dbserver.sh" start "$server"
    if ! mariadb --socket="$sock" --user="$(id -un)" -e "USE \`$database\`" 2>/dev/null; then
        echo "run: creating the company database $database"
        mariadb --socket="$sock" --user="$(id -un)" -e "CREATE DATABASE \`$database\`; CREATE DATABASE \`${database}_pic\`"
        cat "$root"/schema/main/*.sql | mariadb --socket="$sock" --user="$(id -un)" "$database"
        if compgen -G "$root/schema/pic/*.sql" >/dev/null; then
            cat "$root"/schema/pic/*.sql | mariadb --socket="$sock" --user="$(id -un)" "${database}_pic"
        fi
    fi
    "$bin/qe-myini" "$bin/my.ini" "$server/credentials" "$database"
fi

if [[ -x "$bin/QuennickERP" ]]; then
    exec "$bin/QuennickERP"
fi
echo "run: the database is ready ($bin/my.ini); the program window is not built yet."
