#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the game
# in a window. Options are passed on (see --help): for example
#   bash scripts/play.sh --device tablet
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" build/release -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF
exec "$root/build/release/app/solitaire" "$@"
