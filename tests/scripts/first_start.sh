#!/bin/sh
# A fresh data folder after one headless run holds the shipped level and collection tables
# (after a byte order mark) and no Set.json; a second run changes nothing; a truncated level
# save is kept aside and the game still starts with every level's record.
set -eu
game="$1"
assets="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

run() { "$game" --headless --frames 5 --data-dir "$data" --assets "$assets" 2>"$data/log" || { cat "$data/log"; exit 1; }; }
strip_bom() { tail -c +4 "$1"; }

run
for table in Level Collect; do
  [ "$(head -c 3 "$data/config/$table.json" | od -An -tx1 | tr -d ' \n')" = "efbbbf" ] \
    || { echo "$table.json does not start with the byte order mark"; exit 1; }
  strip_bom "$data/config/$table.json" | cmp -s - "$assets/Config/$table.json" \
    || { echo "$table.json is not the shipped text"; exit 1; }
done
[ ! -e "$data/config/Set.json" ] || { echo "Set.json was written on first start"; exit 1; }

before=$(cd "$data/config" && ls -l --time-style=+%s.%N && cat ./*)
run
after=$(cd "$data/config" && ls -l --time-style=+%s.%N && cat ./*)
[ "$before" = "$after" ] || { echo "a second run changed the saves"; exit 1; }

head -c 100 "$data/config/Level.json" >"$data/config/Level.json.part" && mv "$data/config/Level.json.part" "$data/config/Level.json"
run
[ -e "$data/config/Level.json.corrupt" ] || { echo "the truncated save was not kept as Level.json.corrupt"; exit 1; }
grep -q "Level.json" "$data/log" || { echo "no warning names the corrupt file"; exit 1; }
strip_bom "$data/config/Level.json" | cmp -s - "$assets/Config/Level.json" \
  || { echo "the level save was not restored from the shipped table"; exit 1; }
echo "first start: ok"
