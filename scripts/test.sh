#!/usr/bin/env bash
# Installs what the build needs, builds Tavrino with its tests and runs them.
#   scripts/test.sh            the normal build (build/), then the Windows program and
#                              its tests cross-built (build-windows/) and run under Wine
#   scripts/test.sh --windows  the Windows part alone
#   scripts/test.sh --asan     AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
#   scripts/test.sh --tsan     ThreadSanitizer (build-tsan/)
#   scripts/test.sh --all      the normal build and the Windows one, then the ASan+UBSan
#                              and the TSan ones, then every fuzz target for 30 s (scripts/fuzz.sh)
#   scripts/test.sh --quick [REGEX]
#                              the edit-build-test loop: no package installation and no
#                              Windows build; rebuilds build/ and runs the tests matching REGEX
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-normal}

# The tests are switched on explicitly: scripts/run.sh builds the same tree without them.
# The sanitized trees leave out the benchmark programs, which no test runs,
# and join each library's files into few units (about an eighth less to compile).
run_suite() {
    local build=$1; shift
    local extra=(-DTAVRINO_BUILD_BENCHMARKS=ON)
    case "$*" in *SANITIZE*) extra=(-DTAVRINO_BUILD_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON) ;; esac
    "$root/scripts/build.sh" "$build" -DTAVRINO_BUILD_TESTS=ON "${extra[@]}" "$@"
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
}

# The ZIP and the installer come out of the Windows suite's package test.
run_windows_suite() {
    "$root/scripts/build-windows.sh" "$root/build-windows"
    ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$(nproc)"
    ls -l "$root"/build-windows/tests/wine/package_test/packages/tavrino-*-win64{.zip,-setup.exe} 2>/dev/null || true
}

if [ "$mode" = --quick ]; then
    "$root/scripts/build.sh" "$root/build" -DTAVRINO_BUILD_TESTS=ON -DTAVRINO_BUILD_BENCHMARKS=ON
    exec ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" ${2:+-R "$2"}
fi

"$root/scripts/install-deps.sh" test
case "$mode" in
    normal) run_suite "$root/build"; run_windows_suite ;;
    --windows) run_windows_suite ;;
    --asan) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                run_suite "$root/build-asan" -DTAVRINO_SANITIZE_ADDRESS=ON ;;
    --tsan) TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/tsan.supp" \
                run_suite "$root/build-tsan" -DTAVRINO_SANITIZE_THREAD=ON ;;
    --all)
        run_suite "$root/build"
        run_windows_suite
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            run_suite "$root/build-asan" -DTAVRINO_SANITIZE_ADDRESS=ON
        TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/tsan.supp" \
            run_suite "$root/build-tsan" -DTAVRINO_SANITIZE_THREAD=ON
        "$root/scripts/fuzz.sh" 30 ;;
    *) echo "usage: scripts/test.sh [--windows|--asan|--tsan|--all|--quick [REGEX]]" >&2; exit 2 ;;
esac
