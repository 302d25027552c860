#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/) and runs each for SECONDS
# seconds (30 when not given), starting from its seeds in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS]
# New inputs the fuzzer finds go to build-fuzz/corpus/<target>/ (the checked-in
# seeds stay as they are); the input behind a failure is kept in
# build-fuzz/artifacts/ and the script ends with status 1.
# TAVRINO_FUZZ_BUILD names another build folder, TAVRINO_JOBS the build's parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${TAVRINO_FUZZ_BUILD:-"$root/build-fuzz"}
jobs=${TAVRINO_JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTAVRINO_FUZZ=ON -DTAVRINO_BUILD_TESTS=OFF -DTAVRINO_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target fuzz_targets --parallel "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
failed=()
for seeds in "$root"/fuzz/corpus/*/; do
    target=$(basename "$seeds")
    program="$build/bin/$target"
    if [ ! -x "$program" ]; then
        echo "fuzz: $target has seeds but no program" >&2
        failed+=("$target")
        continue
    fi
    work="$build/corpus/$target"
    mkdir -p "$work"
    echo "== $target, ${seconds} s"
    # Each input gets 25 s before it counts as a hang; 8 KB reach deep nesting.
    if ! "$program" "$work" "$seeds" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
            -max_len=8192 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
            > "$build/artifacts/$target.log" 2>&1; then
        tail -n 60 "$build/artifacts/$target.log" >&2
        failed+=("$target")
    else
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/artifacts/$target.log" || true
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: failures in ${failed[*]} (inputs in $build/artifacts/)" >&2
    exit 1
fi
echo "fuzz: every target ran ${seconds} s without a failure"
