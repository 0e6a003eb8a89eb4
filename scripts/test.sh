#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds with warnings as
# errors, and runs the whole test suite twice: once optimised, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"

bash scripts/setup.sh build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLITAIRE_WERROR=ON
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

bash scripts/setup.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSOLITAIRE_WERROR=ON -DSOLITAIRE_SANITIZE=ON -DSOLITAIRE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
