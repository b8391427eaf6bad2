# Shared steps of the end-to-end tests: a private X server, the real program in it, and the mouse
# and screen addressed in the form's own units (twips of the window's client area).
# Source it, then call vv_start_display and vv_start_program.

vv_work=$(mktemp -d)
vv_xvfb_pid='' vv_app_pid='' vv_wm_pid=''
vv_cleanup() {
  [ -n "$vv_app_pid" ] && kill "$vv_app_pid" 2>/dev/null || true
  [ -n "$vv_wm_pid" ] && kill "$vv_wm_pid" 2>/dev/null || true
  [ -n "$vv_xvfb_pid" ] && kill "$vv_xvfb_pid" 2>/dev/null || true
  rm -rf "$vv_work"
}
trap vv_cleanup EXIT

vv_fail() {
  echo "FAILED: $*" >&2
  [ -f "$vv_work/app.log" ] && cat "$vv_work/app.log" >&2
  exit 1
}

# Starts Xvfb on a free display (and the window manager named by WINDOW_MANAGER, if any). With
# VV_RUN_AS set (a command prefix such as setpriv ... that runs the program as another user), the
# server lets that user in too.
vv_start_display() {
  exec 3>"$vv_work/display"
  local access=()
  [ -n "${VV_RUN_AS:-}" ] && access=(-ac)
  # -noreset: a program started just as the previous one leaves must still find the server.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp "${access[@]}" >"$vv_work/xvfb.log" 2>&1 &
  vv_xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$vv_work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$vv_work/display")"
  if [ -n "${WINDOW_MANAGER:-}" ]; then
    "$WINDOW_MANAGER" >"$vv_work/wm.log" 2>&1 &
    vv_wm_pid=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    sleep 1 # the check is announced before the window manager takes over the screen
  fi
}

# Starts PROGRAM with a private home (extra environment assignments may follow) and waits for its
# window. Sets vv_window, X and Y (the client area's corner on the screen) and vv_twips_per_pixel.
vv_start_program() {
  local program=$1
  shift
  mkdir -p "$vv_work/home/Desktop" "$vv_work/home/runtime"
  chmod 700 "$vv_work/home/runtime"
  if [ -n "${VV_RUN_AS:-}" ]; then
    chmod 755 "$vv_work"
    chown -R nobody "$vv_work/home"
  fi
  # shellcheck disable=SC2086 # VV_RUN_AS is a command prefix of several words
  (cd / && exec ${VV_RUN_AS:-} env HOME="$vv_work/home" XDG_CONFIG_HOME="$vv_work/home/.config" \
    XDG_RUNTIME_DIR="$vv_work/home/runtime" "$@" "$program" >"$vv_work/app.log" 2>&1) &
  vv_app_pid=$!
  vv_window=''
  for _ in $(seq 200); do
    vv_window=$(xdotool search --onlyvisible --name "^Velora's Vudove\$" 2>/dev/null | head -n1) || true
    [ -n "$vv_window" ] && break
    sleep 0.1
  done
  [ -n "$vv_window" ] || vv_fail "no window titled Velora's Vudove appeared"
  sleep 1 # let a window manager finish framing and placing the window
  eval "$(xdotool getwindowgeometry --shell "$vv_window")"
  # 15 twips to the pixel at 96 DPI; 12 at 120 (a scale factor of 1.25).
  vv_twips_per_pixel=15
  case " $* " in *QT_SCALE_FACTOR=1.25*) vv_twips_per_pixel=12 ;; esac
}

# The title intro covers the table for its first 18 seconds and then hides.
vv_wait_for_intro() { sleep 18.5; }

vv_px_x() { echo $((X + $1 / vv_twips_per_pixel)); }
vv_px_y() { echo $((Y + $1 / vv_twips_per_pixel)); }

# The pointer to a point of the client area, in twips.
vv_move() { xdotool mousemove "$(vv_px_x "$1")" "$(vv_px_y "$2")"; sleep 0.05; }
vv_down() { xdotool mousedown "${1:-1}"; sleep 0.05; }
vv_up() { xdotool mouseup "${1:-1}"; sleep 0.05; }
# A pointer comes to rest on what it clicks: two moves, as a hand makes them, then the click.
vv_click() { vv_move $(($1 - vv_twips_per_pixel)) "$2"; vv_move "$1" "$2"; vv_down 1; vv_up 1; sleep 0.1; }

# Presses at (x1, y1), moves in steps to (x2, y2) and releases there.
vv_drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 steps=8 i
  vv_move "$x1" "$y1"
  vv_down 1
  for i in $(seq 1 $steps); do
    vv_move $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
  done
  vv_up 1
  sleep 0.1
}

# A screenshot of the client area.
vv_shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1" 2>/dev/null || vv_fail "no screenshot"; }

# The colour (RRGGBB) of a screenshot's pixel at a point of the client area, in twips.
vv_pixel() {
  local hex
  hex=$(convert "$1" -format "%[hex:p{$(($2 / vv_twips_per_pixel)),$(($3 / vv_twips_per_pixel))}]" info:) || return 1
  echo "${hex:0:6}"
}

# Whether a screenshot shows a colour (RRGGBB) within a pixel of a point of the client area, in twips.
vv_colour_near() {
  local x=$(($2 / vv_twips_per_pixel)) y=$(($3 / vv_twips_per_pixel))
  convert "$1" -crop "3x3+$((x - 1))+$((y - 1))" txt:- | grep -qi "#$4"
}

vv_alive() { kill -0 "$vv_app_pid" 2>/dev/null || vv_fail "the program ended"; }
