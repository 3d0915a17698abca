#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
#   setup-deps.sh          the game, its tests and benchmarks
#   setup-deps.sh --fuzz   and clang with libFuzzer for the fuzz targets
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei
  sox libsox-fmt-base
  openjdk-17-jdk-headless)  # jni.h, libjvm and javac for the JNI Java bridge
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)  # libFuzzer and its sanitizers

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
