#!/usr/bin/env bash
# A battle to watch: a dev server and two clients, or one client against the server's computer tanks.
#   scripts/play-pair.sh                    two clients on the sample pair (assets/sample/play/pair.json)
#   scripts/play-pair.sh A.json B.json      two clients, each on its own play file
#   scripts/play-pair.sh --room-bots N [A.json]   one client in a room with N computer tanks
#   scripts/play-pair.sh --bot SCRIPT A.json      one client and the room-bot playing SCRIPT
# Each player runs in its own folder under PAIR_OUT (default: play-pair/ in the working folder), where
# its log (out.log) and the screenshots its play file takes land; the server's log is server.log there.
# The exit code is 0 once every client's play file passed. PAIR_SECONDS sets the battle time (default 30);
# PAIR_BUILD uses a build tree of your own; JOBS sets the build's parallel jobs (default: the number of
# cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bots=0
bot_script=""
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --room-bots) bots="${2:?--room-bots takes a count}"; shift 2 ;;
    --bot) bot_script="${2:?--bot takes a room-bot script}"; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) files+=("$(realpath "$1")"); shift ;;
  esac
done
if [ "$bots" -gt 0 ] || [ -n "$bot_script" ]; then
  [ ${#files[@]} -le 1 ] || { echo "play-pair: one play file with --room-bots or --bot" >&2; exit 2; }
  [ ${#files[@]} -eq 1 ] || files=("$root/assets/sample/play/pair.json")
else
  [ ${#files[@]} -eq 0 ] && files=("$root/assets/sample/play/pair.json" "$root/assets/sample/play/pair.json")
  [ ${#files[@]} -eq 2 ] || { echo "play-pair: two play files, or none for the sample pair" >&2; exit 2; }
fi
[ -z "$bot_script" ] || bot_script="$(realpath "$bot_script")"

"$root/scripts/setup.sh"
# PAIR_BUILD names a build tree of your own (configured already); by default the release tree.
build="${PAIR_BUILD:-$root/build/release}"
targets=(tankclient tank-devserver)
tests=OFF
# The room-bot is a test program: its tree is configured with the tests only when it is asked for.
if [ -n "$bot_script" ]; then targets+=(room-bot); tests=ON; fi
if [ -z "${PAIR_BUILD:-}" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=$tests \
    -DGAME_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target "${targets[@]}"

out="$(realpath -m "${PAIR_OUT:-play-pair}")"
rm -rf "$out"
mkdir -p "$out/server"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

room_size=2
[ "$bots" -gt 0 ] && room_size=1
# Guests start past the tutorial, so that the play files begin in the garage.
"$build/tools/devserver/tank-devserver" --state "$out/server" --room-size "$room_size" \
  --room-bots "$bots" --room-seconds "${PAIR_SECONDS:-30}" --new-guide 1 >"$out/server.log" 2>&1 &
pids+=($!)
http="$("$root/scripts/devserver-http-port.sh" "$out/server.log")" ||
  { echo "play-pair: the dev server did not start:" >&2; cat "$out/server.log" >&2; exit 1; }

# One player in its own folder: its data, cache, screenshots and log.
player() {
  local dir="$out/$1"
  shift
  mkdir -p "$dir"
  (cd "$dir" && XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" exec "$@" >"$dir/out.log" 2>&1)
}
clients=()
if [ -n "$bot_script" ]; then
  player bot "$build/tests/integration/room-bot/room-bot" --name Bot --script "$bot_script" \
    --assets "$root/assets/sample" --update "http://127.0.0.1:$http" &
  pids+=($!)
fi
for i in "${!files[@]}"; do
  name="client-$((i + 1))"
  player "$name" "$build/src/app/tankclient" --assets "$root/assets/sample" \
    --update "http://127.0.0.1:$http" --play "${files[$i]}" &
  pids+=($!)
  clients+=("$name:$!")
done
echo "play-pair: dev server on http port $http; logs and screenshots in $out"

status=0
for entry in "${clients[@]}"; do
  name="${entry%%:*}"
  if wait "${entry##*:}"; then
    echo "play-pair: $name passed"
  else
    status=1
    echo "play-pair: $name failed; the end of its log:" >&2
    tail -n 15 "$out/$name/out.log" >&2
  fi
done
shots=$(find "$out" -name '*.png' -not -path '*/data/*' -not -path '*/cache/*' | sort)
[ -z "$shots" ] || printf 'play-pair: screenshot %s\n' $shots
exit "$status"
