#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the game
# in a window. Options are passed on (see --help): for example
#   bash scripts/play.sh --device tablet
# With --with-board first, our score server runs beside the game on the
# loopback address the game's settings name (its board kept in
# build/release/scores.db) and stops when the game ends.
# With --web it builds the browser version instead and serves it on a loopback
# port (SOLITAIRE_WEB_PORT, 8018 unless set), printing the address to open.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ "${1:-}" == "--web" ]]; then
    bash "$root/scripts/web.sh"
    port="${SOLITAIRE_WEB_PORT:-8018}"
    echo "play: the game is at http://127.0.0.1:$port/ (Ctrl-C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web/page"
fi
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
