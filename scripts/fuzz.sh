#!/usr/bin/env bash
# Builds the decoder's libFuzzer targets (clang, AddressSanitizer, UBSan) and
# runs each for SECONDS, starting from generated seeds and the kept
# regression files. Exits non-zero when any target finds a crash, a hang, a
# leak or runs out of memory; what it found is left in
# BUILD_DIR/fuzz/artifacts/<format>/.
#   scripts/fuzz.sh SECONDS [BUILD_DIR]    (default: build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [BUILD_DIR]}
build=${2:-build-fuzz}
formats=(jpeg png gif bmp tiff)

scripts/fuzz-seeds.sh "$build"
cmake --build "$build" --target "${formats[@]/#/fuzz_}" -j 2

extra=()
[ -d tests/decode/regressions ] && extra+=(tests/decode/regressions)
failed=()
for format in "${formats[@]}"; do
  corpus="$build/fuzz/corpus/$format"
  artifacts="$build/fuzz/artifacts/$format"
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzz_$format for $seconds s"
  # New inputs go into the first folder; seeds and regression files are read only.
  # -close_fd_mask=2: libtiff and libpng print every error they meet, which
  # would drown the run; libFuzzer's own report still comes through.
  if ! "$build/tests/fuzz/fuzz_$format" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -close_fd_mask=2 -keep_seed=1 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$build/fuzz/seeds/$format" "${extra[@]}"; then
    failed+=("$format")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (see $build/fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzzing found nothing in ${#formats[@]} targets, $seconds s each"
