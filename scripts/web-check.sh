#!/usr/bin/env bash
# Builds the web version and checks it in Debian's headless chromium (not part of
# scripts/test.sh yet): the page loads as a phone and as a tablet, the card table
# shows, and a screenshot of each lands in build/web/shots; then the phone's platform
# (sound after the first tap, history back, a turn, no drawing while idle, the score
# board read from another port). playwright-core comes from
# the npm registry into build/web/browser-check (tests/web/package.json); no browser
# is downloaded.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/web.sh"
check="$root/build/web/browser-check"
mkdir -p "$check"
cp "$root/tests/web/package.json" "$root/tests/web/"*.mjs "$check/"
if [[ ! -d "$check/node_modules/playwright-core" ]]; then
    (cd "$check" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --silent)
fi
node "$check/first_frame.mjs" "$root/build/web/page" "$root/build/web/shots"
# the score server's program from a native build, when there is one (the board check is
# skipped without it)
board="${SOLITAIRE_SCORESERVER:-$root/build/test/server/scoreserver}"
node "$check/platform_check.mjs" "$root/build/web/page" "$root/build/web/shots" "$board"
