#!/usr/bin/env bash
# Checks the formatting, builds the game and runs every test: the optimised build, the sanitizer build, then the
# browser build (it packs the optimised build's assets) with its tests in Debian's chromium.
# Usage: tools/test.sh [preset ...]   (presets: default, asan, web; all three when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
echo "== format"
tools/check-format.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan web)
jobs=$(nproc)

for preset in "${presets[@]}"; do
  if [ "$preset" = web ]; then
    export NODE_PATH=/usr/share/nodejs
    # playwright-core as pinned by package-lock.json; it drives Debian's chromium.
    [ -d node_modules/playwright-core ] || PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
    [ -d build/default/assets ] || { cmake --preset default >/dev/null && cmake --build --preset default -j "$jobs"; }
  fi
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
