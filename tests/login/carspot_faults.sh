#!/usr/bin/env bash
# Start-up faults of the headless game, each a run of carspot from a folder that is not the
# source tree: the exit code, a clear log line, and "at once" (well inside the time limit).
# Usage: carspot_faults.sh CARSPOT SOURCE_DIR WORK_DIR [EMULATOR]
set -uo pipefail
carspot=$1
src=$2
work=$3
emulator=${4:-}
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0

# expect NAME CODE PATTERN ARGS...: the run ends with CODE within 60 s and logs PATTERN.
expect() {
  local name=$1 code=$2 pattern=$3
  shift 3
  local out rc
  out=$(timeout 60 "$carspot" "$@" 2>&1)
  rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -q -- "$pattern" <<<"$out"; then
    echo "FAIL $name: exit $rc (want $code), pattern '$pattern'"
    tail -20 <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect "help" 0 "usage: carspot" --help
expect "bad argument" 2 "unknown or malformed argument" --bogus
expect "no content" 3 "no content pack" --content="$work/nothing" --data-dir="$work/d1"

touch "$work/afile"
expect "data folder cannot be made" 3 "cannot be made" --data-dir="$work/afile/data"

mkdir -p "$work/broken/Conf"
cp "$src/assets/catalog.json" "$work/broken/"
echo '{"Cars": []}' > "$work/broken/Conf/data.json"
expect "broken configuration" 3 "start-up stopped" --content="$work/broken" --data-dir="$work/d2"

mkdir -p "$work/fifo/Conf"
cp "$src/assets/catalog.json" "$work/fifo/"
mkfifo "$work/fifo/Conf/data.json"
expect "configuration is a FIFO" 3 "not a regular file" --content="$work/fifo" --data-dir="$work/d3"

mkdir -p "$work/d4"
printf '{"severId": {"int": 3}}' > "$work/d4/settings.json"
expect "stored server index" 0 "logged in: player" --data-dir="$work/d4" --seconds=30

mkdir -p "$work/d5"
mkfifo "$work/d5/settings.json"
expect "settings file is a FIFO" 0 "set aside" --data-dir="$work/d5" --seconds=30

mkdir -p "$work/d6"
head -c 2000000 /dev/zero | tr '\0' ' ' > "$work/d6/settings.json"
expect "huge settings file" 0 "set aside" --data-dir="$work/d6" --seconds=30

# A script that is not a regular file is refused before the game starts, with the reason.
mkfifo "$work/script.fifo"
expect "script is a FIFO" 2 "not a regular file" --script="$work/script.fifo" --data-dir="$work/d9"
expect "script is a device" 2 "not a regular file" --script=/dev/zero --data-dir="$work/d9"
mkdir -p "$work/scriptdir"
expect "script is a folder" 2 "not a regular file" --script="$work/scriptdir" --data-dir="$work/d9"
head -c 1100000 /dev/zero | tr '\0' '#' > "$work/long.script"
expect "script over its cap" 2 "more than the" --script="$work/long.script" --data-dir="$work/d9"

expect "fast" 0 "logged in: player" --fast --data-dir="$work/d7" --seconds=30

expect "data folder made owner-only" 0 "logged in" --data-dir="$work/d8/new" --seconds=30
if [ "$(stat -c %a "$work/d8/new")" != "700" ]; then
  echo "FAIL data folder mode $(stat -c %a "$work/d8/new")"
  failures=$((failures + 1))
fi

# A session lost for good after the login: the run is not a success at its end. The server
# is a separate emulator, stopped once the game has logged in.
if [ -n "$emulator" ]; then
  "$emulator" --port 0 > "$work/emulator.out" 2>&1 &
  emulator_pid=$!
  url=""
  for _ in $(seq 1 100); do
    url=$(grep -o 'ws://[^ ]*/ws' "$work/emulator.out" | head -1)
    [ -n "$url" ] && break
    sleep 0.1
  done
  timeout 90 "$carspot" --server="$url" --stay --seconds=15 --data-dir="$work/d10" > "$work/lost.out" 2>&1 &
  carspot_pid=$!
  for _ in $(seq 1 600); do
    grep -q "logged in: player" "$work/lost.out" && break
    sleep 0.1
  done
  kill "$emulator_pid"
  wait "$emulator_pid"
  wait "$carspot_pid"
  rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q "logged in: player" "$work/lost.out" || ! grep -q "not logged in" "$work/lost.out"; then
    echo "FAIL session lost for good: exit $rc (want 1)"
    tail -20 "$work/lost.out"
    failures=$((failures + 1))
  else
    echo "ok   session lost for good"
  fi
fi

[ "$failures" -eq 0 ]
