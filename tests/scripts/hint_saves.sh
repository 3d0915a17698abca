#!/bin/sh
# What the hint videos leave behind: two watched videos save level 1's hint and answer in
# Level.json; with no permission or no video ready the player sees the SDK's dialog and nothing
# is saved.
#   hint_saves.sh GAME TESTS_DIR
set -eu
game="$1"
tests="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play SCRIPT ADS_MODE: runs on a fresh data folder, leaves its log in $work/out
  rm -rf "$work/data"
  (cd "$work" && "$game" --headless --script "$tests/scripts/$1.play" --data-dir "$work/data" --ads "$2" \
     >"$work/out" 2>&1) || { cat "$work/out"; exit 1; }
}
level1() { grep -o '{"id":1,[^}]*}' "$work/data/config/Level.json"; }
expect_level1() {
  [ "$(level1)" = "$1" ] || { echo "$2: expected level 1 as $1, found $(level1)"; exit 1; }
}
expect_dialog() {
  grep -q "native dialog [0-9]*: .*$1" "$work/out" || { echo "$2: expected the dialog '$1'"; cat "$work/out"; exit 1; }
}

play hint_video ok
expect_level1 '{"id":1,"unLock":false,"hint":true,"answer":true}' "two watched videos"
play hint_video_noperm noperm
expect_level1 '{"id":1,"unLock":false,"hint":false,"answer":false}' "no permission"
expect_dialog "No Permission!" "no permission"
play hint_video_nofill nofill
expect_level1 '{"id":1,"unLock":false,"hint":false,"answer":false}' "no video ready"
expect_dialog "No RewardedVideo!" "no video ready"
echo "hint saves: ok"
