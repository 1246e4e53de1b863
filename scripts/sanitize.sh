#!/usr/bin/env bash
# Builds the whole suite with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (with the fuzz targets, which share the build)
# into BUILD_DIR and runs it. Any report of either fails the run; leaks are
# reported too, except those of the system libraries listed in
# tests/sanitizers/lsan.supp (none of them is Lumaro's code).
#   scripts/sanitize.sh [BUILD_DIR]     (default: build-sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
scripts/setup.sh --deps-only --tests
root=$PWD
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLUMARO_FUZZ=ON -DLUMARO_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# intercept_strndup=0: the X keyboard library reads past a string it hands
# to strndup with a length (a false report from a system library).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_strndup=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure -j 2
