#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on its seed corpus from fuzz/corpus/.
#
#   scripts/fuzz.sh [SECONDS]   each target for SECONDS (default 60), in parallel, one per core
#   scripts/fuzz.sh --ci        each target for a fixed number of runs (300 to 3000), one after
#                               the other
#
# New inputs that reach new code are kept in build/fuzz/corpus/<target> (seeded from
# fuzz/corpus/<target>); a crash, hang or leak stops its target and leaves the input as
# build/fuzz/crashes/<target>-*. Copy such an input to fuzz/regressions/<target>/ once it is
# fixed, so the test suite replays it. Exit status 1 when any target failed.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="time"
seconds="${1:-60}"
if [ "${1:-}" = "--ci" ]; then mode="ci"; fi
case "$mode:$seconds" in
  time:*[!0-9]* | time:) echo "usage: scripts/fuzz.sh [SECONDS | --ci]" >&2; exit 2 ;;
esac

scripts/setup-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

build=build/fuzz
targets=(tables settings csv template clip channel cipher sprite script)
mkdir -p "$build/crashes" "$build/logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Every run: its own grown corpus first (written), the shipped seeds second (read only).
run_target() {
  local name="$1"; shift
  # SDL2_image's SVG decoder leaks a few bytes on some malformed files; that is the system
  # library's, not ours, so the sprite target does not stop at leaks.
  local leaks=1
  if [ "$name" = sprite ]; then leaks=0; set -- -detect_leaks=0 "$@"; fi
  mkdir -p "$build/corpus/$name"
  ASAN_OPTIONS="detect_leaks=$leaks" "$build/fuzz/fuzz_$name" "$build/corpus/$name" "fuzz/corpus/$name" \
    -timeout=10 -rss_limit_mb=2048 -max_len=262144 -close_fd_mask=2 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$@" >"$build/logs/$name.log" 2>&1
}

summary() {
  local name="$1" status="$2" log="$build/logs/$1.log"
  local runs cov
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  printf '%-9s %s  runs %s  coverage %s edges\n' "$name" "$status" "$runs" "$cov"
}

# CI's runs per target: fewer for the targets that write files (each save is flushed to disk).
ci_runs() {
  case "$1" in
    tables) echo 300 ;;
    settings | csv) echo 1000 ;;
    *) echo 3000 ;;
  esac
}

failed=0
if [ "$mode" = "ci" ]; then
  for name in "${targets[@]}"; do
    if run_target "$name" -runs="$(ci_runs "$name")"; then summary "$name" ok; else summary "$name" FAILED; failed=1; tail -40 "$build/logs/$name.log"; fi
  done
else
  jobs_max="${FUZZ_JOBS:-$(nproc)}"
  pids=()
  for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do sleep 1; done
    run_target "$name" -max_total_time="$seconds" &
    pids+=("$!")
  done
  for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then summary "${targets[$i]}" ok; else summary "${targets[$i]}" FAILED; failed=1; fi
  done
fi
exit "$failed"
