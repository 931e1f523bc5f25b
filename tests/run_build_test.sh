#!/usr/bin/env bash
# Configures the build that scripts/run makes (the run preset) as if GoogleTest and Google
# Benchmark were not installed, and checks that it builds the program, and that Qt's private
# headers, where it uses them, come with what scripts/run installs, so that running the program
# needs none of the test packages.
# Usage: run_build_test.sh CMAKE SOURCE_FOLDER
set -euo pipefail

cmake=$1
cd "$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cmake" --preset run -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/log" 2>&1; then
    cat "$work/log" >&2
    echo "FAIL: the run build looks for the test or benchmark libraries" >&2
    exit 1
fi
grep -q 'bin/hanoi4:' "$work/build.ninja" || {
    echo "FAIL: the run build does not build the program" >&2
    exit 1
}
# Qt keeps its private headers in a folder named by its version, such as QtGui/6.4.2.
private=$(grep -oE 'qt6/Qt[A-Za-z]+/[0-9]+\.[0-9]+\.[0-9]+' "$work/build.ninja" | sort -u || true)
# shellcheck source=scripts/deps.sh
. scripts/deps.sh
if [ -n "$private" ] && [[ " ${RUN_PACKAGES[*]} " != *" qt6-base-private-dev "* ]]; then
    echo "FAIL: the run build uses Qt's private headers, which scripts/run does not install:" >&2
    echo "$private" >&2
    exit 1
fi
echo "the run build needs no test library, and scripts/run installs every header it uses"
