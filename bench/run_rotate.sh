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

# The tool's runs, for run_rounds.
lumaro_options=(rotate --cw)
window_options=()
pillow_options=(bench/pillow_rotate.py)
# Fit into the work box (1066 2/3 pixels, so 1067), turn, double with a
# bilinear filter. Every photo of the set is larger than the preview box, so
# every one is doubled.
imagemagick_steps() { # photo
  convert_steps=(-resize '1067x1067>' -rotate 90 -filter Triangle -resize 200% -quality 75)
}

print_machine
echo "+90 degrees, work box 16000 twips, preview box 8000 twips at 96 dpi, doubled, JPEG quality 75; $rounds rounds."
run_rounds rot- 1067x1067 cpu with-load
check_sizes rot-
check_cli_matches_window
run_window_steps "The window program, one more run with the step, decode and turn timings:"
print_summary
use_baseline_set
run_rounds rot- 1067x1067 cpu with-load
print_summary
echo "Load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)."
