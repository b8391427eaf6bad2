#!/usr/bin/env bash
# Starts the real program under Xvfb and checks that its window appears with the right title and
# size, frame included. Usage: window_test.sh PROGRAM WIDTH HEIGHT [extra environment assignments...]
# With WINDOW_MANAGER set (e.g. openbox) that window manager frames the window; without it there is
# no frame and the client area alone has the size.
# With START_FOLDER set (a path under the test's folder; printf escapes such as \xe9 give bytes that
# are not UTF-8) the program is first copied there with its cards/ folder, whose back is made a
# solid colour that the built-in back never has, and the window must show that back. With
# LAUNCHER=absent no desktop launcher may be written; otherwise one must be, naming the program.
set -euo pipefail
program=$1 width=$2 height=$3
shift 3
back_colour=1FD3A5

source "$(dirname "$0")/session.sh"
work=$vv_work
vv_start_display

if [ -n "${START_FOLDER:-}" ]; then
  folder="$work/$(printf '%b' "$START_FOLDER")"
  mkdir -p "$folder"
  cp "$program" "$folder/"
  cp -r "$(dirname "$program")/cards" "$folder/"
  convert -size 52x68 "xc:#$back_colour" -type TrueColor "BMP3:$folder/cards/Bck.bmp"
  program="$folder/$(basename "$program")"
fi

vv_start_program "$program" "$@"
app_pid=$vv_app_pid window=$vv_window
# Frame sizes as the window manager reports them: left, right, top, bottom.
read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',' ; echo 0 0 0 0)
fl=${fl:-0} fr=${fr:-0} ft=${ft:-0} fb=${fb:-0}
whole_width=$((WIDTH + fl + fr)) whole_height=$((HEIGHT + ft + fb))
echo "window $window: ${whole_width}x${whole_height} with its frame, client ${WIDTH}x${HEIGHT} at ${X},${Y}"
status=0
if [ "$whole_width" != "$width" ] || [ "$whole_height" != "$height" ]; then
  echo "expected ${width}x${height}" >&2
  status=1
fi
# One window and nothing else: no dialog, whatever the picture folder held.
windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
if [ "$windows" != 1 ]; then
  echo "expected one visible window, found $windows" >&2
  status=1
fi
launcher="$work/home/Desktop/Velora's Vudove.desktop"
if [ "${LAUNCHER:-}" = absent ]; then
  if [ -e "$launcher" ]; then
    echo "a launcher was written that cannot name the program:" >&2
    cat "$launcher" >&2
    status=1
  fi
elif [ ! -f "$launcher" ]; then
  echo "no desktop launcher was written" >&2
  status=1
elif [ -n "${START_FOLDER:-}" ] && ! grep -qxF "Exec=\"$program\"" "$launcher"; then
  echo "the launcher does not name $program:" >&2
  cat "$launcher" >&2
  status=1
elif command -v desktop-file-validate >/dev/null && ! desktop-file-validate "$launcher" >&2; then
  status=1
fi
if [ -n "${START_FOLDER:-}" ]; then
  # The first back of the top row, at (240, 5520) twips in the Standard layout; poll, as a title
  # intro may cover the table for a while.
  seen=''
  for _ in $(seq 30); do
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$work/shot.png" 2>/dev/null || true
    seen=$(convert "$work/shot.png" -format '%[hex:p{42,402}]' info: 2>/dev/null) || true
    [ "${seen:0:6}" = "$back_colour" ] && break
    sleep 0.5
  done
  if [ "${seen:0:6}" != "$back_colour" ]; then
    echo "the backs do not come from $folder/cards: pixel (42,402) is ${seen:-unreadable}" >&2
    [ -n "${SCREENSHOT:-}" ] && cp "$work/shot.png" "$SCREENSHOT"
    status=1
  fi
fi
if [ -n "${SCREENSHOT:-}" ]; then
  sleep 1
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$SCREENSHOT" 2>/dev/null ||
    echo "no screenshot (ImageMagick missing)" >&2
fi
kill -0 "$app_pid" || { echo "the program ended early" >&2; cat "$work/app.log" >&2; status=1; }
exit $status
