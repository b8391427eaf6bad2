#!/usr/bin/env bash
# The spread menu and dragging on the real program with real X pointer events.
# Usage: menu_and_drag_test.sh PROGRAM [SCREENSHOT_DIR] [extra environment assignments...]
# QT_SCALE_FACTOR=1.25 among the assignments gives the Large layout.
set -euo pipefail
program=$1 shots=${2:-}
shift 2 || shift $#
source "$(dirname "$0")/session.sh"
vv_start_display
vv_start_program "$program" "$@"
vv_wait_for_intro

# Twips of the layout in use: the spread menu, the rows of backs and two positions.
if [ "$vv_twips_per_pixel" = 15 ]; then
  off=0 menu_left=6960 item0_top=260 item3_top=1680 frame3_y=1660 item5_top=2640 row2_top=7680 spacing=360
else
  off=80 menu_left=6500 item0_top=200 item3_top=1400 frame3_y=1350 item5_top=2200 row2_top=6960 spacing=324
fi
back77_left=$((240 + 25 * spacing)) back76_left=$((240 + 24 * spacing))
pile0_left=$((1200 - off)) pile0_top=$((1920 - off))           # The Three-Card Spread, position 1
cal3_left=$((720 - off)) cal3_top=$((1440 - off))              # The Calendar Spread, position 4
save() { [ -n "$shots" ] && cp "$vv_work/shot.png" "$shots/$1.png" || true; }

# Whether the black outline of an empty pile shows along its left edge.
outline_at() {
  local x=$(($1 / vv_twips_per_pixel)) y=$(($2 / vv_twips_per_pixel))
  [ "$(convert "$vv_work/shot.png" -crop "4x30+$((x - 1))+$((y + 10))" -colorspace Gray -format '%[min]' info:)" = 0 ]
}

# Hovering a name frames it in green.
vv_move $((menu_left + 500)) $((item3_top + 100))
sleep 0.3
vv_shot "$vv_work/shot.png"
save menu-hover
vv_colour_near "$vv_work/shot.png" $((menu_left + 900)) "$frame3_y" 00ff00 || vv_fail "no hover frame around the fourth name"

# Pressed on "The Calendar Spread", moved off and released on bare table: nothing is selected.
vv_move $((menu_left + 500)) $((item5_top + 100))
vv_down 1
vv_move $((menu_left + 500)) $((item5_top + 700))
vv_move 6000 1000
vv_up 1
sleep 0.3
vv_shot "$vv_work/shot.png"
outline_at "$cal3_left" "$cal3_top" && vv_fail "a press moved off the name still selected the spread"

# A click on it lays out its thirteen positions.
vv_click $((menu_left + 500)) $((item5_top + 100))
sleep 0.3
vv_shot "$vv_work/shot.png"
outline_at "$cal3_left" "$cal3_top" || vv_fail "the click on The Calendar Spread laid out no fourth position"

# Back to The Three-Card Spread; the last back of the bottom row is dragged onto position 1.
vv_click $((menu_left + 500)) $((item0_top + 100))
sleep 0.3
vv_shot "$vv_work/shot.png"
before76=$(vv_pixel "$vv_work/shot.png" $((back76_left + 150)) $((row2_top + 500)))
xdotool mousemove "$(vv_px_x $((back77_left + 300)))" "$(vv_px_y $((row2_top + 300)))" mousedown 1
for i in 1 2 3 4 5 6; do
  vv_move $((back77_left + 300 + (pile0_left + 40 - back77_left) * i / 6)) $((row2_top + 300 + (pile0_top + 40 - row2_top) * i / 6))
done
vv_shot "$vv_work/shot.png"
save drag-in-progress
vv_up 1
sleep 0.3
vv_shot "$vv_work/shot.png"
[ "$(vv_pixel "$vv_work/shot.png" $((back77_left + 600)) $((row2_top + 500)))" = 804000 ] ||
  vv_fail "the dragged back is still in its row"
pile=$(vv_pixel "$vv_work/shot.png" $((pile0_left + 390)) $((pile0_top + 510)))
[ "$pile" != 804000 ] || vv_fail "position 1 shows no face-down card"

# Another back dropped on bare table goes back to its row.
vv_drag $((back76_left + 150)) $((row2_top + 300)) 6000 1000
sleep 0.3
vv_shot "$vv_work/shot.png"
[ "$(vv_pixel "$vv_work/shot.png" $((back76_left + 150)) $((row2_top + 500)))" = "$before76" ] ||
  vv_fail "the back dropped on bare table did not come back to its row"

# Two more cards, for a picture of three landed cards.
for p in 1 2; do
  left=$((240 + (23 - p) * spacing))
  vv_drag $((left + 100)) $((row2_top + 300)) $((1200 + 1800 * p - off + 40 + 100)) $((pile0_top + 40 + 300))
done
sleep 0.3
vv_shot "$vv_work/shot.png"
save three-landed
for p in 1 2; do
  [ "$(vv_pixel "$vv_work/shot.png" $((1200 + 1800 * p - off + 390)) $((pile0_top + 510)))" != 804000 ] ||
    vv_fail "position $((p + 1)) shows no face-down card"
done
vv_alive
echo "menu and dragging work with real pointer events"
