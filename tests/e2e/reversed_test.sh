#!/usr/bin/env bash
# Reversed cards, on in the settings file as an earlier run leaves it, on the real program with real X
# input: three backs dragged onto "The Three-Card Spread" and opened. Every face the screen shows
# turned half round (pixel for pixel the bitmap upside down) is the card a screen reader hears as
# reversed, and every other face is shown as its bitmap is. New readings are dealt until one card has
# been seen each way.
# Usage: reversed_test.sh PROGRAM [SCREENSHOT_DIR] [extra environment assignments...]
# QT_SCALE_FACTOR=1.25 among the assignments gives the Large layout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_bus.sh"
program=$(realpath "$1") shots=${2:-}
shift 2 || shift $#
cards="$(dirname "$program")/cards"

source "$here/session.sh"
mkdir -p "$vv_work/home/.config/velora-vudove"
printf '[General]\nReversedCards=true\n' >"$vv_work/home/.config/velora-vudove/velora-vudove.conf"
vv_start_display
vv_start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@"
vv_click 3000 3000 # a click ends the title intro
sleep 0.5

# Twips of the layout in use: the rows of backs, the first spread's name, Open, Outcome, Next and the
# piles' top; and the columns of a face in sight (at a scale of 1.25 the pile's box is a fraction of
# a pixel narrower than the face, whose last column is not drawn).
if [ "$vv_twips_per_pixel" = 15 ]; then
  off=0 spacing=360 rows=(5520 6600 7680) spread=(7460 360) open=(7620 5040) outcome=(9307 5047) next=(12090 247) columns=59
else
  off=80 spacing=324 rows=(5280 6120 6960) spread=(7000 300) open=(7140 4536) outcome=(8460 4536) next=(10850 247) columns=58
fi
slots=(5 30 60)
piles=(1200 3000 4800)
pile_top=$((1920 - off))

# The face at a pile's corner, looked for within a device pixel of it (a scaled screen rounds).
face_at() {
  local left=$(($1 / vv_twips_per_pixel)) top=$((pile_top / vv_twips_per_pixel)) dx dy stem
  for dy in 0 -1 1; do
    for dx in 0 -1 1; do
      stem=$("$here/match_face.py" "$vv_work/opened.ppm" "$cards" $((left + dx)) $((top + dy)) 55 \
        --columns=$columns ${2:-})
      [ "$stem" != none ] && { echo "$stem"; return; }
    done
  done
  echo none
}

seen_reversed=0 seen_upright=0
for reading in 1 2 3 4 5 6 7 8; do
  vv_click "${spread[@]}" # a new reading on The Three-Card Spread
  for p in 0 1 2; do
    slot=${slots[$p]}
    bx=$((240 + slot % 26 * spacing)) by=${rows[$((slot / 26))]}
    # Let go a little inside the pile's corner, which whole pixels at either scale reach.
    vv_drag $((bx + 100)) $((by + 100)) $((piles[p] - off + 130)) $((pile_top + 130))
  done
  vv_click "${open[@]}"
  sleep 1 # the faces come 280 ms after the click
  vv_alive
  vv_shot "$vv_work/opened.png"
  convert "$vv_work/opened.png" "$vv_work/opened.ppm"
  for p in 0 1 2; do
    heard=$("$here/atspi_read.py" "Position $((p + 1)), *" | cut -f1) || vv_fail "position $((p + 1)) not in the tree"
    upright=$(face_at $((piles[p] - off)))
    turned=$(face_at $((piles[p] - off)) --turned)
    echo "reading $reading: \"$heard\"; face upright: $upright, turned: $turned"
    case $heard in
      *", reversed")
        [ "$turned" != none ] || vv_fail "\"$heard\" but no face shows turned half round"
        if [ "$upright" = none ]; then
          seen_reversed=1
          [ -n "$shots" ] && cp "$vv_work/opened.png" "$shots/reversed-opened.png"
        fi
        ;;
      *": "*)
        [ "$upright" != none ] || vv_fail "\"$heard\" but its face is not shown as its bitmap is"
        seen_upright=1
        ;;
      *) vv_fail "position $((p + 1)) is heard as \"$heard\"" ;;
    esac
  done
  [ "$seen_reversed$seen_upright" = 11 ] && break
done
[ "$seen_reversed" = 1 ] || vv_fail "in eight readings no card was seen reversed"
[ "$seen_upright" = 1 ] || vv_fail "in eight readings no card was seen upright"

# The reader's title line says what each position's card says, stepped through with Next.
titles=("The Past" "The Present" "The Future")
vv_click "${outcome[@]}"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$vv_window")" # the window has widened
for p in 0 1 2; do
  heard=$("$here/atspi_read.py" "Position $((p + 1)), *" | cut -f1)
  title=$("$here/atspi_read.py" 'Position title' | cut -f3) || vv_fail "no title line in the tree"
  echo "\"$heard\": the reader's title line reads \"$title\""
  case $heard in
    *", reversed")
      [ "$title" = "${titles[p]}, reversed" ] || vv_fail "the title line of a reversed card reads \"$title\""
      vv_shot "$vv_work/reader.png"
      [ -n "$shots" ] && cp "$vv_work/reader.png" "$shots/reversed-reader.png"
      ;;
    *) [ "$title" = "${titles[p]}" ] || vv_fail "the title line of an upright card reads \"$title\"" ;;
  esac
  vv_click "${next[@]}"
  sleep 0.3
done
echo "reversed cards are seen turned and heard as reversed"
