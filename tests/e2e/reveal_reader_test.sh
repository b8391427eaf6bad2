#!/usr/bin/env bash
# The real program under Xvfb, read as an assistive technology reads it: three backs dragged onto
# "The Three-Card Spread", Open turns them over (faces and names checked in the pixels), Outcome
# opens the reader, and position 1's number, title and text are read over AT-SPI.
# Usage: reveal_reader_test.sh PROGRAM. With SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_bus.sh"
program=$(realpath "$1")
cards="$(dirname "$program")/cards"
catalogue="$here/../../src/deck/card_catalogue.cpp"
# The title intro covers the table for about 18 s after the window appears and then slides away.
intro_wait=19

source "$here/session.sh"
vv_start_display
vv_start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
sleep "$intro_wait"
vv_alive

# Three backs (slots 5, 30 and 60) onto positions 0, 1 and 2, whose piles stand at (1200, 1920),
# (3000, 1920) and (4800, 1920); each back is taken a little inside its corner.
backs=("2040 5520" "1680 6600" "3120 7680")
piles=("1200 1920" "3000 1920" "4800 1920")
for p in 0 1 2; do
  read -r bx by <<<"${backs[$p]}"
  read -r px py <<<"${piles[$p]}"
  vv_drag $((bx + 100)) $((by + 100)) $((px + 100)) $((py + 100))
done
vv_alive

vv_click 7627 5047 # Open
sleep 1            # the faces come 280 ms after the click
vv_shot "$vv_work/opened.png"
convert "$vv_work/opened.png" "$vv_work/opened.ppm"

status=0
names=()
for p in 0 1 2; do
  read -r px py <<<"${piles[$p]}"
  stem=$("$here/match_face.py" "$vv_work/opened.ppm" "$cards" $((px / 15)) $((py / 15)) 60)
  name=$(sed -n "s/.*{\"\([^\"]*\)\", \"$stem\"}.*/\1/p" "$catalogue" | head -n1)
  echo "position $p shows the face $stem ($name)"
  if [ "$stem" = none ] || [ -z "$name" ]; then
    echo "position $p does not show a face of $cards" >&2
    status=1
  fi
  names+=("$name")
done

# The names under the piles, as AT-SPI reads them (a label is named by its text), and their yellow
# letters on the screen.
"$here/atspi_read.py" "${names[@]}" >"$vv_work/names.txt" || vv_fail "AT-SPI gave no card names"
for p in 0 1 2; do
  IFS=$'\t' read -r _ extents text _ < <(sed -n "$((p + 1))p" "$vv_work/names.txt")
  read -r lx ly lw lh <<<"$extents"
  echo "Label1($p) at $extents reads \"$text\""
  if [ "$text" != "${names[$p]}" ]; then
    echo "Label1($p) reads \"$text\", the face is ${names[$p]}" >&2
    status=1
  fi
  # Small letters are smoothed: count the pixels that are clearly yellow.
  yellow=$(convert "$vv_work/opened.png" +repage -crop "${lw}x${lh}+$((lx - X))+$((ly - Y))" +repage \
    -fx '(r>0.75 && g>0.7 && b<0.45) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)
  echo "Label1($p): $yellow yellow pixels"
  if [ "$yellow" -lt 20 ]; then
    echo "the name of position $p is not seen on the screen" >&2
    status=1
  fi
done

vv_click 9307 5047 # Outcome
sleep 1
vv_shot "$vv_work/reader.png"
"$here/atspi_read.py" 'Position 1' 'Position title' Interpretation >"$vv_work/reader.txt" || vv_fail "AT-SPI could not read the side panel"
number=$(sed -n 1p "$vv_work/reader.txt" | cut -f3)
title=$(sed -n 2p "$vv_work/reader.txt" | cut -f3)
text=$(sed -n 3p "$vv_work/reader.txt" | cut -f3)
echo "the reader shows position \"$number\", \"$title\": ${text:0:80}..."
[ "$number" = "Position 1" ] || { echo "Label5 reads \"$number\", not \"Position 1\"" >&2; status=1; }
[ "$title" = "The Past" ] || { echo "Text2 reads \"$title\", not \"The Past\"" >&2; status=1; }
if [ ${#text} -lt 200 ] || [[ "$text" == "No card is selected"* ]]; then
  echo "Text1 does not hold an interpretation: \"$text\"" >&2
  status=1
fi
# The interpretation is that of the card on position 0: its first words are in that card's meanings.
first_words=$(printf '%s' "$text" | cut -c1-40)
if ! grep -rqF -- "$first_words" "$here/../../src/deck/"; then
  echo "Text1 does not begin with a card's interpretation: \"$first_words\"" >&2
  status=1
fi

windows=$(xdotool search --onlyvisible --pid "$vv_app_pid" 2>/dev/null | wc -l)
[ "$windows" = 1 ] || { echo "expected one visible window, found $windows" >&2; status=1; }
if [ -n "${SCREENSHOT_DIR:-}" ]; then
  mkdir -p "$SCREENSHOT_DIR"
  cp "$vv_work/opened.png" "$vv_work/reader.png" "$SCREENSHOT_DIR/"
fi
vv_alive
[ "$status" = 0 ] && echo "PASSED"
exit "$status"
