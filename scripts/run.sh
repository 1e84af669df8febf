#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tukan with a data folder as its
# working directory: the folder named, or ./data (created when missing).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
data="${1:-$top/data}"
"$top/scripts/install-deps.sh"
# Only the three programs it starts (and the manual beside them), not the
# tests and benchmarks.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --parallel --target tukan tukang1 tukanhelp
mkdir -p "$data"
cd "$data"
exec "$top/build/app/tukan"
