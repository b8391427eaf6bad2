#!/usr/bin/env bash
# The Windows program copied into folders of its own: one whose name is anything but ASCII, where it
# must find its cards\ folder (its back made a solid colour the built-in back never has), and others
# whose back picture is hostile (empty, cut short, a PNG by another name, a header promising 50000 x
# 50000 pixels, a folder): it starts, shows its one window and no dialog, and the backs fall back to
# the built-in picture.
# Usage: start_test.sh PROGRAM WINE_PREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1") VV_WINE_PREFIX=$2 VV_DPI=96
source "$here/../e2e/session.sh"
source "$here/wine_session.sh"
vv_wine_prepare
vv_start_display
solid=1FD3A5 table=804000
good="$(dirname "$program")/cards/Bck.bmp"

# A fresh copy of the program and its cards in FOLDER, its back replaced as KIND says.
copy_to() {
  local folder=$1 kind=$2 back=$1/cards/Bck.bmp
  mkdir -p "$folder"
  cp "$program" "$folder/"
  cp -r "$(dirname "$program")/cards" "$folder/"
  rm -rf "$back"
  case $kind in
    solid) convert -size 52x68 "xc:#$solid" -type TrueColor "BMP3:$back" ;;
    zero-byte) : >"$back" ;;
    truncated) head -c 300 "$good" >"$back" ;;
    png-renamed) convert "$good" "PNG:$back" ;;
    huge-bitmap)
      python3 -c "import struct,sys; h=bytearray(open(sys.argv[1],'rb').read()[:54]); h[18:26]=struct.pack('<ii',50000,50000); open(sys.argv[2],'wb').write(bytes(h)+bytes(200))" "$good" "$back" ;;
    folder) mkdir "$back" ;;
  esac
}

# Starts the copy in FOLDER and gives the colour of the first back, once the intro's canvas has slid
# off it, in the client area's pixels.
first_back_colour() {
  vv_wine_start "Velora's Vudove" "$1/velora-vudove.exe"
  sleep 3
  local shot=$vv_work/shot.png windows
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
  windows=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
  [ "$windows" = 1 ] || vv_fail "$2: $windows windows instead of one"
  kill -0 "$vv_app_pid" 2>/dev/null || vv_fail "$2: the program ended"
  # The first back's left part, below the frame Wine draws: 16 twips in, half way down.
  convert "$shot" -format '%[hex:p{20,430}]' info: | cut -c1-6
  kill "$vv_app_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}

folder="$vv_work/$(printf 'T\xc3\xa9l\xc3\xa9chargements/\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe \xf0\x9f\x82\xa1')"
copy_to "$folder" solid
colour=$(first_back_colour "$folder" "a folder named in Unicode")
echo "from $folder the first back is #$colour"
[ "$colour" = "$solid" ] || vv_fail "started from $folder, the program did not show its own cards\\Bck.bmp"

for kind in zero-byte truncated png-renamed huge-bitmap folder; do
  copy_to "$vv_work/$kind" "$kind"
  colour=$(first_back_colour "$vv_work/$kind" "$kind")
  echo "$kind: running, one window, the first back is #$colour"
  [ "$colour" != "$table" ] && [ "$colour" != "$solid" ] || vv_fail "$kind: the backs show no picture"
done
echo "PASSED"
