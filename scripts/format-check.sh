#!/usr/bin/env bash
# Checks with clang-format (the root .clang-format) the C++ files changed since BASE, without changing them.
# BASE: $FORMAT_BASE when set; otherwise, for a merge commit at HEAD (a landing), its first parent, so
# that every file the landed branch changed is checked; otherwise HEAD~1. Without git history, every C++
# file is checked. Works the same in a fresh clone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh"

patterns=('*.cpp' '*.cc' '*.h' '*.hpp')
if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
    mapfile -t files < <(find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' -o -name '*.hpp' \))
    base="(no git history: every file)"
else
    if [ -n "${FORMAT_BASE:-}" ]; then
        base=$FORMAT_BASE
    elif git rev-parse --verify -q HEAD^2 >/dev/null; then
        base=HEAD^1
    elif git rev-parse --verify -q HEAD~1 >/dev/null; then
        base=HEAD~1
    else
        base=$(git hash-object -t tree /dev/null)  # the first commit: all of it
    fi
    mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" HEAD -- "${patterns[@]}")
fi

echo "format-check: ${#files[@]} C++ file(s) changed since $base"
if [ "${#files[@]}" -gt 0 ]; then
    clang-format --dry-run --Werror "${files[@]}"
fi
