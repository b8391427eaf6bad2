#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suite through ctest,
# then the Windows build of the core under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ -f scripts/test-windows.sh ]; then
  bash scripts/test-windows.sh
fi
