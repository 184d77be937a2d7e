#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz.sh <target> [seconds, default 60] [more libFuzzer options]
#   runs one target on its seeds (fuzz/seeds/<target>) and a working corpus in the build tree;
#        scripts/fuzz.sh --smoke [seconds, default 3]
#   builds every target in the one clang tree and runs each that long on its seeds (CI does this, so a
#   change that breaks the clang build or a target fails there).
# Targets: expression (the formula evaluator), protocol (the message decoder), asset_list (the asset
# list), bundle (".pkg" bundles), document (scene and prefab documents; first byte even: prefab),
# frame (the dev server's frame decoder), lua_value (the script bridge's reading of Lua values),
# play_script (play files, their repeats unrolled), game_data (the game-data tables), language (language
# files), settings (the client's settings file), prefs (the preferences file, saved and loaded again),
# accounts (the dev server's accounts.json, saved and loaded again).
# The seeds are replayed by test_fuzz_replay in the test build; add a found input to them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: $0 <target> [seconds] [libFuzzer options]" >&2
  exit 2
fi
build="$root/build/fuzz"
configure() {
  "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DGAME_SANITIZE=ON -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
}
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$1" = "--smoke" ]; then
  seconds="${2:-3}"
  configure
  targets=$(sed -n 's/^add_fuzz_target(\([a-z_]*\) .*/\1/p; s/^add_executable(fuzz_\([a-z_]*\) .*/\1/p' \
    "$root/fuzz/CMakeLists.txt" | sort -u)
  cmake --build "$build" --parallel "$(nproc)" --target $(printf 'fuzz_%s ' $targets)
  cd "$build"
  for target in $targets; do
    echo "fuzz: $target for $seconds s"
    # A fresh corpus each time: the seeds are the input, nothing is kept.
    corpus=$(mktemp -d)
    status=0
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/artifacts-$target-" "$corpus" "$root/fuzz/seeds/$target" \
      >"$build/smoke-$target.log" 2>&1 || status=$?
    rm -rf "$corpus"
    if [ "$status" -ne 0 ]; then
      tail -n 40 "$build/smoke-$target.log"
      echo "fuzz: $target failed (exit $status)"
      exit 1
    fi
  done
  echo "fuzz: every target built and ran clean"
  exit 0
fi

target="$1"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
configure
cmake --build "$build" --target "fuzz_$target" --parallel 4

corpus="$build/corpus/$target"
mkdir -p "$corpus"
seeds=()
if [ -d "$root/fuzz/seeds/$target" ]; then seeds+=("$root/fuzz/seeds/$target"); fi
# Crash inputs and the logs of -jobs runs land in the build tree, not in the checkout.
cd "$build"
"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts-$target-" "$@" "$corpus" "${seeds[@]}"
