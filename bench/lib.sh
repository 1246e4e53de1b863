# Shared by the benchmark scripts (sourced, not run): settings, the packages
# they need, the build of the benchmark program $bench_target, the photo set
# in bench/work/src, the helpers that record and compare rounds, and the runs
# and checks of a picture tool's comparison.
#
# Installs what it needs (Debian packages) when something is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
build_dir=${BUILD_DIR:-build}
rounds=${ROUNDS:-3}
work=$root/bench/work
src=$work/src
min_pictures=20
text=Lumaro
with_imagemagick=yes

# Camera photos from another wallpaper package, used only when the lomiri
# wallpapers give fewer than $min_pictures large photos.
topup_package=mate-backgrounds
topup_photos=(/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg
              /usr/share/backgrounds/mate/nature/Wood.jpg)

# --- packages -----------------------------------------------------------------
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=no
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ $updated = no ]; then
    $sudo apt-get update
    updated=yes
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

install_missing cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libfreeimage-dev \
  libgif-dev libimagequant-dev libgtest-dev fonts-liberation \
  lomiri-wallpapers imagemagick python3-pil libjpeg-turbo-progs

# Debian's interpreter and ImageMagick, whatever else comes first on PATH.
python=/usr/bin/python3
convert=$(command -v convert-im6.q16 || echo /usr/bin/convert)
font=$(fc-match -f '%{file}' 'Liberation Serif' 2>/dev/null || true)
[ -f "$font" ] || font=/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf

# --- build --------------------------------------------------------------------
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" --target "$bench_target" lumaro
bench=$build_dir/bench/$bench_target
lumaro=$build_dir/lumaro

# --- photos -------------------------------------------------------------------
# Prints "path width height progressive" for each JPEG whose longer side is
# 2500 to 6100 pixels (header only, no decoding).
survey() {
  "$python" - "$@" <<'EOF'
import sys
from PIL import Image
for path in sys.argv[1:]:
    try:
        with Image.open(path) as im:
            if im.format != "JPEG":
                continue
            w, h = im.size
            if 2500 <= max(w, h) <= 6100:
                print(path, w, h, 1 if im.info.get("progressive") or im.info.get("progression") else 0)
    except OSError:
        pass
EOF
}

mapfile -t lomiri < <(dpkg-query -W -f='${Package}\n' 'lomiri-wallpapers*' 2>/dev/null \
  | xargs -r dpkg -L | grep -E '\.jpg$' | sort -u)
mapfile -t chosen < <(survey "${lomiri[@]}")
if [ ${#chosen[@]} -lt $min_pictures ]; then
  echo "The lomiri wallpapers give ${#chosen[@]} large photos; adding camera photos from $topup_package."
  install_missing "$topup_package"
  mapfile -t -O ${#chosen[@]} chosen < <(survey "${topup_photos[@]}")
fi
if [ ${#chosen[@]} -lt $min_pictures ]; then
  echo "Only ${#chosen[@]} large photos found; $min_pictures are needed." >&2
  exit 1
fi

rm -rf "$src"
mkdir -p "$src"
progressive=0
echo
echo "Photos (${#chosen[@]}):"
for line in "${chosen[@]}"; do
  read -r path w h p <<<"$line"
  cp "$path" "$src/"
  [ "$p" = 1 ] && progressive=$((progressive + 1))
  printf '  %-45s %5d x %-5d %s\n' "$(basename "$path")" "$w" "$h" \
    "$([ "$p" = 1 ] && echo progressive || echo baseline)"
done
count=${#chosen[@]}
echo "  $progressive of $count are progressive"

# The same photos re-coded losslessly as baseline JPEGs: every decoder then
# works a row of blocks at a time instead of holding the whole picture's
# coefficients.
baseline_src=$work/src-baseline
rm -rf "$baseline_src"
mkdir -p "$baseline_src"
for f in "$src"/*.jpg; do
  jpegtran -copy all -optimize -outfile "$baseline_src/$(basename "$f")" "$f"
done

# Both halves of the listing, for two processes side by side.
halves() { # folder
  local i=0 f
  rm -rf "$work/half-1" "$work/half-2"
  mkdir -p "$work/half-1" "$work/half-2"
  for f in "$1"/*.jpg; do
    ln "$f" "$work/half-$((i * 2 / count + 1))/"
    i=$((i + 1))
  done
}
halves "$src"
cat "$src"/* "$baseline_src"/* >/dev/null # every tool reads them from the page cache

# BUSY_CORE=1 keeps one core busy with a loop for the whole script, to see a
# run share the machine.
if [ "${BUSY_CORE:-0}" = 1 ]; then
  "$python" -c 'while True: pass' &
  busy_pid=$!
  trap 'kill $busy_pid 2>/dev/null' EXIT
fi

# --- recording rounds ------------------------------------------------------
check_outputs() { # folder prefix
  local dir=$1 prefix=$2 n
  n=$(find "$dir" -maxdepth 1 -name "$prefix*" -type f | wc -l)
  if [ "$n" -ne "$count" ]; then
    echo "$dir holds $n results, $count expected" >&2
    exit 1
  fi
}

declare -A wall cpu # per tool: the pictures/s of every round
record() { # name
  local name=$1 n w c
  read -r n w c <<<"$result"
  if [ -z "$n" ] || [ "$n" -ne "$count" ]; then
    echo "$name did not finish its run (see $work/*.err)" >&2
    exit 1
  fi
  w=$(awk -v n="$n" -v w="$w" 'BEGIN {printf "%.2f", n / w}')
  c=$(awk -v n="$n" -v c="$c" 'BEGIN {printf "%.2f", n / c}')
  wall[$name]+="$w "
  cpu[$name]+="$c "
  printf '  %-32s %6.2f pictures/s (by processor time %6.2f)\n' "$name" "$w" "$c"
}

last() { awk '{print $NF}' <<<"$1"; }
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{v[NR] = $1} END {printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {printf "%.2f", a / b}'; }

print_machine() {
  echo
  echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs."
}

# --- the runs of a picture tool -------------------------------------------------
# Each run leaves "pictures wall-seconds processor-seconds" in $result, or ""
# when it failed (record() then stops the script; the messages are in
# bench/work/<tool>.err).
result=""

# COMMAND... timed by bash from its start to its end; the processor time is
# that of the command and its child processes.
time_run() { # output-file messages-file command...
  local out=$1 err=$2
  shift 2
  local TIMEFORMAT='%R %U %S' times
  if times=$({ time "$@" >"$out" 2>"$err"; } 2>&1); then
    result=$(awk -v n="$count" '{printf "%d %.4f %.4f\n", n, $1, $2 + $3}' <<<"$times")
  else
    result=""
  fi
}

# COMMAND... times itself and prints the figures on its "result:" line.
self_timed() { # messages-file command...
  local err=$1
  shift
  result=$("$@" 2>"$err" | awk '/^result:/ {print $2, $3, $4}') || result=""
}

# "lumaro SUBCOMMAND --bulk SRC --target OUT OPTIONS..." as a user's script
# would run it: start-up and Load Picture included.
run_lumaro_cli() { # subcommand options...
  local subcommand=$1
  shift
  rm -rf "$work/out-cli"
  mkdir -p "$work/out-cli"
  time_run "$work/lumaro-cli.out" "$work/lumaro-cli.err" \
    "$lumaro" "$subcommand" --bulk "$src" --target "$work/out-cli" "$@"
}

# The window's Save alone, in the benchmark program $bench.
run_lumaro_window() { # options...
  rm -rf "$work/out-lumaro"
  self_timed "$work/lumaro.err" "$bench" --job-only "$@" "$src" "$work/out-lumaro"
}

# The same without the decoding workers: one thread, as before they came.
run_lumaro_cli_one_thread() { # subcommand options...
  LUMARO_DECODE_WORKERS=0 run_lumaro_cli "$@"
}

run_pillow() { # script options...
  rm -rf "$work/out-pillow"
  self_timed "$work/pillow.err" "$python" "$@" "$src" "$work/out-pillow"
}

# Pillow as two processes, each on its half of the listing, both writing into
# one folder; timed from the start of the first to the end of the last.
pillow_halves() { # script options...
  "$python" "$@" "$work/half-1" "$work/out-pillow2" >/dev/null &
  local first=$!
  "$python" "$@" "$work/half-2" "$work/out-pillow2" >/dev/null
  wait "$first"
}
run_pillow_halves() { # script options...
  rm -rf "$work/out-pillow2"
  time_run /dev/null "$work/pillow2.err" pillow_halves "$@"
}

# One convert per picture, as a user's script would do it:
# "convert OPTIONS PHOTO STEPS... OUT", where the script's own
# imagemagick_steps PHOTO puts STEPS in the array convert_steps.
imagemagick_loop() { # output-folder prefix options...
  local out=$1 prefix=$2
  shift 2
  local f
  for f in "$src"/*.jpg; do
    imagemagick_steps "$f"
    "$convert" "$@" "$f" "${convert_steps[@]}" "$out/$prefix$(basename "$f")"
  done
}

# The processor time is that of the convert processes (ImageMagick may use
# both cores).
run_imagemagick() { # output-folder prefix options...
  rm -rf "$1"
  mkdir -p "$1"
  time_run /dev/null "$work/imagemagick.err" imagemagick_loop "$@"
}

# The rounds, each running every tool once on the same photos, one after the
# other. The script gives its tool's runs in:
#   lumaro_options     lumaro's subcommand and its options
#   window_options     the options of its benchmark program $bench
#   pillow_options     its Pillow script and that script's options
#   imagemagick_steps  a function: what convert does to the photo $1
# and as arguments the prefix of the tool's output files, the size
# ImageMagick's JPEG decoder is told with -define jpeg:size, the clock (wall
# or cpu) that decides whether Lumaro was at least as fast as Pillow in a
# round, and "with-load" to show the load average at the start of each round.
# Leaves the count of those rounds in $ahead, and that clock's name in $ahead_by.
run_rounds() { # prefix jpeg-size wall|cpu [with-load]
  local prefix=$1 jpeg_size=$2 show_load=${4:-} round load=""
  local -n lead_clock=$3
  ahead_by=$([ "$3" = wall ] && echo "wall clock" || echo "processor time")
  ahead=0
  for round in $(seq 1 "$rounds"); do
    [ "$show_load" = with-load ] && load=" (load average $(cut -d' ' -f1 /proc/loadavg))"
    echo "Round $round$load:"
    run_lumaro_cli "${lumaro_options[@]}"
    check_outputs "$work/out-cli" "$prefix"
    record Lumaro
    run_lumaro_window "${window_options[@]}"
    check_outputs "$work/out-lumaro" "$prefix"
    record "Lumaro window"
    run_lumaro_cli_one_thread "${lumaro_options[@]}"
    check_outputs "$work/out-cli" "$prefix"
    record "Lumaro one thread"
    run_pillow "${pillow_options[@]}"
    check_outputs "$work/out-pillow" "$prefix"
    record Pillow
    ahead=$((ahead + $(awk -v a="$(last "${lead_clock[Lumaro]}")" \
      -v b="$(last "${lead_clock[Pillow]}")" 'BEGIN {print (a >= b)}') ))
    run_pillow_halves "${pillow_options[@]}"
    check_outputs "$work/out-pillow2" "$prefix"
    record "Pillow two processes"
    [ "$with_imagemagick" = yes ] || continue
    run_imagemagick "$work/out-im-size" "$prefix" -define "jpeg:size=$jpeg_size"
    check_outputs "$work/out-im-size" "$prefix"
    record "ImageMagick jpeg:size"
    run_imagemagick "$work/out-im" "$prefix"
    check_outputs "$work/out-im" "$prefix"
    record ImageMagick
  done
}

# The rounds that follow run on the baseline copies of the photos (Lumaro
# and Pillow only: ImageMagick's place is known from the first set).
use_baseline_set() {
  echo
  echo "The same photos as baseline JPEGs (jpegtran -optimize, lossless):"
  src=$baseline_src
  halves "$src"
  with_imagemagick=no
  wall=()
  cpu=()
}

# Per photo: whether the fit into 1280 x 900 reduces both sides, in which case
# the watermark tools double the output.
declare -A doubled
find_doubled() {
  local line path w h
  for line in "${chosen[@]}"; do
    read -r path w h _ <<<"$line"
    doubled[$(basename "$path")]=$(awk -v w="$w" -v h="$h" \
      'BEGIN {if (w > 1280) {h = h * 1280 / w; print (h > 900) ? 1 : 0} else print 0}')
  done
}
doubled_count() { grep -o 1 <<<"${doubled[*]}" | wc -l; }
# Puts the convert step that doubles the photo's output, if any, in the array doubling.
set_doubling() { # photo
  if [ "${doubled[$(basename "$1")]}" = 1 ]; then
    doubling=(-resize 200%)
  else
    doubling=()
  fi
}

output_sizes() { # folder prefix
  (cd "$1" && identify -format '%f %w %h\n' "$2"* | sort)
}

# The tools must agree on every output's size.
check_sizes() { # prefix
  local p=$1
  if ! diff <(output_sizes "$work/out-lumaro" "$p") <(output_sizes "$work/out-pillow" "$p") >/dev/null \
    || ! diff <(output_sizes "$work/out-lumaro" "$p") <(output_sizes "$work/out-im-size" "$p") >/dev/null; then
    echo "Output sizes differ between the tools:" >&2
    paste <(output_sizes "$work/out-lumaro" "$p") <(output_sizes "$work/out-pillow" "$p") \
      <(output_sizes "$work/out-im-size" "$p") >&2
  fi
}

# Both ways of running Lumaro write the same bytes.
check_cli_matches_window() {
  if diff -r "$work/out-cli" "$work/out-lumaro" >/dev/null; then
    echo "The command line and the window wrote identical files."
  else
    echo "The command line and the window wrote different files:" >&2
    diff -rq "$work/out-cli" "$work/out-lumaro" >&2 || true
  fi
}

# The benchmark program once more, without --job-only, for its own timings.
run_window_steps() { # heading
  echo
  echo "$1"
  rm -rf "$work/out-lumaro"
  "$bench" "${window_options[@]}" "$src" "$work/out-lumaro" 2>"$work/lumaro.err" \
    | grep -v '^result:' | sed 's/^/  /'
}

# The medians of the rounds and Lumaro's ratios to the other runs.
print_summary() {
  local name other
  echo
  echo "Median of $rounds rounds, pictures/s (wall clock | processor time):"
  local names=(Lumaro "Lumaro window" "Lumaro one thread" Pillow "Pillow two processes")
  [ "$with_imagemagick" = yes ] && names+=("ImageMagick jpeg:size" ImageMagick)
  for name in "${names[@]}"; do
    printf '  %-32s %6s | %6s\n' "$name" "$(median "${wall[$name]}")" "$(median "${cpu[$name]}")"
  done
  echo "Ratios of the medians (wall clock | processor time):"
  for other in "${names[@]:1}"; do
    printf '  %-32s %6s | %6s\n' "Lumaro / $other" "$(ratio "${wall[Lumaro]}" "${wall[$other]}")" \
      "$(ratio "${cpu[Lumaro]}" "${cpu[$other]}")"
  done
  echo "Lumaro was at least as fast as Pillow ($ahead_by) in $ahead of $rounds rounds."
}
