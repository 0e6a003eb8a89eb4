#!/usr/bin/env bash
# Readies build/web/browser-check for driving Debian's headless chromium: the scripts of
# tests/web and bench/web beside playwright-core, which comes from the npm registry
# (tests/web/package.json) the first time; no browser is downloaded.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check="$root/build/web/browser-check"
mkdir -p "$check"
cp "$root"/tests/web/package.json "$root"/tests/web/*.mjs "$root"/bench/web/*.mjs "$check/"
if [[ ! -d "$check/node_modules/playwright-core" ]]; then
    (cd "$check" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --silent)
fi
