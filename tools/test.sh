#!/usr/bin/env bash
# Checks the formatting, builds the game and runs every test: the optimised build (with clang-tidy's checks over
# the project's own code, tools/tidy.sh), the sanitizer build, then the browser build (it packs the optimised
# build's assets) with its tests in Debian's chromium.
# Under CI (CI set) the project's own code is built with warnings as errors; MAHJONG_WERROR=ON or OFF says so
# elsewhere too. The last line counts the tests of all the builds run.
# Usage: tools/test.sh [preset ...]   (presets: default, asan, web; all three when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
echo "== format"
tools/check-format.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan web)
jobs=$(nproc)
werror=${MAHJONG_WERROR:-$([ -n "${CI:-}" ] && echo ON || echo OFF)}
configure() { cmake --preset "$1" -DMAHJONG_WERROR="$werror" >/dev/null; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
passed=0
failed=0

for preset in "${presets[@]}"; do
  if [ "$preset" = web ]; then
    export NODE_PATH=/usr/share/nodejs
    # playwright-core as pinned by package-lock.json; it drives Debian's chromium.
    [ -d node_modules/playwright-core ] || PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
    # The page packs the optimised build's assets; the screens' flow test compares it with that build's game.
    configure default
    cmake --build --preset default -j "$jobs" --target mahjong_assets mahjong_title_assets mahjong
  fi
  echo "== $preset: configure and build"
  configure "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    # The static checks read the default build's compile commands and generated headers.
    echo "== default: clang-tidy"
    started=$(date +%s)
    tools/tidy.sh build/default
    echo "tidy: $(($(date +%s) - started)) s"
  fi
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs" | tee "$log"
  # ctest's summary: "100% tests passed, 0 tests failed out of 762".
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  [ -n "$summary" ] || { echo "test: ctest printed no summary for $preset"; exit 1; }
  total=${summary##* out of }
  bad=$(echo "$summary" | sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/')
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done
echo "tests: $passed passed, $failed failed"
