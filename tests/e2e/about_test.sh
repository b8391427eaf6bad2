#!/usr/bin/env bash
# Shift+F1 in the real program opens the About box over the window, once however often it is
# pressed, while the title intro keeps running; Escape closes it and the program goes on.
# Usage: about_test.sh PROGRAM [SCREENSHOT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1") screenshot=${2:-}
source "$here/session.sh"
vv_start_display
vv_start_program "$program"
xdotool windowfocus "$vv_window"

about_windows() { xdotool search --onlyvisible --name "^About Velora's Vudove\$" 2>/dev/null || true; }
xdotool key --delay 80 shift+F1 shift+F1
about=''
for _ in $(seq 50); do
  about=$(about_windows)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || vv_fail "Shift+F1 opened no window titled About Velora's Vudove"
sleep 0.5
[ "$(about_windows | wc -l)" = 1 ] || vv_fail "Shift+F1 twice opened $(about_windows | wc -l) About boxes"
eval "$(xdotool getwindowgeometry --shell "$about")"
echo "the About box is ${WIDTH}x$HEIGHT at $X,$Y"
((WIDTH >= 300 && HEIGHT >= 150)) || vv_fail "the About box is too small to read: ${WIDTH}x$HEIGHT"
if [ -n "$screenshot" ]; then
  mkdir -p "$(dirname "$screenshot")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot" 2>/dev/null || vv_fail "no screenshot"
fi

# The intro's canvas keeps moving behind the open box: the window is not stopped by it.
vv_alive
xdotool windowfocus "$about"
xdotool key Escape
for _ in $(seq 30); do [ -z "$(about_windows)" ] && break; sleep 0.1; done
[ -z "$(about_windows)" ] || vv_fail "Escape did not close the About box"
vv_alive
echo "Shift+F1 opened one About box, Escape closed it, the program runs on"
