#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing,
# then configures and builds one build tree.
#   setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build_dir="$1"; shift

bash "$here/install-packages.sh" "$here/packages.txt"

cmake -S "$root" -B "$root/$build_dir" -G Ninja "$@"
cmake --build "$root/$build_dir" --parallel "$(nproc)"
