#!/usr/bin/env bash
# What the Debian package holds, checked without installing it: the program in its own folder with
# its cards/ beside it and a link in bin/, the icon theme at every size (the SVG draws the same
# icon as the PNGs), a menu entry and AppStream metainfo that their validators accept, and the
# declared dependencies. Usage: package_files_test.sh PACKAGE.deb
set -euo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
status=0
fail() { echo "FAILED: $*" >&2; status=1; }

[ "$(readlink "$usr/bin/velora-vudove")" = ../lib/velora-vudove/velora-vudove ] || fail "bin/velora-vudove is not a link to the program"
[ -x "$usr/lib/velora-vudove/velora-vudove" ] || fail "no program in lib/velora-vudove"
[ "$(find "$usr/lib/velora-vudove/cards" -name '*.bmp' | wc -l)" = 79 ] || fail "cards/ beside the program does not hold the back and 78 faces"

apps=$usr/share/icons/hicolor
for size in 16 32 48 64 128 256; do
  [ "$(identify -format '%wx%h' "$apps/${size}x$size/apps/velora-vudove.png" 2>/dev/null)" = "${size}x$size" ] ||
    fail "no ${size}x$size icon"
done
cmp -s "$apps/256x256/apps/velora-vudove.png" "$usr/lib/velora-vudove/velora-vudove.png" || fail "the icon beside the program is not the theme's"
rsvg-convert -w 256 -h 256 "$apps/scalable/apps/velora-vudove.svg" -o "$work/svg.png" || fail "the scalable icon does not render"
difference=$(compare -metric RMSE "$apps/256x256/apps/velora-vudove.png" "$work/svg.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' || fail "the scalable icon differs from the 256 px one (RMSE $difference)"

desktop=$(find "$usr/share/applications" -name '*.desktop')
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $(basename "$desktop")"
grep -qx 'Exec=velora-vudove' "$desktop" || fail "the menu entry does not start velora-vudove"
grep -qx 'Icon=velora-vudove' "$desktop" || fail "the menu entry does not name the icon"
metainfo=$(find "$usr/share/metainfo" -name '*.metainfo.xml')
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $(basename "$metainfo")"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" || fail "the metainfo does not launch the menu entry"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed"
done
exit $status
