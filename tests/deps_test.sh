#!/usr/bin/env bash
# Checks install_missing from scripts/deps.sh on a PATH of stand-ins for apt-get and sudo that
# only record how they were called: a user who can neither be root nor use sudo gets the packages
# and the command that installs them on standard error, nothing is installed and the call fails;
# sudo is used where it needs no password, and root runs apt-get itself.
# The user is the one running the test, or nobody (through setpriv) when that is root, as in CI.
# Skipped, saying why, when root cannot become nobody.
# Usage: deps_test.sh DEPS_SCRIPT
set -euo pipefail

skip() {
    echo "SKIPPED: $*"
    exit 77
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# nobody reads the script and the stand-ins, and writes the record of the calls.
chmod 755 "$work"
cp "$1" "$work/deps.sh"
mkdir -m 777 "$work/calls"
mkdir "$work/bin" "$work/sudo-free" "$work/sudo-password"
for tool in dpkg-query grep id; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
cat >"$work/bin/apt-get" <<EOF
#!/bin/bash
echo "apt-get \$*" >>"$work/calls/log"
EOF
# sudo that needs no password, and sudo that would ask for one.
cat >"$work/sudo-free/sudo" <<EOF
#!/bin/bash
[ "\$*" = "-n true" ] && exit 0
echo "sudo \$*" >>"$work/calls/log"
exec "\$@"
EOF
cat >"$work/sudo-password/sudo" <<EOF
#!/bin/bash
[ "\$*" = "-n true" ] || echo "sudo \$*" >>"$work/calls/log"
echo "sudo: a password is required" >&2
exit 1
EOF
chmod 755 "$work"/bin/apt-get "$work"/sudo-*/sudo

# bash is installed wherever this runs; the other two are not Debian packages at all.
packages=(bash hanoi4-absent-one hanoi4-absent-two)
absent="hanoi4-absent-one hanoi4-absent-two"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as_user[@]}" true 2>/dev/null || skip "root cannot become nobody here (setpriv failed)"
fi

failures=0
fail() {
    echo "FAIL ($case_name): $*" >&2
    failures=$((failures + 1))
}

# Runs install_missing with no terminal, as USER (root or user), on the stand-ins plus the sudo
# folder given, and keeps its status, its standard error and the calls made.
# Usage: run_case NAME USER [SUDO_FOLDER]
run_case() {
    case_name=$1
    local runner=()
    [ "$2" = user ] && runner=("${as_user[@]}")
    local path=$work/bin
    [ -n "${3:-}" ] && path=$path:$work/$3
    rm -f "$work/calls/log"
    status=0
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    "${runner[@]}" env -i PATH="$path" HOME="$work" /bin/bash -c \
        '. "$0" && install_missing "$@"' "$work/deps.sh" "${packages[@]}" \
        </dev/null >"$work/calls/out" 2>"$work/calls/err" || status=$?
    err=$(cat "$work/calls/err")
    calls=$(cat "$work/calls/log" 2>/dev/null || true)
}

expect_refusal() {
    [ "$status" -ne 0 ] || fail "ended with status 0"
    [ -z "$calls" ] || fail "installed anyway: $calls"
    [[ $err == *"apt-get install --no-install-recommends $absent"* ]] ||
        fail "did not give the command that installs the missing packages: $err"
    [[ $err != *" bash"* ]] || fail "named an installed package: $err"
}

run_case without_sudo user
expect_refusal
[[ $err == *"no sudo"* ]] || fail "did not say that there is no sudo: $err"

run_case sudo_would_ask_for_a_password user sudo-password
expect_refusal
[[ $err == *password* ]] || fail "did not say that sudo needs a password: $err"

run_case sudo_without_password user sudo-free
[ "$status" -eq 0 ] || fail "ended with status $status: $err"
[[ $calls == *"sudo apt-get install -y -qq --no-install-recommends $absent"* ]] ||
    fail "did not install through sudo: $calls"

if [ "$(id -u)" -eq 0 ]; then
    run_case root root sudo-password
    [ "$status" -eq 0 ] || fail "ended with status $status: $err"
    [[ $calls == *"apt-get install -y -qq --no-install-recommends $absent"* ]] ||
        fail "did not install: $calls"
    [[ $calls != *sudo* ]] || fail "used sudo as root: $calls"
else
    echo "The case of root is left out: the test does not run as root."
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "install_missing refuses clearly without root or sudo, and installs with either"
