#!/bin/sh
# Command lines and script lines that make no sense are refused with a clear message and a
# failing exit status, never taken for something else.
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"

# expected exit status | expected text | arguments (the script, if any, on standard input)
check() {
  want_rc="$1"; want_text="$2"; shift 2
  rc=0; "$@" >"$work/out" 2>&1 <"$work/stdin" || rc=$?
  [ "$rc" -eq "$want_rc" ] || { cat "$work/out"; echo "'$*' exited $rc, not $want_rc"; exit 1; }
  grep -qF -- "$want_text" "$work/out" || { cat "$work/out"; echo "'$*' did not say: $want_text"; exit 1; }
}

: >"$work/stdin"
check 2 "--data-dir needs a folder, not an empty name" "$game" --headless --frames 1 --data-dir ""
check 2 "--script needs a file" "$game" --headless --script "" --data-dir "$work/data"
check 2 "cannot read script '$work/folder'" "$game" --headless --script "$work/folder" --data-dir "$work/data"
check 1 "$work/none: no such folder" "$game" --check-content --assets-overlay "$work/none"
for bad in nan -nan inf 1e999 -1; do
  echo "wait $bad" >"$work/stdin"
  check 1 "expected a number of seconds, found '$bad'" "$game" --headless --script - --data-dir "$work/data"
done
echo ok
