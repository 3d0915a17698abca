#!/bin/sh
# Two copies on one data folder would overwrite each other's progress: while one runs, a second
# is refused with a clear message and exit 1; once the first has ended, killed or not, the next
# copy starts normally.
set -eu
game="$1"
data=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$data"' EXIT

# The first copy waits for its script on a FIFO, holding the lock until the script ends.
start_first() {
  rm -f "$data/script" && mkfifo "$data/script"
  "$game" --headless --script "$data/script" --data-dir "$data" >"$data/first.log" 2>&1 &
  first=$!
  i=0
  until [ -s "$data/.lock" ]; do  # the lock file holds the process id once the lock is taken
    i=$((i + 1)); [ "$i" -lt 400 ] || { cat "$data/first.log"; echo "the first copy never took the lock"; exit 1; }
    sleep 0.025
  done
}

start_first
rc=0; "$game" --headless --frames 1 --data-dir "$data" >"$data/second.log" 2>&1 || rc=$?
[ "$rc" -eq 1 ] || { cat "$data/second.log"; echo "the second copy exited $rc, not 1"; exit 1; }
grep -q "fifty-kitchens: the game is already running on the data folder $data (process $first)" "$data/second.log" \
  || { cat "$data/second.log"; echo "the second copy did not say why"; exit 1; }
echo "expect active MainFrame" >"$data/script"
wait "$first" || { cat "$data/first.log"; echo "the first copy failed"; exit 1; }

start_first
kill -9 "$first"; wait "$first" 2>/dev/null || true; first=""
"$game" --headless --frames 1 --data-dir "$data" >"$data/third.log" 2>&1 \
  || { cat "$data/third.log"; echo "a lock left by a killed copy blocked the next start"; exit 1; }
echo "ok"
