#!/usr/bin/env bash
# Runs the real program under a window manager (Openbox) on an X server of its own, moves, resizes
# and maximises its window through the window manager, closes it with the close key as the close
# box would, and checks what the settings file then holds and where the window comes back.
# Skipped, saying why, when Xvfb, xdotool or Openbox is missing or the server cannot start.
# Usage: window_place_test.sh PROGRAM untouched|moved|maximised|unwritable
set -euo pipefail

program=$1
scenario=$2
here=$(dirname "$0")
# shellcheck source=tests/support/display_server.sh
. "$here/support/display_server.sh"

need xdotool xdotool
need openbox openbox
start_xvfb
openbox --config-file "$here/support/openbox-rc.xml" --startup "touch $runtime/openbox-ready" \
    >"$runtime/openbox.log" 2>&1 &
background+=($!)
wait_for "$!" test -e "$runtime/openbox-ready" || skip "openbox could not start"

file=$config/hanoi4/hanoi4.conf
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Starts the program and waits until the window manager has placed and activated its window.
window=
start() {
    QT_QPA_PLATFORM=xcb "$program" >"$runtime/stdout" 2>"$runtime/stderr" &
    program_pid=$!
    background+=("$program_pid")
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tower of Hanoi$' | head -n 1) ||
        true
    [ -n "$window" ] || { cat "$runtime/stderr" >&2; echo "FAIL: no window" >&2; exit 1; }
    wait_for "$program_pid" is_active || { echo "FAIL: the window was never activated" >&2; exit 1; }
}
is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}
# The window's inside as the X server has it: X,Y WIDTHxHEIGHT.
geometry() {
    xdotool getwindowgeometry "$window" | awk '/Position/ { p = $2 } /Geometry/ { g = $2 } END { print p " " g }'
}
# Waits until the window's geometry is no longer $1.
changed_from() {
    [ "$(geometry)" != "$1" ]
}
settle() {
    local before=$1
    wait_for "$program_pid" changed_from "$before" || fail "the window did not change from $before"
}
# Keys go to the window manager as a user types them, to the active window.
press() {
    xdotool windowactivate --sync "$window"
    xdotool key "$1"
}
# Toggles maximised and waits for the window to change. Openbox passes over a key that comes while
# it still handles a move, so an unanswered key is pressed again.
toggle_maximised() {
    local before
    before=$(geometry)
    for _ in 1 2 3 4 5; do
        press super+Up
        for _ in $(seq 10); do
            changed_from "$before" && return 0
            sleep 0.1
        done
    done
    fail "the window did not change from $before at the maximise key"
}
# Closes the window as its close box does and expects a quiet end with status 0.
close() {
    press alt+F4
    local status=0
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
expect_quiet() {
    local unexpected
    unexpected=$(other_than_suppressions "$runtime/stderr")
    [ -z "$unexpected" ] || fail "$1: standard error was not empty: $unexpected"
}
fresh() {
    rm -rf "${config:?}/hanoi4"
}
expect_file() {
    local want=$2 got
    got=$(cat "$file" 2>/dev/null || echo "(no file)")
    [ "$got" = "$want" ] || fail "$1: the settings file holds
$got
and not
$want"
}

# Shown and closed at once, the window leaves no file, nor changes one it read.
untouched() {
fresh
start
close
expect_quiet "a first start"
[ ! -e "$file" ] || fail "a first start closed at once wrote $(cat "$file")"

mkdir -p "$config/hanoi4"
for contents in "" "[window]
width=-5
x=99999" '[board]
view=@Variant(\0\0\0\x7f\0\0\0\vNoSuchType\0)' "$(head -c 2000 /dev/urandom | tr -d '\0')"; do
    printf '%s' "$contents" >"$file"
    start
    close
    expect_quiet "a start with a file of ${#contents} bytes"
    [ "$(cat "$file")" = "$contents" ] || fail "a file of ${#contents} bytes was rewritten"
done

}

# Moved, the window comes back where it was; closed at once then, the file stays as it is.
moved() {
fresh
start
placed=$(geometry)
xdotool windowmove "$window" 120 90
settle "$placed"
moved=$(geometry)
close
grep -q '^x=' "$file" || fail "a move was not kept: $(cat "$file")"
grep -q '^width=' "$file" && fail "a move kept the size too: $(cat "$file")"
kept=$(cat "$file")
start
[ "$(geometry)" = "$moved" ] || fail "moved to $moved, the window came back at $(geometry)"
close
expect_file "after a start that changed nothing" "$kept"

}

# Resized, moved and maximised, the window comes back maximised, and is restored to where it was.
maximised() {
fresh
start
placed=$(geometry)
xdotool windowsize "$window" 800 500
settle "$placed"
resized=$(geometry)
xdotool windowmove "$window" 100 120
settle "$resized"
normal=$(geometry)
toggle_maximised
maximised=$(geometry)
close
start
[ "$(geometry)" = "$maximised" ] || fail "maximised at $maximised, it came back at $(geometry)"
toggle_maximised
[ "$(geometry)" = "$normal" ] || fail "restored to $(geometry) and not to $normal"
close
grep -q '^maximized=false' "$file" || fail "restored, the file still says: $(cat "$file")"

}

# Where the choices cannot be written, the user is told so on standard error.
unwritable() {
fresh
mkdir -p "$file"
start
placed=$(geometry)
xdotool windowmove "$window" 60 60
settle "$placed"
close
grep -q "could not be saved" "$runtime/stderr" || fail "nothing said that the choices were not saved"

}

"$scenario"
[ "$failures" -eq 0 ] || exit 1
echo "passed: $scenario"
