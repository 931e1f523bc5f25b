#!/usr/bin/env bash
# Configures the build that scripts/run makes (the run preset) as if GoogleTest and Google
# Benchmark were not installed, and checks that it builds the program with none of Qt's private
# headers, so that running the program needs none of the test packages.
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
if [ -n "$private" ]; then
    echo "FAIL: the run build uses Qt's private headers: $private" >&2
    exit 1
fi
echo "the run build needs neither the test libraries nor Qt's private headers"
