#!/bin/sh
# A real window (SDL's off-screen driver): resized to landscape 900x600 and to a tall 400x1000,
# the level stays a letterboxed portrait screen with its bar buttons inside the window, and the
# pause menu opens from a mouse click through the bars; the size the player left is restored on
# the next run, and F11 / Alt+Enter switch full screen, remembered in the settings (never in the
# saves); Escape from the keyboard asks before quitting, and only the confirm ends the game (with
# exit status 0). Screenshots land in the working folder.
#   window_resize.sh GAME
set -eu
game="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Software drawing into the driver's own frame: no GL stack is loaded (it leaks at exit).
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

play() { "$game" --script - --data-dir "$data" >"$data/out" 2>&1 || { cat "$data/out"; exit 1; }; }
setting() { sed -n "s/^ *\"$1\": \\([0-9]*\\).*/\\1/p" "$data/prefs.json"; }

play <<'PLAY'
open Level_1
tap btnClose
idle
resize 900x600
screenshot window_900x600.png
expect onscreen tiShiBtn
expect onscreen menuBtn
expect onscreen bar
resize 400x1000
screenshot window_400x1000.png
expect onscreen tiShiBtn
expect onscreen menuBtn
expect onscreen bar
click menuBtn
idle
expect onscreen MenuNode
screenshot window_400x1000_menu.png
resize 450x700
PLAY
[ "$(setting windowWidth)x$(setting windowHeight)" = "450x700" ] || { echo "window size not saved:"; cat "$data/prefs.json"; exit 1; }
! grep -rq window "$data/config" 2>/dev/null || { echo "the window's placement went into the saves"; exit 1; }

play <<'PLAY'
expect window 450x700
key F11
PLAY
[ "$(setting windowFullscreen)" = "1" ] || { echo "full screen not remembered:"; cat "$data/prefs.json"; exit 1; }
[ "$(setting windowWidth)x$(setting windowHeight)" = "450x700" ] || { echo "full screen lost the window's size:"; cat "$data/prefs.json"; exit 1; }

# (The off-screen driver has no window manager to give the window its size back on leaving full
# screen, so only the setting is checked here.) Then Escape through the system's key events,
# answered with mouse clicks in the window: cancel, a second Escape, and the confirm that ends it.
play <<'PLAY'
key Alt+Enter
key Escape
click dialogClose
key Escape
key Escape
click startBtn
idle
key Escape
screenshot window_quit_question.png
click dialogOk
tap no_such_object_the_game_has_quit
PLAY
[ "$(setting windowFullscreen)" = "0" ] || { echo "windowed again not remembered:"; cat "$data/prefs.json"; exit 1; }
grep -q "^quit after line 10" "$data/out" || { echo "confirm did not end the game:"; cat "$data/out"; exit 1; }
echo "window resize: ok"
