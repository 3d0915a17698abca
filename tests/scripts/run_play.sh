#!/bin/sh
# Plays one scripted session on a fresh data folder: run_play.sh GAME SCRIPT [ASSETS_DIR]
# A line "#> --option value ..." in the script adds those options to the command line, so a
# script can pick its ads mode, language or channel, or ask for a window ("#> --windowed"). "@tests" in an option stands for this
# folder's parent (the tests folder), so fixtures can be named without absolute paths.
game=$1
script=$2
tests_dir=$(cd "$(dirname "$0")/.." && pwd)
extra=$(sed -n 's/^#> //p' "$script" | sed "s#@tests#$tests_dir#g" | tr '\n' ' ')
data=$(mktemp -d)
# "#> --windowed" plays in a real window on SDL's off-screen driver instead of headless.
mode=--headless
case " $extra " in *" --windowed "*)
  mode=
  extra=$(echo "$extra" | sed 's/--windowed//')
  export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy;;
esac
# shellcheck disable=SC2086
"$game" $mode --script "$script" --data-dir "$data" $extra
rc=$?
rm -rf "$data"
exit $rc
