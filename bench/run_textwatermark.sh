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
find_doubled

# The tool's runs, for run_rounds.
lumaro_options=(watermark --text "$text" --at $x,$y --level 70)
window_options=(--text "$text" --x $x --y $y --level 70)
pillow_options=(bench/pillow_text_watermark.py --font "$font" --size $pixels --text "$text"
  --alpha $alpha --x $x --y $y)
# The text drawn in grey 76 on black (white at the level) is added with
# -compose plus.
imagemagick_steps() { # photo
  set_doubling "$1"
  convert_steps=(-resize '1280x900>'
    \( -background black -fill "rgb($alpha,$alpha,$alpha)" -font "$font" -pointsize $pixels
       label:"$text" \) -geometry +$x+$y -compose plus -composite "${doubling[@]}" -quality 75)
}

print_machine
echo "Box 1280 x 900, text \"$text\" in $(basename "$font") at $pixels px, level 70 % ($alpha),"
echo "mark at ($x, $y), JPEG quality 75; $(doubled_count) of $count photos are doubled;" \
  "$rounds rounds."
run_rounds awtx- 1280x900 cpu
check_sizes awtx-
check_cli_matches_window
run_window_steps "The window program, one more run with the step timings:"
print_summary
use_baseline_set
run_rounds awtx- 1280x900 cpu
print_summary
echo "Load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)."
