#!/usr/bin/env bash
# Builds the protocol decoder fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it for a bounded time: scripts/fuzz.sh [seconds, default 60] [extra libFuzzer arguments].
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=ON \
  -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
cmake --build "$build" --target protocol_read_fuzzer --parallel 4

corpus="$build/corpus/protocol_read"
mkdir -p "$corpus"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$build/tools/fuzz/protocol_read_fuzzer" "$corpus" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build/" "$@"
