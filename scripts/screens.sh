#!/usr/bin/env bash
# Renders every screen of the game headless into BUILD/screens/ for a look before a release:
#   scripts/screens.sh [build dir]        (default: build/release)
# Each session plays on a fresh data folder through the real input path. The level screens play
# the real level 1; the ones that need a level played to its end use the test kitchen (which
# plays as level 1 from its content overlay); the two-page answer uses a hint table in which
# level 1 has two pages. The tip dialogs and the item close-up (ShowNode) have no way in through
# input, so their drawing tests render them and their pictures are copied here.
# Before each picture the script waits for the bursts of the last taps to fade.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
game="$build/fifty-kitchens"
out="$build/screens"
mkdir -p "$out"
cd "$out"
failed=0

# play NAME [game options...] < script: one session; its log goes to NAME.log.
play() {
  local name=$1 data
  shift
  data=$(mktemp -d)
  if ! "$game" --headless --script - --data-dir "$data" "$@" >"$name.log" 2>&1; then
    echo "screens: session '$name' failed, see $out/$name.log" >&2
    failed=1
  fi
  rm -rf "$data"
}

play menu <<'PLAY'
open MainFrame
idle
wait 0.6
screenshot 01_title.png
# a tap on a button bursts where it lands; a second tap turns the sound back on
tap audioBtn
wait 0.1
screenshot 01_click_effect.png
tap audioBtn
idle
tap startBtn
wait 1.2
wait 0.6
screenshot 02_begin_node.png
tap btnClose
idle
wait 0.6
screenshot 03_select_page_1.png
tap rightBtn
idle
wait 0.1
wait 0.6
screenshot 04_select_page_2.png
tap collectBtn
idle
wait 0.6
screenshot 05_collection_empty.png
PLAY

play level --ads ok <<'PLAY'
open Level_1
idle
# the video ads load a moment after start-up
wait 2
wait 0.6
screenshot 06_guide_node.png
tap btnClose
idle
wait 0.6
screenshot 07_level_bar.png
tap menuBtn
idle
wait 0.6
screenshot 08_menu_node.png
tap btnClose
idle
tap tiShiBtn
idle
wait 0.6
screenshot 09_get_hint_before.png
tap btn_hdts
wait 1
wait 0.6
screenshot 10_rewarded_video.png
wait 8
idle
wait 0.6
screenshot 11_get_hint_after.png
tap btn_hdda
wait 8
idle
wait 0.6
screenshot 12_hint_one_page.png
tap btnClose
idle
wait 0.6
screenshot 13_level_bar_hint_unlocked.png
PLAY

play no_ads --ads noperm <<'PLAY'
open Level_1
idle
tap btnClose
idle
tap tiShiBtn
idle
tap btn_hdts
wait 0.5
wait 0.6
screenshot 14_get_hint_no_ads.png
PLAY

play two_pages --ads ok --assets-overlay "$root/tests/fixtures/screens" <<'PLAY'
open Level_1
idle
tap btnClose
idle
# the video ads load a moment after start-up
wait 2
tap tiShiBtn
idle
tap btn_hdts
wait 8
idle
tap btn_hdda
wait 8
idle
wait 0.6
screenshot 15_hint_two_pages_1.png
tap rightBtn
idle
wait 0.6
screenshot 16_hint_two_pages_2.png
PLAY

play kitchen_pass --assets-overlay "$root/tests/fixtures/kitchen" <<'PLAY'
open Level_1
idle
tap carrot
wait 0.6
screenshot 17_pickup_panel.png
tap trueBtn
tap carrot
tap trueBtn
tap carrot
tap trueBtn
use carrots pot
idle
tap salt
tap trueBtn
tap pepper
tap trueBtn
use spice pot
expect over pass
wait 0.6
screenshot 18_over_pass.png
tap homeBtn
idle
tap startBtn
idle
tap collectBtn
idle
wait 0.6
screenshot 19_collection_collected.png
PLAY

play kitchen_fail --assets-overlay "$root/tests/fixtures/kitchen" <<'PLAY'
open Level_1
idle
tap egg
tap trueBtn
use egg pot
expect over fail
wait 0.6
screenshot 20_over_fail.png
PLAY

# The Back key's quit question, a locked level's rattling lock and an open level selected.
play quit_and_locks --unlock-all <<'PLAY'
open MainFrame
idle
back
wait 0.2
screenshot 23_quit_question.png
tap dialogClose
tap startBtn
idle
tap btnClose
idle
tap 6
wait 0.3
screenshot 24_level_selected.png
PLAY
play locks <<'PLAY'
tap startBtn
idle
tap btnClose
idle
tap cannot
wait 0.1
screenshot 25_lock_rattle.png
PLAY

if "$build/tests/fk_tests" --gtest_filter='*TipManagerDraw*:ShowNodeDraw*' >tips.log 2>&1; then
  for f in "$build"/tests/ui_draw/tip_*_640x1136.png; do
    cp "$f" "$out/21_$(basename "$f")"
  done
  cp "$build/tests/ui_draw/show_node.png" "$out/22_show_node.png"
else
  echo "screens: the drawing tests failed, see $out/tips.log" >&2
  failed=1
fi

ls "$out"/*.png
exit $failed
