#!/usr/bin/env bash
# Starts the real program under a bare Xvfb and checks that its window appears with the right
# title and size. Usage: window_test.sh PROGRAM WIDTH HEIGHT [extra environment assignments...]
set -euo pipefail
program=$1 width=$2 height=$3
shift 3

work=$(mktemp -d)
xvfb_pid='' app_pid=''
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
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

# A private home, so that the desktop launcher lands in the test folder and nowhere else.
mkdir -p "$work/home/Desktop"
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work" "$@" \
  "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Velora's Vudove\$" | head -n1)
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
echo "window $window: ${WIDTH}x${HEIGHT} at ${X},${Y}"
status=0
if [ "$WIDTH" != "$width" ] || [ "$HEIGHT" != "$height" ]; then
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
