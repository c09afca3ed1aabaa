#!/usr/bin/env bash
# Builds the host-bridge thread test under ThreadSanitizer in its own build tree
# (build-tsan) and runs it: adverts and host calls answered in bulk from the host's
# thread while the main thread asks for more. Not part of the ordinary test run.
# Usage: tools/tsan.sh   (CARSPOT_JOBS limits the parallel compiles)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${CARSPOT_TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARSPOT_SANITIZE=OFF -DCARSPOT_WERROR=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$dir" --target bridges_thread_tests -j "${CARSPOT_JOBS:-$(nproc)}"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" "./$dir/tests/bridges/bridges_thread_tests"
