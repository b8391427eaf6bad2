#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from the seed corpus
# kept in fuzz/corpus/ (new inputs go to a scratch folder, not the repository). Inputs that once
# crashed are kept in fuzz/regressions/<target>/ and replayed first. Any crash fails the run.
# Usage: fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
seconds=${1:-20}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVV_FUZZ=ON -DVV_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in reg_hive applied_dpi bitmap_header; do
  binary=$build/fuzz_$target
  if [ -d "$root/fuzz/regressions/$target" ]; then
    "$binary" "$root/fuzz/regressions/$target"/* >"$scratch/$target-regressions.log" 2>&1 ||
      { cat "$scratch/$target-regressions.log" >&2; exit 1; }
  fi
  mkdir -p "$scratch/$target"
  (cd "$scratch" && "$binary" "$scratch/$target" "$root/fuzz/corpus/$target" -max_total_time="$seconds" \
    -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 >"$scratch/$target.log" 2>&1) ||
    { tail -60 "$scratch/$target.log" >&2; echo "fuzz_$target found a crash; its input is above" >&2; exit 1; }
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log")
  echo "fuzz_$target: $runs executions in ${seconds} s, no crash"
done
