#!/usr/bin/env bash
# Builds the web version and prints its figures (bench/web/page_bench.mjs): the download,
# the load to the first table frame on loopback, the page's frame times at start, at a new
# deal, while dragging and during the celebration, and its idle main-thread time. Pin it to
# cores for steadier figures, e.g. taskset -c 2,3 bash scripts/web-bench.sh
#   web-bench.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/web.sh"
bash "$root/scripts/web-browser.sh"
check="$root/build/web/browser-check"
node "$check/page_bench.mjs" "$root/build/web/page" "${1:-5}"
