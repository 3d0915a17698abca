#!/usr/bin/env bash
# Builds the game and runs the whole test suite (tsan: the threading tests only).
# Usage: scripts/test.sh [debug|release|asan|tsan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/setup-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"  # one test job per core
