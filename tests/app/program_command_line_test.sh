#!/usr/bin/env bash
# The real program's command line with no display at all: --help and --version answer on standard
# output and exit 0, a mistake gives one line and the usage on standard error and exit 2, and
# none of them reaches for a window (without a display, that would end in Qt's own failure).
# Usage: program_command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $*" >&2; status=1; }

# Runs the program with no display and a home of its own; sets code, and out and err as files.
run() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/cfg" \
    XDG_DESKTOP_DIR= "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
}

run --help
[ "$code" = 0 ] || fail "--help exits $code"
[ ! -s "$work/err" ] || fail "--help writes to standard error: $(cat "$work/err")"
[ "$(head -n1 "$work/out")" = "Usage: velora-vudove [--help | --version]" ] || fail "--help does not start with the usage"
grep -qx "  settings          $work/cfg/velora-vudove" "$work/out" || fail "--help does not name the settings folder under XDG_CONFIG_HOME"
grep -qx "  reading journal   $work/home/.local/share/velora-vudove" "$work/out" || fail "--help does not name the journal folder"
grep -q "QT_SCALE_FACTOR" "$work/out" || fail "--help does not name QT_SCALE_FACTOR"
cp "$work/out" "$work/help"

run --version
[ "$code" = 0 ] || fail "--version exits $code"
[ "$(head -n1 "$work/out")" = "velora-vudove $version" ] || fail "--version says \"$(head -n1 "$work/out")\", not velora-vudove $version"
[ ! -s "$work/err" ] || fail "--version writes to standard error"

for mistake in --bogus -platform extra; do
  run "$mistake"
  [ "$code" = 2 ] || fail "$mistake exits $code, not 2"
  [ ! -s "$work/out" ] || fail "$mistake writes to standard output"
  case $mistake in -*) expected="velora-vudove: unknown option '$mistake'" ;; *) expected="velora-vudove: unexpected argument '$mistake'" ;; esac
  [ "$(head -n1 "$work/err")" = "$expected" ] || fail "$mistake: the first line is \"$(head -n1 "$work/err")\""
  tail -n +2 "$work/err" | cmp -s - "$work/help" || fail "$mistake: the usage after the error is not the --help text"
done

# A help that cannot be written is a failure, not a silent success.
code=0
env -u DISPLAY "$program" --help >/dev/full 2>/dev/null || code=$?
[ "$code" = 1 ] || fail "--help into a full disk exits $code, not 1"

[ "$status" = 0 ] && echo "--help, --version and mistakes answered without a display"
exit $status
