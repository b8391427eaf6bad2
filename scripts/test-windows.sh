#!/usr/bin/env bash
# Builds the core, the registry class and the Windows platform with mingw-w64 and runs their
# tests as Windows executables under Wine (a prefix of its own inside the build folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VV_WINDOWS_BUILD_DIR:-$root/build/win}

cmake -S "$root" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DVV_CORE_ONLY=ON
cmake --build "$build" -j2

status=0
(cd "$build" && ctest --output-on-failure -j2) || status=$?
# The tests leave Wine's server of this prefix idle; end it rather than let it linger.
WINEPREFIX="$build/wine/prefix" wineserver -k 2>/dev/null || true
exit "$status"
