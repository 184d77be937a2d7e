#!/usr/bin/env bash
# Writes src/app/tankclient.order, the order in which the linker lays out the client's functions: those
# that run from the start to the garage first, then those a team battle and the way back to the garage
# add, each group in the order the functions first ran. Two release clients play one battle against the
# dev server; the first runs with tools/code-order/trace.c preloaded. Run it again when the start-up or
# the battle code has changed much (scripts/battle-memory.sh shows the client's memory in the garage).
# BENCH_BUILD names the release build tree (default build/bench).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$root/build/bench}"
client="$build/src/app/tankclient"
server="$build/tools/devserver/tank-devserver"
[ -x "$client" ] && [ -x "$server" ] || { echo "code-order: build $build first"; exit 2; }
order="$root/src/app/tankclient.order"

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/trace.so" "$root/tools/code-order/trace.c"
# Every function with code: its offset, and its names (the global one first).
nm -S --defined-only "$client" | awk 'NF == 4 && $3 ~ /^[tTwW]$/ && $2 !~ /^0+$/ {print $1, ($3 ~ /[TW]/ ? 0 : 1), $4}' |
  sort -k1,1 -k2,2n >"$work/names"
awk '{print $1}' "$work/names" | uniq >"$work/functions"

cat >"$work/play.json" <<'EOF'
{
  "timeout": 300,
  "steps": [
    {"do": "wait", "for": "frame", "name": "gf_garage", "within": 60},
    {"do": "expect", "loading": false, "panel": "GaragePanel", "garage-ready": true, "within": 40},
    {"do": "wait", "seconds": 3},
    {"do": "team", "type": "teamfight"},
    {"do": "ready"},
    {"do": "match"},
    {"do": "wait", "for": "frame", "name": "gf_battleTeamFree", "within": 30},
    {"do": "room-in-finished"},
    {"do": "wait", "for": "real-start", "within": 30},
    {"do": "fire"},
    {"do": "wait", "for": "over", "within": 60},
    {"do": "leave", "garage": 1},
    {"do": "wait", "for": "frame", "name": "gf_garage", "within": 30},
    {"do": "expect", "loading": false, "panel": "GaragePanel", "garage-ready": true, "within": 40},
    {"do": "wait", "seconds": 3}
  ]
}
EOF

. "$root/scripts/battle-pair.sh"
start_battle_server
start_battle_client a "$work/play.json" LD_PRELOAD="$work/trace.so" CODE_ORDER_PROGRAM=tankclient \
  CODE_ORDER_FUNCTIONS="$work/functions" CODE_ORDER_OUT="$work/calls"
start_battle_client b "$work/play.json"
status=0
wait "${pids[1]}" || status=$?
wait "${pids[2]}" || status=$?
grep -q "tankclient: play passed" "$work/a/out.log" || { tail -n 30 "$work/a/out.log"; exit 1; }
[ "$status" -eq 0 ] || exit "$status"

# The offsets in the order they ran, each as the first of its names.
awk 'NR == FNR { if (!($1 in name)) name[$1] = $3; next } ($1 in name) { print name[$1] }' \
  <(sed 's/^0*//' "$work/names") "$work/calls" >"$order.new"
mv "$order.new" "$order"
echo "code-order: $(wc -l <"$order") functions written to $order"
