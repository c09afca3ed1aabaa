#!/bin/sh
# The README's second way to play: the emulator on its own and the game against it. A new
# player passes the agreement and the real-name check against the emulator's verification
# service and plays stages 1 and 2; an emulator whose players start prepared lets --race
# play a later stage.
#   standalone.sh CARSPOT CARSPOT-EMULATOR SOURCE WORK
set -u
carspot="$1"; emulator="$2"; source="$3"; work="$4"
cd "$source" || exit 1
rm -rf "$work" && mkdir -p "$work"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null' EXIT
# Starts the emulator on ports the system picks; sets server, url and ca from what it prints.
start() {
    log="$work/emulator-$1.log"; shift
    "$emulator" --port 0 --verification-port 0 --verification-ca "$work/ca.pem" "$@" > "$log" 2>&1 &
    pid=$!
    tries=0
    while ! grep -q "CARSPOT_VERIFICATION_CA=" "$log"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then echo "the emulator did not start:"; cat "$log"; exit 1; fi
        sleep 0.1
    done
    server=$(sed -n 's/^carspot-emulator: \(ws:[^ ]*\) .*/\1/p' "$log")
    url=$(sed -n 's/.*CARSPOT_VERIFICATION_URL=\([^ ]*\) .*/\1/p' "$log")
    ca=$(sed -n 's/.*CARSPOT_VERIFICATION_CA=\([^ ]*\).*/\1/p' "$log")
}
stop() { kill "$pid"; wait "$pid"; pid=""; }

start plain
if ! CARSPOT_VERIFICATION_URL="$url" CARSPOT_VERIFICATION_CA="$ca" "$carspot" --server="$server" --fast \
        --script=tools/scenario/scripts/stages-1-2.txt --data-dir="$work/new" > "$work/new.log" 2>&1; then
    echo "a new player against the standalone emulator failed:"; tail -n 25 "$work/new.log"; exit 1
fi
grep -q "script: line 61: expect-text passed" "$work/new.log" || { echo "the stage flow did not reach its end"; exit 1; }
stop

start prepared --prepared-players
if ! CARSPOT_VERIFICATION_URL="$url" CARSPOT_VERIFICATION_CA="$ca" "$carspot" --server="$server" --fast --race=3 \
        --input=tools/scenario/scripts/race-stage-3.txt --data-dir="$work/prepared" > "$work/prepared.log" 2>&1; then
    echo "--race=3 against the standalone emulator with prepared players failed:"; tail -n 25 "$work/prepared.log"; exit 1
fi
stop
exit 0
