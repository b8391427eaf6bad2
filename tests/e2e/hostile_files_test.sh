#!/usr/bin/env bash
# The real program, run as an unprivileged user (root reads anything), with a picture folder that
# is missing, empty, or full of files that are anything but pictures: it starts, shows no dialog,
# keeps running, goes idle once its timers have stopped, and its memory stays that of its own data.
# Usage: hostile_files_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
export VV_RUN_AS="setpriv --reuid=nobody --regid=nogroup --clear-groups"
source "$here/session.sh"
vv_start_display

kinds=(zero-byte truncated png-renamed huge-bitmap huge-png folder fifo symlink-loop unreadable)
max_memory_kb=$((100 * 1024)) # a decoded 50000 x 50000 picture alone would be 10 GB
tried=0

# Replaces FILE with a hostile stand-in of the named kind.
make_hostile() {
  local kind=$1 file=$2 good=$vv_work/good.bmp
  rm -rf "$file"
  case $kind in
    zero-byte) : >"$file" ;;
    truncated) head -c 300 "$good" >"$file" ;;
    png-renamed) convert "$good" "PNG:$file" ;;
    huge-bitmap) # a header that promises 50000 x 50000 pixels over a few hundred bytes
      python3 -c "import struct,sys; h=bytearray(open(sys.argv[1],'rb').read()[:54]); h[18:26]=struct.pack('<ii',50000,50000); open(sys.argv[2],'wb').write(bytes(h)+bytes(200))" "$good" "$file" ;;
    huge-png)
      python3 -c "import struct,sys,zlib; ihdr=struct.pack('>IIBBBBB',50000,50000,8,2,0,0,0); chunk=lambda t,d: struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)); open(sys.argv[1],'wb').write(b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',ihdr)+chunk(b'IDAT',zlib.compress(bytes(1000)))+chunk(b'IEND',b''))" "$file" ;;
    folder) mkdir "$file" ;;
    fifo) mkfifo "$file" ;;
    symlink-loop) ln -s "$file.loop" "$file" && ln -s "$file" "$file.loop" ;;
    unreadable) cp "$good" "$file" && chmod 000 "$file" ;;
  esac
  tried=$((tried + 1))
}

# A fresh copy of the program beside its picture folder, readable by the unprivileged user.
fresh_copy() {
  rm -rf "$vv_work/program"
  mkdir -p "$vv_work/program"
  cp "$program" "$vv_work/program/"
  cp -r "$(dirname "$program")/cards" "$vv_work/program/"
  chmod -R a+rX "$vv_work/program"
  chmod 755 "$vv_work"
}

memory_kb() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$vv_app_pid/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$vv_app_pid/stat"; }

# The program is still there, with its one window and nothing else, and within its memory.
check_running() {
  local what=$1
  vv_alive
  local windows
  windows=$(xdotool search --onlyvisible --pid "$vv_app_pid" 2>/dev/null | wc -l)
  [ "$windows" = 1 ] || vv_fail "$what: $windows windows instead of one"
  local memory
  memory=$(memory_kb)
  [ "$memory" -lt "$max_memory_kb" ] || vv_fail "$what: peak memory ${memory} kB"
  echo "$what: running, one window, peak memory ${memory} kB"
}

stop_program() {
  kill "$vv_app_pid" 2>/dev/null || true
  wait "$vv_app_pid" 2>/dev/null || true
  vv_app_pid=''
}

convert -size 52x68 xc:'#3355aa' -type TrueColor "BMP3:$vv_work/good.bmp"

# The back: a missing folder, an empty one, and every hostile kind of "Bck.bmp". The first backs
# are uncovered by the intro within a few seconds and must show the built-in back.
for kind in no-folder empty-folder "${kinds[@]}"; do
  fresh_copy
  case $kind in
    no-folder) rm -rf "$vv_work/program/cards" ;;
    empty-folder) rm -rf "$vv_work/program/cards"/* ;;
    *) make_hostile "$kind" "$vv_work/program/cards/Bck.bmp" ;;
  esac
  vv_start_program "$vv_work/program/velora-vudove"
  sleep 3
  vv_shot "$vv_work/shot.png"
  [ "$(vv_pixel "$vv_work/shot.png" 300 5900)" != 804000 ] || vv_fail "back $kind: no back shows"
  check_running "back $kind"
  stop_program
done

# The faces: every card's face is one of the hostile kinds. Ten cards of a Celtic Cross are
# turned over; each keeps its face-down picture and shows its name, and the program goes idle.
fresh_copy
i=0
for face in "$vv_work/program/cards"/*.bmp; do
  [ "$(basename "$face")" = Bck.bmp ] && continue
  make_hostile "${kinds[$((i % ${#kinds[@]}))]}" "$face"
  i=$((i + 1))
done
vv_start_program "$vv_work/program/velora-vudove"
vv_wait_for_intro
vv_click 7460 820 # The Celtic Cross
piles=("1680 2160" "3000 2160" "2280 840" "2280 3480" "4320 2160" "360 2160" "5640 4080" "5640 2760" "5640 1440" "5640 120")
for p in $(seq 0 9); do
  read -r px py <<<"${piles[$p]}"
  left=$((240 + (25 - p) * 360))
  vv_drag $((left + 100)) $((7680 + 300)) $((px + 140)) $((py + 340))
done
vv_click 7627 5047 # Open
sleep 1
vv_shot "$vv_work/shot.png"
for p in $(seq 0 9); do
  read -r px py <<<"${piles[$p]}"
  [ "$(vv_pixel "$vv_work/shot.png" $((px + 390)) $((py + 510)))" != 804000 ] ||
    vv_fail "position $((p + 1)) shows nothing after Open"
done
check_running "faces"
before=$(cpu_ticks)
sleep 3
after=$(cpu_ticks)
[ $((after - before)) -le 2 ] || vv_fail "faces: $((after - before)) ticks of CPU over 3 s of idling"
echo "faces: idle after Open ($((after - before)) CPU ticks in 3 s)"
echo "hostile files tried: $tried, every one survived"
