#!/usr/bin/env bash
# The committed gallery (docs/screens/) is what scripts/screenshots.sh makes: a picture for each family
# of scripts/gallery-shots.txt, the one its manifest (docs/screens/gallery.txt) names by digest and found
# free of look findings, no two alike, and none older than the code and templates it shows (the
# manifest's last commit against theirs). Cheap enough for every CI run: it reads git and the pictures, and runs nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
screens=docs/screens
manifest=$screens/gallery.txt
fail=0
complain() {
  echo "check-gallery: $*" >&2
  fail=1
}
[ -f "$manifest" ] || { complain "$manifest is missing: run scripts/screenshots.sh"; exit 1; }

# When a path last changed: its last commit, or now for a change not committed yet.
changed() {
  if [ -n "$(git status --porcelain -- "$@" 2>/dev/null)" ]; then
    date +%s
  else
    git log -1 --format=%ct -- "$@" 2>/dev/null || echo 0
  fi
}

# The manifest is written anew by every run of the script: a picture that matches it was made (or made
# again, alike) when the manifest last changed.
made_at=$(changed "$manifest")
declare -A seen=()
while IFS='|' read -r family _ _ code; do
  picture=$screens/$family.png
  if [ ! -f "$picture" ]; then
    complain "$family has no picture $picture"
    continue
  fi
  sum=$(md5sum <"$picture" | cut -d' ' -f1)
  if [ -n "${seen[$sum]:-}" ]; then complain "$family's picture is the same as ${seen[$sum]}'s"; fi
  seen[$sum]=$family
  read -r _ made open < <(grep "^$family " "$manifest" || echo "- - -")
  if [ "$made" != "$sum" ]; then
    complain "$picture is not the picture scripts/screenshots.sh made (run it again)"
  elif [ "$open" != 0 ]; then
    complain "$family's screen showed $open look finding(s) outside tests/look/look-exceptions.txt"
  fi
  # shellcheck disable=SC2086 # the code field is a list of paths
  if [ -n "$code" ] && [ "$(changed $code)" -gt "$made_at" ]; then
    complain "$picture is older than the code it shows ($code): run scripts/screenshots.sh"
  fi
done < <(grep -v '^#' scripts/gallery-shots.txt | grep .)
[ "$fail" -eq 0 ] && echo "check-gallery: ${#seen[@]} pictures, each the gallery script's, distinct and current"
exit "$fail"
