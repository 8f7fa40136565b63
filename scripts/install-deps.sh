#!/usr/bin/env bash
# install-deps.sh: installs the Debian packages the tools need, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  liballegro4-dev liballeggl4-dev libx11-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libgtest-dev libbenchmark-dev
  libcairo2-dev libassimp-dev help2man
  # the Open Asset Import Library's own command-line tool and test models, which the tests of
  # kvl3tool's level conversions read and import
  assimp-utils assimp-testmodels
  libfreetype-dev fonts-comic-neue
  xvfb xdotool x11-apps imagemagick
  # the close button's message (WM_DELETE_WINDOW) that the end-to-end tests send to the editors
  python3-xlib
  dpkg-dev lintian desktop-file-utils man-db
  # clang and its runtime (libFuzzer and the sanitizers) from Debian's default LLVM: the unversioned
  # libclang-rt-dev always names the runtime of the version that clang does.
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
