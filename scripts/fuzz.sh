#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz.sh <target> [seconds, default 60] [more libFuzzer options]
#   runs one target on its seeds (fuzz/seeds/<target>) and a working corpus in the build tree;
#        scripts/fuzz.sh --smoke [seconds, default 3]
#   builds every target in the one clang tree and runs each that long on its seeds (CI does this, so a
#   change that breaks the clang build or a target fails there), several at once.
# JOBS=N sets the build's parallel jobs (default: the number of cores), as for the other scripts, and
# caps the smoke runs at once (each may take 2 GB, so the memory available caps them too).
# Targets: expression (the formula evaluator), protocol (the message decoder), asset_list (the asset
# list), bundle (".pkg" bundles), document (scene and prefab documents; first byte even: prefab),
# frame (the dev server's frame decoder), lua_value (the script bridge's reading of Lua values),
# play_script (play files, their repeats unrolled), game_data (the game-data tables; also seeded with
# each table of the sample's game data alone), language (language files), settings (the client's
# settings file), prefs (the preferences file, saved and loaded again), accounts (the dev server's
# accounts.json, saved and loaded again).
# The targets that write files do so in a temporary folder of each process's own, on /dev/shm where the
# machine has a memory file system there (the saves' fsyncs to a disk slow them tenfold and more).
# The seeds are replayed by test_fuzz_replay in the test build; add a found input to them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: $0 <target> [seconds] [libFuzzer options]" >&2
  exit 2
fi
build="$root/build/fuzz"
jobs="${JOBS:-$(nproc)}"
rss_mb=2048
configure() {
  "$root/scripts/setup.sh" jq
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DGAME_SANITIZE=ON -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
}
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One temporary folder for this run, on a memory file system where there is one; removed at the end
# with whatever a target left in it (a crashed process cannot remove its own).
scratch_base="${TMPDIR:-/tmp}"
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ]; then scratch_base=/dev/shm; fi
scratch=$(mktemp -d "$scratch_base/fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

# The seed folders of a target: its own and, for game_data, each table of the sample's game data alone,
# one seed a table (mutations of a table alone reach the code of that table; of the whole file, mostly
# its first refusal).
seed_folders() {
  local target=$1
  if [ -d "$root/fuzz/seeds/$target" ]; then echo "$root/fuzz/seeds/$target"; fi
  if [ "$target" = game_data ]; then
    local data="$root/assets/sample/data/data.json" split="$scratch/seeds-game_data"
    mkdir -p "$split"
    jq -r 'keys_unsorted[]' "$data" | while read -r table; do
      jq -c --arg t "$table" '{($t): .[$t]}' "$data" >"$split/table-$table.json"
    done
    echo "$split"
  fi
}

if [ "$1" = "--smoke" ]; then
  seconds="${2:-3}"
  configure
  targets=$(sed -n 's/^add_fuzz_target(\([a-z_]*\) .*/\1/p; s/^add_executable(fuzz_\([a-z_]*\) .*/\1/p' \
    "$root/fuzz/CMakeLists.txt" | sort -u)
  cmake --build "$build" --parallel "$jobs" --target $(printf 'fuzz_%s ' $targets)
  # Runs at once: JOBS, and no more than the memory available holds at each run's limit.
  available_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
  at_once=$(( available_mb / rss_mb ))
  if [ "$at_once" -gt "$jobs" ]; then at_once=$jobs; fi
  if [ "$at_once" -lt 1 ]; then at_once=1; fi
  echo "fuzz: each target for $seconds s, $at_once at once"
  cd "$build"
  rm -f "$build"/smoke-*.rc
  for target in $targets; do
    (
      # A fresh corpus each time: the seeds are the input, nothing is kept.
      corpus=$(mktemp -d)
      mapfile -t seeds < <(seed_folders "$target")
      status=0
      "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss_mb" \
        -artifact_prefix="$build/artifacts-$target-" "$corpus" "${seeds[@]}" \
        >"$build/smoke-$target.log" 2>&1 || status=$?
      rm -rf "$corpus"
      echo "$status" >"$build/smoke-$target.rc"
    ) &
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
  done
  wait
  failed=0
  for target in $targets; do
    status=$(cat "$build/smoke-$target.rc" 2>/dev/null || echo missing)
    if [ "$status" != 0 ]; then
      tail -n 40 "$build/smoke-$target.log"
      echo "fuzz: $target failed (exit $status)"
      failed=1
    fi
  done
  if [ "$failed" -ne 0 ]; then exit 1; fi
  echo "fuzz: every target built and ran clean"
  exit 0
fi

target="$1"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
configure
cmake --build "$build" --target "fuzz_$target" --parallel "$jobs"

corpus="$build/corpus/$target"
mkdir -p "$corpus"
mapfile -t seeds < <(seed_folders "$target")
# Crash inputs and the logs of -jobs runs land in the build tree, not in the checkout.
cd "$build"
"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss_mb" \
  -artifact_prefix="$build/artifacts-$target-" "$@" "$corpus" "${seeds[@]}"
