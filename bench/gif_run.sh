#!/usr/bin/env bash
# Animated GIF benchmark: Lumaro, Pillow (libimagequant) and ImageMagick build
# the same 20-frame GIF in one run (see bench/README.md, "Animated GIF").
# Lumaro runs twice: its writer alone (gif_bench) and "lumaro gif".
#
#   bench/gif_run.sh                  # build into build/, 3 rounds
#   BUILD_DIR=build-bench ROUNDS=5 bench/gif_run.sh
#
# Installs what it needs (Debian packages) when something is missing.
bench_target=gif_bench
source "$(dirname "$0")/lib.sh"

frames_dir=$work/gif-frames
out=$work/gif-out
rm -rf "$frames_dir" "$out"
mkdir -p "$out"
"$python" bench/pillow_gif_frames.py "$src" "$frames_dir"
mapfile -t frames < <(find "$frames_dir" -name '*.jpg' | sort)
[ ${#frames[@]} -eq "$count" ] || { echo "expected $count frames" >&2; exit 1; }

pillow_method=libimagequant
if ! "$python" -c 'from PIL import features; import sys; sys.exit(not features.check("libimagequant"))'; then
  pillow_method=mediancut
  echo "This Pillow has no libimagequant: comparing with its median cut (and dithering) instead."
fi

# Runs one build under GNU time; leaves "wall cpu peakMiB bytes psnr" in $result.
timed() { # name target.gif command...
  local name=$1 target=$2 t
  shift 2
  rm -f "$target"
  t=$work/gif-time.txt
  if ! /usr/bin/time -f '%e %U %S %M' -o "$t" "$@" >/dev/null 2>"$work/gif-$name.err"; then
    echo "$name failed (see $work/gif-$name.err)" >&2
    exit 1
  fi
  local measured
  measured=$("$bench" psnr "$target" "${frames[@]}" | awk '/^measure:/ {print $2, $3}')
  [ -n "$measured" ] || { echo "$name wrote no readable GIF of $count frames" >&2; exit 1; }
  result=$(awk -v m="$measured" '{printf "%.3f %.3f %.1f %s\n", $1, $2 + $3, $4 / 1024, m}' "$t")
}

declare -A wall cpu peak bytes psnr
tools=(Lumaro "Lumaro command line" "Pillow $pillow_method" "Pillow, one OpenMP thread" ImageMagick)
keep() { # name
  local w c p b s
  read -r w c p b s <<<"$result"
  wall[$1]+="$w "
  cpu[$1]+="$c "
  peak[$1]+="$p "
  bytes[$1]=$b
  psnr[$1]=$s
  printf '  %-26s %7.2f s  (processor %6.2f s)  peak %7.1f MiB  %9d bytes  PSNR %6.3f dB\n' \
    "$1" "$w" "$c" "$p" "$b" "$s"
}

print_machine
echo "${#frames[@]} frames of 800 x 600, delay 1 s, looping; $rounds rounds."
for round in $(seq 1 "$rounds"); do
  echo "Round $round:"
  timed Lumaro "$out/lumaro.gif" "$bench" write "$out/lumaro.gif" "${frames[@]}"
  keep Lumaro
  # The same frames as "lumaro gif" lists them from their folder (each also
  # read once at the window's preview size), start-up included.
  timed lumaro-cli "$out/lumaro-cli.gif" "$lumaro" gif "$frames_dir" --out "$out/lumaro-cli.gif"
  keep "Lumaro command line"
  timed pillow "$out/pillow.gif" "$python" bench/pillow_gif.py --method "$pillow_method" \
    "$out/pillow.gif" "${frames[@]}"
  keep "Pillow $pillow_method"
  # libimagequant's OpenMP threads spin while they wait for each other; on a
  # busy machine one thread is faster. Shown so the comparison is fair.
  timed pillow1 "$out/pillow-1.gif" env OMP_NUM_THREADS=1 "$python" bench/pillow_gif.py \
    --method "$pillow_method" "$out/pillow-1.gif" "${frames[@]}"
  keep "Pillow, one OpenMP thread"
  timed imagemagick "$out/imagemagick.gif" "$convert" -delay 100 -loop 0 "${frames[@]}" \
    "$out/imagemagick.gif"
  keep ImageMagick
done

echo
echo "Median of $rounds rounds:"
printf '  %-26s %9s %11s %10s %10s %8s\n' "" "wall s" "processor s" "peak MiB" "bytes" "PSNR dB"
for name in "${tools[@]}"; do
  printf '  %-26s %9s %11s %10s %10s %8s\n' "$name" "$(median "${wall[$name]}")" \
    "$(median "${cpu[$name]}")" "$(median "${peak[$name]}")" "${bytes[$name]}" "${psnr[$name]}"
done

if cmp -s "$out/lumaro.gif" "$out/lumaro-cli.gif"; then
  echo "The command line wrote the same bytes as the writer alone."
else
  echo "The command line and the writer alone wrote different files." >&2
  exit 1
fi

echo
echo "Lumaro's peak memory against the number of frames (the same frames listed 2 and 4 times):"
printf '  20 frames: %s MiB\n' "$(median "${peak[Lumaro]}")"
for times in 2 4; do
  list=()
  for _ in $(seq "$times"); do list+=("${frames[@]}"); done
  /usr/bin/time -f '%M' -o "$work/gif-time.txt" "$bench" write "$out/lumaro-many.gif" "${list[@]}" \
    >/dev/null
  printf '  %d frames: %s MiB\n' "${#list[@]}" "$(awk '{printf "%.1f", $1 / 1024}' "$work/gif-time.txt")"
done

echo
echo "Lumaro on one core (taskset -c 0) against both cores:"
rm -f "$out/lumaro-1.gif"
taskset -c 0 "$bench" write "$out/lumaro-1.gif" "${frames[@]}" >/dev/null
if cmp -s "$out/lumaro.gif" "$out/lumaro-1.gif"; then
  echo "  the same bytes"
else
  echo "  the files differ" >&2
  exit 1
fi
