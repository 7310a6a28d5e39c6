#!/usr/bin/env bash
# Builds and runs the benchmarks; each prints the ratios it measured in this run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
for b in build/bin/bench_*; do
    # The bank-size benchmark needs its two banks: banksize.sh makes them.
    [ "$(basename "$b")" = bench_banksize ] && continue
    "$b"
done
unset QT_QPA_PLATFORM
# Start-up against a bare window, and the learner's actions on a bank ten times the size.
bench/startup.sh build
bench/banksize.sh build
