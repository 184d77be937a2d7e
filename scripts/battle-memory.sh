#!/usr/bin/env bash
# The client's memory through battles in a row: two release clients against the dev server play
# bench/battle-memory.json (ten short team battles, back to the garage after each, with a pause there);
# the first client's resident memory and its peak so far are printed in the garage before the battles and
# after each, and at the end against the goals: at most 40 MB in the garage, and the garage after each
# battle within 1 MB of the lowest (a label, not a failure). BENCH_BUILD names the release build tree
# (default build/bench, built by scripts/bench.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$root/build/bench}"
client="$build/src/app/tankclient"
server="$build/tools/devserver/tank-devserver"
[ -x "$client" ] && [ -x "$server" ] || { echo "battle-memory: build $build first (scripts/bench.sh)"; exit 2; }

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
. "$root/scripts/battle-pair.sh"
start_battle_server
start_battle_client a "$root/bench/battle-memory.json"
start_battle_client b "$root/bench/battle-memory.json"
client_pid=${pids[1]}

# The resident memory a second after the garage panel shows in each pause there (the first before any
# battle), and the peak so far. The garage frame starts with the loading screen: the garage's level and
# panel come about a second later.
seen=0
readings=()
while kill -0 "$client_pid" 2>/dev/null; do
  visits=$(grep -c "^tankclient: panel GaragePanel" "$work/a/out.log" || true)
  if [ "$visits" -gt "$seen" ]; then
    seen=$visits
    sleep 1
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$client_pid/status" 2>/dev/null || echo 0)
    peak=$(awk '/^VmHWM/ {print $2}' "/proc/$client_pid/status" 2>/dev/null || echo 0)
    readings+=("$rss")
    awk -v n="$((seen - 1))" -v rss="$rss" -v peak="$peak" \
      'BEGIN { printf "battle-memory: garage after %2d battles  rss %6.1f MB  peak %6.1f MB\n", n, rss / 1024, peak / 1024 }'
  fi
  sleep 0.2
done
if [ ${#readings[@]} -gt 1 ]; then
  printf '%s\n' "${readings[@]}" | awk '
    NR == 1 { first = $1; next }
    { lo = (NR == 2 || $1 < lo) ? $1 : lo; hi = (NR == 2 || $1 > hi) ? $1 : hi }
    END {
      over = first > 40 * 1024 ? " missed" : ""
      printf "battle-memory: goal garage <= 40 MB: %.1f MB%s\n", first / 1024, over
      over = hi - lo > 1024 ? " missed" : ""
      printf "battle-memory: goal garage after the battles within 1 MB: %.1f MB%s\n", (hi - lo) / 1024, over
    }'
fi
status=0
wait "$client_pid" || status=$?
wait "${pids[2]}" || status=$?
grep -q "tankclient: play passed" "$work/a/out.log" || { tail -n 30 "$work/a/out.log"; status=1; }
exit "$status"
