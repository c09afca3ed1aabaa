#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test; then builds the optimised configuration (its own tree, sanitizers off)
# and runs every test there too, so timing that only a fast build shows is caught, and every
# benchmark once, briefly (label "benchmark"; a benchmark that errors fails, its figures are
# not checked); then the fuzz targets under libFuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${CARSPOT_JOBS:-$(nproc)}
./setup.sh
ctest --test-dir "${CARSPOT_BUILD_DIR:-build}" --output-on-failure -j "$jobs"

release_dir=${CARSPOT_RELEASE_BUILD_DIR:-build-release}
cmake -S . -B "$release_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCARSPOT_SANITIZE=OFF \
    -DCARSPOT_WERROR=OFF >/dev/null  # warnings are the sanitizer build's job; -O3 adds false ones
cmake --build "$release_dir" -j "$jobs"
ctest --test-dir "$release_dir" --output-on-failure -j "$jobs"

./tools/fuzz.sh
