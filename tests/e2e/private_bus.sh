# Sourced first by the tests that read the accessibility tree. AT-SPI lives on a session bus, so
# the test runs again inside a private one, with a runtime folder of its own for the accessibility
# bus, so that tests reading the tree can run side by side.
if [ -z "${VV_PRIVATE_BUS:-}" ]; then
  vv_runtime=$(mktemp -d)
  vv_status=0
  XDG_RUNTIME_DIR=$vv_runtime VV_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@" || vv_status=$?
  rm -rf "$vv_runtime"
  exit "$vv_status"
fi
