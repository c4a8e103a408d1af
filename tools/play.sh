#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. With a display: the desktop window.
# Without one (or with --browser): builds the browser version and serves it on 127.0.0.1,
# printing the address to open; --lan serves it on this machine's network addresses too, for
# a phone on the same network.
# Usage: tools/play.sh [--browser] [--lan] [--port N] [game options, e.g. --seed 7]
set -euo pipefail
cd "$(dirname "$0")/.."

browser=0
lan=0
port=8080
game=()
while [ $# -gt 0 ]; do
  case "$1" in
    --browser) browser=1 ;;
    --lan) lan=1; browser=1 ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    *) game+=("$1") ;;
  esac
  shift
done
case "$port" in ''|*[!0-9]*) echo "play: --port needs a number" >&2; exit 2 ;; esac

tools/install-deps.sh
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target mahjong mahjong_assets

if [ "$browser" = 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/default/app/mahjong "${game[@]}"
fi

export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
host=127.0.0.1
if [ "$lan" = 1 ]; then
  host=0.0.0.0
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in *:*) ;; *) echo "On your phone (same network): http://$address:$port/" ;; esac
  done
fi
echo "Open http://127.0.0.1:$port/ in a browser (Ctrl-C stops the server)."
exec node tools/serve-page.mjs build/web/page --host "$host" --port "$port"
