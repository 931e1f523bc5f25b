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

# What building the program, its package and its tests needs: the toolchain and libraries; the SVG
# icon engine; desktop-file-validate; dpkg-shlibdeps and file, which CPack uses to work out the
# package's dependencies; and Qt's private headers, which the accessibility test needs.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev libqt6svg6
    desktop-file-utils dpkg-dev file qt6-base-private-dev)

# What the fuzzer needs besides: clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# What scripts/bench needs besides: a private X server, and python3 to tabulate the results.
BENCH_PACKAGES=(xvfb xauth python3)
