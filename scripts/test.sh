#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the Debian
# package is made and checked with lintian (scripts/package.sh), and the same
# tests run again in a sanitizer build (scripts/sanitize.sh).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)" --timeout 300
# Two Syncthing daemons on loopback share a data folder edited on both sides.
timeout 120 "$top/scripts/sync-test.sh"
"$top/scripts/package.sh"
"$top/scripts/sanitize.sh"
