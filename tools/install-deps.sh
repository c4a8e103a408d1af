#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any are missing.
set -euo pipefail

# Each one that the build, the art generators or the tests take is also checked when CMake
# configures (cmake/system.cmake and the CMakeLists that call it), naming its package here.
packages=(cmake ninja-build g++ git clang-format clang-tidy ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libsimdjson-dev
  pkg-config libcairo2-dev libfreetype-dev libpng-dev libstb-dev libogg-dev libvorbis-dev libimagequant-dev
  fonts-ipafont-gothic fonts-noto-cjk fonttools espeak-ng
  libcurl4-openssl-dev libssl-dev openssl
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libgoogle-perftools-dev
  emscripten chromium nodejs librsvg2-bin qrencode)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm ships with some node builds; Debian's own package is needed only where it does not.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
