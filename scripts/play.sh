#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the game
# in a window. Options are passed on (see --help): for example
#   bash scripts/play.sh --device tablet
# With --with-board first, our score server runs beside the game on the
# loopback address the game's settings name (its board kept in
# build/release/scores.db) and stops when the game ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" build/release -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF
if [[ "${1:-}" == "--with-board" ]]; then
    shift
    "$root/build/release/server/scoreserver" --port 8642 --sqlite "$root/build/release/scores.db" &
    board=$!
    trap 'kill "$board" 2>/dev/null; wait "$board" 2>/dev/null || true' EXIT
    "$root/build/release/app/solitaire" "$@"
    exit $?
fi
exec "$root/build/release/app/solitaire" "$@"
