#!/usr/bin/env bash
# Bulk Rename benchmark: "lumaro rename" on a folder of N files (default
# 10,000), against a shell loop doing the same renames with "mv -n", and the
# Rename window's own listing of the folder (rename_listing_bench), shown.
#
#   bench/rename_run.sh                  # build into build/, 3 rounds
#   BUILD_DIR=build-bench ROUNDS=5 FILES=4000 bench/rename_run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
rounds=${ROUNDS:-3}
files=${FILES:-10000}
work=$PWD/bench/work/rename
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" --target rename_listing_bench lumaro
lumaro=$build_dir/lumaro

fill() { # folder
  rm -rf "$1"
  mkdir -p "$1"
  (cd "$1" && seq -f 'photo %05g.jpg' 0 $((files - 1)) | xargs -d '\n' touch)
}

# What a user's script would do: the files in name order, each given the
# prefix and a four-digit counter, an existing name never replaced.
shell_loop() { # folder
  (cd "$1" && n=0 && for f in *; do
    mv -n -- "$f" "$(printf 'r-%04d.%s' "$n" "${f##*.}")"
    n=$((n + 1))
  done)
}

seconds() { # command...
  local TIMEFORMAT='%R %U %S' t
  t=$({ time "$@" >/dev/null 2>&1; } 2>&1)
  awk '{printf "%.3f s (processor %.3f s)", $1, $2 + $3}' <<<"$t"
}

echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); $files files, $rounds rounds."
for round in $(seq 1 "$rounds"); do
  echo "Round $round:"
  fill "$work/a"
  echo "  lumaro rename --dry-run     $(seconds "$lumaro" rename "$work/a" --prefix r --dry-run)"
  echo "  lumaro rename               $(seconds "$lumaro" rename "$work/a" --prefix r)"
  [ -e "$work/a/r-$(printf %04d $((files > 10000 ? 9999 : files - 1))).jpg" ] \
    || { echo "lumaro did not rename the folder" >&2; exit 1; }
  fill "$work/b"
  echo "  shell loop with mv -n       $(seconds shell_loop "$work/b")"
  echo "  window's listing, shown     $("$build_dir/bench/rename_listing_bench" --files "$files" 2>/dev/null \
    | sed -n 's/.* in \(.*\)$/\1/p')"
done
