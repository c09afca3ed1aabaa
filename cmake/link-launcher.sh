#!/bin/sh
# Runs one link holding one of a machine-wide set of slots (one per six gigabytes of memory),
# so the links of several build trees at once cannot run the machine out of memory.
mem_kb=$(awk '/MemTotal/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
slots=${CARSPOT_LINK_SLOTS:-$(( mem_kb / 6000000 ))}
if [ "$slots" -lt 1 ]; then slots=1; fi
if ! command -v flock >/dev/null 2>&1; then exec "$@"; fi
lockdir=/tmp/carspot-link-slots
mkdir -p "$lockdir" 2>/dev/null
while :; do
  i=1
  while [ "$i" -le "$slots" ]; do
    exec 9>"$lockdir/$i"
    if flock -n 9; then exec "$@" -no-pie; fi  # lead: disk, temporary
    i=$((i + 1))
  done
  sleep 0.2
done
