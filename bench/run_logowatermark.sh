#!/usr/bin/env bash
# Bulk LOGO Watermark benchmark: Lumaro, Pillow and ImageMagick add the same
# 300 x 120 PNG logo to the same large camera photos in one run (see
# bench/README.md).
# Lumaro runs as "lumaro logo", and once more through the window program.
#
#   bench/run_logowatermark.sh                  # build into build/, 3 rounds
#   BUILD_DIR=build-bench ROUNDS=5 bench/run_logowatermark.sh
#
# Installs what it needs (Debian packages) when something is missing.
bench_target=logo_watermark_bench
source "$(dirname "$0")/lib.sh"

alpha=254 # the level 0 %
x=102
y=53

# The logo: 300 x 120, a transparent margin of 16 pixels around an opaque
# rounded plate (a colour gradient with the program's name in black on it).
# Every pixel is either fully transparent or fully opaque, so the three tools
# make the same mark of it.
logo=$work/logo.png
"$python" - "$logo" "$font" <<'PY'
import sys
from PIL import Image, ImageDraw, ImageFont
path, font = sys.argv[1], sys.argv[2]
plate = Image.new("RGBA", (300, 120), (0, 0, 0, 0))
gradient = Image.new("RGBA", (268, 88))
for x in range(268):
    for y in range(88):
        gradient.putpixel((x, y), (255 - x // 2, 120 + y, 60 + x // 3, 255))
mask = Image.new("L", (268, 88), 0)
ImageDraw.Draw(mask).rounded_rectangle((0, 0, 267, 87), radius=20, fill=255)
plate.paste(gradient, (16, 16), mask)
ImageDraw.Draw(plate).text((60, 38), "Lumaro", fill=(0, 0, 0, 255),
                           font=ImageFont.truetype(font, 36))
plate.save(path)
PY
find_doubled

# The tool's runs, for run_rounds.
lumaro_options=(logo --logo "$logo" --at $x,$y --level 0)
window_options=(--logo "$logo" --x $x --y $y --level 0)
pillow_options=(bench/pillow_logo_watermark.py --logo "$logo" --alpha $alpha --x $x --y $y)
# The logo over black, scaled by the level, is added with -compose plus.
imagemagick_steps() { # photo
  set_doubling "$1"
  convert_steps=(-resize '1280x900>'
    \( "$logo" -background black -alpha remove -alpha off -crop 353x321+0+0 +repage
       -evaluate multiply "$(awk -v a=$alpha 'BEGIN {printf "%.6f", a / 255}')" \)
    -geometry +$x+$y -compose plus -composite "${doubling[@]}" -quality 75)
}

print_machine
echo "Box 1280 x 900, logo 300 x 120 PNG with a transparent margin, level 0 % ($alpha),"
echo "mark at ($x, $y), JPEG quality 75; $(doubled_count) of $count photos are doubled;" \
  "$rounds rounds."
run_rounds awlo- 1280x900 cpu
check_sizes awlo-
check_cli_matches_window
run_window_steps "The window program, one more run with the step timings:"
print_summary
use_baseline_set
run_rounds awlo- 1280x900 cpu
print_summary
echo "Load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)."
