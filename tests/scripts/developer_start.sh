#!/bin/sh
# The developer's starts: --open Level_N starts in that level and --unlock-all opens every level
# in the level select, for the run only: nothing they unlock reaches the saves, and passing a
# level past the saved progress records nothing. Screenshots land in the working folder.
#   developer_start.sh GAME TESTS_DIR
set -eu
game="$1"
tests="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

run() { "$game" --headless --script - --data-dir "$data" "$@" >"$data/out" 2>&1 || { cat "$data/out"; exit 1; }; }
saved_level() { if [ -e "$data/config/Set.json" ]; then tail -c +4 "$data/config/Set.json" | tr -d ' \n'; else echo none; fi; }

# Locked levels rattle their lock; with --unlock-all the last level opens from a fresh save.
run <<'PLAY'
tap startBtn
idle
tap btnClose
idle
expect active cannot
tap cannot
wait 0.1
screenshot level_select_lock_rattle.png
PLAY
run --unlock-all <<'PLAY'
tap startBtn
idle
expect inactive cannot
tap rightBtn
idle
tap rightBtn
idle
tap rightBtn
idle
wait 0.3
tap 50
tap 50
idle
state
PLAY
grep -q '"frame":"Level_50"' "$data/out" || { echo "--unlock-all did not open level 50:"; cat "$data/out"; exit 1; }
[ "$(saved_level)" = "none" ] || { echo "--unlock-all reached the saves: $(saved_level)"; exit 1; }

# --open Level_3 on a fresh save: the level plays and passes, and the save still holds level 1 only.
run --open Level_3 < "$tests/scripts/level_3_pass.play"
grep -q 'ok 3 open Level_3' "$data/out" || { cat "$data/out"; exit 1; }
case "$(saved_level)" in none|*'"level":"1"'*) ;; *) echo "passing an --open level moved the progress: $(saved_level)"; exit 1;; esac
! tail -c +4 "$data/config/Level.json" | tr -d ' \n' | grep -q '"id":3,[^}]*"unLock":true' \
  || { echo "passing an --open level marked it passed"; exit 1; }
# Windowed too: the game starts in the level and shows it.
printf 'state\n' | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$game" --open Level_2 --script - --data-dir "$data" | grep -q '"frame":"Level_2"' \
  || { echo "--open did not start in the level in a window"; exit 1; }
echo "developer start: ok"
