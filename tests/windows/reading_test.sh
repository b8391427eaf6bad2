#!/usr/bin/env bash
# A whole reading on the Windows program under Wine, with real X input: the intro, a spread picked
# from the menu, three backs dragged onto The Three-Card Spread, Open, the reader (Outcome, Next,
# Prev, Exit Text) and Help; then Shuffle, and a second reading with the keyboard alone.
# Screenshots of every step go to SHOT_DIR. What a screen reader hears (the reader's texts, where
# the focus is) is read through MSAA by MSAA_READ.
# Usage: reading_test.sh PROGRAM MSAA_READ WINE_PREFIX SHOT_DIR DPI (96: Standard, 120: Large)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 msaa_read=$2 VV_WINE_PREFIX=$3 shots=$4 VV_DPI=$5
cards="$(dirname "$program")/cards"
mkdir -p "$shots"
source "$here/../e2e/session.sh"
source "$here/wine_session.sh"
vv_wine_prepare
vv_start_display
started=$(date +%s%N)
vv_wine_start "Velora's Vudove" "$program"
window_width=$WIDTH

# Wine draws the frame itself: the client area starts where the table colour does.
vv_shot_whole() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1" 2>/dev/null; }
vv_shot_whole "$vv_work/whole.png"
first_table_pixel() {
  convert "$vv_work/whole.png" -crop "$1" +repage txt:"$vv_work/line.txt"
  grep -m1 -i '#804000' "$vv_work/line.txt" | cut -d: -f1
}
inset_y=$(first_table_pixel "1x$HEIGHT+$((WIDTH / 2))+0" | cut -d, -f2)
inset_x=$(first_table_pixel "${WIDTH}x1+0+$((HEIGHT / 2))" | cut -d, -f1)
[ -n "$inset_x" ] && [ -n "$inset_y" ] || vv_fail "the window shows no table"
client() {  # the client area's corner on the screen, wherever the window is
  eval "$(xdotool getwindowgeometry --shell "$vv_window")"
  X=$((X + inset_x)) Y=$((Y + inset_y)) WIDTH=$((WIDTH - 2 * inset_x)) HEIGHT=$((HEIGHT - inset_y - inset_x))
}
client
shot() { client; vv_shot "$vv_work/$1.png"; cp "$vv_work/$1.png" "$shots/$1.png"; }

if [ "$VV_DPI" = 96 ]; then
  vv_twips_per_pixel=15 off=0 spacing=360 tops=(5520 6600 7680) menu_left=6960 item0_top=260 item5_top=2640
  open="7627 5047" outcome="9307 5047" help="9307 4327" shuffle="7627 4327" prev="10550 247" next="12090 247" exit="11367 8647"
else
  vv_twips_per_pixel=12 off=80 spacing=324 tops=(5280 6120 6960) menu_left=6500 item0_top=200 item5_top=2200
  open="7146 4547" outcome="8466 4547" help="8466 3827" shuffle="7146 3827" prev="9530 247" next="10850 247" exit="10180 7767"
fi
table=804000

# The intro: rockets and the yellow letters of the title over the table.
sleep 2.5
shot 01-intro
sparks=$(convert "$vv_work/01-intro.png" -crop 50%x50%+$((WIDTH / 2))+0 +repage txt:- |
  grep -v -c -i -e "#$table" -e '#FFFF00' -e '^#') || true
letters=$(convert "$vv_work/01-intro.png" txt:- | grep -c -i '#FFFF00') || true
echo "intro: $sparks spark pixels, $letters letter pixels"
[ "$sparks" -gt 3 ] || vv_fail "no rocket is seen in the intro"
[ "$letters" -gt 100 ] || vv_fail "the title's letters are not seen in the intro"

# Then the table is uncovered: no letter is left.
sleep 17
shot 02-table
letters=$(convert "$vv_work/02-table.png" -crop "$((6500 / vv_twips_per_pixel))x$((3300 / vv_twips_per_pixel))+0+0" txt:- |
  grep -c -i '#FFFF00') || true
[ "$letters" = 0 ] || vv_fail "the intro still covers the table ($letters letter pixels)"

# Whether the black outline of an empty pile shows along its left edge.
outline_at() {
  local x=$(($2 / vv_twips_per_pixel)) y=$(($3 / vv_twips_per_pixel))
  [ "$(convert "$vv_work/$1.png" -crop "4x30+$((x - 1))+$((y + 10))" -colorspace Gray -format '%[min]' info:)" = 0 ]
}
vv_click $((menu_left + 500)) $((item5_top + 100))  # The Calendar Spread
sleep 0.5
shot 03-calendar
outline_at 03-calendar $((720 - off)) $((1440 - off)) || vv_fail "The Calendar Spread laid out no fourth position"

vv_click $((menu_left + 500)) $((item0_top + 100))  # The Three-Card Spread
slots=(3 28 71) piles=("1200 1920" "3000 1920" "4800 1920")
# The first back is carried by hand, with frames captured on the way: each shows the back whole
# under the pointer, never the table through it (no erase between frames).
bx=$((240 + (slots[0] % 26) * spacing)) by=${tops[$((slots[0] / 26))]}
read -r px py <<<"${piles[0]}"
vv_move $((bx + 100)) $((by + 100))
vv_down 1
for i in 1 2 3 4 5 6; do
  x=$((bx + 100 + (px - off + 40 - bx) * i / 6)) y=$((by + 100 + (py - off + 40 - by) * i / 6))
  vv_move "$x" "$y"
  [ "$i" = 3 ] && shot 04a-mid-drag
  if [ "$i" -le 4 ]; then
    vv_shot "$vv_work/frame.png"
    # The back's middle, from where it was picked up.
    [ "$(vv_pixel "$vv_work/frame.png" $((x + 26 * vv_twips_per_pixel - 100)) $((y + 34 * vv_twips_per_pixel - 100)))" != "$table" ] || vv_fail "a frame mid-drag shows the table through the back"
  fi
done
vv_up 1
sleep 0.1
for p in 1 2; do
  slot=${slots[$p]}
  bx=$((240 + (slot % 26) * spacing)) by=${tops[$((slot / 26))]}
  read -r px py <<<"${piles[$p]}"
  vv_drag $((bx + 100)) $((by + 100)) $((px - off + 140)) $((py - off + 140))
done
sleep 0.5
shot 04-three-dropped
for p in 0 1 2; do
  read -r px py <<<"${piles[$p]}"
  [ "$(vv_pixel "$vv_work/04-three-dropped.png" $((px - off + 390)) $((py - off + 510)))" != "$table" ] ||
    vv_fail "position $((p + 1)) shows no face-down card"
done

read -r x y <<<"$open"; vv_click "$x" "$y"
sleep 1.5
shot 05-opened
convert "$vv_work/05-opened.png" "$vv_work/opened.ppm"
for p in 0 1 2; do
  read -r px py <<<"${piles[$p]}"
  stem=$("$here/../e2e/match_face.py" "$vv_work/opened.ppm" "$cards" $(((px - off) / vv_twips_per_pixel)) \
    $(((py - off) / vv_twips_per_pixel)) 60)
  echo "position $((p + 1)) shows the face $stem"
  # Pixel for pixel where a pixel is 15 twips; in the Large layout the places come off whole pixels.
  if [ "$VV_DPI" = 96 ] && [ "$stem" = none ]; then vv_fail "position $((p + 1)) shows no face of $cards"; fi
done

# The reader widens the window over the side panel and shows the first position's text.
panel_text() { convert "$vv_work/$1.png" -crop "30%x70%+$((window_width - 2 * inset_x))+$((1000 / vv_twips_per_pixel))" \
  +repage -colorspace Gray -format '%[fx:round(mean*1000)]' info:; }
read -r x y <<<"$outcome"; vv_click "$x" "$y"
sleep 1
shot 06-outcome
[ "$WIDTH" -gt "$((window_width - 2 * inset_x + 50))" ] || vv_fail "Outcome did not widen the window"
outcome_text=$(panel_text 06-outcome)
# What a screen reader hears of the side panel: the position, its title and the card's text.
# Wine's C library ends its lines with CR LF.
listen() {
  "$vv_wine" "$msaa_read" "Velora's Vudove" >"$vv_work/heard.raw" 2>&1 || vv_fail "MSAA: $(cat "$vv_work/heard.raw")"
  tr -d '\r' <"$vv_work/heard.raw" >"$vv_work/heard.txt"
}
listen
heard() { awk -F'\t' -v name="$1" '$2 == name { print $3; exit }' "$vv_work/heard.txt"; }
grep -q $'\tPosition 1\t' "$vv_work/heard.txt" || vv_fail "a screen reader does not hear Position 1"
[ "$(heard 'Position title')" = "The Past" ] || vv_fail "a screen reader does not hear the title The Past"
interpretation=$(heard Interpretation)
[ "${#interpretation}" -gt 200 ] || vv_fail "a screen reader hears no interpretation: $interpretation"
echo "a screen reader hears: Position 1, The Past, ${interpretation:0:60}..."
read -r x y <<<"$next"; vv_click "$x" "$y"
sleep 0.5
shot 07-next
read -r x y <<<"$prev"; vv_click "$x" "$y"
sleep 0.5
shot 08-prev
cmp -s <(convert "$vv_work/06-outcome.png" rgb:-) <(convert "$vv_work/07-next.png" rgb:-) &&
  vv_fail "Next showed nothing new"
cmp -s <(convert "$vv_work/06-outcome.png" rgb:-) <(convert "$vv_work/08-prev.png" rgb:-) ||
  vv_fail "Prev did not come back to the first position"
echo "the side panel's text: $outcome_text"

read -r x y <<<"$exit"; vv_click "$x" "$y"
sleep 0.5
shot 09-exit-text
[ "$WIDTH" -lt "$((window_width - inset_x))" ] || vv_fail "Exit Text did not narrow the window"

read -r x y <<<"$help"; vv_click "$x" "$y"
sleep 1
shot 10-help
[ "$WIDTH" -gt "$((window_width - 2 * inset_x + 50))" ] || vv_fail "Help did not widen the window"
read -r x y <<<"$exit"; vv_click "$x" "$y"
sleep 0.5
shot 11-help-closed

# Shuffle: the backs vanish and come back, every one of the 78 once it is over.
backs_in() {
  local format='' slot
  for slot in $(seq 0 77); do
    format+="%[hex:p{$(((240 + (slot % 26) * spacing + 150) / vv_twips_per_pixel)),$(((tops[slot / 26] + 400) / vv_twips_per_pixel))}] "
  done
  convert "$vv_work/$1.png" -format "$format" info: | tr ' ' '\n' | grep -c -v -i -e "^${table}" -e '^$' || true
}
[ "$(backs_in 11-help-closed)" = 78 ] || vv_fail "before Shuffle the row shows $(backs_in 11-help-closed) backs, not 78"
read -r x y <<<"$shuffle"; vv_click "$x" "$y"
sleep 2
shot 12-shuffle-hiding
hiding=$(backs_in 12-shuffle-hiding)
sleep 5.5
shot 13-shuffle-showing
showing=$(backs_in 13-shuffle-showing)
echo "mid-shuffle: $hiding backs, then $showing"
[ "$hiding" -lt 78 ] && [ "$showing" -lt 78 ] || vv_fail "Shuffle hid no back ($hiding, then $showing of 78)"
for _ in $(seq 20); do
  sleep 0.5
  shot 14-shuffled
  [ "$(backs_in 14-shuffled)" = 78 ] && break
done
[ "$(backs_in 14-shuffled)" = 78 ] || vv_fail "after Shuffle the row shows $(backs_in 14-shuffled) backs, not 78"

# A whole reading with the keyboard alone, real key presses; a screen reader follows the focus.
xdotool windowfocus "$vv_window" 2>/dev/null || true
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
expect_focus() {
  listen
  local now
  now=$(awk -F'\t' '$5 == "focused" { print $2 " | " $4; exit }' "$vv_work/heard.txt")
  echo "focus: $now"
  [ "$now" = "$1" ] || vv_fail "the focus is on \"$now\", expected \"$1\""
}
# The mouse moves no focus: it is still on the spread that a keyboard user first finds.
expect_focus "The Three-Card Spread | Selected spread"
# Through the other spreads and the buttons to the first back.
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
expect_focus "Face-down card, top row, card 1 | Enter places it on Position 1, The Past"
key Return Return Return
shot 15-keys-placed
for p in 0 1 2; do
  read -r px py <<<"${piles[$p]}"
  [ "$(vv_pixel "$vv_work/15-keys-placed.png" $((px - off + 390)) $((py - off + 510)))" != "$table" ] ||
    vv_fail "Enter placed no card on position $((p + 1))"
done
key shift+Tab shift+Tab
expect_focus "Open | "
key Return
sleep 1
key Tab Return
shot 16-keys-reader
expect_focus "Next | Position 1, The Past"
[ "$(heard 'Position title')" = "The Past" ] || vv_fail "the keyboard's reader does not tell The Past"
first=$(heard Interpretation)
[ "${#first}" -gt 200 ] || vv_fail "the keyboard's reader holds no interpretation: $first"
key Return
expect_focus "Next | Position 2, The Present"
second=$(heard Interpretation)
[ "${#second}" -gt 200 ] && [ "$second" != "$first" ] || vv_fail "Next by key did not move to the second text"
echo "by keyboard a screen reader hears: The Past, ${first:0:40}...; The Present, ${second:0:40}..."

# A double click on the second card shows it close up, over the table and centred on it, the large
# face pixel for pixel where a pixel is 15 twips; Esc puts it away and the focus is back on it.
read -r px py <<<"${piles[1]}"
vv_move $((px - off + 390)) $((py - off + 400))
xdotool click --repeat 2 --delay 60 1
sleep 0.5
shot 17-close-up
paper=$(convert "$vv_work/17-close-up.png" -fill black +opaque '#FFFAEB' -fill white -opaque '#FFFAEB' -format '%@' info:)
[[ "$paper" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || vv_fail "a double click showed no close-up ($paper)"
pw=${BASH_REMATCH[1]} ph=${BASH_REMATCH[2]} cx=${BASH_REMATCH[3]} cy=${BASH_REMATCH[4]}
if [ "$VV_DPI" = 96 ]; then table_px=680; else table_px=766; fi
gap=$((2 * cx + pw - table_px))
[ "${gap#-}" -le 2 ] || vv_fail "the close-up is not centred over the table ($gap pixels off)"
if [ "$VV_DPI" = 96 ]; then
  convert "$vv_work/17-close-up.png" "$vv_work/close-up.ppm"
  large=none
  for dy in 0 -1 1; do
    for dx in 0 -1 1; do
      large=$("$here/../e2e/match_face.py" "$vv_work/close-up.ppm" "$cards/large" $((cx + (pw - 236) / 2 + dx)) \
        $((cy + 16 + dy)) 292)
      [ "$large" = none ] || break 2
    done
  done
  [ "$large" != none ] || vv_fail "the close-up shows no large face of $cards/large"
  echo "the close-up shows $large from the large set"
fi
listen
now=$(awk -F'\t' '$5 == "focused" { print $2 " | " $4; exit }' "$vv_work/heard.txt")
echo "focus: $now"
[[ "$now" == *" | Close-up of Position 2, The Present. Esc, Enter or a click closes it" ]] ||
  vv_fail "a screen reader does not hear the close-up: $now"
card=${now% | *}
key Escape
shot 18-close-up-closed
[ "$(convert "$vv_work/18-close-up-closed.png" -fill black +opaque '#FFFAEB' -format '%[fx:maxima.r]' info:)" = 0 ] ||
  vv_fail "Esc left the close-up on the screen"
expect_focus "Position 2, The Present: $card | "

windows=$(xdotool search --onlyvisible --name "Velora" 2>/dev/null | wc -l)
[ "$windows" = 1 ] || vv_fail "expected one visible window, found $windows"
kill -0 "$vv_app_pid" 2>/dev/null || vv_fail "the program ended"
echo "PASSED: a whole reading at $VV_DPI DPI ($(( ($(date +%s%N) - started) / 1000000 )) ms)"
