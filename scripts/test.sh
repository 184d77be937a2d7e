#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/check-layers.sh"

# How many compiles, and how many test runs, go at once: the cores, fewer where the memory available
# would not hold them (a compile takes up to about 768 MB, a sanitizer test run about 1.5 GB); JOBS sets
# both.
build_jobs=$("$root/scripts/jobs.sh" 768)
test_jobs=$("$root/scripts/jobs.sh" 1536)
echo "test: $build_jobs compiles and $test_jobs test runs at once"

build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$build_jobs"

# A smaller quarantine of freed memory (64 MB, not 256) keeps each sanitizer process well under a GB:
# the integration runs start many clients at once.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure --parallel "$test_jobs" --timeout 600

# Each test program once more as a whole, in shuffled order: no test may lean on another's leftovers.
# The programs run side by side (as CTest runs their tests); each one's output is shown when it fails.
# The integration runs, which mostly wait on their clients and servers, take most of the time: that
# program runs as eight shards, each shuffled.
logs=$(mktemp -d)
runs=()
# An integration shard runs two or three sanitizer processes at a time (clients, dev server, room-bot):
# it takes two of the slots, as its tests do in the first pass.
declare -A slots_of=()
used_slots() {
  local used=0 pid
  for pid in $(jobs -rp); do used=$((used + ${slots_of[$pid]:-1})); done
  echo "$used"
}
for program in "$build"/tests/test_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=$(basename "$program")
  shards=1
  slots=1
  [ "$name" = test_integration ] && shards=8 && slots=2
  for ((shard = 0; shard < shards; shard++)); do
    # At most as many slots taken at once as the first pass had; a run always starts when none is going.
    while [ "$(jobs -rp | wc -l)" -gt 0 ] && [ $(($(used_slots) + slots)) -gt "$test_jobs" ]; do
      wait -n || true
    done
    run="$name.$shard"
    runs+=("$run")
    (
      status=0
      cd "$root" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
        "$program" --gtest_shuffle --gtest_brief=1 >"$logs/$run.log" 2>&1 || status=$?
      echo "$status" >"$logs/$run.rc"
    ) &
    slots_of[$!]=$slots
  done
done
wait
failed=()
for run in "${runs[@]}"; do
  if [ "$(cat "$logs/$run.rc" 2>/dev/null)" != 0 ]; then
    failed+=("$run")
    cat "$logs/$run.log"
  fi
done
rm -rf "$logs"
if [ ${#failed[@]} -ne 0 ]; then
  echo "test: the shuffled pass failed in ${failed[*]}"
  exit 1
fi
echo "test: the shuffled pass of ${#runs[@]} runs passed"
