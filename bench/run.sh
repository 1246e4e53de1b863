#!/usr/bin/env bash
# Bulk Insert Text benchmark: Lumaro, Pillow and ImageMagick do the same job
# on the same large camera photos in one run (see bench/README.md). Lumaro
# runs as "lumaro text", and once more through the window program, to show
# the two cost the same.
#
#   bench/run.sh                  # build into build/, 3 rounds
#   BUILD_DIR=build-bench ROUNDS=5 bench/run.sh
#
# Installs what it needs (Debian packages) when something is missing.
bench_target=insert_text_bench
source "$(dirname "$0")/lib.sh"

# --- the runs -----------------------------------------------------------------
# Each run leaves "pictures wall-seconds processor-seconds" in $result.
result=""

# A failed run leaves $result empty (record() stops the script) and its
# messages in bench/work/<tool>.err.
run_lumaro() {
  run_lumaro_cli "$work/out-cli" text --bulk "$src" --target "$work/out-cli" --text "$text" \
    --at 102,53
}

# The window's Save alone, in insert_text_bench.
run_lumaro_window() {
  rm -rf "$work/out-lumaro"
  result=$("$bench" --job-only --text "$text" "$src" "$work/out-lumaro" 2>"$work/lumaro.err" \
    | awk '/^result:/ {print $2, $3, $4}') || result=""
}

run_pillow() {
  rm -rf "$work/out-pillow"
  result=$("$python" bench/pillow_insert_text.py --font "$font" --text "$text" \
    "$src" "$work/out-pillow" 2>"$work/pillow.err" | awk '/^result:/ {print $2, $3, $4}') \
    || result=""
}

# One convert per picture, as a user's script would do it; the processor time
# is that of the convert processes (ImageMagick may use both cores).
imagemagick_loop() {
  local out=$1
  shift
  local f
  for f in "$src"/*.jpg; do
    "$convert" "$@" "$f" -resize '1280x900>' -font "$font" -pointsize 16 -fill black \
      -annotate +102+53 "$text" -quality 75 "$out/adt-$(basename "$f")"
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
echo "Box 1280 x 900, text \"$text\" in $(basename "$font"), JPEG quality 75; $rounds rounds."
ahead=0 # rounds in which Lumaro was at least as fast as Pillow
for round in $(seq 1 "$rounds"); do
  echo "Round $round:"
  run_lumaro
  check_outputs "$work/out-cli"
  record Lumaro
  run_lumaro_window
  check_outputs "$work/out-lumaro"
  record "Lumaro window"
  run_pillow
  check_outputs "$work/out-pillow"
  record Pillow
  ahead=$((ahead + $(awk -v a="$(last "${wall[Lumaro]}")" -v b="$(last "${wall[Pillow]}")" \
    'BEGIN {print (a >= b)}') ))
  run_imagemagick "$work/out-im-size" -define jpeg:size=1280x900
  check_outputs "$work/out-im-size"
  record "ImageMagick jpeg:size"
  run_imagemagick "$work/out-im"
  check_outputs "$work/out-im"
  record ImageMagick
done

# Both ways of running Lumaro write the same bytes.
if diff -r "$work/out-cli" "$work/out-lumaro" >/dev/null; then
  echo "The command line and the window wrote identical files."
else
  echo "The command line and the window wrote different files:" >&2
  diff -rq "$work/out-cli" "$work/out-lumaro" >&2 || true
fi

echo
echo "The window program, one more run with the step and decode timings:"
rm -rf "$work/out-lumaro"
"$bench" --text "$text" "$src" "$work/out-lumaro" 2>"$work/lumaro.err" | grep -v '^result:' \
  | sed 's/^/  /'

# What a command-line job costs besides its pictures: the program's start and
# end, and Load Picture, measured on a one-picture job of 16 x 16 pixels.
tiny=$work/tiny
rm -rf "$tiny"
mkdir -p "$tiny/out"
"$python" -c "from PIL import Image; Image.new('RGB', (16, 16), (90, 120, 200)).save('$tiny/t.jpg')"
startups=""
for _ in 1 2 3 4 5; do
  TIMEFORMAT='%R'
  startups+="$({ time "$lumaro" text --single "$tiny/t.jpg" --target "$tiny/out" --text "$text" \
    >/dev/null 2>&1; } 2>&1) "
done
startup=$(median "$startups")
echo
echo "lumaro's own start and end (a one-picture job on a 16 x 16 picture, median of 5): $startup s"
echo "Lumaro per picture with that taken off (wall clock): command line" \
  "$(awk -v n="$count" -v r="$(median "${wall[Lumaro]}")" -v s="$startup" \
    'BEGIN {printf "%.2f", n / (n / r - s)}') pictures/s, window $(median "${wall[Lumaro window]}") pictures/s."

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
echo "Lumaro was at least as fast as Pillow (wall clock) in $ahead of $rounds rounds."
