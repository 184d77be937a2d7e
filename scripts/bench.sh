#!/usr/bin/env bash
# Builds release and runs every benchmark program (extra arguments go to each of them), on to the last
# even when one fails, and ends with the list of those that failed: a non-zero exit or a benchmark that
# reported an error. --smoke runs each once and briefly, as CI does. BENCH_BUILD names the build tree
# (default build/bench); JOBS sets the build's parallel jobs (default: the number of cores).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" || exit 1

args=()
for a in "$@"; do
  if [ "$a" = "--smoke" ]; then
    args+=(--benchmark_min_time=0.01 --benchmark_repetitions=1)
  else
    args+=("$a")
  fi
done

build="${BENCH_BUILD:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON || exit 1
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" || exit 1

failed=()
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for program in "$build"/bench/bench_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "== $name"
  status=0
  "$program" ${args[@]+"${args[@]}"} 2>&1 | tee "$log" || status=$?
  if [ "$status" -ne 0 ]; then
    failed+=("$name (exit code $status)")
  elif grep -q "ERROR OCCURRED" "$log"; then
    failed+=("$name (a benchmark reported an error)")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: ${#failed[@]} program(s) failed:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "bench: every program ran to its end"
