#!/usr/bin/env bash
# Installs the Debian packages the build and the tests use, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libharfbuzz-dev libfontconfig-dev
          fonts-ipafont-gothic fonts-ipafont-mincho fonts-migmix libgtest-dev libgmock-dev
          libbenchmark-dev poppler-utils clang libclang-rt-14-dev xvfb openbox qt6-translations-l10n cups
          cups-ipp-utils printer-driver-cups-pdf strace acl libacl1-dev ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
