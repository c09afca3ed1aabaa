#!/bin/sh
# The content generators, run in a copy of the tree in their documented order, write exactly
# the templates and catalog that assets/ holds: a hand edit of a generated file, or a generator
# changed without running it, fails here and names the files that differ.
set -eu
tree="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp -R "$tree/tools/content" "$tree/tools/topbar" "$work/tools/"
cp -R "$tree/assets" "$work/assets"
for g in race_content truck_content park_content car_content garage_content building_content race_panel \
         park_editor_content custom_stage_content stage_flow_panels challenge_content challenge_race_content \
         challenge_award_content replay_content; do
    python3 "$work/tools/content/$g.py" > /dev/null || { echo "$g failed"; exit 1; }
done
python3 "$work/tools/topbar/write_topbar.py" > /dev/null
if ! diff -rq "$tree/assets" "$work/assets"; then
    echo "the generators do not reproduce assets/: run them (README, Content tools) and commit what they write"
    exit 1
fi
