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

# The tool's runs, for run_rounds.
lumaro_options=(text --text "$text" --at 102,53)
window_options=(--text "$text")
pillow_options=(bench/pillow_insert_text.py --font "$font" --text "$text")
imagemagick_steps() { # photo
  convert_steps=(-resize '1280x900>' -font "$font" -pointsize 16 -fill black
    -annotate +102+53 "$text" -quality 75)
}

print_machine
echo "Box 1280 x 900, text \"$text\" in $(basename "$font"), JPEG quality 75; $rounds rounds."
run_rounds adt- 1280x900 wall
check_cli_matches_window
run_window_steps "The window program, one more run with the step and decode timings:"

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

print_summary
use_baseline_set
run_rounds adt- 1280x900 wall
print_summary
