#!/usr/bin/env bash
# Runs the real program on a display server and a D-Bus session of their own, and works it through
# the accessibility bus as a screen reader does (see screen_reader_probe.cpp): on X (Xvfb) or on
# Wayland (a headless Weston). Skipped, saying why, when the server, D-Bus, Qt's platform plugin or
# the accessibility bus is missing or cannot start.
# Usage: screen_reader_test.sh xcb|wayland PROGRAM PROBE
set -euo pipefail

platform=$1
program=$2
probe=$3
# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

need dbus-run-session dbus-daemon
if [ "$platform" = wayland ]; then
    start_weston
else
    start_xvfb
fi
# The session's own bus, which starts the accessibility bus when the probe asks for it.
status=0
dbus-run-session -- "$probe" "$platform" "$program" 2>"$runtime/stderr" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$runtime/stderr" >&2
fi
exit "$status"
