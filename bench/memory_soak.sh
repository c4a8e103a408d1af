#!/bin/sh
# Desktop resident memory over long play: the game plays MATCHES automatic matches offscreen
# (`mahjong --matches`), drawing each changed frame as the window does, and prints its resident
# memory after each (split into anonymous memory and pages of files such as the GL driver's
# code); this reports those figures, the growth from the end of the first match
# to the end of the last, and the machine's load, which slows the run but does not change the
# figures.
# Flat means: from the end of the first match to the end of the last, the resident memory
# grows by no more than BOUND MB (default 1.0; 20 matches measured +0.2 MB). The first match
# is where everything the game keeps is made (its sprites, the music it plays, the driver's
# first draws); what grows after it grows with the length of play. The run fails (exit 1)
# above the bound.
# Usage: bench/memory_soak.sh [MATCHES (default 20)] [SIZE (default 640x360)] [SEED (default 7)]
#                             [BOUND (MB, default 1.0)]
set -eu
matches=${1:-20}
size=${2:-640x360}
seed=${3:-7}
bound=${4:-1.0}
game=${MAHJONG_GAME:-build/default/app/mahjong}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
"$game" --matches "$matches" --size "$size" --seed "$seed" >"$out" 2>/dev/null
grep -E '^(start|match [0-9]+):' "$out"
flat=0
awk -v elapsed=$(($(date +%s) - start)) -v bound="$bound" -v matches="$matches" '
  /^match [0-9]+:/ { mb = $4 + 0; anon = $7 + 0; files = $9 + 0
                     if (n == 0) { first = mb; firstAnon = anon; firstFiles = files }
                     last = mb; lastAnon = anon; lastFiles = files; n++
                     if (mb > peak) peak = mb }
  END { printf "after match 1: %.1f MB; after match %d: %.1f MB; growth %+.1f MB (%+.2f MB a match; anonymous %+.1f, files %+.1f), peak %.1f MB; %d s\n",
               first, n, last, last - first, (n > 1 ? (last - first) / (n - 1) : 0),
               lastAnon - firstAnon, lastFiles - firstFiles, peak, elapsed
        if (n < matches) { printf "only %d of %d matches played\n", n, matches; exit 1 }
        if (last - first > bound + 0) {
          printf "not flat: grew %.1f MB after the first match, over the bound of %.1f MB\n",
                 last - first, bound; exit 1 }
        printf "flat: within the bound of %.1f MB\n", bound }' "$out" || flat=$?
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$flat"
