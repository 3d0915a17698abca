#!/bin/sh
# The whole game played through by tests/levels/whole_game.play on a fresh data folder, then its
# saves: every level passed, every collected ending unlocked, and the progress past the last level.
#   whole_game.sh GAME TESTS_DIR
set -eu
game="$1"
tests="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

started=$(date +%s.%N)
"$game" --headless --stats --script "$tests/levels/whole_game.play" --data-dir "$data" >"$data/out" 2>&1 \
  || { grep -v '^ok ' "$data/out"; exit 1; }
wall=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
saved() { tail -c +4 "$data/config/$1" | tr -d ' \n'; }

[ "$(saved Set.json)" = '{"level":"51"}' ] || { echo "progress after the last level: $(saved Set.json)"; exit 1; }
levels=$(saved Level.json)
[ "$(echo "$levels" | grep -o '"unLock":true' | wc -l)" -eq 50 ] || { echo "not every level passed: $levels"; exit 1; }
endings=$(saved Collect.json)
! echo "$endings" | grep -q '"IsLock":true' || { echo "an ending still locked: $endings"; exit 1; }
frames=$(sed -n 's/^stats: update .* over \([0-9]*\) frames$/\1/p' "$data/out")
echo "whole game: ok, $(grep -c '^# Level_' "$tests/levels/whole_game.play") levels in $frames frames ($((frames / 60)) s of game time), ${wall} s wall"
