#!/usr/bin/env bash
# A `perf` profile of one start of the program up to its first frame (drvtrainer --bench-start):
# the share of each library, and of the program's own start-up functions (inclusive).
#
#   bench/profile_startup.sh [BUILD_DIR] [OUTPUT.data]
#
# Needs perf (Debian package linux-perf, installed by scripts/setup.sh) and may need
# kernel.perf_event_paranoid <= 2. Runs under a private X server unless DISPLAY is set; the bank is
# copied into a temporary folder first.
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
out=${2:-$(mktemp --suffix=.perf.data)}
if [ -z "${DISPLAY:-}" ] && [ -z "${PROFILE_UNDER_XVFB:-}" ]; then
    exec env PROFILE_UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$build" "$out"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/xdg"
chmod 700 "$work/xdg"
export XDG_RUNTIME_DIR="$work/xdg"
cp "$build/bin/Data/Data.dll" "$work/data/"
# One start first, so that the profile shows a warm start as the learner's second start is.
"$build/bin/drvtrainer" --data "$work/data" --bench-start >/dev/null 2>&1 || true
perf record -q -F 4000 --call-graph dwarf,16384 -o "$out" \
    "$build/bin/drvtrainer" --data "$work/data" --bench-start >/dev/null 2>&1
echo "profile: $out"
echo "== share by library (self)"
perf report -i "$out" --no-children --sort dso -g none 2>/dev/null | grep -v '^#' | grep -v '^$' | head -15
echo "== the start's own steps (inclusive)"
perf report -i "$out" --children --sort sym -g none 2>/dev/null | grep -v '^#' |
    grep -E ' (main|dl_main|_dl_start_user|_dl_init|QApplication::QApplication|SetUpApplication|[a-zA-Z_:]*prepareData|RunStartChecks|[a-zA-Z_:]*prepareKeys|CreateForms|TfrmMain::[A-Za-z]+|NavigationBar::NavigationBar|StudyAids::StudyAids|QWidgetPrivate::show_helper|QGuiApplicationPrivate::processExposeEvent|QWidgetRepaintManager::sync|PKCS5_PBKDF2_HMAC|start_thread)$' |
    head -30
