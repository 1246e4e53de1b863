#!/usr/bin/env bash
# Installs what Lumaro needs on Debian 12 (only when something is missing),
# then configures and builds it into build/. Safe to run again.
#   --deps-only   install what is missing, build nothing
#   --tests       also what the tests need beyond the build (an X server and
#                 its tools for the real-window tests, clang for the sanitizer
#                 and fuzz runs, a wallpaper package for a real photo)
set -euo pipefail
cd "$(dirname "$0")/.."

deps_only=no
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libfreeimage-dev libjpeg62-turbo-dev
          libgif-dev libimagequant-dev libgtest-dev fonts-liberation)
for arg in "$@"; do
  case $arg in
    --deps-only) deps_only=yes ;;
    --tests) packages+=(xvfb xauth xdotool x11-utils x11-apps clang libclang-rt-14-dev
                        lomiri-wallpapers-16.04) ;;
    *) echo "usage: scripts/setup.sh [--deps-only] [--tests]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

[ $deps_only = yes ] && exit 0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
