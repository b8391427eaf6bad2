#!/usr/bin/env bash
# The context menu on the Windows program under Wine, with real X input: a right click on an empty
# position pops up the Windows menu, the keys walk it to "Place a card...", the Major Arcana and
# The Sun, which lands face down; Open shows The Sun's face there, and a right click on the opened
# card pops up the menu again. Screenshots of the menus go to SHOT_DIR.
# Usage: context_menu_test.sh PROGRAM WINE_PREFIX SHOT_DIR DPI (96: Standard, 120: Large)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 VV_WINE_PREFIX=$2 shots=$3 VV_DPI=$4
cards="$(dirname "$program")/cards"
mkdir -p "$shots"
source "$here/../e2e/session.sh"
source "$here/wine_session.sh"
vv_wine_prepare
vv_start_display
vv_wine_start "Velora's Vudove" "$program"
sleep 19.5 # the title intro

# Wine draws the frame itself: the client area starts where the table colour does.
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$vv_work/whole.png" 2>/dev/null
first_table_pixel() {
  convert "$vv_work/whole.png" -crop "$1" +repage txt:"$vv_work/line.txt"
  grep -m1 -i '#804000' "$vv_work/line.txt" | cut -d: -f1
}
inset_y=$(first_table_pixel "1x$HEIGHT+$((WIDTH / 2))+0" | cut -d, -f2)
inset_x=$(first_table_pixel "${WIDTH}x1+0+$((HEIGHT / 2))" | cut -d, -f1)
[ -n "$inset_x" ] && [ -n "$inset_y" ] || vv_fail "the window shows no table"
X=$((X + inset_x)) Y=$((Y + inset_y)) WIDTH=$((WIDTH - 2 * inset_x)) HEIGHT=$((HEIGHT - inset_y - inset_x))

if [ "$VV_DPI" = 96 ]; then
  vv_twips_per_pixel=15 off=0 open="7627 5047"
else
  vv_twips_per_pixel=12 off=80 open="7146 4547"
fi
pile0_left=$((1200 - off)) pile0_top=$((1920 - off)) # The Three-Card Spread, position 1
# A menu may reach past the window: the whole screen is kept.
screen_shot() { import -window root "$shots/$1.png" 2>/dev/null || vv_fail "no screenshot"; }
key() { xdotool key "$@"; sleep 0.2; }
right_click() { vv_move "$1" "$2"; vv_down 3; vv_up 3; sleep 0.6; }

right_click $((pile0_left + 440)) $((pile0_top + 540))
screen_shot menu-on-empty-position
# Windows' menus stop on greyed-out items: Close-up, then "Place a card...", its first suit, the
# major arcana's first card The Fool, and nineteen down The Sun.
key Down
key Down
key Right
key Right
for _ in $(seq 19); do xdotool key Down; done
sleep 0.4
screen_shot place-a-card-submenu
key Return
sleep 0.5
vv_shot "$vv_work/placed.png"
[ "$(vv_pixel "$vv_work/placed.png" $((pile0_left + 390)) $((pile0_top + 510)))" != 804000 ] ||
  vv_fail "position 1 shows no face-down card after The Sun was chosen"

read -r ox oy <<<"$open"
vv_click "$ox" "$oy" # Open
sleep 1.5
vv_shot "$vv_work/opened.png"
cp "$vv_work/opened.png" "$shots/opened.png"
convert "$vv_work/opened.png" "$vv_work/opened.ppm"
# Pixel for pixel where a pixel is 15 twips; in the Large layout the places come off whole pixels.
matcher=("$here/../e2e/match_face.py")
[ "$VV_DPI" = 96 ] || matcher=("$here/../e2e/nearest_face.py")
stem=$("${matcher[@]}" "$vv_work/opened.ppm" "$cards" $((pile0_left / vv_twips_per_pixel)) \
  $((pile0_top / vv_twips_per_pixel)) 60)
echo "position 1 shows the face $stem"
[ "$stem" = maj19 ] || vv_fail "position 1 shows $stem, not The Sun chosen from the menu"

right_click $((pile0_left + 440)) $((pile0_top + 400))
screen_shot menu-on-opened-card
key Escape
vv_alive
echo "PASSED: a card placed from the context menu opens with its face at $VV_DPI DPI"
