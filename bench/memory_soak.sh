#!/bin/sh
# Desktop resident memory over long play: the game plays MATCHES automatic matches offscreen
# (`mahjong --matches`), drawing each changed frame as the window does, and prints its resident
# memory after each (split into anonymous memory and pages of files such as the GL driver's
# code); this reports those figures, the growth from the end of the first match
# to the end of the last (target: none), and the machine's load, which slows the run but does
# not change the figures.
# Usage: bench/memory_soak.sh [MATCHES (default 20)] [SIZE (default 640x360)] [SEED (default 7)]
set -eu
matches=${1:-20}
size=${2:-640x360}
seed=${3:-7}
game=${MAHJONG_GAME:-build/default/app/mahjong}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
"$game" --matches "$matches" --size "$size" --seed "$seed" >"$out" 2>/dev/null
grep -E '^(start|match [0-9]+):' "$out"
awk -v elapsed=$(($(date +%s) - start)) '
  /^match [0-9]+:/ { mb = $4 + 0; anon = $7 + 0; files = $9 + 0
                     if (n == 0) { first = mb; firstAnon = anon; firstFiles = files }
                     last = mb; lastAnon = anon; lastFiles = files; n++
                     if (mb > peak) peak = mb }
  END { printf "after match 1: %.1f MB; after match %d: %.1f MB; growth %+.1f MB (%+.2f MB a match; anonymous %+.1f, files %+.1f), peak %.1f MB; %d s\n",
               first, n, last, last - first, (n > 1 ? (last - first) / (n - 1) : 0),
               lastAnon - firstAnon, lastFiles - firstFiles, peak, elapsed }' "$out"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
