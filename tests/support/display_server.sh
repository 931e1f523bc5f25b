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
