#!/usr/bin/env bash
# Figures of the Windows program under Wine (not a test), against a bare Win32 window of the same
# outer size, in turns, in the same run: the time until its window is mapped and its first frame
# drawn, and the Wine process's peak memory by then; then its peak memory after a whole reading by
# keyboard (three cards placed, opened, each read in the reader), the bare window being sent the
# same keys over the same time. Needs the Windows build
# (scripts/test-windows.sh) and the native build's probe.
# Usage: bench/run-windows.sh [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/..
runs=${1:-5}
build=$root/build/win
cmake --build "$root/build" -j2 --target vv_first_frame_probe >/dev/null
cmake --build "$build" -j2 --target velora-vudove vv_win32_bare_window >/dev/null
probe=$root/build/vv_first_frame_probe

source "$root/tests/e2e/session.sh"
VV_WINE_PREFIX=$build/wine/bench
source "$root/tests/windows/wine_session.sh"
vv_wine_prepare
# The probe watches for top-level windows that a window manager would frame: Wine's own frames
# (Managed=N) come as override-redirect windows, which it leaves aside.
DISPLAY='' "$vv_wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
wineserver -w
vv_start_display
# The server stays up between runs, as it does on a desktop where other programs run.
"$vv_wine" wineboot >/dev/null 2>&1 || true

size=$(awk 'BEGIN { printf "%d %d", int(10305 * 96 / 1440 + 0.5), int(9167 * 96 / 1440 + 0.5) }')
: >"$vv_work/program.txt"; : >"$vv_work/bare.txt"
for _ in $(seq "$runs"); do
  "$probe" "$vv_wine" "$build/velora-vudove.exe" >>"$vv_work/program.txt"
  # shellcheck disable=SC2086 # the size is two arguments
  "$probe" "$vv_wine" "$build/vv_win32_bare_window.exe" $size >>"$vv_work/bare.txt"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for what in map_ms frame_ms peak_rss_kib; do
  p=$(sed -n "s/.*$what=\([0-9.]*\).*/\1/p" "$vv_work/program.txt" | median)
  b=$(sed -n "s/.*$what=\([0-9.]*\).*/\1/p" "$vv_work/bare.txt" | median)
  echo "median $what over $runs runs: program $p, bare Win32 window $b, ratio $(awk -v a="$p" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
done

# The Wine process's peak memory (KiB) once a whole reading has been made in the window of EXE.
peak_after_reading() {
  local pid window=''
  "$vv_wine" "$@" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^Velora's Vudove\$" 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || vv_fail "no window from $1"
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 19  # the title intro
  # From the selected spread to the first back, three placed, Open, Outcome, the other two read.
  xdotool key --delay 80 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return Return Return shift+Tab shift+Tab Return
  sleep 1
  xdotool key --delay 300 Tab Return Return Return
  sleep 1
  # The program's reader widens its window: the keys did make a reading.
  if [ "$1" = "$build/velora-vudove.exe" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -gt "${size% *}" ] || vv_fail "the keys made no reading (the window is $WIDTH pixels wide)"
  fi
  awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
: >"$vv_work/program-reading.txt"; : >"$vv_work/bare-reading.txt"
for _ in $(seq "$runs"); do
  peak_after_reading "$build/velora-vudove.exe" >>"$vv_work/program-reading.txt"
  # shellcheck disable=SC2086 # the size is two arguments
  peak_after_reading "$build/vv_win32_bare_window.exe" $size >>"$vv_work/bare-reading.txt"
done
p=$(median <"$vv_work/program-reading.txt") b=$(median <"$vv_work/bare-reading.txt")
echo "median peak_rss_kib after a whole reading over $runs runs: program $p, bare Win32 window $b, ratio $(awk -v a="$p" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
