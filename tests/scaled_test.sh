#!/usr/bin/env bash
# Runs a window test program at twice the scale, on an X server of its own (Xvfb) whose screen
# holds the window at that scale, so that what it reads from the screen is in device pixels.
# Skipped, saying why, when Xvfb is missing or the server cannot start.
# Usage: scaled_test.sh PROGRAM [ARGUMENT...]
set -euo pipefail

# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

xvfb_screen=1600x1200x24
start_xvfb
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$@"
