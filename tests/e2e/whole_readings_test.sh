#!/usr/bin/env bash
# Whole readings of all eight spreads on the real program under Xvfb, by real pointer events and
# read over AT-SPI: pick, drag a back onto every position, Open, Outcome, Next round the ring,
# Prev, Help, Exit Text, Shuffle. Every text is checked against the program's own catalogue.
# Usage: whole_readings_test.sh PROGRAM CATALOGUE_FACTS SCREENSHOT_DIR [environment assignments...]
# QT_SCALE_FACTOR=1.25 among the assignments gives the Large layout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_bus.sh"
program=$(realpath "$1") facts=$2 shots=$3
shift 3

source "$here/session.sh"
"$facts" >"$vv_work/catalogue.json" || vv_fail "the catalogue helper failed"
vv_start_display
vv_start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@"
vv_wait_for_intro
vv_alive

rm -rf "$shots" && mkdir -p "$shots"
status=0
"$here/whole_readings.py" --catalogue "$vv_work/catalogue.json" --cards "$(dirname "$program")/cards" \
  --origin "$X" "$Y" --size "$WIDTH" "$HEIGHT" --twips-per-pixel "$vv_twips_per_pixel" \
  --work "$vv_work" --shots "$shots" || status=$?
vv_alive
[ "$status" = 0 ] && echo "PASSED"
exit "$status"
