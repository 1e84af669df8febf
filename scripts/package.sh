#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package in ./build.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
cd "$top/build"
cpack -G DEB >/dev/null
ls "$top"/build/tukan_*.deb
