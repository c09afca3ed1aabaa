#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless against the bundled emulator.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
exec "./${CARSPOT_BUILD_DIR:-build}/carspot" "$@"
