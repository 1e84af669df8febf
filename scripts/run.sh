#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tukan with a data folder as its
# working directory: the folder named, or ./data (created when missing).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
data="${1:-$top/data}"
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
mkdir -p "$data"
cd "$data"
exec "$top/build/app/tukan"
