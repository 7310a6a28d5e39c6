#!/usr/bin/env bash
# Start-up against a bare Qt Widgets window, measured side by side in one run: interleaved pairs,
# from the moment each process is started to its first frame (the program's main window maximised
# with its first question, the bare window maximised), with the program's own steps and the memory
# each holds at that moment. Medians; the ratios are the figures to read.
#
#   bench/startup.sh [BUILD_DIR] [PAIRS]
#
# Runs under a private X server (xvfb-run) unless DISPLAY is set. The bank is copied into a
# temporary folder first; the build's Data folder is never written.
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
pairs=${2:-15}
if [ -z "${DISPLAY:-}" ] && [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
    exec env STARTUP_UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$build" "$pairs"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/xdg"
chmod 700 "$work/xdg"
export XDG_RUNTIME_DIR="$work/xdg"
cp "$build/bin/Data/Data.dll" "$work/data/"

run() { # label command... ; appends "label start step ns..." lines
    local label=$1
    shift
    local start
    start=$(date +%s%N)
    "$@" >"$work/out" 2>/dev/null || true
    echo "$label start $start" >>"$work/runs"
    awk -v l="$label" '$1 == "step" { print l, $2, $3 } $1 == "rss-kib" { print l, "rss", $2 }' "$work/out" >>"$work/runs"
    echo "$label end 0" >>"$work/runs"
}

# One start of each to warm the disk cache and the font cache.
run warm "$build/bin/bare_window"
run warm "$build/bin/drvtrainer" --data "$work/data" --bench-start
: >"$work/runs"
for ((i = 0; i < pairs; i++)); do
    run bare "$build/bin/bare_window"
    run program "$build/bin/drvtrainer" --data "$work/data" --bench-start
done

awk '
function median(list, n,    sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}
$2 == "start" { start = $3; last = $3; delete at; next }
$2 == "end" {
    if (!("first-frame" in at)) next
    n[$1]++
    frame[$1, n[$1]] = (at["first-frame"] - start) / 1e6
    rss[$1, n[$1]] = at["rss"] / 1024
    loader[$1, n[$1]] = (at["main"] - start) / 1e6
    if ($1 == "program") for (k = 1; k <= steps; k++) phase[k, n[$1]] = dur[order[k]]
    delete dur
    next
}
$2 == "rss" { at["rss"] = $3; next }
{
    at[$2] = $3
    if ($1 == "program") {
        if (!($2 in index_of)) { index_of[$2] = ++steps; order[steps] = $2 }
        dur[$2] = ($3 - last) / 1e6
    }
    last = $3
}
END {
    for (l in n) ;
    for (i = 1; i <= n["bare"]; i++) { a[i] = frame["bare", i]; b[i] = rss["bare", i] }
    bareFrame = median(a, n["bare"]); bareRss = median(b, n["bare"])
    for (i = 1; i <= n["program"]; i++) { a[i] = frame["program", i]; b[i] = rss["program", i] }
    progFrame = median(a, n["program"]); progRss = median(b, n["program"])
    printf "pairs measured: %d\n", n["program"]
    printf "first frame after start (median): bare window %.1f ms, program %.1f ms, ratio %.2f\n", bareFrame, progFrame, progFrame / bareFrame
    printf "memory at the first frame (median RSS): bare window %.1f MB, program %.1f MB, ratio %.2f\n", bareRss, progRss, progRss / bareRss
    for (i = 1; i <= n["bare"]; i++) a[i] = loader["bare", i]
    printf "bare window: start of process to main %.1f ms, main to first frame %.1f ms\n", median(a, n["bare"]), bareFrame - median(a, n["bare"])
    printf "program steps (median ms, share of its first frame):\n"
    names["main"] = "loader (start of process to main)"
    names["application"] = "QApplication"
    names["data-folder"] = "look, font, translation, data folder"
    names["start-checks"] = "start checks (bank opened, key derived)"
    names["skin"] = "stored skin"
    names["main-window"] = "main window made"
    names["first-question"] = "shown: bank title, question list, first question"
    names["first-frame"] = "first paint and flush"
    for (k = 1; k <= steps; k++) {
        for (i = 1; i <= n["program"]; i++) a[i] = phase[k, i]
        m = median(a, n["program"])
        printf "  %-50s %7.1f ms  %5.1f%%\n", names[order[k]] ? names[order[k]] : order[k], m, 100 * m / progFrame
    }
}' "$work/runs"
