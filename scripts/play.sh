#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the game
# in a window. Options are passed on (see --help): for example
#   bash scripts/play.sh --device tablet
# With --with-board first, our score server runs beside the game on the
# loopback address the game's settings name (its board kept in
# build/release/scores.db) and stops when the game ends.
# With --web it builds the browser version instead and serves it on a loopback
# port (SOLITAIRE_WEB_PORT, 8018 unless set), printing the address to open;
# --web --with-board (either order) also runs the score server until Ctrl-C.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web=0
board=0
while [[ "${1:-}" == "--web" || "${1:-}" == "--with-board" ]]; do
    [[ "$1" == "--web" ]] && web=1 || board=1
    shift
done

# The score server from the release build, in the background until this script ends.
start_board() {
    "$root/build/release/server/scoreserver" --port 8642 --sqlite "$root/build/release/scores.db" &
    board_pid=$!
    trap 'kill "$board_pid" 2>/dev/null; wait "$board_pid" 2>/dev/null || true' EXIT
}

if ((web)); then
    bash "$root/scripts/web.sh"
    if ((board)); then
        bash "$root/scripts/setup.sh" build/release -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF
        start_board
        echo "play: the score board answers on http://127.0.0.1:8642/"
    fi
    port="${SOLITAIRE_WEB_PORT:-8018}"
    # the page's own server hands out the build's gzip twins, as a web host would
    node "$root/tests/web/page_server.mjs" "$root/build/web/page" "$port"
    exit $?
fi
bash "$root/scripts/setup.sh" build/release -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF
if ((board)); then
    start_board
    "$root/build/release/app/solitaire" "$@"
    exit $?
fi
exec "$root/build/release/app/solitaire" "$@"
