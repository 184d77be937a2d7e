#!/usr/bin/env bash
# The gallery of docs/screens.md: plays the integration runs that take the screens' screenshots (the
# sample play files against tank-devserver, each with the accounts and settings its test prepares),
# keeps their folders, and writes one small PNG per screen family into docs/screens/.
# Builds the test tree (build/asan, as scripts/test.sh does) when it is missing. GALLERY_FROM=DIR takes
# the screenshots from the folders a test run kept there instead (GAME_TEST_KEEP=1 TMPDIR=DIR). Needs
# ImageMagick, which it installs when missing. Fails when a picture is missing, when two families get the
# same picture, when a picture shows a look finding outside the look exceptions, or when an exception line
# for the play runs' pictures matches nothing. It writes docs/screens/gallery.txt, which CI holds the
# committed pictures to (scripts/check-gallery.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
command -v convert >/dev/null || "$root/scripts/setup.sh" imagemagick

build="${GALLERY_BUILD:-$root/build/asan}"
if [ -z "${GALLERY_FROM:-}" ]; then
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF
  fi
  cmake --build "$build" --parallel "$(nproc)" --target test_integration tankclient tank-devserver
fi

# family | screenshot file a run takes | the run that takes it | the code it shows (scripts/gallery-shots.txt)
mapfile -t shots < <(grep -v '^#' "$root/scripts/gallery-shots.txt" | grep .)
filter=$(printf '%s\n' "${shots[@]}" | cut -d'|' -f3 | sort -u | paste -sd:)

if [ -n "${GALLERY_FROM:-}" ]; then
  # The folders a test run kept (GAME_TEST_KEEP=1 with TMPDIR=GALLERY_FROM): nothing is run again.
  work="$GALLERY_FROM"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=64"
  # Each screenshot step of the runs checks its picture against the look sweep's exceptions.
  export GAME_LOOK_EXCEPTIONS="$root/tests/look/look-exceptions.txt"
  # GAME_TEST_KEEP keeps each run's folders (and the screenshots in them) under TMPDIR.
  (cd "$root" && TMPDIR="$work" GAME_TEST_KEEP=1 "$build/tests/test_integration" --gtest_filter="$filter" \
    --gtest_brief=1) || echo "screenshots: some runs failed; their screenshots may be missing" >&2
fi

out="${GALLERY_OUT:-$root/docs/screens}"
mkdir -p "$out"
missing=0
declare -A taken=()
manifest=()
for entry in "${shots[@]}"; do
  IFS='|' read -r family file _ _ <<<"$entry"
  # The newest of that name that a run took (not a picture of the game's own assets).
  found=$( (find "$work" -name "$file" -type f -not -path '*/sprites/*' -not -path '*/bundles/*' \
    -not -path '*/data/*' -not -path '*/cache/*' -printf '%T@ %p\n' 2>/dev/null || true) |
    sort -n | tail -n 1 | cut -d' ' -f2-)
  if [ -z "$found" ]; then
    echo "screenshots: no $file for $family" >&2
    missing=1
    continue
  fi
  # Each family's picture is a screen of its own: two families taking the same screen would show one
  # picture twice.
  sum=$(md5sum <"$found" | cut -d' ' -f1)
  if [ -n "${taken[$sum]:-}" ]; then
    echo "screenshots: $family's $file is the same picture as ${taken[$sum]}'s" >&2
    missing=1
  fi
  taken[$sum]=$family
  # The play runner looked at the picture as the look sweep does (tests/look): what it found outside the
  # look exceptions is a fault of the picture.
  if [ -f "$found.look.txt" ] && grep -v 'accepted \[' "$found.look.txt" | grep -q .; then
    echo "screenshots: $family ($file) has look findings outside tests/look/look-exceptions.txt:" >&2
    grep -v 'accepted \[' "$found.look.txt" | sed 's/^/  /' >&2
    missing=1
  fi
  # Half size, 64 colours: small enough to commit, clear enough to read.
  convert "$found" -resize 50% -colors 64 -strip "PNG8:$out/$family.png"
  # The manifest scripts/check-gallery.sh holds the committed pictures to: each picture's digest and
  # the findings its screen showed outside the exceptions.
  open=0
  [ -f "$found.look.txt" ] && open=$(grep -v 'accepted \[' "$found.look.txt" | grep -c . || true)
  manifest+=("$family $(md5sum <"$out/$family.png" | cut -d' ' -f1) $open")
  echo "screenshots: $family <- $file"
done
# An exception for many pictures ('*' in the picture's name) that no picture of the runs used was
# mended: it goes. Each screenshot step reports those naming its own picture.
exceptions="$root/tests/look/look-exceptions.txt"
while IFS= read -r entry; do
  n=${entry%%:*}
  pattern=$(cut -d'|' -f1 <<<"${entry#*:}" | sed 's/ *$//')
  picture=${pattern##*@}
  case "$picture" in *'*'*) ;; *) continue ;; esac
  window=${pattern%@*}
  # The window part may be a pattern too ("FormTeamWindow*@*"): '*' as any run of characters.
  window_re=$(sed 's/[][\.^$]/\\&/g; s/\*/.*/g' <<<"$window")
  # Only pictures these runs took, looked at with the list as it stands, on which that window showed
  # findings, can tell.
  if ! find "$work" -name "$picture.look.txt" -newer "$exceptions" -exec grep -l "^look: $window_re@" {} + \
    2>/dev/null | grep -q .; then
    continue
  fi
  if ! find "$work" -name '*.look.txt' -newer "$exceptions" -exec grep -l "(line $n)\$" {} + 2>/dev/null |
    grep -q .; then
    echo "screenshots: line $n of tests/look/look-exceptions.txt matches nothing on any picture: ${entry#*:}" >&2
    missing=1
  fi
done < <(grep -n '^[^#]*@' "$exceptions" || true)
# Written whatever the outcome: a family whose picture is missing or shows findings fails the check.
{
  echo "# Written by scripts/screenshots.sh: family, the picture's MD5, look findings outside the exceptions."
  printf '%s\n' "${manifest[@]}"
} >"$out/gallery.txt"
exit "$missing"
