#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. With a display: the desktop window.
# Without one (or with --browser): builds the browser version and serves it on 127.0.0.1,
# printing the address to open; --lan serves it on this machine's network addresses too, for
# a phone on the same network, and prints each address with its QR code.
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

echo "play: checking the Debian packages the game needs (tools/install-deps.sh installs what is missing)"
tools/install-deps.sh
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || browser=1

# How long a first build takes: the processor minutes each part took when measured (desktop game
# with its art 9, the art alone 3, browser game 10), spread over the build's jobs; a busy machine
# takes longer. Once built, only what changed is built again.
about() {  # about PROCESSOR_MINUTES BUILD_DIR
  if [ -f "$2/build.ninja" ]; then
    echo "built before, so only what changed since then"
  else
    echo "about $((($1 + jobs - 1) / jobs + 1)) minutes the first time on $jobs cores, longer on a busy machine"
  fi
}
build() {  # build PRESET WHAT PROCESSOR_MINUTES TARGET...
  local preset=$1 what=$2 minutes=$3
  shift 3
  echo "play: building $what (build/$preset): $(about "$minutes" "build/$preset")"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
}

if [ "$browser" = 0 ]; then
  # Only the game and what it loads; not the tests, the benchmarks or the other tools.
  build default "the desktop game and its pictures, meshes and sounds" 9 mahjong
  echo "play: starting the desktop game"
  exec build/default/app/mahjong "${game[@]}"
fi

# The page packs the pictures and sounds the native generators make (the title's apart, as the
# scene tool lists them), then the game compiled to WebAssembly; the browser preset builds no
# tests or benchmarks.
build default "the pictures, meshes and sounds" 3 mahjong_assets mahjong_pages mahjong_scene mahjong_title_assets
export NODE_PATH=/usr/share/nodejs
build web "the browser version (WebAssembly)" 10 all
host=127.0.0.1
if [ "$lan" = 1 ]; then
  host=0.0.0.0
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in
      *:*) ;;
      *)
        echo "On your phone (same network): http://$address:$port/ (or scan the code)"
        qrencode -t ANSIUTF8 -m 2 "http://$address:$port/"
        ;;
    esac
  done
  echo "This is plain HTTP: the phone plays it while it can reach this machine, but it can neither"
  echo "install the game nor start it offline, since browsers allow both only over HTTPS. To host it"
  echo "over HTTPS, see \"Phones on the same network\" in README.md."
fi
echo "Open http://127.0.0.1:$port/ in a browser (Ctrl-C stops the server)."
exec node tools/serve-page.mjs build/web/page --host "$host" --port "$port"
