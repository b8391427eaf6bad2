#!/usr/bin/env bash
# Runs a command with a private X server of its own, for Windows programs that make windows.
# Usage: with_display.sh COMMAND [ARGS...]
set -euo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export VV_WINE_DISPLAY=":$(head -n1 "$work/display")"
"$@"
