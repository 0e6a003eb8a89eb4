#!/usr/bin/env bash
# Runs every fuzz target of a build tree made with -DSOLITAIRE_FUZZ=ON for a bounded time
# each, starting from the seed corpus in fuzz/corpus/NAME. New inputs a run finds go to
# BUILD_DIR/fuzz-corpus/NAME (the seeds in the repository are never changed), and an input
# that breaks a target is written to BUILD_DIR/fuzz-crashes/ and fails the run.
#   fuzz.sh BUILD_DIR [SECONDS_EACH] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"; shift
seconds="${1:-5}"; [[ $# -gt 0 ]] && shift
targets=("$@")
if ((${#targets[@]} == 0)); then
    for corpus in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$build/fuzz-crashes"
failed=()
for name in "${targets[@]}"; do
    program="$build/fuzz/${name}_fuzz"
    [[ -x "$program" ]] || { echo "fuzz: no target $program" >&2; exit 2; }
    mkdir -p "$build/fuzz-corpus/$name"
    log="$build/fuzz-crashes/$name.log"
    if "$program" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-crashes/$name-" \
        "$build/fuzz-corpus/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
        echo "fuzz: $name: ${runs:-?} runs in ${seconds} s, no fault"
    else
        echo "fuzz: $name: FAULT (log and input in $build/fuzz-crashes/)" >&2
        tail -n 40 "$log" >&2
        failed+=("$name")
    fi
done
((${#failed[@]} == 0)) || { echo "fuzz: faults in ${failed[*]}" >&2; exit 1; }
