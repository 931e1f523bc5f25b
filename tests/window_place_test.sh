#!/usr/bin/env bash
# Runs the real program under a window manager (Openbox) on an X server of its own, moves, resizes
# and maximises its window through the window manager, closes it with the close key as the close
# box would, and checks what the settings file then holds and where the window comes back.
# Skipped, saying why, when Xvfb, xdotool or Openbox is missing or the server cannot start.
# Usage: window_place_test.sh PROGRAM
#     untouched|moved|maximised|unwritable|full_screen|full_screen_new_manager|bad_file
set -euo pipefail

program=$1
scenario=$2
# Absolute, for Openbox reads its configuration from a folder of its own choosing.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/display_server.sh
. "$here/support/display_server.sh"

need xdotool xdotool
need openbox openbox
start_xvfb
# Starts Openbox with the test's configuration and waits until it has started.
start_openbox() {
    openbox --config-file "$here/support/openbox-rc.xml" --startup "touch $runtime/openbox-ready" \
        >>"$runtime/openbox.log" 2>&1 &
    openbox_pid=$!
    background+=("$openbox_pid")
    wait_for "$openbox_pid" test -e "$runtime/openbox-ready"
}
start_openbox || skip "openbox could not start"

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
# Whether the window's inside is WIDTHxHEIGHT.
sized() {
    [ "$(geometry | cut -d' ' -f2)" = "$1" ]
}
# Whether the window's frame has its top-left corner at X,Y: the inside is as far within it as
# the window manager's frame extents (left, right, top, bottom) say.
framed_at() {
    local left top
    read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2 | tr -d ,)
    [ "$(geometry | cut -d' ' -f1)" = "$(($1 + left)),$(($2 + top))" ]
}
# Resizes and moves the window as a user's drag would, through the window manager, and waits until
# the window manager has done each, so that it takes the next key as a key and not amid a move.
resize_to() {
    xdotool windowsize "$window" "$1" "$2"
    wait_for "$program_pid" sized "$1x$2" || fail "the window was not resized to $1x$2: $(geometry)"
}
move_to() {
    xdotool windowmove "$window" "$1" "$2"
    wait_for "$program_pid" framed_at "$1" "$2" || fail "the window was not moved to $1,$2: $(geometry)"
}
# Keys go to the window manager as a user types them, to the active window.
press() {
    xdotool windowactivate --sync "$window"
    xdotool key "$1"
}
# Whether the window manager has the window maximised both ways.
maximised_state() {
    local state
    state=$(xprop -id "$window" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_HORZ* && $state == *_NET_WM_STATE_MAXIMIZED_VERT* ]]
}
restored_state() {
    ! maximised_state
}
# Toggles maximised with the window manager's key, and waits until the window manager says the
# window is maximised (or no longer) and the window has changed.
toggle_maximised() {
    local before wanted=maximised_state
    before=$(geometry)
    maximised_state && wanted=restored_state
    press super+Up
    wait_for "$program_pid" "$wanted" || fail "the maximise key did not reach ${wanted%_state}"
    settle "$before"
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
resize_to 800 500
move_to 100 120
normal=$(geometry)
[ "$normal" != "$placed" ] || fail "the window stayed at $placed"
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

# Whether the window manager has the window over the whole screen, and the window is as large as
# the screen.
full_state() {
    [[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_FULLSCREEN* ]] &&
        [ "$(geometry)" = "0,0 $(xdotool getdisplaygeometry | tr ' ' x)" ]
}
at() {
    [ "$(geometry)" = "$1" ]
}
windowed_state() {
    [[ $(xprop -id "$window" _NET_WM_STATE) != *_NET_WM_STATE_FULLSCREEN* ]]
}
# F11 fills the screen, and F11 or Escape gives the window back in its place and at its size; so
# does it when the window was maximised.
full_screen() {
fresh
start
resize_to 800 500
move_to 100 120
normal=$(geometry)
for back in F11 Escape; do
    press F11
    wait_for "$program_pid" full_state || fail "F11 did not fill the screen: $(geometry)"
    press "$back"
    wait_for "$program_pid" windowed_state || fail "$back did not leave the whole screen"
    wait_for "$program_pid" at "$normal" ||
        fail "after $back the window is at $(geometry) and not at $normal"
done
toggle_maximised
maximised=$(geometry)
press F11
wait_for "$program_pid" full_state || fail "F11 did not fill the screen from maximised"
press F11
wait_for "$program_pid" maximised_state || fail "F11 did not give the window back maximised"
[ "$(geometry)" = "$maximised" ] || fail "maximised at $maximised, it came back at $(geometry)"
close
expect_quiet "full screen and back"

}

# A window manager that never saw the window's place and size before it filled the screen, here a
# new Openbox after the one that was running ended without a word, has nothing to put back: the
# window puts back its own.
full_screen_new_manager() {
fresh
start
resize_to 800 500
move_to 100 120
normal=$(geometry)
press F11
wait_for "$program_pid" full_state || fail "F11 did not fill the screen: $(geometry)"
kill -KILL "$openbox_pid"
wait "$openbox_pid" 2>/dev/null || true
rm -f "$runtime/openbox-ready"
start_openbox
wait_for "$program_pid" full_state || fail "the new window manager did not keep the whole screen"
press F11
wait_for "$program_pid" windowed_state || fail "F11 did not leave the whole screen"
wait_for "$program_pid" at "$normal" ||
    fail "the window is at $(geometry) and not at $normal"
close
expect_quiet "full screen under a new window manager"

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

# The X windows whose title is the window's, the window itself and its message box alike.
titled() {
    xdotool search --onlyvisible --name '^Tower of Hanoi$' 2>/dev/null || true
}
two_shown() {
    [ "$(titled | wc -l)" -ge 2 ]
}
# X,Y WIDTH HEIGHT of a window's inside.
placed() {
    xdotool getwindowgeometry "$1" |
        awk '/Position/ { split($2, p, ",") } /Geometry/ { split($2, g, "x") } END { print p[1], p[2], g[1], g[2] }'
}

# A file named on the command line that is no game is refused in a box that stands over the
# window, where the window manager placed it, not in the corner of the screen.
bad_file() {
fresh
XDG_DATA_HOME=$runtime/data
export XDG_DATA_HOME
printf 'not a game\n' >"$runtime/bad.hanoi4"
QT_QPA_PLATFORM=xcb "$program" "$runtime/bad.hanoi4" >"$runtime/stdout" 2>"$runtime/stderr" &
program_pid=$!
background+=("$program_pid")
wait_for "$program_pid" two_shown || { cat "$runtime/stderr" >&2; echo "FAIL: no box" >&2; exit 1; }
local box='' main='' id
for id in $(titled); do
    if xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id'; then
        box=$id
    else
        main=$id
    fi
done
if [ -z "$box" ] || [ -z "$main" ]; then
    fail "the box is not the window's own"
    return
fi
local x y width height bx by bwidth bheight
read -r x y width height < <(placed "$main")
read -r bx by bwidth bheight < <(placed "$box")
# Qt centres a box on its window: a quarter of the window's size away at most, for the frames.
local off_x=$((bx + bwidth / 2 - x - width / 2)) off_y=$((by + bheight / 2 - y - height / 2))
if [ "${off_x#-}" -gt $((width / 4)) ] || [ "${off_y#-}" -gt $((height / 4)) ]; then
    fail "the box stands at $bx,$by ${bwidth}x$bheight, away from the window at $x,$y ${width}x$height"
fi
kill "$program_pid"

}

"$scenario"
[ "$failures" -eq 0 ] || exit 1
echo "passed: $scenario"
