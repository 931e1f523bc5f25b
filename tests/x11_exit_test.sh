#!/usr/bin/env bash
# Runs the real program on an X server of its own (Xvfb), presses EXIT with the mouse and expects
# status 0 and nothing on standard error but a sanitizer build's list of the suppressions it used.
# Skipped, saying why, when Xvfb or xdotool is missing or the server cannot start.
# Usage: x11_exit_test.sh PROGRAM
set -euo pipefail

program=$1
# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

need Xvfb xvfb
need xdotool xdotool
# The server picks a free display number and writes it on the given descriptor.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$runtime/display" 2>"$runtime/xvfb.log" &
background+=($!)
if ! wait_for "$!" test -s "$runtime/display"; then
    skip "Xvfb could not start: $(tail -n 1 "$runtime/xvfb.log")"
fi
DISPLAY=":$(cat "$runtime/display")"
export DISPLAY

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
# EXIT's middle: it lies at 9600, 5160 twips and is 735 by 495 twips; 15 twips make a pixel.
xdotool mousemove --sync --window "$window" 664 360 click 1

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
echo "EXIT ended the program on X with status 0"
