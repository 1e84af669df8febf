#!/usr/bin/env bash
# Long local fuzzing of one reader: scripts/fuzz.sh TARGET [SECONDS]
# Builds the libFuzzer programs with clang into ./build-fuzz and runs
# fuzz_TARGET for SECONDS (default 600) over a working copy of its seed corpus
# (build-fuzz/corpus/TARGET); crashes land in build-fuzz/crashes/TARGET. New
# inputs worth keeping can be copied to fuzz/corpus/TARGET, where the normal
# build's tests replay them. Without TARGET it lists the targets.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
targets=$(sed -n '/^set(TUKAN_FUZZ_TARGETS/,/^)/p' "$top/fuzz/CMakeLists.txt" | sed '1d;$d' | tr -d ' ')
if [ $# -lt 1 ] || ! grep -qx "$1" <<<"$targets"; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS]; targets:" >&2
  echo "$targets" | sed 's/^/  /' >&2
  exit 2
fi
target="$1"
seconds="${2:-600}"
"$top/scripts/install-deps.sh" fuzz
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTUKAN_FUZZ=ON -DTUKAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$top/build-fuzz" --parallel --target "fuzz_$target"
work="$top/build-fuzz/corpus/$target"
crashes="$top/build-fuzz/crashes/$target"
mkdir -p "$work" "$crashes"
cp -n "$top/fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=1
# Leaks of libraries at exit (fontconfig's) are theirs, not a finding.
export LSAN_OPTIONS="suppressions=$top/fuzz/lsan.supp"
# Under a comma-decimal locale, as the tests run.
export LC_ALL=de_DE.UTF-8
exec "$top/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix="$crashes/" "$work"
