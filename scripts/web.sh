#!/usr/bin/env bash
# Builds the game for the browser in build/web (the page lands in build/web/page),
# installing first the Debian packages of scripts/web-packages.txt that are missing.
# The native build and its tests do not need any of this. The page is built for size (-Os:
# the .wasm is 1.54 MB, 0.51 MB gzipped, against 1.95 and 0.62 at -O3, for the same compile
# time).
#   web.sh [extra cmake arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

bash "$here/install-packages.sh" "$here/web-packages.txt"

# Debian's emscripten finds its node modules (acorn and the like) here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$root/build/web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel "$@"
cmake --build "$root/build/web" --parallel "${SOLITAIRE_JOBS:-4}"
