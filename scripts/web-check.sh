#!/usr/bin/env bash
# Builds the web version and checks it in Debian's headless chromium (not part of
# scripts/test.sh yet): the page loads as a phone and as a tablet, the card table
# shows, and a screenshot of each lands in build/web/shots. playwright-core comes from
# the npm registry into build/web/browser-check (tests/web/package.json); no browser
# is downloaded.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/web.sh"
check="$root/build/web/browser-check"
mkdir -p "$check"
cp "$root/tests/web/package.json" "$root/tests/web/first_frame.mjs" "$check/"
if [[ ! -d "$check/node_modules/playwright-core" ]]; then
    (cd "$check" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --silent)
fi
node "$check/first_frame.mjs" "$root/build/web/page" "$root/build/web/shots"
