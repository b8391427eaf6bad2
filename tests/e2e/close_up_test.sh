#!/usr/bin/env bash
# The close-up with real X input: a card dropped on "The Three-Card Spread" and opened, then a
# double click on it shows it large over the table, from the large set pixel for pixel, centred
# over the table with its name in dark letters, as AT-SPI reads it too; Esc puts it away and the
# focus is back on the position.
# Usage: close_up_test.sh PROGRAM [SCREENSHOT_DIR] [extra environment assignments...]
# QT_SCALE_FACTOR=1.25 among the assignments gives the Large layout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_bus.sh"
program=$(realpath "$1") shots=${2:-}
shift 2 || shift $#
cards="$(dirname "$program")/cards"
catalogue="$here/../../src/deck/card_catalogue.cpp"
source "$here/session.sh"
vv_start_display
vv_start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@"
vv_wait_for_intro
xdotool windowfocus "$vv_window"
save() { [ -n "$shots" ] && cp "$vv_work/$1.png" "$shots/$1.png" || true; }
# The face of FOLDER that a shot shows with its corner at (X, Y) or a pixel off it, whichever way the
# scale's fractions round: its stem, or none.
face_near() {
  local shot=$1 folder=$2 x=$3 y=$4 rows=$5 dx dy stem
  for dy in 0 -1 1; do
    for dx in 0 -1 1; do
      stem=$("$here/match_face.py" "$shot" "$folder" $((x + dx)) $((y + dy)) "$rows")
      [ "$stem" = none ] || break 2
    done
  done
  echo "$stem"
}

# Twips of the layout in use: the last back of the bottom row, position 1, Open and the table's
# width; the face's size in pixels.
if [ "$vv_twips_per_pixel" = 15 ]; then
  off=0 row2_top=7680 spacing=360 open_x=7627 open_y=5047 table_width=10200
else
  off=80 row2_top=6960 spacing=324 open_x=7146 open_y=4547 table_width=9200
fi
back_left=$((240 + 25 * spacing))
pile_left=$((1200 - off)) pile_top=$((1920 - off))
face_x=$((pile_left + 29 * vv_twips_per_pixel)) face_y=$((pile_top + 36 * vv_twips_per_pixel))

vv_drag $((back_left + 300)) $((row2_top + 300)) $((pile_left + 40 + 300)) $((pile_top + 40 + 300))
vv_click "$open_x" "$open_y"
sleep 1
vv_shot "$vv_work/close-up-opened.png"
save close-up-opened
heard=$("$here/atspi_read.py" 'Position 1, The Past: *') || vv_fail "AT-SPI does not read position 1"
name=$(cut -f1 <<<"$heard")
name=${name#Position 1, The Past: }
stem=$(sed -n "s/.*{\"$name\", \"\([^\"]*\)\"}.*/\1/p" "$catalogue" | head -n1)
[ -n "$stem" ] || vv_fail "position 1 holds no card of the catalogue: $heard"
echo "position 1 holds $stem ($name)"
# At 96 DPI the faces are drawn pixel for pixel; a scale of 1.25 puts them on fractions of a pixel.
standard=false
[ "$vv_twips_per_pixel" = 15 ] && standard=true
if $standard; then
  convert "$vv_work/close-up-opened.png" "$vv_work/opened.ppm"
  [ "$(face_near "$vv_work/opened.ppm" "$cards" $((pile_left / 15)) $((pile_top / 15)) 60)" = "$stem" ] ||
    vv_fail "position 1 does not show the face of $stem"
fi

# A double click, as the X server sends one.
vv_move "$face_x" "$face_y"
xdotool click --repeat 2 --delay 60 1
sleep 0.5
vv_alive
vv_shot "$vv_work/close-up.png"
save close-up

# The panel is the cream box on the table; the face lies centred in it, a padding below its top.
paper=$(convert "$vv_work/close-up.png" -fill black +opaque '#FFFAEB' -fill white -opaque '#FFFAEB' -format '%@' info:)
[[ "$paper" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || vv_fail "no close-up on the screen ($paper)"
pw=${BASH_REMATCH[1]} ph=${BASH_REMATCH[2]} px=${BASH_REMATCH[3]} py=${BASH_REMATCH[4]}
echo "the close-up covers ${pw}x$ph pixels at ($px, $py) of a ${WIDTH}x$HEIGHT client area"
pad=$((240 / vv_twips_per_pixel)) table_px=$((table_width / vv_twips_per_pixel))
centre_gap=$((2 * px + pw - table_px))
[ "${centre_gap#-}" -le 2 ] || vv_fail "the close-up is not centred over the table ($centre_gap pixels off)"
[ $((py + ph)) -le "$HEIGHT" ] && [ $((px + pw)) -le "$WIDTH" ] || vv_fail "the close-up does not fit the window"
[ "$pw" -ge 236 ] && [ "$ph" -ge 292 ] || vv_fail "the close-up is smaller than four times the face"

face_left=$((px + (pw - 236) / 2)) face_top=$((py + pad))
if $standard; then
  convert "$vv_work/close-up.png" "$vv_work/close-up.ppm"
  large=$(face_near "$vv_work/close-up.ppm" "$cards/large" "$face_left" "$face_top" 292)
  [ "$large" = "$stem" ] || vv_fail "the close-up does not show the large face of $stem, pixel for pixel ($large)"
  echo "the close-up shows cards/large/$stem.bmp whole, pixel for pixel"
else
  # Its colours, channel by channel, within a few steps of the large face's.
  mean() { convert "$@" -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)]' info:; }
  read -r sr sg sb <<<"$(mean "$vv_work/close-up.png" -crop "236x292+$face_left+$face_top" +repage)"
  read -r lr lg lb <<<"$(mean "$cards/large/$stem.bmp")"
  echo "the close-up's face has the mean colour ($sr, $sg, $sb), cards/large/$stem.bmp ($lr, $lg, $lb)"
  for d in $((sr - lr)) $((sg - lg)) $((sb - lb)); do
    [ "${d#-}" -le 6 ] || vv_fail "the close-up does not show the large face of $stem"
  done
fi

# The card's name in dark letters on the paper under the face.
ink=$(convert "$vv_work/close-up.png" -crop "$((pw - 2 * pad))x$((480 / vv_twips_per_pixel))+$((px + pad))+$((py + pad + 292 + 120 / vv_twips_per_pixel))" \
  +repage -fx '(r<0.3 && g<0.3 && b<0.3) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)
echo "the name under the face: $ink dark pixels"
[ "$ink" -ge 60 ] || vv_fail "no name is seen under the close-up's face"

# What a screen reader hears: the focus is on the close-up, named after the card.
heard=$("$here/atspi_read.py" --focused) || vv_fail "AT-SPI tells of no focus"
echo "AT-SPI: $heard"
[ "$heard" = "$name"$'\t'"Close-up of Position 1, The Past. Esc, Enter or a click closes it" ] ||
  vv_fail "AT-SPI hears \"$heard\" of the close-up"
"$here/atspi_read.py" "Position 1, The Past" >"$vv_work/place.txt" || vv_fail "AT-SPI does not read the position"

xdotool key Escape
sleep 0.5
vv_alive
vv_shot "$vv_work/close-up-closed.png"
save close-up-closed
[ "$(convert "$vv_work/close-up-closed.png" -fill black +opaque '#FFFAEB' -format '%[fx:maxima.r]' info:)" = 0 ] ||
  vv_fail "Esc left the close-up on the screen"
heard=$("$here/atspi_read.py" --focused) || vv_fail "AT-SPI tells of no focus"
echo "after Esc, AT-SPI: $heard"
[[ "$heard" == "Position 1, The Past: $name"* ]] || vv_fail "the focus did not come back to position 1: $heard"
echo "PASSED"
