#!/usr/bin/env bash
# Every performance figure of the README's "Performance" section, each beside its reference from the
# same run: the in-process benchmarks, then the program and a bare Qt window of the same size
# started in turn under Xvfb (first frame, peak memory), then each left idle for 10 s and the
# program taken through a full reading of "The Calendar Spread".
# Usage: bash bench/run.sh [BUILD_DIR]   (RUNS=n sets the number of start-ups of each, default 10)
# Times are never checked against a goal here: this reports, it does not judge.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build}")
runs=${RUNS:-10}
cmake --build "$build" -j2 --target velora-vudove vv_bare_window vv_first_frame_probe vv_view_benchmarks \
  vv_journal_benchmarks vv_journal_window_benchmarks >/dev/null
program="$build/velora-vudove" bare="$build/vv_bare_window" probe="$build/vv_first_frame_probe"

echo "== In-process steps (offscreen Qt), medians of 5 repetitions"
"$build/vv_view_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  2>/dev/null | grep -E '_median|^Benchmark' || true

echo "== The journal with 10,000 readings: its store, then its window (offscreen Qt), medians of 5"
for journal_bench in vv_journal_benchmarks vv_journal_window_benchmarks; do
  "$build/$journal_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E '_median|^Benchmark' || true
done

source "$here/../tests/e2e/session.sh"
# The server must not reset when its last program has gone, or the next one started in that
# moment finds no server; and it takes a display number far from the low ones tests running beside
# it take.
display=$((300 + $$ % 600))
Xvfb ":$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$vv_work/xvfb.log" 2>&1 &
vv_xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

minimum() { sort -n | head -n1; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The bare window takes the client size the program's window has.
vv_start_program "$program"
size=$(xdotool getwindowgeometry --shell "$vv_window" | awk -F= '/WIDTH|HEIGHT/ { printf "%s ", $2 }')
kill "$vv_app_pid"; wait "$vv_app_pid" 2>/dev/null || true; vv_app_pid=''

echo "== Start-up under Xvfb, $runs runs of each in turn (window ${size% })"
: >"$vv_work/program.txt"; : >"$vv_work/bare.txt"; : >"$vv_work/text.txt"
probe_run() { (cd / && HOME="$vv_work/home" XDG_RUNTIME_DIR="$vv_work" "$probe" "$@"); }
for _ in $(seq "$runs"); do
  probe_run "$program" >>"$vv_work/program.txt"
  # shellcheck disable=SC2086 # the size is two arguments
  probe_run "$bare" $size >>"$vv_work/bare.txt"
  # shellcheck disable=SC2086
  probe_run "$bare" $size "Velora's Vudove" >>"$vv_work/text.txt"
done
# The median, and the least, which the machine's other work disturbs least.
for statistic in median minimum; do
  field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | $statistic; }
  for what in map_ms frame_ms peak_rss_kib; do
    p=$(field $what "$vv_work/program.txt") b=$(field $what "$vv_work/bare.txt") t=$(field $what "$vv_work/text.txt")
    echo "$statistic $what: program $p, bare window $b, ratio $(ratio "$p" "$b");" \
      "bare window with a label $t, ratio $(ratio "$p" "$t")"
  done
done

# CPU time (ns) and times scheduled onto a CPU of each of the process's threads; over the 10 s, the
# sum of what each thread that lived throughout did, and how many threads came or went.
sched() { for t in /proc/"$1"/task/*; do echo "${t##*/} $(cut -d' ' -f1,3 "$t/schedstat" 2>/dev/null)"; done | sort; }
idle() {
  sched "$1" >"$vv_work/before"; sleep 10; sched "$1" >"$vv_work/after"
  join "$vv_work/before" "$vv_work/after" | awk -v who="$2" \
    -v changed="$(join -v1 -v2 "$vv_work/before" "$vv_work/after" | wc -l)" \
    '{ ns += $4 - $2; runs += $5 - $3 } END { printf "%s idle 10 s: %d us CPU, %d wake-ups, %d threads came or went\n", who, ns / 1000, runs, changed }'
}
peak() { awk '/VmHWM/ { print $2 }' /proc/"$1"/status; }

echo "== Idle and peak memory"
# The shared steps start a program without arguments: the size goes into a launcher.
printf '#!/bin/sh\nexec "%s" %s\n' "$bare" "$size" >"$vv_work/bare.sh"
chmod +x "$vv_work/bare.sh"
vv_start_program "$vv_work/bare.sh"
sleep 2
idle "$vv_app_pid" "bare window"
bare_peak=$(peak "$vv_app_pid")
kill "$vv_app_pid"; wait "$vv_app_pid" 2>/dev/null || true; vv_app_pid=''

vv_start_program "$program"
vv_wait_for_intro
# A second after the intro's last step, so that the 10 s surely take in the one wake-up that follows
# it: Qt's pixmap cache, which the style drew the uncovered buttons through, trimming itself some
# 10 s later (with the cache turned off, there is none).
sleep 1
idle "$vv_app_pid" "program after the intro"
# "The Calendar Spread" from the menu, a back onto each of its 13 positions, Open, and every face shown.
vv_move 7260 2765; vv_down 1; vv_up 1; vv_move 100 100
piles=("720 120" "2280 120" "3840 120" "720 1440" "2280 1440" "3840 1440" "720 2760" "2280 2760" "3840 2760"
  "720 4080" "2280 4080" "3840 4080" "5400 2160")
tops=(5520 6600 7680)
for p in $(seq 0 12); do
  slot=$((p * 6 + 1))
  read -r px py <<<"${piles[$p]}"
  vv_drag $((240 + (slot % 26) * 360 + 100)) $((${tops[$((slot / 26))]} + 100)) $((px + 140)) $((py + 140))
done
vv_click 7627 5047 # Open
sleep 2
vv_shot "$vv_work/calendar.png"
[ -n "${SCREENSHOT_DIR:-}" ] && cp "$vv_work/calendar.png" "$SCREENSHOT_DIR/"
program_peak=$(peak "$vv_app_pid")
idle "$vv_app_pid" "program after the reading"
echo "peak resident memory after the reading: program $program_peak KiB, bare window $bare_peak KiB," \
  "difference $(((program_peak - bare_peak) / 1024)) MiB"
