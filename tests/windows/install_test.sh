#!/usr/bin/env bash
# The installer in a fresh Wine prefix: a silent install puts the program, its cards and a Start
# Menu entry in place and registers the uninstaller; the program started through that entry shows
# its window and a face; a silent uninstall takes away everything the install added.
# Usage: install_test.sh INSTALLER WINE_PREFIX SHOT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "$1") VV_WINE_PREFIX=$2 shots=$3 VV_DPI=96
mkdir -p "$shots"
rm -rf "$VV_WINE_PREFIX"
source "$here/../e2e/session.sh"
source "$here/wine_session.sh"
vv_wine_prepare
c="$WINEPREFIX/drive_c"
app="$c/Program Files/Velora's Vudove"
menu_entry="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velora's Vudove.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VeloraVudove'
# What the prefix holds, Windows' own changing folders left aside.
inventory() {
  (cd "$c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -path './users/*/AppData' -prune -o -print | sort)
}
inventory >"$vv_work/before.txt"

DISPLAY='' "$vv_wine" "$installer" /S >"$vv_work/install.log" 2>&1
[ -f "$app/velora-vudove.exe" ] || vv_fail "the program was not installed into Program Files"
[ "$(find "$app/cards" -maxdepth 1 -name '*.bmp' | wc -l)" = 79 ] || vv_fail "the cards folder is not complete"
[ "$(find "$app/cards/large" -name '*.bmp' | wc -l)" = 78 ] || vv_fail "cards\\large does not hold the 78 large faces"
[ -f "$menu_entry" ] || vv_fail "no Start Menu entry"
DISPLAY='' "$vv_wine" reg query "$key" /v UninstallString >"$vv_work/key.txt" 2>&1 ||
  vv_fail "the uninstaller is not registered: $(cat "$vv_work/key.txt")"
echo "installed: $(du -sh "$app" | cut -f1) in Program Files, uninstaller registered"

# Started as a person starts it: through the Start Menu entry.
vv_start_display
vv_wine_start "Velora's Vudove" start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Velora'"'"'s Vudove.lnk'
sleep 19.5 # the title intro
eval "$(xdotool getwindowgeometry --shell "$vv_window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$vv_work/whole.png"
convert "$vv_work/whole.png" -crop "1x$HEIGHT+$((WIDTH / 2))+0" +repage txt:"$vv_work/line.txt"
inset_y=$(grep -m1 -i '#804000' "$vv_work/line.txt" | cut -d: -f1 | cut -d, -f2)
convert "$vv_work/whole.png" -crop "${WIDTH}x1+0+$((HEIGHT / 2))" +repage txt:"$vv_work/line.txt"
inset_x=$(grep -m1 -i '#804000' "$vv_work/line.txt" | cut -d: -f1 | cut -d, -f1)
X=$((X + inset_x)) Y=$((Y + inset_y)) WIDTH=$((WIDTH - 2 * inset_x)) HEIGHT=$((HEIGHT - inset_y - inset_x))
vv_twips_per_pixel=15
vv_drag 2140 5620 1340 2060 # a back onto the first position of The Three-Card Spread
vv_click 7627 5047          # Open
sleep 1.5
vv_shot "$vv_work/opened.png"
cp "$vv_work/opened.png" "$shots/installed-opened.png"
convert "$vv_work/opened.png" "$vv_work/opened.ppm"
stem=$("$here/../e2e/match_face.py" "$vv_work/opened.ppm" "$app/cards" 80 128 60)
[ "$stem" != none ] || vv_fail "the installed program shows no face of its cards folder"
echo "the installed program shows the face $stem"
kill "$vv_app_pid" 2>/dev/null || true
wineserver -k 2>/dev/null || true
wineserver -w

DISPLAY='' "$vv_wine" "$app/uninstall.exe" /S >"$vv_work/uninstall.log" 2>&1
# The uninstaller runs again from a copy of itself and returns at once: wait for it to finish.
for _ in $(seq 100); do [ -e "$app" ] || break; sleep 0.2; done
wineserver -w
inventory >"$vv_work/after.txt"
if ! diff "$vv_work/before.txt" "$vv_work/after.txt" >"$vv_work/left.txt"; then
  cat "$vv_work/left.txt" >&2
  vv_fail "the uninstall left a difference behind"
fi
DISPLAY='' "$vv_wine" reg query "$key" >/dev/null 2>&1 && vv_fail "the uninstaller is still registered"
echo "PASSED: installed, started from the Start Menu, uninstalled without a trace"
