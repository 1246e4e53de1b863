# Shared by the benchmark scripts (sourced, not run): settings, the packages
# they need, the build of the benchmark program $bench_target, the photo set
# in bench/work/src, and the helpers that record and compare rounds.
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
  lomiri-wallpapers imagemagick python3-pil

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
cat "$src"/* >/dev/null # every tool reads them from the page cache

# --- recording rounds ------------------------------------------------------
check_outputs() { # folder [prefix]
  local dir=$1 prefix=${2:-adt-} n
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
# Runs "lumaro ARGUMENTS..." as a user's script would, timed by bash from the
# start of the process to its end (start-up and Load Picture included); leaves
# "pictures wall-seconds processor-seconds" in $result, or "" when it failed
# (its messages in bench/work/lumaro-cli.err).
run_lumaro_cli() { # output-folder arguments...
  local out=$1
  shift
  rm -rf "$out"
  mkdir -p "$out"
  local TIMEFORMAT='%R %U %S' times
  if times=$({ time "$lumaro" "$@" >"$work/lumaro-cli.out" 2>"$work/lumaro-cli.err"; } 2>&1); then
    result=$(awk -v n="$count" '{printf "%d %.4f %.4f\n", n, $1, $2 + $3}' <<<"$times")
  else
    result=""
  fi
}

last() { awk '{print $NF}' <<<"$1"; }
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{v[NR] = $1} END {printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {printf "%.2f", a / b}'; }
