#!/usr/bin/env bash
# Fails on every `#include "..."` under src/ that the layer matrix (scripts/layers.txt) does not allow.
# Usage: check-layers.sh [source root] [matrix file]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$(cd "${1:-$root/src}" && pwd)"
matrix="${2:-$root/scripts/layers.txt}"

find "$src" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 | sort -z |
  xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v src="$src/" -v matrix="$matrix" '
    BEGIN {
      level = 0
      while ((getline line < matrix) > 0) {
        sub(/#.*/, "", line)
        gsub(/^[ \t]+|[ \t]+$/, "", line)
        if (line == "") continue
        n = split(line, w, /[ \t]+/)
        if (w[1] == "layer" || w[1] == "isolated") {
          level++
          for (i = 2; i <= n; i++) {
            rank[w[i]] = level
            if (w[1] == "isolated") alone[w[i]] = 1
          }
        } else if (w[1] == "allow" && n >= 5 && w[4] == ":") {
          allowed[w[2] " " w[3]] = line
        } else {
          print "layers: bad line in " matrix ": " line
          bad = 1
        }
      }
      if (bad) exit 2
    }
    {
      file = substr($0, length(src) + 1); sub(/:.*/, "", file)
      inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
      from = file; sub(/\/.*/, "", from)
      to = inc; sub(/\/.*/, "", to)
      if (!(from in rank)) { print "layers: " file ": folder " from " is in no layer"; failed = 1; next }
      if (inc ~ /(^|\/)\.\.\//) { print "layers: " file " includes " inc " (relative path out of its folder)"; failed = 1; next }
      if (inc !~ /\// || !(to in rank)) next    # a file beside the includer, or not a folder of src/
      if (from == to) next
      if ((file " " inc) in allowed) { used[file " " inc] = 1; next }
      if ((from in alone) || rank[to] > rank[from]) {
        print "layers: " file " includes " inc " (" from " may not include " to ")"
        failed = 1
      }
    }
    END {
      if (bad) exit 2
      for (key in allowed)
        if (!(key in used)) { print "layers: exception matches no include: " allowed[key]; failed = 1 }
      exit failed ? 1 : 0
    }'
