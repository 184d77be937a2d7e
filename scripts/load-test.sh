#!/usr/bin/env bash
# The dev server under load: N room-bots (default 64) against one release tank-devserver, all started at
# once, in rooms of two playing short team battles with moves, shots and hits (bench/load-bot.json).
# Prints the server's idle CPU before the bots come, how many bots logged in and how many finished their
# battle, the server's CPU per room-second and its peak memory. A benchmark: no test or CI runs it.
#   LOAD_BUILD   a configured build tree of your own (default build/bench, configured here with the
#                room-bot, a test program)
#   LOAD_SECONDS each battle's time (default 20)
#   LOAD_OUT     keeps the server's and every bot's log in that folder (default a temporary one)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bots="${1:-64}"
[[ "$bots" =~ ^[0-9]+$ ]] && [ "$bots" -ge 2 ] || { echo "usage: scripts/load-test.sh [N >= 2]" >&2; exit 2; }
seconds="${LOAD_SECONDS:-20}"

"$root/scripts/setup.sh"
build="$(realpath -m "${LOAD_BUILD:-$root/build/bench}")"
if [ -z "${LOAD_BUILD:-}" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=ON \
    -DGAME_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target tank-devserver room-bot

if [ -n "${LOAD_OUT:-}" ]; then
  out="$(realpath -m "$LOAD_OUT")"
  rm -rf "$out"
  mkdir -p "$out"
else
  out="$(mktemp -d)"
fi
# Ends the server and any bot still running: only this script's own jobs.
cleanup() {
  local running
  running=$(jobs -p)
  [ -z "$running" ] || kill $running 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${LOAD_OUT:-}" ] || rm -rf "$out"
}
trap cleanup EXIT

# CPU time of a process in nanoseconds: the sum over its threads (precise, for short idle spans) ...
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'; }
# ... and in milliseconds from the kernel's counters, which keep the time of threads that have ended.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1000 / hz }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }

mkdir -p "$out/server"
"$build/tools/devserver/tank-devserver" --state "$out/server" --room-size 2 --room-seconds "$seconds" \
  --new-guide 1 >"$out/server.log" 2>&1 &
server=$!
http="$("$root/scripts/devserver-http-port.sh" "$out/server.log")" ||
  { echo "load-test: the dev server did not start:" >&2; cat "$out/server.log" >&2; exit 1; }

sleep 1
idle_from=$(cpu_ns "$server")
idle_start=$(now_ns)
sleep 5
idle_cpu=$(($(cpu_ns "$server") - idle_from))
idle_wall=$(($(now_ns) - idle_start))

load_from=$(cpu_ms "$server")
bot_pids=()
for i in $(seq "$bots"); do
  dir="$out/bot-$i"
  mkdir -p "$dir"
  (cd "$dir" && XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
    exec "$build/tests/integration/room-bot/room-bot" --name "bot$i" --script "$root/bench/load-bot.json" \
    --assets "$root/assets/sample" --update "http://127.0.0.1:$http" >"$dir/out.log" 2>&1) &
  bot_pids+=($!)
done
for pid in "${bot_pids[@]}"; do wait "$pid" || true; done
load_cpu=$(($(cpu_ms "$server") - load_from))
peak_kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$server/status")

logged_in=$(grep -c '^enter game ' "$out/server.log" || true)
finished=$(cat "$out"/bot-*/out.log | grep -c ': passed$' || true)
rooms=$(grep -c '^room .* over: ' "$out/server.log" || true)
awk -v n="$bots" -v in_="$logged_in" -v done_="$finished" -v rooms="$rooms" -v s="$seconds" \
  -v cpu="$load_cpu" -v kb="$peak_kb" -v idle="$idle_cpu" -v wall="$idle_wall" 'BEGIN {
    printf "load-test: idle server %.2f ms CPU a second\n", idle / 1e6 / (wall / 1e9)
    printf "load-test: %d of %d bots logged in, %d finished their battle (%d rooms of %d s)\n", in_, n, done_, rooms, s
    if (rooms > 0) printf "load-test: server CPU %.2f ms per room-second (%d ms in all)\n", cpu / (rooms * s), cpu
    printf "load-test: server peak memory %.1f MB\n", kb / 1024
  }'
if [ "$finished" -ne "$bots" ]; then
  echo "load-test: the bots that did not finish, and the end of each one's log:"
  for i in $(seq "$bots"); do
    grep -q ': passed$' "$out/bot-$i/out.log" || { echo "== bot$i"; tail -n 3 "$out/bot-$i/out.log"; }
  done
  exit 1
fi
