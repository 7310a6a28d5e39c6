#!/usr/bin/env bash
# The learner's actions on the built bank and on one ten times its size, measured in one run:
# key -> repaint of an answer and of the next question, the whole-bank list, a search, an exam paper.
#
#   bench/banksize.sh [BUILD_DIR] [PRESSES] [--disk-load]
#
# Both banks are made in a temporary folder (grow_bank copies every chapter's questions with new
# ids); the build's Data folder is never written. With --disk-load another process writes and syncs
# a file without pause while the keys are pressed, as other programs on a busy machine do.
# Runs under a private X server (xvfb-run) unless DISPLAY is set.
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
presses=${2:-200}
load=${3:-}
if [ -z "${DISPLAY:-}" ] && [ -z "${BANKSIZE_UNDER_XVFB:-}" ]; then
    exec env BANKSIZE_UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$build" "$presses" "$load"
fi
work=$(mktemp -d)
loader=""
cleanup() {
    [ -n "$loader" ] && kill "$loader" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/xdg"
chmod 700 "$work/xdg"
export XDG_RUNTIME_DIR="$work/xdg"
"$build/bin/grow_bank" "$build/bin/Data/Data.dll" "$work/1x" 1
"$build/bin/grow_bank" "$build/bin/Data/Data.dll" "$work/10x" 10
ls -l "$work/1x/Data.dll" "$work/10x/Data.dll" | awk '{ printf "%s: %.1f MB\n", $NF, $5 / 1048576 }'
if [ "$load" = "--disk-load" ]; then
    (while :; do dd if=/dev/zero of="$work/load" bs=1M count=16 conv=fsync status=none; done) &
    loader=$!
    echo "with another process writing and syncing 16 MB at a time"
fi
"$build/bin/bench_banksize" "$work/1x" "$work/10x" "$presses"
