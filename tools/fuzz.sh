#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded time.
# Skipped when clang or its fuzzer runtime is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${CARSPOT_FUZZ_SECONDS:-30}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: no clang++, skipped"; exit 0
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long){return 0;}' \
     | clang++ -x c++ -fsanitize=fuzzer - -o /tmp/carspot-fuzz-probe 2>/dev/null; then
  echo "fuzz: clang++ has no libFuzzer runtime, skipped"; exit 0
fi
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCARSPOT_SANITIZE=ON -DCARSPOT_FUZZ=ON -DCARSPOT_WERROR=OFF >/dev/null
targets=$(cmake --build "$dir" --target help | sed -n 's/^\([a-z_]*fuzz_[a-z_0-9]*\):.*/\1/p' || true)
if [ -z "$targets" ]; then echo "fuzz: no targets"; exit 0; fi
# shellcheck disable=SC2086
cmake --build "$dir" --target $targets -j "${CARSPOT_JOBS:-$(nproc)}"
for t in $targets; do
  corpus="fuzz/corpus/${t#fuzz_}"
  mkdir -p "$dir/corpus/$t"
  args=("$dir/corpus/$t")
  [ -d "$corpus" ] && args+=("$corpus")
  echo "fuzz: $t for ${seconds}s"
  "./$dir/fuzzers/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "${args[@]}"
done
