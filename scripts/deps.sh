# shellcheck shell=bash
# Installs the Debian packages named in the arguments that are not installed yet. Sourced by the
# other scripts. Runs apt-get as root, or through sudo where sudo can be used: without a password,
# or with one typed at a terminal. Otherwise it names the packages and the command that installs
# them, and returns 1 without installing anything.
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
        # sudo -n fails at once where sudo would ask for a password; asking is fine at a terminal.
        local why=
        if ! command -v sudo >/dev/null; then
            why="there is no sudo here"
        elif [ ! -t 0 ] && ! sudo -n true 2>/dev/null; then
            why="sudo would ask for a password, and there is no terminal to type it"
        fi
        if [ -n "$why" ]; then
            {
                echo "These Debian packages are missing: ${missing[*]}"
                echo "Only root can install them, and $why. As root, run:"
                echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
                echo "then run this script again."
            } >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# The arrays below are read by the scripts that source this file.

# What building the program and opening its window need: the toolchain, Qt with its private
# headers, through which the close box reaches the program while a modal box is open, Qt's SVG icon
# engine, which shows the window's icon, and Qt's Linguist tools with their CMake support, which
# keep the translations current and build them. The exports need two more: Qt's SVG module with
# its headers (qt6-svg-dev), whose generator writes the pictures that stay sharp at any size, and
# giflib with its headers (libgif-dev), which writes the animations: a small C library that does
# one thing, is in every distribution and kept up to date there, and whose decoder reads the
# animations back in the tests; Qt has no GIF writer of its own. Building the program needs their
# headers, so scripts/run installs them too; the package installs only their libraries.
# shellcheck disable=SC2034
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libqt6svg6 qt6-l10n-tools
    qt6-tools-dev qt6-svg-dev libgif-dev)

# What the build of the tests and benchmarks (the default preset) needs besides: GoogleTest, Google
# Benchmark, and libxcb's headers with pkg-config, which find them, for the test that presses the
# close box through the X server.
# shellcheck disable=SC2034
DEV_PACKAGES=(libgtest-dev libbenchmark-dev libxcb1-dev pkgconf)

# What making the Debian package needs besides: dpkg-shlibdeps and file, which CPack uses to work
# out the package's dependencies.
# shellcheck disable=SC2034
PACKAGE_PACKAGES=(dpkg-dev file)

# What running the tests needs besides: desktop-file-validate and lintian, which check the package;
# appstreamcli, which validates the software-centre metadata; man, which checks the manual page; a
# headless Wayland compositor and Qt's Wayland plugin, and an X server with a tool that clicks and
# types, for the window on both; a D-Bus daemon and the accessibility bus, for a session bus of the
# tests' own (dbus-run-session, of dbus-daemon, gives the colour test one with a settings portal of
# its own) and the screen-reader test that reads the program through it; shellcheck, which
# checks every script; Qt's own translations, whose OK and Cancel the tests of each language
# expect; Openbox, the window manager that moves, resizes and maximises the window in the tests
# of its remembered place; xclip, which reads the board's mouse selection as another X client
# pastes it; and Orca, the screen reader Debian ships, with speech-dispatcher, whose generic module
# writes Orca's speech to a file for the test that hears the program through it, and the Python
# bindings of the accessibility bus, through which that test and the test of the bus's events
# listen as a screen reader does; poppler's pdfinfo and pdftoppm (poppler-utils), which read
# the exported handouts back as a reader of PDF files does, with none of Qt's code; and
# shared-mime-info's update-mime-database with GLib's gio, which build a database of the game
# files' type in a folder of the test's own and look a file's type up in it as a file manager does.
# shellcheck disable=SC2034
TEST_PACKAGES=(desktop-file-utils lintian appstream man-db weston qt6-wayland xvfb xdotool
    dbus-daemon at-spi2-core shellcheck qt6-translations-l10n openbox xclip orca speech-dispatcher
    python3-pyatspi poppler-utils shared-mime-info libglib2.0-bin)

# What the fuzzer needs besides: clang and its libFuzzer and sanitizer runtimes.
# shellcheck disable=SC2034
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# What scripts/bench needs besides: a private X server, and python3 to tabulate the results; for
# the start-up benchmark, openbox, the window manager its goal is set under, a session bus as a
# desktop has one, and libxcb's headers with pkg-config, through which its timer asks the X server
# when a window shows. For the key benchmark, the headers of libxcb's XTEST extension, through
# which it sends its keys as a keyboard's, and the screen reader it measures with, Orca, with the
# accessibility bus and the speech service the kit's session starts.
# shellcheck disable=SC2034
BENCH_PACKAGES=(xvfb python3 openbox dbus-daemon libxcb1-dev pkgconf libxcb-xtest0-dev orca
    speech-dispatcher at-spi2-core)
