#!/usr/bin/env bash
# Runs the window test program on a headless Weston compositor of its own. Passes when the window
# came up, closed with status 0 and nothing was printed on standard error (a Qt warning included)
# but a sanitizer build's list of the suppressions it used.
# Skipped, saying why, when the compositor cannot run here.
# Usage: wayland_test.sh WINDOW_PROGRAM
set -euo pipefail

program=$1
# shellcheck source=tests/support/display_server.sh
. "$(dirname "$0")/support/display_server.sh"

start_weston

status=0
timeout 60 "$program" 2>"$runtime/stderr" || status=$?
if [ "$status" -eq 77 ]; then
    exit 77
fi
unexpected=$(other_than_suppressions "$runtime/stderr")
if [ -n "$unexpected" ]; then
    echo "FAIL: standard error was not empty:" >&2
    echo "$unexpected" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status" >&2
    exit 1
fi
echo "the window came up on Wayland and closed with status 0, with no warning"
