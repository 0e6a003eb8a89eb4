#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh" build/release -DCMAKE_BUILD_TYPE=Release
exec "$root/build/release/app/solitaire" "$@"
