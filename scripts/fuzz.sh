#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs each
# for SECONDS, starting from generated seeds and the kept regression files:
# the decoder for each format, the re-encoder's read of the temporary bitmap,
# the logo loader and the GIF writer's frame input. Exits non-zero when any
# target finds a crash, a hang, a leak or runs out of memory; what it found is
# left in BUILD_DIR/fuzz/artifacts/<target>/.
#   scripts/fuzz.sh SECONDS [BUILD_DIR]    (default: build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [BUILD_DIR]}
build=${2:-build-fuzz}
# target  seed folders (under BUILD_DIR/fuzz/seeds)
targets=(
  "jpeg jpeg"
  "png png"
  "gif gif"
  "bmp bmp"
  "tiff tiff"
  "reencode bmp"
  "logo png jpeg bmp"
  "gif_frame jpeg bmp png"
)

scripts/fuzz-seeds.sh "$build"
names=()
for entry in "${targets[@]}"; do names+=("fuzz_${entry%% *}"); done
cmake --build "$build" --target "${names[@]}" -j 2

# A decode may take up to 1 GiB within the budget; freed, such a buffer would
# sit in AddressSanitizer's quarantine and add up across inputs until the
# memory limit stops the run, though nothing is live. A small quarantine
# still catches the use of freed memory the targets can reach.
export ASAN_OPTIONS="quarantine_size_mb=64:${ASAN_OPTIONS:-}"

extra=()
[ -d tests/decode/regressions ] && extra+=(tests/decode/regressions)
failed=()
for entry in "${targets[@]}"; do
  read -r name seedNames <<<"$entry"
  seeds=()
  for seed in $seedNames; do seeds+=("$build/fuzz/seeds/$seed"); done
  corpus="$build/fuzz/corpus/$name"
  artifacts="$build/fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzz_$name for $seconds s"
  # New inputs go into the first folder; seeds and regression files are read only.
  # -close_fd_mask=2: libtiff and libpng print every error they meet, which
  # would drown the run; libFuzzer's own report still comes through.
  if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=3072 -close_fd_mask=2 -keep_seed=1 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" "${extra[@]}"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (see $build/fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzzing found nothing in ${#targets[@]} targets, $seconds s each"
