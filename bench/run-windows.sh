#!/usr/bin/env bash
# Start-up figures of the Windows program under Wine (not a test): the time until its window is
# mapped and its first frame drawn, and the Wine process's peak memory by then, against a bare Win32
# window of the same outer size, in turns, in the same run. Needs the Windows build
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
