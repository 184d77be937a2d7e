#!/usr/bin/env bash
# Installs what is missing, builds release and runs the client on the sample assets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target tankclient

exec "$build/src/app/tankclient" --assets "$root/assets/sample" "$@"
