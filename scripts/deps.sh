# shellcheck shell=bash
# Installs the Debian packages named in the arguments that are not installed yet.
# Sourced by the other scripts; uses sudo when not run as root.
install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# The arrays below are read by the scripts that source this file.

# What building the program, its package and its tests needs: the toolchain and libraries; the SVG
# icon engine; desktop-file-validate; dpkg-shlibdeps and file, which CPack uses to work out the
# package's dependencies; and Qt's private headers, which the accessibility test needs.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev libqt6svg6
    desktop-file-utils dpkg-dev file qt6-base-private-dev)

# What the tests need besides: lintian, which checks the package; appstreamcli, which validates
# the software-centre metadata; man, which checks the manual page; a headless Wayland compositor
# and Qt's Wayland plugin, and an X server with a tool that clicks and types, for the window on
# both; a D-Bus session and its accessibility bus, through which the screen-reader test reads the
# program; and the checker of every script, shellcheck.
# shellcheck disable=SC2034
TEST_PACKAGES=(lintian appstream man-db weston qt6-wayland xvfb xdotool dbus-daemon at-spi2-core
    shellcheck)

# What the fuzzer needs besides: clang and its libFuzzer and sanitizer runtimes.
# shellcheck disable=SC2034
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# What scripts/bench needs besides: a private X server, and python3 to tabulate the results.
# shellcheck disable=SC2034
BENCH_PACKAGES=(xvfb python3)
