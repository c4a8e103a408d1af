#!/usr/bin/env bash
# Checks that every tracked C and C++ file is formatted as the project's .clang-format says:
# a dry run of clang-format that changes nothing. Lists the files that differ and exits 1
# when any does. Fix them with: git ls-files '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null 2>&1 ||
  { echo "check-format: clang-format is not installed (Debian's package clang-format)"; exit 1; }
command -v git >/dev/null 2>&1 || { echo "check-format: git is not installed (Debian's package git)"; exit 1; }

mapfile -t files < <(git ls-files '*.c' '*.cc' '*.cpp' '*.h' '*.hpp')
[ ${#files[@]} -gt 0 ] || exit 0

# Batches of files, a few at once; clang-format names each file that would change.
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P 4 clang-format --dry-run --Werror 2>&1 >/dev/null || true)
mapfile -t bad < <(printf '%s\n' "$report" | grep -oE '^[^: ]+\.(c|cc|cpp|h|hpp):[0-9]+:[0-9]+: error' |
  cut -d: -f1 | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: not formatted with clang-format (${#bad[@]} files):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
if [ -n "$report" ]; then
  # clang-format failed in some other way (an unreadable file, a bad style file).
  printf '%s\n' "$report" | head -20
  exit 1
fi
