#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing, and
# generates the comma-decimal locale the tests run under.
# `install-deps.sh fuzz` also installs clang with libFuzzer for scripts/fuzz.sh,
# `install-deps.sh package` lintian for scripts/package.sh.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev qt6-pdf-dev libqt6opengl6-dev libgl1-mesa-dev libgtest-dev
          libbenchmark-dev dpkg-dev xvfb xauth fonts-dejavu-core fonts-liberation2 locales
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n syncthing curl)
if [ "${1:-}" = "fuzz" ]; then packages+=(clang libclang-rt-dev); fi
if [ "${1:-}" = "package" ]; then packages+=(lintian); fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests also run under de_DE.UTF-8, whose decimal mark is a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
