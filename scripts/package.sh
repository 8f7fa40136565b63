#!/usr/bin/env bash
# package.sh: installs what is missing, builds, and makes the Debian package with CPack:
# build/kvl3-tools_VERSION_ARCH.deb (install it with: sudo apt install ./build/kvl3-tools_*.deb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
cpack -G DEB
