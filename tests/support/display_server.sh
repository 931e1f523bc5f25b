# shellcheck shell=bash
# What the tests that start a display server of their own share: a private runtime folder, as a
# login session has one, a configuration folder of their own, and servers and programs that are
# stopped however the test ends.
# Sourced by the scripts in tests/; a test that cannot run here ends with 77, which ctest counts as
# skipped.

skip() {
    echo "SKIPPED: $*"
    exit 77
}

# Skips the test unless the command is installed; the second argument names its Debian package.
need() {
    command -v "$1" >/dev/null || skip "$1 (Debian package $2) is not installed"
}

# mktemp makes the folder private (0700), as Qt and the servers expect of a runtime folder.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
# The program's settings start empty and go with the test, never touching the user's.
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config

background=()
stop_background() {
    local pid
    for pid in "${background[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime" "$config"
}
trap stop_background EXIT

# Waits up to 10 seconds, while the process lives, for the command that follows to succeed.
# Usage: wait_for PID COMMAND...
wait_for() {
    local pid=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    "$@"
}

# Prints what the file holds besides the list of used suppressions that a sanitizer build reports
# at exit, framed by lines of dashes.
other_than_suppressions() {
    grep -Ev '^(-+|Suppressions used:|  count +bytes template| +[0-9]+ +[0-9]+ .*|)$' "$1" || true
}

# Starts an X server of its own (Xvfb) and exports DISPLAY for it, or skips the test saying why.
# Its screen is xvfb_screen (WIDTHxHEIGHTxDEPTH) when the test sets it, or 1024x768x24.
start_xvfb() {
    local screen=${xvfb_screen:-1024x768x24}
    need Xvfb xvfb
    # The server picks a free display number and writes it on the given descriptor. It does not
    # reset when its last client leaves, which would turn away a client connecting meanwhile.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$runtime/display" \
        2>"$runtime/xvfb.log" &
    background+=($!)
    if ! wait_for "$!" test -s "$runtime/display"; then
        skip "Xvfb could not start: $(tail -n 1 "$runtime/xvfb.log")"
    fi
    DISPLAY=":$(cat "$runtime/display")"
    export DISPLAY
}

# Starts a headless Wayland compositor of its own (Weston) and exports WAYLAND_DISPLAY for it, or
# skips the test saying why.
start_weston() {
    need weston weston
    local socket=hanoi4-test
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        --log="$runtime/weston.log" &
    background+=($!)
    if ! wait_for "$!" test -S "$runtime/$socket"; then
        tail -n 5 "$runtime/weston.log" || true
        skip "weston could not start a headless compositor here"
    fi
    WAYLAND_DISPLAY=$socket
    export WAYLAND_DISPLAY
}
