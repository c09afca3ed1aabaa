#!/usr/bin/env bash
# Installs what the project needs (only what is missing), then configures and builds.
# Usage: ./setup.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential g++ cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libglm-dev libfmt-dev libboost-dev libssl-dev libcurl4-openssl-dev
  nlohmann-json3-dev libbullet-dev libsimdjson-dev
  clang libclang-rt-dev ccache util-linux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = "--no-build" ]; then exit 0; fi

build_dir=${CARSPOT_BUILD_DIR:-build}
jobs=${CARSPOT_JOBS:-$(nproc)}
# Configure every time: folders that appear later are found by existence checks.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARSPOT_SANITIZE=ON >/dev/null
cmake --build "$build_dir" -j "$jobs"
