#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suite through ctest
# (unit, view, end-to-end and package tests), the unit and view tests again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run, then the Windows build
# of the core under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# ctest's own summary lines are kept, so that the closing line can count what really ran.
run_ctest() {
  local status=0
  ctest --output-on-failure "$@" 2>&1 | tee -a "$log" || status=$?
  return "$status"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# Most end-to-end tests spend their time waiting on the program, so twice as many run as there are
# cores.
run_ctest --test-dir build -j "$(($(nproc) * 2))"

# Every report of a sanitizer stops the test that caused it, which fails the run.
cmake -S . -B build/sanitize -DVV_SANITIZE=ON -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 >/dev/null
cmake --build build/sanitize -j "$(nproc)" --target vv_core_tests vv_view_tests vv_side_panel_tests \
  vv_pictures_tests vv_registry_tests vv_meanings_tests vv_linux_platform_tests vv_program_tests \
  vv_about_dialog_tests vv_journal_tests vv_journal_view_tests
# The tests that start the whole program run once, in the build above.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_ctest --test-dir build/sanitize -j "$(nproc)" -E '^(EndToEnd|Package|CommandLine)\.'

bash scripts/fuzz.sh 20

bash scripts/test-windows.sh 2>&1 | tee -a "$log"

# Every step stops this script at its first failure, so reaching here means nothing failed.
total=0
while read -r ran; do total=$((total + ran)); done < <(sed -n 's/.*tests failed out of \([0-9]*\)$/\1/p' "$log")
skipped=$(grep -c '\*\*\*Skipped' "$log" || true)
echo "Tests: $((total - skipped)) passed, 0 failed, $skipped skipped"
