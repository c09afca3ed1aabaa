#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless against the bundled emulator.
# Without a script of its own (--script, --input) or a race (--race) it plays
# tools/scenario/scripts/reach-menu.txt: accept the agreement, pass the real-name check and stop on
# the main menu.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
args=("$@")
case " $* " in
  *" --script="* | *" --input="* | *" --race="*) ;;
  *) args+=("--script=tools/scenario/scripts/reach-menu.txt") ;;
esac
exec "./${CARSPOT_BUILD_DIR:-build}/carspot" "${args[@]}"
