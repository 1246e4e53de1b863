#!/usr/bin/env bash
# Bulk Rotate benchmark: Lumaro, Pillow and ImageMagick turn the same large
# camera photos +90 degrees, with the same fit and doubling, in one run (see
# bench/README.md).
# Lumaro runs as "lumaro rotate", and once more through the window program.
#
#   bench/run_rotate.sh                  # build into build/, 3 rounds
#   BUILD_DIR=build-bench ROUNDS=5 bench/run_rotate.sh
#
# Installs what it needs (Debian packages) when something is missing.
bench_target=rotate_bench
source "$(dirname "$0")/lib.sh"

# --- the runs -----------------------------------------------------------------
# Each run leaves "pictures wall-seconds processor-seconds" in $result; a
# failed run leaves it empty (record() stops the script) and its messages in
# bench/work/<tool>.err.
result=""

run_lumaro() {
  run_lumaro_cli "$work/out-cli" rotate --bulk "$src" --target "$work/out-cli" --cw
}

# The window's Save alone, in $bench_target.
run_lumaro_window() {
  rm -rf "$work/out-lumaro"
  result=$("$bench" --job-only "$src" "$work/out-lumaro" 2>"$work/lumaro.err" \
    | awk '/^result:/ {print $2, $3, $4}') || result=""
}

run_pillow() {
  rm -rf "$work/out-pillow"
  result=$("$python" bench/pillow_rotate.py "$src" "$work/out-pillow" 2>"$work/pillow.err" \
    | awk '/^result:/ {print $2, $3, $4}') || result=""
}

# One convert per picture, as a user's script would do it: fit into the work
# box (1066 2/3 pixels, so 1067), turn, double with a bilinear filter. Every
# photo of the set is larger than the preview box, so every one is doubled.
imagemagick_loop() {
  local out=$1
  shift
  local f
  for f in "$src"/*.jpg; do
    "$convert" "$@" "$f" -resize '1067x1067>' -rotate 90 -filter Triangle -resize 200% \
      -quality 75 "$out/rot-$(basename "$f")"
  done
}

run_imagemagick() {
  local out=$1
  shift
  rm -rf "$out"
  mkdir -p "$out"
  local TIMEFORMAT='%R %U %S' times
  times=$({ time imagemagick_loop "$out" "$@" 2>"$work/imagemagick.err"; } 2>&1)
  result=$(awk -v n="$count" '{printf "%d %.4f %.4f\n", n, $1, $2 + $3}' <<<"$times")
}

echo
echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs."
echo "+90 degrees, work box 16000 twips, preview box 8000 twips at 96 dpi, doubled, JPEG quality 75; $rounds rounds."
ahead=0 # rounds in which Lumaro was at least as fast as Pillow, by processor time
for round in $(seq 1 "$rounds"); do
  echo "Round $round (load average $(cut -d' ' -f1 /proc/loadavg)):"
  run_lumaro
  check_outputs "$work/out-cli" rot-
  record Lumaro
  run_lumaro_window
  check_outputs "$work/out-lumaro" rot-
  record "Lumaro window"
  run_pillow
  check_outputs "$work/out-pillow" rot-
  record Pillow
  ahead=$((ahead + $(awk -v a="$(last "${cpu[Lumaro]}")" -v b="$(last "${cpu[Pillow]}")" \
    'BEGIN {print (a >= b)}') ))
  run_imagemagick "$work/out-im-size" -define jpeg:size=1067x1067
  check_outputs "$work/out-im-size" rot-
  record "ImageMagick jpeg:size"
  run_imagemagick "$work/out-im"
  check_outputs "$work/out-im" rot-
  record ImageMagick
done

# The tools must agree on every output's size.
sizes() { (cd "$1" && identify -format '%f %w %h\n' rot-* | sort); }
if ! diff <(sizes "$work/out-lumaro") <(sizes "$work/out-pillow") >/dev/null \
  || ! diff <(sizes "$work/out-lumaro") <(sizes "$work/out-im-size") >/dev/null; then
  echo "Output sizes differ between the tools:" >&2
  paste <(sizes "$work/out-lumaro") <(sizes "$work/out-pillow") <(sizes "$work/out-im-size") >&2
fi

# Both ways of running Lumaro write the same bytes.
if diff -r "$work/out-cli" "$work/out-lumaro" >/dev/null; then
  echo "The command line and the window wrote identical files."
else
  echo "The command line and the window wrote different files:" >&2
  diff -rq "$work/out-cli" "$work/out-lumaro" >&2 || true
fi

echo
echo "The window program, one more run with the step, decode and turn timings:"
rm -rf "$work/out-lumaro"
"$bench" "$src" "$work/out-lumaro" 2>"$work/lumaro.err" | grep -v '^result:' | sed 's/^/  /'

echo
echo "Median of $rounds rounds, pictures/s (wall clock | processor time):"
for name in Lumaro "Lumaro window" Pillow "ImageMagick jpeg:size" ImageMagick; do
  printf '  %-32s %6s | %6s\n' "$name" "$(median "${wall[$name]}")" "$(median "${cpu[$name]}")"
done
echo "Ratios of the medians (wall clock | processor time):"
for other in "Lumaro window" Pillow ImageMagick "ImageMagick jpeg:size"; do
  printf '  %-32s %6s | %6s\n' "Lumaro / $other" "$(ratio "${wall[Lumaro]}" "${wall[$other]}")" \
    "$(ratio "${cpu[Lumaro]}" "${cpu[$other]}")"
done
echo "Lumaro was at least as fast as Pillow (processor time) in $ahead of $rounds rounds."
echo "Load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)."
