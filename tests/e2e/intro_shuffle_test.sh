#!/usr/bin/env bash
# The title intro covers the table when the window appears and slides off it; then Shuffle makes
# the backs vanish and come back. Watched on the screen at the last back of the top row, which no
# other back covers. Usage: intro_shuffle_test.sh PROGRAM (Standard layout)
set -euo pipefail
program=$1
. "$(dirname "$0")/session.sh"
brown=804000
back_x=9630 back_y=6030 # the middle of the back of deck slot 25
shuffle_x=7627 shuffle_y=4326

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Sleeps until MS milliseconds after the moment SINCE (from now_ms).
sleep_until() {
  local left=$(($2 + $1 - $(now_ms)))
  [ $left -gt 0 ] && sleep "$((left / 1000)).$(printf '%03d' $((left % 1000)))"
  return 0
}

vv_start_display
vv_start_program "$program"
started=$(now_ms)
vv_shot "$vv_work/covered.png"
covered=$(vv_pixel "$vv_work/covered.png" $back_x $back_y)

# The intro lasts 18 s from the window's appearance.
sleep_until 19500 "$started"
vv_alive
vv_shot "$vv_work/uncovered.png"
back=$(vv_pixel "$vv_work/uncovered.png" $back_x $back_y)
[ "$back" != "$brown" ] || vv_fail "after the intro the back of slot 25 is not there"
[ "$covered" != "$back" ] || vv_fail "the intro canvas did not cover the back of slot 25 at first"

vv_click $shuffle_x $shuffle_y
clicked=$(now_ms)
sleep 1.5 # the top row vanishes first, from the right, within 2.1 s
vv_shot "$vv_work/hidden.png"
[ "$(vv_pixel "$vv_work/hidden.png" $back_x $back_y)" = "$brown" ] || vv_fail "Shuffle did not hide the back of slot 25"

# The last back comes back 12.56 s after the press.
sleep_until 14000 "$clicked"
vv_alive
vv_shot "$vv_work/shown.png"
[ "$(vv_pixel "$vv_work/shown.png" $back_x $back_y)" = "$back" ] || vv_fail "the back of slot 25 did not come back"
echo "intro and shuffle seen on screen"
