#!/usr/bin/env bash
# Writes the fuzz targets' seed corpora (small valid pictures of every format,
# made by tests/fuzz/FuzzSeeds.cpp) into BUILD_DIR/fuzz/seeds/<format>.
#   scripts/fuzz-seeds.sh [BUILD_DIR]      (default: build-fuzz)
# The build folder is configured for fuzzing (clang, LUMARO_FUZZ=ON) when it
# is not already.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}

if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^LUMARO_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DLUMARO_FUZZ=ON
fi
cmake --build "$build" --target fuzz_seeds -j 2
rm -rf "$build/fuzz/seeds"
# The seed writer runs under the sanitizers like everything in this build;
# FreeImage's own allocations are not ours to report.
ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/fuzz_seeds" "$build/fuzz/seeds"
for folder in "$build"/fuzz/seeds/*; do
  echo "$(basename "$folder"): $(ls "$folder" | wc -l) seeds, $(du -sb "$folder" | cut -f1) bytes"
done
