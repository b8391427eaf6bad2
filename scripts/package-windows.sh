#!/usr/bin/env bash
# Packs the Windows build (scripts/test-windows.sh makes it) for Windows users: the installer
# velora-vudove-VERSION-setup.exe and the portable zip velora-vudove-VERSION-windows.zip (the exe
# and its cards\ folder with the large faces in cards\large\), both in OUT (the build folder unless given).
# Usage: package-windows.sh [BUILD_DIR [OUT]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/win}")
out=$(realpath "${2:-$build}")
version=$(sed -n 's/^project(VeloraVudove VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
icon="$build/src/app/win32/pictures/velora-vudove.ico"
[ -f "$build/velora-vudove.exe" ] && [ -f "$build/cards/Bck.bmp" ] && [ -d "$build/cards/large" ] && [ -f "$icon" ] ||
  { echo "no Windows build in $build: run scripts/test-windows.sh first" >&2; exit 1; }

installer="$out/velora-vudove-$version-setup.exe"
# Windows writes versions in four parts.
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DBUILD="$build" -DICON="$icon" -DOUTFILE="$installer" \
  "$root/packaging/windows/velora-vudove.nsi"

zip="$out/velora-vudove-$version-windows.zip"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/velora-vudove/cards/large"
cp "$build/velora-vudove.exe" "$stage/velora-vudove/"
cp "$build"/cards/*.bmp "$stage/velora-vudove/cards/"
cp "$build"/cards/large/*.bmp "$stage/velora-vudove/cards/large/"
rm -f "$zip"
(cd "$stage" && zip -qr -X "$zip" velora-vudove)
echo "$installer ($(stat -c %s "$installer") bytes)"
echo "$zip ($(stat -c %s "$zip") bytes)"
