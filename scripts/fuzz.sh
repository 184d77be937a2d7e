#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs it on its seeds (fuzz/seeds/<target>) and a working corpus in the build tree. Not part of CI.
# Usage: scripts/fuzz.sh <target> [seconds, default 60] [more libFuzzer options]
# Targets: expression (the formula evaluator), protocol (the message decoder), asset_list (the asset
# list), bundle (".pkg" bundles), document (scene and prefab documents; first byte even: prefab),
# frame (the dev server's frame decoder), lua_value (the script bridge's reading of Lua values),
# play_script (play files, their repeats unrolled).
# The seeds are replayed by test_fuzz_replay in the test build; add a found input to them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: $0 <target> [seconds] [libFuzzer options]" >&2
  exit 2
fi
target="$1"
seconds="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGAME_SANITIZE=ON -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target" --parallel 4

corpus="$build/corpus/$target"
mkdir -p "$corpus"
seeds=()
if [ -d "$root/fuzz/seeds/$target" ]; then seeds+=("$root/fuzz/seeds/$target"); fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Crash inputs and the logs of -jobs runs land in the build tree, not in the checkout.
cd "$build"
"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts-$target-" "$@" "$corpus" "${seeds[@]}"
