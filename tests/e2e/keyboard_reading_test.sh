#!/usr/bin/env bash
# A whole three-card reading with the keyboard alone, heard as a screen reader hears it: the real
# program under Xvfb, keys sent with xdotool, and every step checked in the accessibility tree over
# AT-SPI (what has the focus, the positions' names, the reader's texts).
# Usage: keyboard_reading_test.sh PROGRAM. With SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_bus.sh"
program=$(realpath "$1")
deck="$here/../../src/deck"

source "$here/session.sh"
vv_start_display
vv_start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# With no window manager the keyboard goes to the window that is given the input focus.
xdotool windowfocus "$vv_window"
vv_wait_for_intro
vv_alive

status=0
fail() { echo "$*" >&2; status=1; }
key() { xdotool key --delay 80 "$@"; sleep 0.4; }
# The focused control's name and description, as "name | description".
focus() { "$here/atspi_read.py" --focused | sed 's/\t/ | /'; }
expect_focus() {
  local now
  now=$(focus) || vv_fail "nothing has the focus"
  echo "focus: $now"
  [ "$now" = "$1" ] || fail "the focus is on \"$now\", expected \"$1\""
}
# The text and the showing state of the accessible named NAME (a final * matches a prefix).
read_tree() { "$here/atspi_read.py" "$1" | cut -f"$2"; }
# Whether a text begins as one of the card interpretations does.
is_interpretation() { [ ${#1} -gt 200 ] && grep -rqF -- "${1:0:40}" "$deck"; }

# The intro over, the focus starts on the selected spread.
expect_focus "The Three-Card Spread | Selected spread"
# Choose a spread: down to the next name, Enter picks it; back up, Enter picks the three cards.
key Down
expect_focus "The Celtic Cross | Spread"
key Return
expect_focus "The Celtic Cross | Selected spread"
key Up Return
expect_focus "The Three-Card Spread | Selected spread"
[ "$("$here/atspi_read.py" --state 'Position 4, *')" != showing ] || fail "position 4 of the Celtic Cross is still showing"

# Tab goes through the other spreads and the buttons, row by row, to the backs.
key Tab Tab Tab Tab Tab Tab Tab
expect_focus "The Magic Square | Spread"
key Tab
expect_focus "Shuffle | "
key Tab Tab Tab
expect_focus "Outcome | "
key Tab
expect_focus "Face-down card, top row, card 1 | Enter places it on Position 1, The Past"

# Three cards with the arrows and Enter: each lands on the first empty position.
key Right Right Right Right
expect_focus "Face-down card, top row, card 5 | Enter places it on Position 1, The Past"
key Return
expect_focus "Face-down card, top row, card 6 | Enter places it on Position 2, The Present"
key Down Return
key Down Return
expect_focus "Face-down card, bottom row, card 8 | Every position is filled"
for heard in "Position 1, The Past: face down" "Position 2, The Present: face down" "Position 3, The Future: face down"; do
  "$here/atspi_read.py" "$heard" >/dev/null || fail "no \"$heard\" in the tree"
done
vv_shot "$vv_work/placed.png"

# Open, two steps back; the faces come 280 ms after it.
key shift+Tab shift+Tab
expect_focus "Open | "
key Return
sleep 1
vv_shot "$vv_work/opened.png"
for heading in "Position 1, The Past: " "Position 2, The Present: " "Position 3, The Future: "; do
  name=$(read_tree "$heading*" 1)
  card=${name#"$heading"}
  echo "heard: $name"
  grep -qF "{\"$card\", \"" "$deck/card_catalogue.cpp" || fail "\"$name\" does not name a card"
done

# The reader is out of sight until Outcome; then Next has the focus and tells where the reader is.
[ "$("$here/atspi_read.py" --state Interpretation)" != showing ] || fail "the reader's text is showing before Outcome"
key Tab Return
expect_focus "Next | Position 1, The Past"
[ "$(read_tree 'Position 1' 4)" = showing ] || fail "the reader's number does not read Position 1"
[ "$(read_tree 'Position title' 3)" = "The Past" ] || fail "the reader's title is not The Past"
first=$(read_tree Interpretation 3)
[ "$(read_tree Interpretation 4)" = showing ] || fail "the reader's text is not showing"
is_interpretation "$first" || fail "the reader does not hold an interpretation: \"${first:0:80}\""
echo "heard: ${first:0:80}..."
vv_shot "$vv_work/reader.png"

key Return
expect_focus "Next | Position 2, The Present"
[ "$(read_tree 'Position title' 3)" = "The Present" ] || fail "the reader's title is not The Present"
second=$(read_tree Interpretation 3)
is_interpretation "$second" || fail "the reader does not hold an interpretation: \"${second:0:80}\""
[ "$second" != "$first" ] || fail "Next left the interpretation as it was"
echo "heard: ${second:0:80}..."

if [ -n "${SCREENSHOT_DIR:-}" ]; then
  mkdir -p "$SCREENSHOT_DIR"
  cp "$vv_work/placed.png" "$vv_work/opened.png" "$vv_work/reader.png" "$SCREENSHOT_DIR/"
fi
vv_alive
[ "$status" = 0 ] && echo "PASSED"
exit "$status"
