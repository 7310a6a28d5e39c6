#!/bin/bash
# Kills the real program with kill -9 while it is being used with the keyboard, RUNS times (default
# 200), and after every kill judges its bank as the next start does: first the engine's own
# read-only look (a journal left by the kill makes it fail: the state that used to lock the
# learner out), then faultdriver's check, which runs the program's start check (recovering an
# interrupted write) and the integrity check. Needs Xvfb and xdotool (installed when missing).
#   tools/faultrun/killprogram.sh <build folder> [runs]
set -u
build=${1:?usage: killprogram.sh <build folder> [runs]}
runs=${2:-200}
program=$build/bin/drvtrainer
driver=$build/bin/faultdriver
bank=$build/tests/fixture-bank/Data.dll
for f in "$program" "$driver" "$bank"; do
    [ -e "$f" ] || { echo "missing $f: build the project first" >&2; exit 2; }
done
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb xdotool >/dev/null
fi

work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
mkdir -p "$work/Data"
cp "$bank" "$work/Data/Data.dll"
sleep 1

keys=(a b c d y n Right Right Left 1 2 Return Right y n Right)
hot=0 lockouts=0 faults=0
for ((i = 1; i <= runs; i++)); do
    "$program" --data "$work/Data" >/dev/null 2>&1 &
    pid=$!
    sleep 1.2
    # Without a window manager nothing gives a window the keyboard: give it to the program's top
    # visible window before every burst of keys. (The class part of WM_CLASS is the program's
    # Chinese display name; the instance part is its binary.)
    focus() {
        local wid
        wid=$(xdotool search --onlyvisible --classname drvtrainer 2>/dev/null | tail -n 1)
        [ -n "$wid" ] && xdotool windowfocus "$wid" 2>/dev/null
    }
    # A place to resume may be offered before the main window shows: take it.
    focus
    xdotool key --clearmodifiers Return 2>/dev/null
    sleep 0.5
    end=$((SECONDS + 1 + RANDOM % 3))
    while [ $SECONDS -lt $end ]; do
        focus
        xdotool key --delay 15 "${keys[RANDOM % ${#keys[@]}]}" "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    journal=none
    # The program keeps its journal between writes with the header zeroed: only one that still
    # starts with the engine's magic number holds an unfinished write.
    [ "$(head -c 8 "$work/Data/Data.dll-journal" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = d9d505f920a163d7 ] &&
        journal=left && hot=$((hot + 1))
    result=$("$driver" check "$work" - 2>&1)
    rc=$?
    grep -q '^lockout' <<< "$result" && lockouts=$((lockouts + 1))
    [ "$rc" -ne 0 ] && faults=$((faults + 1))
    echo "kill $i: journal=$journal $result"
done
echo "killprogram: $runs kills, $hot left a journal, $lockouts lock-outs, $faults faults"
[ "$lockouts" -eq 0 ] && [ "$faults" -eq 0 ]
