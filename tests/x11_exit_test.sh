#!/usr/bin/env bash
# Runs the real program on an X server of its own (Xvfb) and ends it while it works, expecting
# status 0 and nothing on standard error but a sanitizer build's list of the suppressions it used.
#   exit       starts a run of 100 discs, which goes on far longer than the test, sees the run on
#              the board as the server shows it, and presses EXIT with the mouse during it;
#   destroyed  opens a game of 16 discs, whose table of the fewest moves takes far longer to build
#              than the test, and destroys the window from another client during the build, as a
#              window manager or a tool may, without asking it to close: the program ends when
#              its last window is gone.
# Skipped, saying why, when Xvfb, xdotool or python3 is missing or the server cannot start.
# Usage: x11_exit_test.sh PROGRAM [exit|destroyed]
set -euo pipefail

program=$1
how=${2:-exit}
# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

need xdotool xdotool
need python3 python3
start_xvfb

# The tables are built afresh, in a cache of the test's own.
export XDG_CACHE_HOME=$runtime/cache
arguments=()
if [ "$how" = destroyed ]; then
    game=$runtime/sixteen.hanoi4
    printf 'hanoi4 game 1\nstart 1:%s 2: 3: 4:\nmoves 1-2\n' "$(seq -s , 16 -1 1)" >"$game"
    arguments=("$game")
fi
QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" >"$runtime/stdout" 2>"$runtime/stderr" &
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
# A digest of what the X server shows of the board's top left, where the step line and the first
# rows are, read from the server without asking the program anything.
board_shown() {
    python3 - "$window" <<'PYTHON'
import ctypes, hashlib, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
class XImage(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + \
        [("data", ctypes.c_void_p)] + \
        [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                           "bitmap_pad", "depth", "bytes_per_line")]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
display = x11.XOpenDisplay(None)
z_pixmap, all_planes = 2, 0xFFFFFFFF
image = x11.XGetImage(display, int(sys.argv[1]), 0, 0, 300, 200, all_planes, z_pixmap)
if not image:
    sys.exit(1)
print(hashlib.sha1(ctypes.string_at(image.contents.data,
                                    image.contents.bytes_per_line * image.contents.height))
      .hexdigest())
PYTHON
}
board_changed_from() {
    [ "$(board_shown)" != "$1" ]
}
# Whether a table is being built: the workers that build one carry its name.
building() {
    grep -qx 'fewest moves' "/proc/$program_pid/task/"*/comm
}
# Destroys the window as another X client, as a window manager killing a frame does.
destroy_window() {
    python3 - "$window" <<'PYTHON'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x11.XOpenDisplay(None)
x11.XDestroyWindow(display, int(sys.argv[1]))
x11.XSync(display, 0)
PYTHON
}

if [ "$how" = destroyed ]; then
    # The game opens once the window is up, and its table's build on a thread of its own.
    if ! wait_for "$program_pid" building; then
        echo "FAIL: no build of the table seems to have started" >&2
        exit 1
    fi
    destroy_window
    if ! timeout 30 tail --pid="$program_pid" -f /dev/null; then
        echo "FAIL: the program was still running 30 seconds after its window was destroyed" >&2
        exit 1
    fi
else
    click 672 180 # the disc count, at 9840, 2520 twips, 495 by 375
    xdotool key --window "$window" ctrl+a
    xdotool type --window "$window" 100
    before=$(board_shown)
    click 532 320 # Start, at 7320, 4560 twips, 1335 by 495
    # A run shows its start on the board at once, and a step after it: the board shown twice
    # over, each time different, is a run going on.
    if ! wait_for "$program_pid" board_changed_from "$before"; then
        echo "FAIL: no run seems to have started: the board stayed as it was" >&2
        exit 1
    fi
    started=$(board_shown)
    if ! wait_for "$program_pid" board_changed_from "$started"; then
        echo "FAIL: the run showed its start but no step after it" >&2
        exit 1
    fi
    click 664 360 # EXIT, at 9600, 5160 twips, 735 by 495
    if ! timeout 30 tail --pid="$program_pid" -f /dev/null; then
        echo "FAIL: the program was still running 30 seconds after EXIT" >&2
        exit 1
    fi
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
echo "The program ended on X with status 0 ($how)"
