#!/usr/bin/env bash
# The soak: N workstation processes post shipping notes against one private MariaDB at once
# for SECONDS, then qe-soak check holds the books against each other and against every
# workstation's journal.
#
#   scripts/soak.sh [WORKSTATIONS (16)] [SECONDS (120)] [--crash K] [--windows]
#
# --windows: each workstation saves sales orders, stock-in notes and shipping notes through
# the windows themselves (offscreen), typed cell by cell, saved, now and then modified, deleted
# or (an order) checked; the check holds every stored document against its window's last Save,
# and the orders, stock and statements against the notes. A short form runs in the test suite.
#
# --crash K: K times during the run the server and about a quarter of the workstations are
# killed (kill -9) mid-work, the server is restarted and the killed workstations started
# again; the same books must hold at the end. The server runs durable (no QE_DB_FAST), as a
# company server does, so every commit a workstation was told of survives the kill.
# Journals and the workstations' figures stay in the run folder that the last line names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QE_BUILD_DIR:-$root/build}

workstations=16
seconds=120
crashes=0
mode=()
positional=()
while (($#)); do
    case $1 in
    --crash) crashes=$2; shift 2 ;;
    --windows) mode=(--windows); shift ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) positional+=("$1"); shift ;;
    esac
done
((${#positional[@]} > 0)) && workstations=${positional[0]}
((${#positional[@]} > 1)) && seconds=${positional[1]}

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target qe-soak
soak=$build/bin/qe-soak

# Durable, also when started from a test run whose own server trades durability for speed.
unset QE_DB_FAST
run=$(mktemp -d /tmp/qe-soak.XXXXXX)
server=$run/server
declare -A pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    bash "$root/scripts/dbserver.sh" stop "$server" >/dev/null || true
    rm -rf "$server"
}
trap cleanup EXIT
bash "$root/scripts/dbserver.sh" start "$server" 'qe_*'
export QT_QPA_PLATFORM=offscreen
"$soak" prepare --dir "$run" --credentials "$server/credentials" "${mode[@]}"

start=$(date +%s)
deadline=$((start + seconds))
# Workstation i of generation g journals under seed i + 1000 g, so a restarted one keeps a
# journal of its own beside the one its killed predecessor left.
start_workstation() {
    local i=$1 generation=$2 left=$((deadline - $(date +%s)))
    ((left > 0)) || return 0
    "$soak" work --dir "$run" --seconds "$left" --seed $((i + 1000 * generation)) "${mode[@]}" \
        >>"$run/workstations.log" 2>&1 &
    pids[$i]=$!
}
for ((i = 1; i <= workstations; i++)); do start_workstation "$i" 0; done
echo "soak: $workstations workstations for ${seconds}s, $crashes crashes, folder $run"

for ((k = 1; k <= crashes; k++)); do
    wait_for=$((start + k * seconds / (crashes + 1) - $(date +%s)))
    ((wait_for > 0)) && sleep "$wait_for"
    victims=()
    for i in "${!pids[@]}"; do ((RANDOM % 4 == 0)) && victims+=("$i"); done
    kill -9 "$(cat "$server/mysqld.pid")"
    for i in "${victims[@]}"; do kill -9 "${pids[$i]}" 2>/dev/null || true; done
    for i in "${victims[@]}"; do wait "${pids[$i]}" 2>/dev/null || true; unset "pids[$i]"; done
    echo "soak: crash $k: server and ${#victims[@]} workstations killed"
    sleep 1
    bash "$root/scripts/dbserver.sh" start "$server" >/dev/null
    for i in "${victims[@]}"; do start_workstation "$i" "$k"; done
done

for i in "${!pids[@]}"; do wait "${pids[$i]}" || true; done
pids=()
status=0
"$soak" check --dir "$run" "${mode[@]}" || status=$?
echo "soak: workstations' own figures in $run/workstations.log, journals in $run/journals"
exit $status
