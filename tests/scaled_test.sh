#!/usr/bin/env bash
# Runs a window test program at twice the scale, or at the scale given, on an X server of its own
# (Xvfb) whose screen holds the window at that scale, so that what it reads from the screen is in
# device pixels. Skipped, saying why, when Xvfb is missing or the server cannot start.
# Usage: scaled_test.sh [--scale FACTOR] PROGRAM [ARGUMENT...]
set -euo pipefail

# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

scale=2
if [ "${1:-}" = --scale ]; then
    scale=$2
    shift 2
fi
xvfb_screen=1600x1200x24
start_xvfb
QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$@"
