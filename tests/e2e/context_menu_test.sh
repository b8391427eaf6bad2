#!/usr/bin/env bash
# The context menu on the real program with real X input: a right click on an empty position pops
# up the menu, the keyboard walks it to "Place a card...", the Major Arcana and The Sun, which lands
# face down on the position; Open then shows The Sun's face there, and a right click on the opened
# card pops up the menu again.
# Usage: context_menu_test.sh PROGRAM [SCREENSHOT_DIR] [extra environment assignments...]
# QT_SCALE_FACTOR=1.25 among the assignments gives the Large layout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1") shots=${2:-}
shift 2 || shift $#
cards="$(dirname "$program")/cards"
source "$here/session.sh"
vv_start_display
vv_start_program "$program" "$@"
vv_wait_for_intro
vv_alive

off=0 open="7627 5047"
[ "$vv_twips_per_pixel" = 15 ] || off=80 open="7146 4547"
pile0_left=$((1200 - off)) pile0_top=$((1920 - off)) # The Three-Card Spread, position 1
save() { [ -n "$shots" ] && cp "$vv_work/shot.png" "$shots/$1.png" || true; }
# The windows the program shows: its own, and a menu while one is up.
windows() { xdotool search --onlyvisible --pid "$vv_app_pid" 2>/dev/null | wc -l; }
key() { xdotool key "$@"; sleep 0.15; }
right_click() { vv_move $(($1 - vv_twips_per_pixel)) "$2"; vv_move "$1" "$2"; vv_down 3; vv_up 3; sleep 0.4; }
# A screenshot of the whole screen, where a menu may reach past the window.
screen_shot() { import -window root "$vv_work/shot.png" 2>/dev/null || vv_fail "no screenshot"; }

right_click $((pile0_left + 440)) $((pile0_top + 540))
[ "$(windows)" = 2 ] || vv_fail "a right click on an empty position popped up no menu"
screen_shot
save menu-on-empty-position

# The first item that can be chosen, "Place a card..."; its submenu opens on the major arcana,
# whose first card is The Fool: nineteen steps down is The Sun.
key Down
key Right
key Right
for _ in $(seq 19); do xdotool key Down; done
sleep 0.3
screen_shot
save place-a-card-submenu
key Return
sleep 0.3
[ "$(windows)" = 1 ] || vv_fail "the menu did not close when a card was chosen"
vv_shot "$vv_work/shot.png"
save placed-from-menu
[ "$(vv_pixel "$vv_work/shot.png" $((pile0_left + 390)) $((pile0_top + 510)))" != 804000 ] ||
  vv_fail "position 1 shows no face-down card"

# On position 2 the same submenu shows The Sun greyed out, being on the table.
right_click $((pile0_left + 1800 + 440)) $((pile0_top + 540))
key Down
key Right
key Right
screen_shot
save card-on-the-table-greyed
key Escape
key Escape
key Escape
[ "$(windows)" = 1 ] || vv_fail "Escape left the menu up"

read -r ox oy <<<"$open"
vv_click "$ox" "$oy" # Open
sleep 1
vv_shot "$vv_work/shot.png"
save opened
convert "$vv_work/shot.png" "$vv_work/shot.ppm"
# Pixel for pixel at 96 DPI; by its colours where the layout draws it scaled.
matcher=("$here/match_face.py")
[ "$vv_twips_per_pixel" = 15 ] || matcher=("$here/nearest_face.py")
stem=$("${matcher[@]}" "$vv_work/shot.ppm" "$cards" $((pile0_left / vv_twips_per_pixel)) \
  $((pile0_top / vv_twips_per_pixel)) 60)
echo "position 1 shows the face $stem"
[ "$stem" = maj19 ] || vv_fail "position 1 shows $stem, not The Sun chosen from the menu"

right_click $((pile0_left + 440)) $((pile0_top + 400))
[ "$(windows)" = 2 ] || vv_fail "a right click on the opened card popped up no menu"
screen_shot
save menu-on-opened-card
key Escape
[ "$(windows)" = 1 ] || vv_fail "Escape left the menu up"
vv_alive
echo "a card placed from the context menu opens with its face"
