#!/usr/bin/env bash
# Runs the real program on an X server of its own (Xvfb), starts a run of 100 discs, which goes on
# far longer than the test, presses EXIT with the mouse during it and expects status 0 and nothing on standard error but a sanitizer build's list of the suppressions it used.
# Skipped, saying why, when Xvfb or xdotool is missing or the server cannot start.
# Usage: x11_exit_test.sh PROGRAM
set -euo pipefail

program=$1
# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

need xdotool xdotool
start_xvfb

QT_QPA_PLATFORM=xcb "$program" >"$runtime/stdout" 2>"$runtime/stderr" &
program_pid=$!
background+=("$program_pid")
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tower of Hanoi$' | head -n 1) ||
    true
if [ -z "$window" ]; then
    echo "FAIL: the window did not come up" >&2
    cat "$runtime/stderr" >&2
    exit 1
fi
# Controls are placed in twips, 15 to a pixel; each is clicked in its middle.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
# Used processor time, in clock ticks, of the program.
busy_ticks() {
    awk '{ print $14 + $15 }' "/proc/$program_pid/stat"
}
busier_than() {
    [ "$(busy_ticks)" -gt "$1" ]
}
click 672 180 # the disc count, at 9840, 2520 twips, 495 by 375
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" 100
idle=$(busy_ticks)
click 532 320 # Start, at 7320, 4560 twips, 1335 by 495
# A run keeps the program busy between its event pumps; an idle window uses next to nothing.
if ! wait_for "$program_pid" busier_than "$((idle + 20))"; then
    echo "FAIL: no run seems to have started" >&2
    exit 1
fi
click 664 360 # EXIT, at 9600, 5160 twips, 735 by 495

if ! timeout 30 tail --pid="$program_pid" -f /dev/null; then
    echo "FAIL: the program was still running 30 seconds after EXIT" >&2
    exit 1
fi
status=0
wait "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status" >&2
    cat "$runtime/stderr" >&2
    exit 1
fi
unexpected=$(other_than_suppressions "$runtime/stderr")
if [ -n "$unexpected" ]; then
    echo "FAIL: standard error was not empty:" >&2
    echo "$unexpected" >&2
    exit 1
fi
echo "EXIT during a run ended the program on X with status 0"
