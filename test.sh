#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, then the fuzz targets under libFuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
ctest --test-dir "${CARSPOT_BUILD_DIR:-build}" --output-on-failure -j "${CARSPOT_JOBS:-$(nproc)}"
./tools/fuzz.sh
