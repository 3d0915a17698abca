#!/usr/bin/env bash
# Explores every built level and prints each summary: scripts/explore.sh [build dir]
# (default build/release). Exits 1 when some level has a dead end or a stuck state.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game="$build/fifty-kitchens"
[ -x "$game" ] || { echo "no game at $game; build it first (cmake --build --preset release)" >&2; exit 2; }
status=0
for template in $(ls assets/Prefabs/Frames/Levels/Level_*.json | sort -V); do
  level=$(basename "$template" .json)
  # The endings table also bounds the levels whose moves repeat without end, as CI does.
  "$game" --explore "$level" --endings tests/levels/endings.json 2>/dev/null || status=1
done
exit $status
