#!/usr/bin/env bash
# Builds the Windows program, the core, the registry class, the Windows platform and the journal's
# store with mingw-w64 and runs their tests as Windows executables under Wine (prefixes of their
# own inside the build folder). The program's pictures come from the card-art generator of the native build, which is
# built first (configured here if the native build folder has not been).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VV_WINDOWS_BUILD_DIR:-$root/build/win}
native=${VV_NATIVE_BUILD_DIR:-$root/build}

[ -f "$native/CMakeCache.txt" ] || cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$native" -j2 --target vv_card_art

# The journal's SQLite, compiled in: Windows has no system copy to link.
bash "$root/scripts/sqlite-amalgamation.sh" "$build/sqlite"

cmake -S "$root" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DVV_VIEW=win32 \
  -DVV_CARD_ART="$native/vv_card_art" \
  -DVV_SQLITE_AMALGAMATION="$build/sqlite" \
  -DVV_SCREENSHOT_DIR="$root/build/screenshots/win32"
cmake --build "$build" -j2

status=0
(cd "$build" && ctest --output-on-failure -j2) || status=$?
# The tests leave Wine's servers of their prefixes idle; end them rather than let them linger.
for prefix in "$build/wine/prefix" "$build/wine/view"; do
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
done
exit "$status"
