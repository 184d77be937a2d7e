#!/usr/bin/env bash
# Installs what is missing, builds release, starts the development server on free loopback ports and
# runs the client against it: the version check, the download of the sample bundles into the client's
# fresh data folder, the enter-game loading and the login; the server stops when the client ends, and
# the client's exit code is the script's (0 once it has logged in). Further arguments go to the client.
# RUN_STATE=DIR keeps the client's data (its data key among them) and the server's accounts in DIR across runs;
# by default they live in a temporary folder removed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target tankclient tank-devserver

state="${RUN_STATE:-}"
if [[ -z "$state" ]]; then
    state="$(mktemp -d)"
    trap 'rm -rf "$state"' EXIT
fi
mkdir -p "$state/server" "$state/data" "$state/cache"

server_log="$state/server.log"
# A new guest's first battle is the tutorial (novice-task state 0); RUN_NEW_GUIDE=0 starts there, the
# default (1) is a guest past it, whose run ends in the garage.
"$build/tools/devserver/tank-devserver" --state "$state/server" --new-guide "${RUN_NEW_GUIDE:-1}" \
    > "$server_log" 2>&1 &
server_pid=$!
stop_server() {
    kill "$server_pid" 2> /dev/null || true
    wait "$server_pid" 2> /dev/null || true
}
trap 'stop_server; [[ -n "${RUN_STATE:-}" ]] || rm -rf "$state"' EXIT

login_port=""
http_port=""
for _ in $(seq 100); do
    login_port="$(sed -n 's/^tank-devserver ports login=\([0-9]*\) .*/\1/p' "$server_log")"
    http_port="$(sed -n 's/^tank-devserver ports .* http=\([0-9]*\).*/\1/p' "$server_log")"
    [[ -n "$login_port" && -n "$http_port" ]] && break
    kill -0 "$server_pid" 2> /dev/null || break
    sleep 0.1
done
if [[ -z "$login_port" || -z "$http_port" ]]; then
    echo "run.sh: the development server did not start:" >&2
    cat "$server_log" >&2
    exit 1
fi
echo "run.sh: development server on 127.0.0.1 (login port $login_port, http port $http_port)"

set +e
XDG_DATA_HOME="$state/data" XDG_CACHE_HOME="$state/cache" \
    "$build/src/app/tankclient" --assets "$root/assets/sample" --update "http://127.0.0.1:$http_port" "$@"
status=$?
set -e
exit "$status"
