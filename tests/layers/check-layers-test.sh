#!/usr/bin/env bash
# The layer check passes on the tree and fails on an include that goes up a layer or leaves the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-layers.sh"
"$check"

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/core" "$tree/startup" "$tree/engine"
printf '#pragma once\n' >"$tree/startup/GameManager.h"
expect_failure() {
  if "$check" "$tree" "$root/scripts/layers.txt" >"$tree/out" 2>&1; then
    echo "layer check passed on: $1"
    exit 1
  fi
  grep -q "$1" "$tree/out" || { cat "$tree/out"; exit 1; }
}
printf '#include "startup/GameManager.h"\n' >"$tree/core/Planted.h"
expect_failure "core/Planted.h includes startup/GameManager.h"
rm "$tree/core/Planted.h"
printf '#include "core/Timer.h"\n' >"$tree/engine/Planted.h"
expect_failure "engine/Planted.h includes core/Timer.h"
echo "layer check: ok"
