#!/usr/bin/env bash
# Installs what is missing, builds, makes the Debian package in ./build and
# checks it with lintian: any error fails.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh" package
"$top/scripts/build.sh"
cd "$top/build"
rm -f tukan_*.deb
cpack -G DEB >/dev/null
deb="$(ls "$top"/build/tukan_*.deb)"
if ! lintian --fail-on error "$deb"; then
  echo "lintian found errors in $deb" >&2
  exit 1
fi
echo "$deb"
