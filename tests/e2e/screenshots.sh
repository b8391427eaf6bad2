#!/usr/bin/env bash
# Not a test: pictures to look at. Under Xvfb, in the Standard and the Large layout, opens a Celtic
# Cross of ten cards, then the reader, then the help panel, and saves each into OUT_DIR.
# Usage: screenshots.sh PROGRAM OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1") out=$2
mkdir -p "$out"
intro_wait=19 # the title intro covers the table for about 18 s
piles=("1680 2160" "3000 2160" "2280 840" "2280 3480" "4320 2160" "360 2160" "5640 4080" "5640 2760" "5640 1440" "5640 120")
for mode in standard large; do
  (
    source "$here/session.sh"
    vv_start_display
    if [ $mode = large ]; then
      vv_start_program "$program" QT_SCALE_FACTOR=1.25
      offset=80 spacing=324 tops=(5280 6120 6960) menu="6800 725" open="7146 4547" outcome="8466 4547" help="8466 3827"
    else
      vv_start_program "$program"
      offset=0 spacing=360 tops=(5520 6600 7680) menu="7260 845" open="7627 5047" outcome="9307 5047" help="9307 4327"
    fi
    sleep "$intro_wait"
    read -r mx my <<<"$menu"
    vv_move "$mx" "$my"; vv_down 1; vv_up 1; vv_move 100 100
    for p in $(seq 0 9); do
      slot=$((p * 7 + 3))
      bx=$((240 + (slot % 26) * spacing)) by=${tops[$((slot / 26))]}
      read -r px py <<<"${piles[$p]}"
      # 40 twips into the drop window, so that whole pixels cannot take the corner out of it.
      vv_drag $((bx + 100)) $((by + 100)) $((px - offset + 140)) $((py - offset + 140))
    done
    shot() { eval "$(xdotool getwindowgeometry --shell "$vv_window")"; vv_shot "$1"; }
    vv_click ${open}; sleep 1; shot "$out/$mode-celtic-opened.png"
    vv_click ${outcome}; sleep 1; shot "$out/$mode-reader.png"
    vv_click ${help}; sleep 1; shot "$out/$mode-help.png"
  )
done
