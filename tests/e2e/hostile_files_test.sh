#!/usr/bin/env bash
# The real program, run as an unprivileged user (root reads anything), with a picture folder that
# is missing, empty, or full of files that are anything but pictures: it starts, shows no dialog,
# keeps running, goes idle once its timers have stopped, and its memory stays that of its own data.
# The same for what else it reads at start (user-dirs.dirs), the screen's scale factor, and no
# display at all; and the launcher it writes goes through no link planted in the desktop folder.
# Usage: hostile_files_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
export VV_RUN_AS="setpriv --reuid=nobody --regid=nogroup --clear-groups"
source "$here/session.sh"
vv_start_display

kinds=(zero-byte truncated png-renamed huge-bitmap huge-png folder fifo symlink-loop unreadable gigabyte)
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
    gigabyte) cp "$good" "$file" && truncate -s 1G "$file" ;; # a good bitmap, padded (sparse)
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
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the program as vv_start_program does and fails when its window took longer than a few
# seconds to appear (it appears within one or two on a busy machine).
start_timed() {
  local what=$1 started
  shift
  started=$(now_ms)
  vv_start_program "$vv_work/program/velora-vudove" "$@"
  local took=$(($(now_ms) - started - 1000)) # vv_start_program lets a second pass after the window appears
  [ "$took" -lt 5000 ] || vv_fail "$what: the window took $took ms to appear"
  echo "$what: window after $took ms"
}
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
  start_timed "back $kind"
  sleep 3
  vv_shot "$vv_work/shot.png"
  [ "$(vv_pixel "$vv_work/shot.png" 300 5900)" != 804000 ] || vv_fail "back $kind: no back shows"
  check_running "back $kind"
  stop_program
done

# Bitmaps with the OS/2 header, black (whose first pixels read as "no compression" to a check
# that took the header for a Windows one), are the person's own back.
fresh_copy
convert -size 52x68 xc:black -type TrueColor "BMP2:$vv_work/program/cards/Bck.bmp"
start_timed "back OS/2"
sleep 3
vv_shot "$vv_work/shot.png"
[ "$(vv_pixel "$vv_work/shot.png" 300 5900)" = 000000 ] || vv_fail "back OS/2: not the file's own black back"
check_running "back OS/2"
stop_program

# A back of 500 x 500 pixels: far larger than the table has room for, yet a picture.
fresh_copy
convert -size 500x500 xc:'#3355aa' -type TrueColor "BMP3:$vv_work/program/cards/Bck.bmp"
start_timed "back 500 x 500"
sleep 3
check_running "back 500 x 500"
stop_program

# Ten cards of a Celtic Cross are turned over; each shows a picture (its face or its face-down
# one) and its name, and the program stays within its memory and goes idle.
open_a_reading() {
  local what=$1
  start_timed "$what"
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
      vv_fail "$what: position $((p + 1)) shows nothing after Open"
  done
  check_running "$what"
  before=$(cpu_ticks)
  sleep 3
  after=$(cpu_ticks)
  [ $((after - before)) -le 2 ] || vv_fail "$what: $((after - before)) ticks of CPU over 3 s of idling"
  echo "$what: idle after Open ($((after - before)) CPU ticks in 3 s)"
  stop_program
}

# Every card's face is one of the hostile kinds, in turn.
fresh_copy
i=0
for face in "$vv_work/program/cards"/*.bmp; do
  [ "$(basename "$face")" = Bck.bmp ] && continue
  make_hostile "${kinds[$((i % ${#kinds[@]}))]}" "$face"
  i=$((i + 1))
done
open_a_reading "hostile faces"

# Every face a gigabyte (a good bitmap, padded), or an OS/2 bitmap.
fresh_copy
i=0
for face in "$vv_work/program/cards"/*.bmp; do
  [ "$(basename "$face")" = Bck.bmp ] && continue
  if [ $((i % 2)) = 0 ]; then
    make_hostile gigabyte "$face"
  else
    convert -size 59x73 xc:black -type TrueColor "BMP2:$face"
  fi
  i=$((i + 1))
done
open_a_reading "gigabyte and OS/2 faces"

# What start-up reads besides the pictures: a user-dirs.dirs that is a pipe, or /dev/zero. The
# window comes all the same, and the launcher goes to ~/Desktop.
for kind in fifo dev-zero; do
  fresh_copy
  rm -rf "${vv_work:?}/home"
  mkdir -p "$vv_work/home/.config"
  case $kind in
    fifo) mkfifo "$vv_work/home/.config/user-dirs.dirs" ;;
    dev-zero) ln -s /dev/zero "$vv_work/home/.config/user-dirs.dirs" ;;
  esac
  start_timed "user-dirs.dirs as $kind"
  check_running "user-dirs.dirs as $kind"
  [ -f "$vv_work/home/Desktop/Velora's Vudove.desktop" ] || vv_fail "user-dirs.dirs as $kind: no launcher"
  stop_program
  rm -rf "${vv_work:?}/home"
done

# A scale factor that makes the screen's resolution no number: the program starts and keeps
# running. (Qt takes such factors as they are and then maps no window worth the name: what the
# form sees is a resolution of 96.)
for factor in 0 NaN; do
  fresh_copy
  mkdir -p "$vv_work/home/Desktop"
  chown -R nobody "$vv_work/home"
  # shellcheck disable=SC2086 # VV_RUN_AS is a command prefix of several words
  (cd / && exec $VV_RUN_AS env HOME="$vv_work/home" QT_SCALE_FACTOR="$factor" \
    "$vv_work/program/velora-vudove" >"$vv_work/app.log" 2>&1) &
  vv_app_pid=$!
  sleep 4
  vv_alive
  [ -f "$vv_work/home/Desktop/Velora's Vudove.desktop" ] || vv_fail "QT_SCALE_FACTOR=$factor: start-up did not finish"
  echo "QT_SCALE_FACTOR=$factor: running"
  stop_program
done

# No display at all, none behind DISPLAY, or a platform Qt does not have: a plain message and
# status 1, not an abort.
for setting in "-u DISPLAY -u WAYLAND_DISPLAY" "-u WAYLAND_DISPLAY DISPLAY=:7777" "QT_QPA_PLATFORM=nowhere"; do
  status=0
  # shellcheck disable=SC2086 # the setting is several words for env
  (cd / && exec $VV_RUN_AS env $setting HOME="$vv_work/home" "$vv_work/program/velora-vudove") \
    >"$vv_work/app.log" 2>&1 || status=$?
  [ "$status" = 1 ] || vv_fail "$setting: exit status $status instead of 1"
  grep -q "no display could be opened" "$vv_work/app.log" || vv_fail "$setting: no plain message"
  echo "$setting: exit status 1, plain message"
done

# Links planted in the desktop folder under the launcher's temporary name (the old one, made of
# the process number, which a wrapper knows before it execs the program): nothing is written
# through them. Once as the unprivileged user with a link to its own ~/.profile; once with the
# program run by root on a desktop folder the unprivileged user controls, with a link to a file
# only root may read.
fresh_copy
for who in user root; do
  rm -rf "${vv_work:?}/home"
  mkdir -p "$vv_work/home/Desktop"
  victim=$vv_work/home/.profile
  echo "# the person's own" >"$victim"
  chmod 600 "$victim"
  chown -R nobody "$vv_work/home"
  runner=$VV_RUN_AS planter=''
  if [ "$who" = root ]; then
    victim=$vv_work/root-only
    echo "root's own" >"$victim"
    chmod 600 "$victim"
    runner='' planter=$VV_RUN_AS
  fi
  # shellcheck disable=SC2016,SC2086 # $$ is the shell's, which exec hands to the program
  (cd / && exec $runner env HOME="$vv_work/home" sh -c '
    $3 ln -s "$1" "$HOME/Desktop/.Velora'"'"'s Vudove.desktop.$$.tmp"
    exec "$2"' sh "$victim" "$vv_work/program/velora-vudove" "$planter" >"$vv_work/app.log" 2>&1) &
  vv_app_pid=$!
  for _ in $(seq 100); do
    [ -f "$vv_work/home/Desktop/Velora's Vudove.desktop" ] && break
    sleep 0.1
  done
  sleep 1
  vv_alive
  stop_program
  [ "$(stat -c %a "$victim")" = 600 ] || vv_fail "launcher as $who: the link's target became $(stat -c %a "$victim")"
  if ! grep -q "own" "$victim" || grep -q "Desktop Entry" "$victim"; then
    vv_fail "launcher as $who: the link's target was written"
  fi
  [ -f "$vv_work/home/Desktop/Velora's Vudove.desktop" ] || vv_fail "launcher as $who: no launcher"
  links=("$vv_work/home/Desktop/.Velora's Vudove.desktop".*.tmp)
  [ -L "${links[0]}" ] || vv_fail "launcher as $who: the link is gone"
  echo "launcher as $who: written beside the planted link, its target untouched"
done
rm -rf "${vv_work:?}/home"
echo "hostile files tried: $tried, every one survived"
