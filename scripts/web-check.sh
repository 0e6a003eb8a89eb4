#!/usr/bin/env bash
# Builds the web version and plays it in Debian's headless chromium (tests/web/browser_check.mjs):
# a phone and a tablet, the dealt table compared with the native software renderer's
# screenshot of the same deal, every window, a whole game to the win, a turn, a reload that
# finds the game again and a reload with no network; then the phone's platform
# (tests/web/platform_check.mjs: sound after the first tap, history back, a turn, no drawing
# while idle, the score board read from another port). Screenshots land in build/web/shots.
# playwright-core comes from the npm registry into build/web/browser-check
# (tests/web/package.json); no browser is downloaded. The native screenshots come from the
# headless game of the native build (build/test unless SOLITAIRE_NATIVE_BUILD names another).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${SOLITAIRE_NATIVE_BUILD:-$root/build/test}/app/solitaire"
if [[ ! -x "$native" ]]; then
    echo "web-check: no native game at $native (build it first: scripts/setup.sh build/test)" >&2
    exit 1
fi
bash "$root/scripts/web.sh"
bash "$root/scripts/web-browser.sh"
check="$root/build/web/browser-check"
shots="$root/build/web/shots"
mkdir -p "$shots/native"
# the same deal (the browser check's seed, drawn from the page's deal pool) on the native
# screens, in a fresh data folder each
seed="$(sed -n 's/^export const kSeed = \([0-9]*\);/\1/p' "$root/tests/web/browser_check.mjs")"
assets="$root/build/web/native-assets"
rm -rf "$assets"
mkdir -p "$assets"
for dir in "$root"/assets/*/; do
    name="$(basename "$dir")"
    [[ "$name" == deals ]] || ln -s "$dir" "$assets/$name"
done
ln -s "$root/build/web/web-deals" "$assets/deals"
for device in phone tablet; do
    data="$(mktemp -d)"
    "$native" --headless --device "$device" --seed "$seed" --data-dir "$data" --assets "$assets" \
        --script "$root/tests/web/dealt_table.script" --screenshot-dir "$shots/native" >/dev/null
    mv "$shots/native/dealt.png" "$shots/native/$device-dealt.png"
    rm -rf "$data"
done
node "$check/browser_check.mjs" "$root/build/web/page" "$shots" "$shots/native"
# the score server's program from a native build, when there is one (the board check is
# skipped without it)
board="${SOLITAIRE_SCORESERVER:-$root/build/test/server/scoreserver}"
node "$check/platform_check.mjs" "$root/build/web/page" "$shots" "$board"
