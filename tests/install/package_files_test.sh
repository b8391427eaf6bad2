#!/usr/bin/env bash
# What the Debian package holds, checked without installing it: the program in its own folder with
# its cards/ beside it and a link in bin/, the icon theme at every size (the SVG draws the same
# icon as the PNGs), a menu entry and AppStream metainfo that their validators accept, the
# declared dependencies; the one version in the package, its changelog, its metainfo, its manual
# page and the program's --version; the copyright file with the licence of LICENSE; and lintian
# with no error, no warning and no informational tag that the README leaves unexplained.
# Usage: package_files_test.sh PACKAGE.deb VERSION SOURCE_DIR
set -euo pipefail
deb=$1 version=$2 source=$3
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

# One version, one release date.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is version $(dpkg-deb -f "$deb" Version), not $version"
release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -n1)
[[ "$release" == "<release version=\"$version\" date=\""* ]] || fail "the metainfo's newest release is not $version: $release"
release_date=${release##*date=\"}
release_date=${release_date%\"}
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo's project licence is not MIT"
grep -q '<metadata_license>MIT</metadata_license>' "$metainfo" || fail "the metainfo's metadata licence is not MIT"
program_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/lib/velora-vudove/velora-vudove" --version </dev/null | head -n1) ||
  fail "the packaged program's --version fails without a display"
[ "$program_version" = "velora-vudove $version" ] || fail "the packaged program says \"$program_version\""

# The changelog: the releases of CHANGELOG.md, newest first, in Debian's form, dated as the metainfo.
doc=$usr/share/doc/velora-vudove
gzip -dc "$doc/changelog.gz" >"$work/changelog" || fail "no changelog.gz in $doc"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "the changelog's newest entry is not $version"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)" = "$release_date" ] ||
  fail "the changelog's newest entry is not dated $release_date, the metainfo's release date"
[ "$(dpkg-parsechangelog -l "$work/changelog" --all -S Version | tr ', ' '\n\n' | grep . | paste -sd' ')" = \
  "$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$source/CHANGELOG.md" | paste -sd' ')" ] ||
  fail "the changelog's releases are not CHANGELOG.md's"

# The copyright file: machine-readable, and its licence text is LICENSE's.
copyright=$doc/copyright
[ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" "$copyright" || fail "the copyright file names other holders than LICENSE"
sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ \.$//; s/^ //' >"$work/licence"
sed -n '/^Permission/,$p' "$source/LICENSE" | cmp -s - "$work/licence" || fail "the copyright file's Expat licence text is not LICENSE's"

# The manual page renders without a warning and names this version and date.
manual=$usr/share/man/man6/velora-vudove.6.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" >"$work/manual" 2>"$work/manual.err" || fail "man cannot show $manual"
[ ! -s "$work/manual.err" ] || fail "man warns about the manual page: $(cat "$work/manual.err")"
grep -q "velora-vudove $version.*$release_date" "$work/manual" || fail "the manual page's footer does not name $version of $release_date"

# lintian: nothing above an informational tag, and each of those explained in the README.
lintian --display-info "$deb" 2>&1 | grep -v 'running with root privileges' >"$work/lintian" || true
echo "lintian:"
sed 's/^/  /' "$work/lintian"
! grep -qE '^[EW]: ' "$work/lintian" || fail "lintian reports errors or warnings"
for tag in $(sed -n 's/^I: [^ ]* \([^ ]*\).*/\1/p' "$work/lintian" | sort -u); do
  grep -q "\`$tag\`" "$source/README.md" || fail "the README does not explain lintian's $tag"
done
exit $status
