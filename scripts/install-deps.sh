#!/usr/bin/env bash
# Installs the Debian packages lanternfay needs to build, test and run.
# Idempotent: packages already present are left alone, and apt is only
# consulted when something is missing. With the argument --fuzz (or
# LF_FUZZ=1) it also installs clang and libFuzzer for the fuzz build.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libpugixml-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libgif-dev libpng-dev libspng-dev libqoi-dev zlib1g-dev
  libcairo2-dev libfribidi-dev libharfbuzz-dev libinih-dev
  libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format
  fonts-mplus fonts-quicksand fonts-lemonada fonts-noto-core fonts-noto-cjk fonts-droid-fallback fonts-symbola
  xvfb xauth
  desktop-file-utils appstream
)
if [ "${1:-}" = "--fuzz" ] || [ "${LF_FUZZ:-0}" = "1" ]; then
  PACKAGES+=(clang-16 libclang-rt-16-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
