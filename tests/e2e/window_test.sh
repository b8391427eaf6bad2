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

work=$(mktemp -d)
xvfb_pid='' app_pid='' wm_pid=''
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Let Xvfb pick a free display number and tell us which.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

if [ -n "${WINDOW_MANAGER:-}" ]; then
  "$WINDOW_MANAGER" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  sleep 1  # the check is announced before the window manager takes over the screen
fi

if [ -n "${START_FOLDER:-}" ]; then
  folder="$work/$(printf '%b' "$START_FOLDER")"
  mkdir -p "$folder"
  cp "$program" "$folder/"
  cp -r "$(dirname "$program")/cards" "$folder/"
  convert -size 52x68 "xc:#$back_colour" -type TrueColor "BMP3:$folder/cards/Bck.bmp"
  program="$folder/$(basename "$program")"
fi

# A private home, so that the desktop launcher lands in the test folder and nowhere else. The
# program starts from another folder than its own.
mkdir -p "$work/home/Desktop"
(cd / && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work" "$@" \
  "$program" >"$work/app.log" 2>&1) &
app_pid=$!

# Poll rather than --sync: a window manager re-parenting the window can leave a waiting search hanging.
window=''
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name "^Velora's Vudove\$" 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window titled Velora's Vudove appeared" >&2; cat "$work/app.log" >&2; xwininfo -root -tree >&2; exit 1; }
sleep 1  # let a window manager finish framing and placing the window
eval "$(xdotool getwindowgeometry --shell "$window")"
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
