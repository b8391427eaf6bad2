#!/usr/bin/env bash
# A click on the title intro ends it at once: the table is uncovered with no wait, and the program
# goes on. Watched at the last back of the top row, which the canvas covers at first.
# Usage: intro_skip_test.sh PROGRAM [SCREENSHOT_DIR] [extra environment assignments...]
set -euo pipefail
program=$1 shots=${2:-}
shift 2 || shift $#
. "$(dirname "$0")/session.sh"
vv_start_display
vv_start_program "$program" "$@"
if [ "$vv_twips_per_pixel" = 15 ]; then back_x=9630 back_y=6030; else back_x=8650 back_y=5690; fi
save() { [ -n "$shots" ] && cp "$1" "$shots/$2.png" || true; }

vv_shot "$vv_work/covered.png"
covered=$(vv_pixel "$vv_work/covered.png" $back_x $back_y)
vv_click 3000 3000
sleep 0.5 # far short of the intro's 18 s
vv_alive
vv_shot "$vv_work/skipped.png"
save "$vv_work/covered.png" intro-covering
save "$vv_work/skipped.png" intro-skipped
back=$(vv_pixel "$vv_work/skipped.png" $back_x $back_y)
[ "$back" != "$covered" ] || vv_fail "a click during the intro left the back of slot 25 covered"
[ "$back" != 804000 ] || vv_fail "after the click no back shows at slot 25"
echo "a click ended the intro at once"
