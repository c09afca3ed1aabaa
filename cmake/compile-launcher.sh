#!/bin/sh
# Runs one compiler command through ccache when it is installed, and holds one of a
# machine-wide set of slots while it runs, so several builds at once (worktrees, the
# fuzz build) cannot run the machine out of memory: a Beast translation unit under
# the sanitizers takes about 2 GiB.
if [ -z "${CARSPOT_COMPILE_SLOTS:-}" ]; then
  mem_kb=$(awk '/MemTotal/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  by_mem=$(( mem_kb / 2400000 ))
  cpus=$(nproc 2>/dev/null || echo 1)
  CARSPOT_COMPILE_SLOTS=$cpus
  if [ "$by_mem" -lt "$cpus" ]; then CARSPOT_COMPILE_SLOTS=$by_mem; fi
  if [ "$CARSPOT_COMPILE_SLOTS" -lt 1 ]; then CARSPOT_COMPILE_SLOTS=1; fi
fi
run() {
  if command -v ccache >/dev/null 2>&1; then
    CCACHE_BASEDIR=${CARSPOT_SOURCE_ROOT:-$PWD} CCACHE_NOHASHDIR=1 exec ccache "$@"
  fi
  exec "$@"
}
if ! command -v flock >/dev/null 2>&1; then run "$@"; fi
lockdir=/tmp/carspot-compile-slots
mkdir -p "$lockdir" 2>/dev/null
while :; do
  i=1
  while [ "$i" -le "$CARSPOT_COMPILE_SLOTS" ]; do
    exec 9>"$lockdir/$i"
    if flock -n 9; then run "$@"; fi
    i=$((i + 1))
  done
  sleep 0.2
done
