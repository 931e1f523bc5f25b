#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb) through Qt's X platform, with xdotool at
# hand to make real mouse and keyboard events. Ends with the program's status; skipped, saying why,
# when Xvfb or xdotool is missing or the server cannot start.
# Usage: x11_test.sh PROGRAM [ARGUMENT...]
set -euo pipefail

# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

need xdotool xdotool
need setxkbmap x11-xkb-utils
# The board's menu, with every entry it has, stands some 720 pixels tall: the screen has room for
# it below the text it opens under, as the tests of where it opens need.
xvfb_screen=1280x1024x24
start_xvfb
# The keys the tests press are named as a US keyboard has them, whatever the server's default.
setxkbmap -layout us
QT_QPA_PLATFORM=xcb "$@"
