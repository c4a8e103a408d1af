#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the project's own sources (app, bench,
# src, tests, tools; never the system's headers or the files the build generates), as the
# default preset compiles them (build/default/compile_commands.json: configure and build that
# preset first, for the generated headers). Exits 1 on any finding, naming it.
# Usage: tools/tidy.sh [build folder]   (build/default when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/default}

command -v clang-tidy >/dev/null 2>&1 ||
  { echo "tidy: clang-tidy is not installed (Debian's package clang-tidy)"; exit 1; }
[ -f "$build/compile_commands.json" ] ||
  { echo "tidy: no $build/compile_commands.json: configure the default preset first"; exit 1; }

# Our own files only: the compile database also lists what the build writes under build/.
ours="^$root/(app|bench|src|tests|tools)/"
jobs=$(nproc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if command -v run-clang-tidy >/dev/null 2>&1; then
  run-clang-tidy -quiet -j "$jobs" -p "$build" -header-filter="$ours" "$ours" >"$log" 2>&1 &&
    status=0 || status=$?
else
  python3 -c 'import json, sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
    "$build/compile_commands.json" | grep -E "$ours" | sort -u |
    xargs -P "$jobs" -n 4 clang-tidy --quiet -p "$build" --header-filter="$ours" >"$log" 2>&1 &&
    status=0 || status=$?
fi
# The findings, each once (a header's finding comes once for every file that includes it).
# run-clang-tidy colours its output even into a file.
sed -i -E 's/\x1b\[[0-9;]*m//g' "$log"
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
  if [ -n "$findings" ]; then
    echo "tidy: $(printf '%s\n' "$findings" | wc -l) findings:"
    printf '%s\n' "$findings"
  else
    tail -40 "$log"
  fi
  exit 1
fi
echo "tidy: no findings"
