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
# package's dependencies; Qt's private headers, which the accessibility test needs; and Qt's
# Linguist tools with their CMake support, which keep the translations current and build them.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev libqt6svg6
    desktop-file-utils dpkg-dev file qt6-base-private-dev qt6-l10n-tools qt6-tools-dev)

# What the tests need besides: lintian, which checks the package; appstreamcli, which validates
# the software-centre metadata; man, which checks the manual page; a headless Wayland compositor
# and Qt's Wayland plugin, and an X server with a tool that clicks, for the window on both; and the
# checker of every script, shellcheck; and Qt's own translations, whose OK and Cancel the tests of
# each language expect.
# shellcheck disable=SC2034
TEST_PACKAGES=(lintian appstream man-db weston qt6-wayland xvfb xdotool shellcheck
    qt6-translations-l10n)

# What the fuzzer needs besides: clang and its libFuzzer and sanitizer runtimes.
# shellcheck disable=SC2034
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# What scripts/bench needs besides: a private X server, and python3 to tabulate the results.
# shellcheck disable=SC2034
BENCH_PACKAGES=(xvfb python3)
