#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root with apt, as a user would on a clean
# machine (with man-db, to read its manual page), then asks it for its version and its manual page
# in a terminal with no display, and starts the program there through its menu entry's Exec under
# Xvfb: its window appears, three backs dragged onto The Three-Card Spread show faces after Open,
# and the desktop launcher it writes names the installed icon.
# Usage: clean_install_test.sh PACKAGE.deb CACHE_DIR [SCREENSHOT]
# CACHE_DIR keeps the bootstrapped root and the downloaded packages between runs. The screenshot
# of the opened reading is the one the AppStream metainfo shows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1") cache=$2 screenshot=${3:-}
if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null; then
  echo "SKIPPED: needs root and debootstrap to build the Debian root"
  exit 77
fi
mkdir -p "$cache"
cache=$(realpath "$cache")
base=$cache/debian12 root=$cache/root

# The Debian mirror this machine's apt uses.
mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\)\/*$/\1/p; s/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\/debian\)\/* .*/\2/p' \
  /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | head -n1) || true
mirror=${mirror:-http://deb.debian.org/debian}

if [ ! -e "$base/.complete" ]; then
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; exit 1; }
  # A Debian 12 installation takes its updates and security fixes too.
  security=${mirror%/debian}/debian-security
  printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb %s bookworm-security main\n' \
    "$mirror" "$mirror" "$security" >"$base/etc/apt/sources.list"
  touch "$base/.complete"
fi

# A fresh copy of the bootstrapped root for every run, with its own /proc.
cleanup_root() {
  mountpoint -q "$root/proc" && umount -l "$root/proc"
  rm -rf "$root"
}
cleanup_root
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq >"$cache/apt.log" 2>&1 &&
  in_root apt-get install -y -q "/tmp/$(basename "$deb")" man-db >>"$cache/apt.log" 2>&1 ||
  { tail -n 30 "$cache/apt.log" >&2; cleanup_root; exit 1; }
grep -E '^(Setting up|Need to get)' "$cache/apt.log" | sed -n '1p;/velora-vudove/p'
# The next run finds the packages apt fetched already in the base root.
cp -n "$root"/var/cache/apt/archives/*.deb "$base/var/cache/apt/archives/" 2>/dev/null || true

# In a terminal, with no display: the command's version is the package's, and `man` finds its page.
version=$(dpkg-deb -f "$deb" Version)
answer=$(in_root velora-vudove --version | head -n1) || answer="(failed)"
[ "$answer" = "velora-vudove $version" ] || { echo "FAILED: velora-vudove --version says \"$answer\"" >&2; cleanup_root; exit 1; }
in_root env MANWIDTH=80 man velora-vudove >"$cache/manual.txt" 2>&1 &&
  grep -q 'velora-vudove - tarot readings on the desktop' "$cache/manual.txt" &&
  grep -q "velora-vudove $version" "$cache/manual.txt" ||
  { echo "FAILED: man velora-vudove does not show the page of $version:" >&2; head "$cache/manual.txt" >&2; cleanup_root; exit 1; }
echo "velora-vudove --version and man velora-vudove answer with $version"

# The menu entry's Exec, run as a desktop runs it, with the root's own PATH.
entry=$(find "$root/usr/share/applications" -name '*.desktop' | head -n1)
exec_line=$(sed -n 's/^Exec=//p' "$entry")
mkdir -p "$root/root/Desktop"
launch=$(mktemp)
cat >"$launch" <<LAUNCH
#!/bin/sh
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root DISPLAY="\$DISPLAY" \
  XDG_RUNTIME_DIR=/tmp /bin/sh -c 'exec $exec_line'
LAUNCH
chmod +x "$launch"

source "$here/../e2e/session.sh"
trap 'vv_cleanup; rm -f "$launch"; cleanup_root' EXIT
vv_start_display
vv_start_program "$launch"
echo "the menu entry's \"Exec=$exec_line\" opened window $vv_window in the installed root"
vv_wait_for_intro
vv_alive

# Three backs onto positions 1 to 3 of The Three-Card Spread, then Open.
backs=("2040 5520" "1680 6600" "3120 7680")
piles=("1200 1920" "3000 1920" "4800 1920")
for p in 0 1 2; do
  read -r bx by <<<"${backs[$p]}"
  read -r px py <<<"${piles[$p]}"
  vv_drag $((bx + 100)) $((by + 100)) $((px + 100)) $((py + 100))
done
vv_click 7627 5047 # Open
sleep 1
vv_shot "$vv_work/opened.png"
[ -n "$screenshot" ] && mkdir -p "$(dirname "$screenshot")" && cp "$vv_work/opened.png" "$screenshot"
convert "$vv_work/opened.png" "$vv_work/opened.ppm"
for p in 0 1 2; do
  read -r px py <<<"${piles[$p]}"
  stem=$("$here/../e2e/match_face.py" "$vv_work/opened.ppm" "$root/usr/lib/velora-vudove/cards" $((px / 15)) $((py / 15)) 60)
  [ "$stem" != none ] || vv_fail "position $((p + 1)) shows no face of the installed cards"
  echo "position $((p + 1)) shows the face $stem"
done

launcher="$root/root/Desktop/Velora's Vudove.desktop"
[ -f "$launcher" ] || vv_fail "the installed program wrote no desktop launcher"
grep -qx 'Exec="/usr/lib/velora-vudove/velora-vudove"' "$launcher" || vv_fail "the launcher does not name the installed program: $(cat "$launcher")"
grep -qx 'Icon=velora-vudove' "$launcher" || vv_fail "the launcher does not name the installed icon: $(cat "$launcher")"
desktop-file-validate "$launcher" || vv_fail "desktop-file-validate rejects the launcher"
vv_alive
echo "installed with apt on a clean Debian 12, started from the menu entry, faces shown after Open"
