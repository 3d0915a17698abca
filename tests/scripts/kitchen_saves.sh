#!/bin/sh
# The saves after playing the test kitchen: its pass moves the progress on to level 2, marks
# level 1 passed and unlocks its ending; the pause menu's slider, tapped in the middle, writes
# the half volume to Audio.json. Every file starts with the byte order mark.
#   kitchen_saves.sh GAME TESTS_DIR
set -eu
game="$1"
tests="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

play() {
  (cd "$work" && "$game" --headless --script "$tests/scripts/$1.play" --data-dir "$data" \
     --assets-overlay "$tests/fixtures/kitchen" >"$work/out" 2>&1) || { cat "$work/out"; exit 1; }
}
# The file's text after its byte order mark; fails when the mark is missing.
text() {
  [ "$(head -c 3 "$data/config/$1" | od -An -tx1 | tr -d ' \n')" = "efbbbf" ] \
    || { echo "$1 does not start with the byte order mark"; exit 1; }
  tail -c +4 "$data/config/$1"
}
expect() {  # expect FILE TEXT
  found=$(text "$1")
  [ "$found" = "$2" ] || { echo "$1: expected $2"; echo "$1: found    $found"; exit 1; }
}

[ ! -e "$data/config/Audio.json" ] || { echo "Audio.json exists before any setting changed"; exit 1; }
play test_kitchen_pass
expect Set.json '{"level":"2"}'
expect Collect.json '[{"Id":1,"Level":1,"IsLock":false,"IconPath":"test_soup"}]'
text Level.json | grep -q '^\[{"id":1,"unLock":true,"hint":false,"answer":false},{"id":2,"unLock":false,' \
  || { echo "Level.json does not record level 1 as passed (and level 2 not)"; text Level.json | head -c 200; exit 1; }
[ ! -e "$data/config/Audio.json" ] || { echo "playing a level wrote Audio.json"; exit 1; }

play pause_menu
expect Audio.json '{"mute":"False","muisc":"0.3","sound":"0.5"}'
expect Set.json '{"level":"2"}'
echo "kitchen saves: ok"
