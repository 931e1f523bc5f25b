#!/usr/bin/env bash
# Runs the real program on an X server and a D-Bus session of their own, and works it through the
# accessibility bus as a screen reader does (see screen_reader_probe.cpp). Skipped, saying why,
# when Xvfb, D-Bus or the accessibility bus is missing or cannot start.
# Usage: x11_screen_reader_test.sh PROGRAM PROBE
set -euo pipefail

program=$1
probe=$2
# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

need dbus-run-session dbus-daemon
start_xvfb
# The session's own bus, which starts the accessibility bus when the probe asks for it.
dbus-run-session -- "$probe" "$program" 2>"$runtime/stderr" || status=$?
if [ "${status:-0}" -ne 0 ]; then
    cat "$runtime/stderr" >&2
fi
exit "${status:-0}"
