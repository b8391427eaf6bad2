#!/usr/bin/env bash
# The journal on the real program under Xvfb, with real input: two readings dragged and opened are
# both kept and both listed (read over AT-SPI), Ctrl+R shows the sheet of the one on the table, a
# search by a card's name finds the one it came up in, a note typed there survives a restart of the
# program, and the reading sheet saved as PDF holds every title and card name of the reading.
# Usage: journal_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_bus.sh"
program=$(realpath "$1") shots=${2:-}

source "$here/session.sh"
vv_start_display
journal="$vv_work/home/.local/share/velora-vudove/journal.sqlite3"
start() {
  vv_start_program "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  vv_click 3000 3000 # ends the title intro
  sleep 0.5
  vv_alive
}
shot() { [ -n "$shots" ] && import -window root -crop "${2}x${3}+${4}+${5}" +repage "$shots/$1.png" 2>/dev/null || true; }
# Focuses the window whose title matches, once it is shown: found_window, its geometry in WX WY WW WH.
window_named() {
  local found=''
  for _ in $(seq 50); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || vv_fail "no window titled $1 appeared"
  xdotool windowfocus --sync "$found" 2>/dev/null || xdotool windowfocus "$found"
  sleep 0.5
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$found")"
  WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT found_window=$found
}
# Each reading the journal file holds, newest first: its cards as "title=name" joined by "|".
kept() {
  python3 - "$journal" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
for (rid,) in db.execute("SELECT id FROM readings ORDER BY taken_at DESC"):
    cards = db.execute("SELECT title, card FROM cards WHERE reading_id = ? ORDER BY position", (rid,))
    print("|".join(f"{title}={card}" for title, card in cards))
PY
}
open_journal() {
  xdotool windowfocus --sync "$vv_window" 2>/dev/null || true
  xdotool key ctrl+j
  window_named "^Journal of readings\$"
}

start
# The Three-Card Spread: three backs onto its three positions, then Open.
vv_drag 2140 5620 1300 2020
vv_drag 1780 6700 3100 2020
vv_drag 3220 7780 4900 2020
vv_click 7627 5047
sleep 1
# The spread's name picked again resets the table; two backs on a new deck order, then Open.
vv_click 7460 360
sleep 0.3
vv_drag 3940 5620 1300 2020
vv_drag 5380 6700 3100 2020
vv_click 7627 5047
sleep 1
vv_alive

[ -f "$journal" ] || vv_fail "no journal at $journal"
mapfile -t readings < <(kept)
printf 'kept: %s\n' "${readings[@]}"
[ "${#readings[@]}" = 2 ] || vv_fail "the journal holds ${#readings[@]} readings, not 2"
[ "$(tr '|' '\n' <<<"${readings[0]}" | wc -l)" = 2 ] || vv_fail "the newest reading does not hold its 2 cards"
[ "$(tr '|' '\n' <<<"${readings[1]}" | wc -l)" = 3 ] || vv_fail "the first reading does not hold its 3 cards"

# Ctrl+R: the sheet of the reading on the table, every card of it, read as a screen reader reads it.
xdotool windowfocus --sync "$vv_window" 2>/dev/null || true
xdotool key ctrl+r
window_named "^Reading sheet: "
"$here/atspi_read.py" "The reading" >"$vv_work/table-sheet.txt" || vv_fail "AT-SPI could not read the sheet"
while IFS= read -r card; do
  grep -qF "${card#*=}" "$vv_work/table-sheet.txt" || vv_fail "the sheet of the table lacks ${card#*=}"
  grep -qF "${card%%=*}" "$vv_work/table-sheet.txt" || vv_fail "the sheet of the table lacks ${card%%=*}"
done < <(tr '|' '\n' <<<"${readings[0]}")
xdotool key Escape
for _ in $(seq 30); do [ -z "$(xdotool search --onlyvisible --name "^Reading sheet: " 2>/dev/null)" ] && break; sleep 0.1; done
[ -z "$(xdotool search --onlyvisible --name "^Reading sheet: " 2>/dev/null)" ] || vv_fail "Escape left the sheet open"
echo "Ctrl+R showed the sheet of the reading on the table"

open_journal
"$here/journal_rows.py" >"$vv_work/rows.txt" || vv_fail "AT-SPI gave no list of readings"
cat "$vv_work/rows.txt"
[ "$(wc -l <"$vv_work/rows.txt")" = 2 ] || vv_fail "the journal window lists $(wc -l <"$vv_work/rows.txt") readings, not 2"
for n in 0 1; do
  first=$(sed 's/|.*//; s/.*=//' <<<"${readings[$n]}")
  grep -qF "$first" <(sed -n "$((n + 1))p" "$vv_work/rows.txt") || vv_fail "row $((n + 1)) does not show $first"
done
shot journal "$WW" "$WH" "$WX" "$WY"

# A card of the first reading alone, its name typed into the search.
wanted=''
while IFS= read -r card; do
  name=${card#*=}
  grep -qiF "$name" <<<"${readings[0]}" || { wanted=$name; break; }
done < <(tr '|' '\n' <<<"${readings[1]}")
[ -n "$wanted" ] || vv_fail "every card of the first reading came up in the second too"
xdotool key ctrl+f
xdotool type --delay 40 "$(tr 'A-Z' 'a-z' <<<"$wanted")"
sleep 0.5
"$here/journal_rows.py" >"$vv_work/found.txt" || vv_fail "AT-SPI gave no list after the search"
cat "$vv_work/found.txt"
[ "$(wc -l <"$vv_work/found.txt")" = 1 ] || vv_fail "searching $wanted lists $(wc -l <"$vv_work/found.txt") readings, not 1"
grep -qF "$wanted" "$vv_work/found.txt" || vv_fail "searching $wanted lists a reading without it"

# A note on the reading found, typed and never saved by hand.
note="It came true, more or less"
xdotool key alt+n
xdotool type --delay 30 "$note"
sleep 0.5
shot journal-note "$WW" "$WH" "$WX" "$WY"

# The reading sheet of it, saved as PDF through the save dialog.
xdotool key alt+s
window_named "^Reading sheet: "
shot sheet "$WW" "$WH" "$WX" "$WY"
xdotool key alt+d
window_named "^Save the reading as PDF\$"
xdotool key ctrl+a
xdotool type --delay 20 "$vv_work/reading.pdf"
xdotool key Return
for _ in $(seq 50); do [ -s "$vv_work/reading.pdf" ] && break; sleep 0.1; done
sleep 0.5
[ -s "$vv_work/reading.pdf" ] || vv_fail "the sheet was not saved as PDF"
pdftotext -layout "$vv_work/reading.pdf" "$vv_work/reading.txt"
if [ -n "$shots" ]; then
  cp "$vv_work/reading.pdf" "$shots/sheet.pdf"
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$vv_work/reading.pdf" "$shots/sheet-pdf-page1"
fi
while IFS= read -r card; do
  title=${card%%=*} name=${card#*=}
  grep -qF "$title" "$vv_work/reading.txt" || vv_fail "the PDF does not hold the title $title"
  grep -qF "$name" "$vv_work/reading.txt" || vv_fail "the PDF does not hold the card $name"
done < <(tr '|' '\n' <<<"${readings[1]}")
grep -qF "$note" "$vv_work/reading.txt" || vv_fail "the PDF does not hold the note"
echo "the PDF holds every title and card of the reading, and its note"

# A restart: the note is still there, on the reading it was written for.
kill "$vv_app_pid"
wait "$vv_app_pid" 2>/dev/null || true
vv_app_pid=''
start
open_journal
xdotool key ctrl+f
xdotool type --delay 40 "$wanted"
sleep 0.5
"$here/atspi_read.py" Notes >"$vv_work/notes.txt" || vv_fail "AT-SPI could not read the notes"
notes=$(cut -f3 "$vv_work/notes.txt")
[ "$notes" = "$note" ] || vv_fail "after a restart the notes read \"$notes\", not \"$note\""
echo "after a restart the note reads \"$notes\""
vv_alive
echo "PASSED"
