# Sourced by scripts/battle-memory.sh and scripts/code-order.sh: the dev server for team rooms of two with
# short battles, and the two release clients that play a file against it. The caller sets root, server,
# client, work (a temporary folder) and pids (an array the caller's exit trap ends).

# Starts the dev server and sets http to its HTTP port.
start_battle_server() {
  "$server" --login-port 0 --logic-port 0 --room-port 0 --room-size 2 --room-seconds 8 --new-guide 1 \
    >"$work/server.log" 2>&1 &
  pids+=($!)
  http="$("$root/scripts/devserver-http-port.sh" "$work/server.log")" || { cat "$work/server.log"; exit 1; }
}

# start_battle_client SIDE PLAY [NAME=VALUE...]: a client with a data folder of its own under
# $work/SIDE, its log in $work/SIDE/out.log, and the variables given in its environment.
start_battle_client() {
  local side=$1 play=$2
  shift 2
  mkdir -p "$work/$side"
  (cd "$work/$side" && exec env XDG_DATA_HOME="$work/$side/data" XDG_CACHE_HOME="$work/$side/cache" "$@" \
    "$client" --play "$play" --assets "$root/assets/sample" --update "http://127.0.0.1:$http" \
    >"$work/$side/out.log" 2>&1) &
  pids+=($!)
}
