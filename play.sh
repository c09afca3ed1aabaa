#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless against the bundled emulator.
# Without a script of its own (--script, --input) or a race (--race) it plays
# tools/scenario/scripts/stages-1-2.txt as a new player in a fresh data folder: accept the
# agreement, pass the real-name check, open the stage selection, play stage 1 through its
# tutorial, see the result, go on to stage 2 and play it too.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
args=("$@")
case " $* " in
  *" --script="* | *" --input="* | *" --race="*) ;;
  *)
    data="$(mktemp -d)"
    trap 'rm -rf "$data"' EXIT
    args+=("--script=tools/scenario/scripts/stages-1-2.txt")
    case " $* " in *" --data-dir="*) ;; *) args+=("--data-dir=$data") ;; esac
    ;;
esac
"./${CARSPOT_BUILD_DIR:-build}/carspot" "${args[@]}"
