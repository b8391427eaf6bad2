#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suite through ctest,
# then the Windows build of the core under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/test-windows.sh

# Both runs stop this script at their first failure, so reaching here means every test passed.
count() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: //p'; }
echo "Tests: $(($(count build) + $(count build/win))) passed, 0 failed"
