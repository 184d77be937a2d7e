#!/usr/bin/env bash
# The gallery of docs/screens.md: plays the integration runs that take the screens' screenshots (the
# sample play files against tank-devserver, each with the accounts and settings its test prepares),
# keeps their folders, and writes one small PNG per screen family into docs/screens/.
# Builds the test tree (build/asan, as scripts/test.sh does) when it is missing. GALLERY_FROM=DIR takes
# the screenshots from the folders a test run kept there instead (GAME_TEST_KEEP=1 TMPDIR=DIR). Needs
# ImageMagick, which it installs when missing. Not part of CI. Fails when a picture is missing, when two
# families get the same picture, or when a picture shows a look finding outside the look exceptions.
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

# family | screenshot file a run takes | the run that takes it
shots=(
  "login|login-account.png|LoginScreenRun.*"
  "loading|loading.png|GarageRun.*"
  "garage|garage-panel.png|GarageRun.*"
  "settings|settings.png|LoginScreenRun.*"
  "modes|team-modes.png|TeamLobbyRun.*"
  "lobby|team-lobby.png|TeamLobbyRun.*"
  "battle-hud|battle-hud-kill.png|BattleHudRun.*"
  "boss-battle|boss-tenkill.png|EndOfBattleRun.*"
  "pause|pause.png|EndOfBattleRun.*"
  "killed|bekill.png|EndOfBattleRun.*"
  "results|result-page.png|ResultsRun.*"
  "record|record-page.png|ResultsRun.*"
  "ranking|rankings.png|RankingsRun.*"
  "shop|shop-consume.png|ShopRun.*"
  "shop-offers|shop-limit.png|ShopRun.*"
  "vip|vip.png|ShopRun.*"
  "equipment|first-hour-equipment.png|FirstHourRun.*"
  "upgrade|levelup-window.png|PartUpgradeRun.*"
  "drivers|driver-window.png|DriverRun.*"
  "accessories|accessory-tab.png|AccessoryRun.*"
  "devices|devices-coating.png|DevicesRun.*"
  "chat|chat.png|ChatRun.*"
  "profile|profile.png|ProfileRun.*"
  "friends|friends.png|FriendsMailRun.*"
  "mail|mail-system.png|FriendsMailRun.*"
  "legion|legion-form.png|SocialWindowsRun.*"
  "sign-in|signin-calendar.png|SignInRun.*"
  "turntable|turntable.png|ActivityEventsRun.*"
  "quests|quests.png|EndOfBattleRun.*"
  "tutorial|tutorial-dialogue.png|PlayRun.*"
)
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
for entry in "${shots[@]}"; do
  IFS='|' read -r family file _ <<<"$entry"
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
  echo "screenshots: $family <- $file"
done
exit "$missing"
