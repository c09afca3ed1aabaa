#!/bin/sh
# Plays a script of tools/scenario/scripts with the shipped carspot, as the README gives it,
# from the source folder, in a fresh data folder: paced or unpaced (--fast), COPIES runs of it
# at once (each its own data folder and embedded server). With a first script, each data
# folder plays that one before (a device past the agreement and the check; the second run
# logs in again, since the fresh server refuses the stored token). Every run must exit 0, and
# its log must hold every line of EXPECT (patterns of grep -E, separated by "&&"; - for none).
#   play_script.sh CARSPOT SOURCE WORK paced|fast COPIES FIRST|- EXPECT|- CARSPOT-ARGS...
set -u
carspot="$1"; source="$2"; work="$3"; mode="$4"; copies="$5"; first="$6"; expect="$7"
shift 7
pace=""
[ "$mode" = fast ] && pace="--fast"
cd "$source" || exit 1
rm -rf "$work" && mkdir -p "$work"
run() {
    i="$1"; shift
    data="$work/data-$i"
    if [ "$first" != - ]; then
        if ! "$carspot" $pace --script="$first" --data-dir="$data" > "$work/first-$i.log" 2>&1; then
            echo "run $i: the first script $first failed:"; tail -n 15 "$work/first-$i.log"; return 1
        fi
    fi
    if ! "$carspot" $pace --data-dir="$data" "$@" > "$work/run-$i.log" 2>&1; then
        echo "run $i: carspot $pace $* failed:"; tail -n 25 "$work/run-$i.log"; return 1
    fi
    if [ "$expect" != - ]; then
        rest="$expect"
        while [ -n "$rest" ]; do
            pattern="${rest%%&&*}"
            if [ "$pattern" = "$rest" ]; then rest=""; else rest="${rest#*&&}"; fi
            grep -Eq -- "$pattern" "$work/run-$i.log" || { echo "run $i: the log has no line like: $pattern"; tail -n 15 "$work/run-$i.log"; return 1; }
        done
    fi
}
i=1
pids=""
while [ "$i" -le "$copies" ]; do
    run "$i" "$@" &
    pids="$pids $!"
    i=$((i + 1))
done
failed=0
for pid in $pids; do
    wait "$pid" || failed=1
done
exit $failed
