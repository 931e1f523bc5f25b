#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree into a temporary folder and checks
# what a user would get from it: the program, a valid menu entry, the icon, the metadata, the
# documentation and the dependencies; then lintian, which must report no error and no warning.
# Usage: check_package.sh CPACK CPACK_CONFIG APP_ID
set -euo pipefail

cpack=$1
config=$2
id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! "$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one .deb, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() {
    dpkg-deb -f "$deb" "$1"
}

# The control fields.
[ "$(field Package)" = hanoi4 ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
# The names are matched whole, so libqt6widgets6 does not pass for a libqt6widgets6-dev.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libgif7 libc6 libstdc\\+\\+6; do
    grep -Eq "(^|, )${needed}( \\(|,|$)" <<<"$depends" || fail "Depends does not name $needed"
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
for recommended in qt6-wayland qt6-translations-l10n; do
    grep -Eq "(^|, )${recommended}( \\(|,|$)" <<<"$(field Recommends)" ||
        fail "Recommends does not name $recommended"
done

# The contents: each file at its standard place, owned by root, with the modes a system expects.
dpkg-deb -c "$deb" >"$work/contents"
expect_entry() {
    local mode=$1 path=$2
    if ! awk -v mode="$mode" -v path="$path" \
        '$1 == mode && $2 == "root/root" && $NF == path { found = 1 } END { exit !found }' \
        "$work/contents"; then
        fail "no $mode root/root entry $path"
    fi
}
files=(
    ./usr/share/applications/"$id".desktop
    ./usr/share/icons/hicolor/scalable/apps/"$id".svg
    ./usr/share/metainfo/"$id".metainfo.xml
    ./usr/share/mime/packages/"$id".xml
    ./usr/share/man/man1/hanoi4.1.gz
    ./usr/share/man/man1/hanoi4-transcript.1.gz
    ./usr/share/doc/hanoi4/changelog.gz
    ./usr/share/doc/hanoi4/copyright
)
programs=(./usr/bin/hanoi4 ./usr/bin/hanoi4-transcript)
# The module of the export formats that need a library of their own, loaded at the first export
# that needs it.
modules=(./usr/lib/hanoi4/modules/hanoi4_formats.so)
for file in "${programs[@]}"; do
    expect_entry -rwxr-xr-x "$file"
done
for file in "${files[@]}" "${modules[@]}"; do
    expect_entry -rw-r--r-- "$file"
done
# Nothing of the build or the tests comes along.
unexpected=$(awk '$1 !~ /^d/ { print $NF }' "$work/contents" |
    grep -Fxv "${programs[@]/#/-e}" "${files[@]/#/-e}" "${modules[@]/#/-e}" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

dpkg-deb -x "$deb" "$work/root"
root=$work/root

# The program is a stripped executable of this machine's architecture that links Qt Widgets.
# The tool's output is read whole first: grep -q stopping early would break the pipe.
binary=$root/usr/bin/hanoi4
headers=$(objdump -p "$binary")
grep -Eq 'NEEDED +libQt6Widgets\.so\.6' <<<"$headers" || fail "usr/bin/hanoi4 does not link Qt Widgets"
sections=$(objdump -h "$binary")
if grep -q '\.debug_info' <<<"$sections"; then
    fail "usr/bin/hanoi4 still carries debug information"
fi
# It names the package's version, and needs no display for that.
shipped_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --version) ||
    fail "usr/bin/hanoi4 --version failed"
[ "$shipped_version" = "hanoi4 $(field Version)" ] ||
    fail "usr/bin/hanoi4 --version says '$shipped_version', the package is $(field Version)"

# An animation is written from where the package puts the program, which finds the module there.
if ! (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --export shipped.gif 3) ||
    [ ! -s "$work/shipped.gif" ]; then
    fail "usr/bin/hanoi4 --export shipped.gif 3 wrote no animation"
fi

# The transcript tool prints a one-disc run, whose closing display ends it.
transcript=$("$root/usr/bin/hanoi4-transcript" 1) || fail "usr/bin/hanoi4-transcript 1 failed"
[ "$(tail -n 2 <<<"$transcript")" = "$(printf 'That is all.\n----')" ] ||
    fail "usr/bin/hanoi4-transcript 1 printed: $transcript"

# The menu entry is valid and names what the package ships.
entry=$root/usr/share/applications/$id.desktop
validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejected the entry"
[ -z "$validation" ] || echo "desktop-file-validate: $validation"
if grep -Eq '(error|warning):' <<<"$validation"; then
    fail "desktop-file-validate found errors or warnings"
fi
key() {
    sed -n "s/^$1=//p" "$entry"
}
[ "$(key Name)" = "Tower of Hanoi" ] || fail "Name is '$(key Name)'"
[ -n "$(key Comment)" ] || fail "no Comment"
categories=$(key Categories)
for category in Education Game; do
    grep -Eq "(^|;)$category(;|$)" <<<"$categories" || fail "Categories lacks $category"
done
exec_program=$(key Exec)
exec_program=${exec_program%% *}
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec names '$exec_program', not a shipped program"
icon=$(key Icon)
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "Icon names '$icon', but no $icon.svg is shipped"

# The icon is an SVG document.
svg=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg[^>]*xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the icon is not an SVG"

# The changelog's newest entry is this package's version, and the copyright file is machine-readable.
changelog_version=$(zcat "$root/usr/share/doc/hanoi4/changelog.gz" |
    sed -n '1s/^hanoi4 (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(field Version)" ] ||
    fail "the changelog's newest entry is '$changelog_version', the package $(field Version)"
head -n 1 "$root/usr/share/doc/hanoi4/copyright" |
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in Debian's machine-readable format"

# Debian's own checks, with every warning counted; the package overrides none of them.
command -v lintian >/dev/null || fail "lintian (Debian package lintian) is not installed"
if lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    sed -n '/^[EWIPX]: /p' "$work/lintian.log"
else
    cat "$work/lintian.log" >&2
    fail "lintian found errors or warnings"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
