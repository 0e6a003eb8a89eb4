#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds with warnings as
# errors, and runs the whole test suite twice: once optimised (gcc), once under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang). The clang build also
# makes the fuzz targets over the same instrumented libraries, and each of them
# then runs for a few seconds (FUZZ_SECONDS, 5 by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"

bash scripts/setup.sh build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLITAIRE_WERROR=ON
ctest --test-dir build/test --output-on-failure --parallel "$jobs"
# The game in a phone's browser (scripts/web-check.sh: the web build, played in headless
# chromium against this build's screenshots) adds about eight to nine minutes on two cores,
# more than the run's budget leaves; SOLITAIRE_WEB_CHECK=1 runs it here.
if [[ "${SOLITAIRE_WEB_CHECK:-0}" == 1 ]]; then
    SOLITAIRE_JOBS="$jobs" bash scripts/web-check.sh
fi

bash scripts/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSOLITAIRE_WERROR=ON -DSOLITAIRE_SANITIZE=ON -DSOLITAIRE_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSOLITAIRE_FUZZ=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
bash scripts/fuzz.sh build/sanitize "${FUZZ_SECONDS:-5}"
