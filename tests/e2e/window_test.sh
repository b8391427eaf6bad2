#!/usr/bin/env bash
# Starts the real program under Xvfb and checks that its window appears with the right title and
# size, frame included. Usage: window_test.sh PROGRAM WIDTH HEIGHT [extra environment assignments...]
# With WINDOW_MANAGER set (e.g. openbox) that window manager frames the window; without it there is
# no frame and the client area alone has the size.
set -euo pipefail
program=$1 width=$2 height=$3
shift 3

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

# A private home, so that the desktop launcher lands in the test folder and nowhere else.
mkdir -p "$work/home/Desktop"
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work" "$@" \
  "$program" >"$work/app.log" 2>&1 &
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
if [ ! -f "$work/home/Desktop/Velora's Vudove.desktop" ]; then
  echo "no desktop launcher was written" >&2
  status=1
fi
if [ -n "${SCREENSHOT:-}" ]; then
  sleep 1
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$SCREENSHOT" 2>/dev/null ||
    echo "no screenshot (ImageMagick missing)" >&2
fi
kill -0 "$app_pid" || { echo "the program ended early" >&2; cat "$work/app.log" >&2; status=1; }
exit $status
