#!/usr/bin/env bash
# Runs the README's test command (tools/test.sh) in a fresh minimal Debian root, as a new
# machine would: a root made with debootstrap (minbase) of this machine's own release, holding
# nothing but a clean clone of the commit and the shared folder beside it. Whatever the build,
# the art or the tests need must come from tools/install-deps.sh, so a package missing there
# fails here. CI runs it (.ci/run); maintainers run it after changing what the project installs.
#
# The root gets this machine's apt sources and settings, npm settings and trusted CA
# certificates, read now and kept only in the root, which is removed afterwards. The host's
# downloaded .deb files (/var/cache/apt/archives) are linked in to save the downloads; they
# install nothing by themselves. Needs root (debootstrap, chroot, mounts).
#
# Usage: tools/test-fresh.sh [REV] [-- test.sh arguments, e.g. default]
# Environment: TEST_FRESH_DIR (where the root is made; /var/tmp), TEST_FRESH_KEEP=1 (keep the
# root), TEST_FRESH_HOST_DEBS=0 (download every package), TEST_FRESH_MIRROR (the Debian mirror;
# the first one of this machine's apt sources). CI and MAHJONG_WERROR go through to the test.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rev=HEAD
if [ $# -gt 0 ] && [ "$1" != -- ]; then
  rev=$1
  shift
fi
[ "${1:-}" != -- ] || shift

fail() {
  echo "test-fresh: $*" >&2
  exit 2
}
[ "$(id -u)" -eq 0 ] || fail "run as root (debootstrap, chroot and mounts need it)"
commit=$(git -C "$repo" rev-parse --verify "$rev^{commit}") || fail "no commit $rev"
shared=$(cd "$repo/.." && pwd)/shared
[ -d "$shared" ] || fail "no shared folder at $shared"
shared=$(realpath "$shared")

# The mounts live in a mount namespace of this run's own, so even a killed run leaves none
# behind on the host; they are unmounted on every way out as well.
if [ -z "${TEST_FRESH_NAMESPACE:-}" ] && command -v unshare >/dev/null &&
  unshare --mount --propagation private true 2>/dev/null; then
  TEST_FRESH_NAMESPACE=1 exec unshare --mount --propagation private "$repo/tools/test-fresh.sh" "$commit" -- "$@"
fi

. /etc/os-release
suite=${VERSION_CODENAME:?test-fresh: /etc/os-release names no release}
export DEBIAN_FRONTEND=noninteractive
if ! command -v debootstrap >/dev/null; then
  echo "test-fresh: installing debootstrap"
  apt-get install -y -qq --no-install-recommends debootstrap >/dev/null 2>&1 ||
    { apt-get update -qq && apt-get install -y -qq --no-install-recommends debootstrap >/dev/null; }
fi

# This machine's Debian mirror: the first one its apt sources name (not the security archive).
host_sources=$(ls /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
mirror=${TEST_FRESH_MIRROR:-}
if [ -z "$mirror" ] && [ -n "$host_sources" ]; then
  # shellcheck disable=SC2086
  mirror=$( (awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' $host_sources 2>/dev/null
    sed -nE 's/\[[^]]*\]//; s/^deb[[:space:]]+([^[:space:]]+).*/\1/p' $host_sources 2>/dev/null) |
    grep -v -- -security | head -1)
fi
mirror=${mirror:-http://deb.debian.org/debian}
proxy=$(apt-config dump 2>/dev/null | sed -nE 's/^Acquire::http::Proxy "(.+)";$/\1/p' | head -1)

work=$(mktemp -d "${TEST_FRESH_DIR:-/var/tmp}/mahjong-fresh.XXXXXX")
chmod 700 "$work"  # the root holds a copy of this machine's npm settings
root=$work/root
mounted=()
cleanup() {
  local status=$? i
  set +e
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}"
  done
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "test-fresh: still mounted under $root; left in place" >&2
  elif [ "${TEST_FRESH_KEEP:-0}" = 1 ]; then
    echo "test-fresh: the root is kept at $root"
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

seconds() { date +%s; }
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f min", s / 60 }'; }
started=$(seconds)
echo "test-fresh: commit $(git -C "$repo" log -1 --format='%h %s' "$commit")"
echo "test-fresh: load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# The root. The host's downloaded packages are linked into its cache first: debootstrap and
# apt take a file from there only when it is the very version they would download.
mkdir -p "$root/var/cache/apt/archives"
if [ "${TEST_FRESH_HOST_DEBS:-1}" = 1 ] && compgen -G '/var/cache/apt/archives/*.deb' >/dev/null; then
  cp -l /var/cache/apt/archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null ||
    cp /var/cache/apt/archives/*.deb "$root/var/cache/apt/archives/"
fi
echo "test-fresh: debootstrap --variant=minbase $suite from $mirror"
http_proxy=${proxy:-${http_proxy:-}} debootstrap --variant=minbase --include=ca-certificates \
  "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -30 "$work/debootstrap.log"; fail "debootstrap failed"; }
made=$(seconds)
echo "test-fresh: root made in $(minutes $((made - started)))"

# This machine's settings, as they are now.
cp -L /etc/resolv.conf /etc/hosts "$root/etc/" 2>/dev/null || true
rm -f "$root/etc/apt/sources.list"
for f in $host_sources; do cp "$f" "$root$f"; done
for d in apt.conf.d preferences.d trusted.gpg.d keyrings; do
  [ -d "/etc/apt/$d" ] || continue
  mkdir -p "$root/etc/apt/$d"
  cp -a "/etc/apt/$d/." "$root/etc/apt/$d/"
done
# Keyrings the sources name that the root lacks.
# shellcheck disable=SC2086
for key in $(grep -hoE '(Signed-By:|signed-by=)[[:space:]]*/[^] ]+' $host_sources 2>/dev/null | sed -E 's/.*[:=][[:space:]]*//'); do
  [ -e "$key" ] && [ ! -e "$root$key" ] && { mkdir -p "$root$(dirname "$key")"; cp "$key" "$root$key"; }
done
mkdir -p "$root/usr/local/share/ca-certificates"
[ -d /usr/local/share/ca-certificates ] && cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
for f in /etc/npmrc /usr/etc/npmrc; do
  [ -f "$f" ] && { mkdir -p "$root$(dirname "$f")"; cp "$f" "$root$f"; }
done
[ -f "${HOME:-/root}/.npmrc" ] && install -m 600 "${HOME:-/root}/.npmrc" "$root/root/.npmrc"
registry=$(npm config get registry 2>/dev/null || true)
# Unpacking without a sync after each file; documentation is left out, as in Debian's slim
# images. Neither changes which packages are installed.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
printf '%s\n' 'path-exclude=/usr/share/doc/*' 'path-include=/usr/share/doc/*/copyright' \
  'path-exclude=/usr/share/man/*' 'path-exclude=/usr/share/info/*' >"$root/etc/dpkg/dpkg.cfg.d/no-docs"

# Nothing but the commit (a clean clone, no build folders or node_modules) and the shared folder.
mkdir -p "$root/src"
git clone --quiet --no-hardlinks --no-checkout "$repo" "$root/src/mahjong"
git -C "$root/src/mahjong" checkout --quiet --detach "$commit"
mkdir "$root/src/shared"
cp -aL "$shared/." "$root/src/shared/"

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
for fs in sys dev; do
  mount --rbind "/$fs" "$root/$fs" && mounted+=("$root/$fs")
  mount --make-rslave "$root/$fs"
done

inside=(/usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
  LANG=C.UTF-8 TERM=dumb NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
[ -z "$proxy" ] || inside+=("http_proxy=$proxy")
[ -z "$registry" ] || inside+=("npm_config_registry=$registry")
[ -z "${CI:-}" ] || inside+=("CI=$CI")
[ -z "${MAHJONG_WERROR:-}" ] || inside+=("MAHJONG_WERROR=$MAHJONG_WERROR")
chroot "$root" "${inside[@]}" update-ca-certificates >/dev/null 2>&1 || fail "update-ca-certificates failed in the root"
set_up=$(seconds)

echo "test-fresh: tools/install-deps.sh"
chroot "$root" "${inside[@]}" /bin/bash -c 'cd /src/mahjong && tools/install-deps.sh' >"$work/install.log" 2>&1 ||
  { tail -40 "$work/install.log"; fail "tools/install-deps.sh failed in the fresh root"; }
grep -m1 '^Installing:' "$work/install.log" | cut -c1-300 || true
installed=$(seconds)
echo "test-fresh: packages installed in $(minutes $((installed - set_up)))"

echo "test-fresh: tools/test.sh $*"
status=0
chroot "$root" "${inside[@]}" /bin/bash -c 'cd /src/mahjong && exec tools/test.sh "$@"' test.sh "$@" 2>&1 |
  tee "$work/test.log" || status=$?
finished=$(seconds)
echo "test-fresh: root $(minutes $((made - started))), packages $(minutes $((installed - set_up)))", \
  "tests $(minutes $((finished - installed))), in all $(minutes $((finished - started)));" \
  "load average now $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$status" -eq 0 ] || fail "tools/test.sh failed in the fresh root (exit $status)"
# The test command's closing count, last, where CI reads it.
grep -E '^tests: [0-9]+ passed, [0-9]+ failed' "$work/test.log" | tail -1 || true
