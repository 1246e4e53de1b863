#!/usr/bin/env bash
# Bulk Text Watermark benchmark: Lumaro, Pillow and ImageMagick do the same
# job on the same large camera photos in one run (see bench/README.md). Lumaro
# runs as "lumaro watermark", and once more through the window program.
#
#   bench/run_textwatermark.sh                  # build into build/, 3 rounds
#   BUILD_DIR=build-bench ROUNDS=5 bench/run_textwatermark.sh
#
# Installs what it needs (Debian packages) when something is missing.
bench_target=text_watermark_bench
source "$(dirname "$0")/lib.sh"

alpha=76 # the level 70 %
x=102
y=53
pixels=19 # Times New Roman 14 points at 96 dpi, in Liberation Serif

# Per photo: whether the fit into 1280 x 900 reduces both sides, in which case
# every tool doubles the output.
declare -A doubled
for line in "${chosen[@]}"; do
  read -r path w h _ <<<"$line"
  doubled[$(basename "$path")]=$(awk -v w="$w" -v h="$h" \
    'BEGIN {if (w > 1280) {h = h * 1280 / w; print (h > 900) ? 1 : 0} else print 0}')
done

# --- the runs -----------------------------------------------------------------
# Each run leaves "pictures wall-seconds processor-seconds" in $result.
result=""

run_lumaro() {
  run_lumaro_cli "$work/out-cli" watermark --bulk "$src" --target "$work/out-cli" --text "$text" --at $x,$y \
    --level 70
}

# The window's Save alone, in $bench_target.
run_lumaro_window() {
  rm -rf "$work/out-lumaro"
  result=$("$bench" --job-only --text "$text" --x $x --y $y --level 70 "$src" "$work/out-lumaro" \
    2>"$work/lumaro.err" | awk '/^result:/ {print $2, $3, $4}') || result=""
}

run_pillow() {
  rm -rf "$work/out-pillow"
  result=$("$python" bench/pillow_text_watermark.py --font "$font" --size $pixels --text "$text" \
    --alpha $alpha --x $x --y $y "$src" "$work/out-pillow" 2>"$work/pillow.err" \
    | awk '/^result:/ {print $2, $3, $4}') || result=""
}

# One convert per picture, as a user's script would do it: the text drawn in
# grey 76 on black (white at the level) is added with -compose plus.
imagemagick_loop() {
  local out=$1
  shift
  local f double
  for f in "$src"/*.jpg; do
    double=()
    [ "${doubled[$(basename "$f")]}" = 1 ] && double=(-resize 200%)
    "$convert" "$@" "$f" -resize '1280x900>' \
      \( -background black -fill "rgb($alpha,$alpha,$alpha)" -font "$font" -pointsize $pixels \
         label:"$text" \) -geometry +$x+$y -compose plus -composite "${double[@]}" \
      -quality 75 "$out/awtx-$(basename "$f")"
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
echo "Box 1280 x 900, text \"$text\" in $(basename "$font") at $pixels px, level 70 % ($alpha),"
echo "mark at ($x, $y), JPEG quality 75; $(grep -o 1 <<<"${doubled[*]}" | wc -l) of $count photos" \
  "are doubled; $rounds rounds."
ahead=0 # rounds in which Lumaro was at least as fast as Pillow (processor time)
for round in $(seq 1 "$rounds"); do
  echo "Round $round:"
  run_lumaro
  check_outputs "$work/out-cli" awtx-
  record Lumaro
  run_lumaro_window
  check_outputs "$work/out-lumaro" awtx-
  record "Lumaro window"
  run_pillow
  check_outputs "$work/out-pillow" awtx-
  record Pillow
  ahead=$((ahead + $(awk -v a="$(last "${cpu[Lumaro]}")" -v b="$(last "${cpu[Pillow]}")" \
    'BEGIN {print (a >= b)}') ))
  run_imagemagick "$work/out-im-size" -define jpeg:size=1280x900
  check_outputs "$work/out-im-size" awtx-
  record "ImageMagick jpeg:size"
  run_imagemagick "$work/out-im"
  check_outputs "$work/out-im" awtx-
  record ImageMagick
done

# The three tools must agree on every output's size.
sizes() { (cd "$1" && identify -format '%f %w %h\n' awtx-* | sort); }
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
echo "The window program, one more run with the step timings:"
rm -rf "$work/out-lumaro"
"$bench" --text "$text" --x $x --y $y "$src" "$work/out-lumaro" 2>"$work/lumaro.err" \
  | grep -v '^result:' | sed 's/^/  /'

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
