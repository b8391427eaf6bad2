# Shared steps of the Windows program's tests: a Wine prefix set up as a bare Windows desktop would
# be, a private X server with no window manager, and the program in it. Source it after setting
# VV_WINE_PREFIX (kept between runs; made on the first) and optionally VV_DPI (96 or 120).
# Then call vv_wine_prepare, vv_start_display and vv_wine_start.

vv_wine=/usr/lib/wine/wine64
[ -x "$vv_wine" ] || vv_wine=$(command -v wine64 || command -v wine)
export WINEPREFIX=$VV_WINE_PREFIX WINEARCH=win64 WINEDEBUG=-all
# No installer prompts for Mono or Gecko, and no menu entries written into the host's desktop.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

# Wine's server and its services outlive the program: they go with the test, so that nothing of
# this prefix holds the test's output open or lingers.
trap 'wineserver -k 2>/dev/null || true; vv_cleanup' EXIT

# Makes the prefix once (under a lock, as tests run side by side), then sets its resolution.
vv_wine_prepare() {
  local dpi=${VV_DPI:-96} hex
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -e "$WINEPREFIX/.vv-ready" ]; then
      rm -rf "$WINEPREFIX"
      DISPLAY='' "$vv_wine" wineboot --init >/dev/null 2>&1
      # Debian's Wine does not look in its own font folder: the fonts go where Windows keeps them.
      # The bitmap cuts of MS Sans Serif and Small Fonts stop at 16 pixels here, where Windows has them
      # up to 24 points; the scalable cuts stand in at every size.
      find /usr/share/wine/fonts \( -name "*.ttf" -o \( -name "*.fon" ! -name "ss*" ! -name "sma*" \) \) \
        -exec ln -sf {} "$WINEPREFIX/drive_c/windows/Fonts/" \;
      touch "$WINEPREFIX/.vv-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
  hex=$(printf '%08x' "$dpi")
  # Without a window manager Wine must draw the frame itself; the fonts Windows has and Debian
  # lacks come from their metric-compatible stand-ins.
  cat >"$vv_work/settings.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Arial"="Liberation Sans"
"Arial Narrow"="Liberation Sans Narrow"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$hex

[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]
"AppliedDPI"=dword:$hex

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:$hex
REG
  DISPLAY='' "$vv_wine" regedit /S "$(winepath_of "$vv_work/settings.reg")" >/dev/null 2>&1
  # The resolution is read when Wine's server starts: a fresh one for this run.
  wineserver -w
}

# A Unix path as Wine's Z: drive sees it.
winepath_of() { echo "Z:${1//\//\\}"; }

# Starts a Windows PROGRAM (arguments may follow) and waits for its window titled TITLE. Sets
# vv_app_pid, vv_window, and X, Y, WIDTH, HEIGHT of the whole window.
vv_wine_start() {
  local title=$1 program=$2
  shift 2
  # A server started without a display would serve no window: the program's is started with one.
  wineserver -k 2>/dev/null || true
  "$vv_wine" "$program" "$@" >"$vv_work/app.log" 2>&1 &
  vv_app_pid=$!
  vv_window=''
  for _ in $(seq 300); do
    vv_window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) || true
    [ -n "$vv_window" ] && break
    sleep 0.1
  done
  [ -n "$vv_window" ] || vv_fail "no window titled $title appeared"
  eval "$(xdotool getwindowgeometry --shell "$vv_window")"
}
