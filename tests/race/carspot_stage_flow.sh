#!/bin/sh
# The stage-flow scenario through the headless game: stages 1 and 2 as a new player exit 0;
# a wait that never comes true exits non-zero and the log names its line.
set -u
carspot="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
if ! "$carspot" --fast --script=tools/scenario/scripts/stages-1-2.txt --data-dir="$work/data" > "$work/stages.log" 2>&1; then
    echo "the stage-flow scenario failed:"; tail -n 20 "$work/stages.log"; exit 1
fi
grep -q "script: line 61: expect-text passed" "$work/stages.log" || { echo "the scenario did not reach its last line"; exit 1; }
printf 'panel UIAgreement 60\ntext "a text nobody shows" 2\n' > "$work/never.txt"
if "$carspot" --fast --script="$work/never.txt" --data-dir="$work/data2" > "$work/never.log" 2>&1; then
    echo "a wait that never came true exited 0"; exit 1
fi
grep -q "the script failed: line 2: text" "$work/never.log" || { echo "the failure does not name line 2:"; tail -n 5 "$work/never.log"; exit 1; }
exit 0
