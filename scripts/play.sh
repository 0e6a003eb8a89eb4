#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the game's
# main job. Until the table screen is playable this is the deal tool's demo:
# it makes a few winnable deals, replays their winning lines and prints them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" build/release -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF
exec "$root/build/release/tools/dealtool" demo "$@"
