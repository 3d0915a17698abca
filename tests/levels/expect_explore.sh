#!/bin/sh
# Explores and checks the outcome: expect_explore.sh GAME EXIT_CODE LINE... -- EXPLORER_OPTIONS...
# passes when the game exits with EXIT_CODE and its output has a line containing each LINE.
game=$1
expected=$2
shift 2
lines=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  lines="$lines$1
"
  shift
done
[ "$1" = "--" ] && shift
out=$("$game" "$@" 2>/dev/null)
rc=$?
echo "$out"
[ "$rc" -eq "$expected" ] || { echo "expected exit code $expected, found $rc"; exit 1; }
printf '%s' "$lines" | while IFS= read -r line; do
  echo "$out" | grep -qF -- "$line" || { echo "expected a line with: $line"; exit 1; }
done
