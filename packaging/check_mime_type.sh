#!/usr/bin/env bash
# Checks that the installed type of the game files is found as a desktop finds it: the package's
# shared-mime-info file in a data folder of its own, its database built by update-mime-database,
# and GIO asked for the type of a game file by its name and, without the name, by its first line.
# Usage: check_mime_type.sh MIME_XML
set -euo pipefail

xml=$1
type=application/x-hanoi4-game
for tool in update-mime-database gio; do
    command -v "$tool" >/dev/null || {
        echo "SKIPPED: $tool (Debian packages shared-mime-info, libglib2.0-bin) is not installed"
        exit 77
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages" "$work/home"
cp "$xml" "$work/data/mime/packages/"
XDG_DATA_DIRS=$work/data:/usr/share update-mime-database "$work/data/mime"

printf 'hanoi4 game 1\nstart 1:3,2,1 2: 3: 4:\nmoves 1-2\n' >"$work/mine.hanoi4"
cp "$work/mine.hanoi4" "$work/no-suffix"
printf 'hanoi4 game 1\n' >"$work/Game.HANOI4.txt"

failures=0
type_of() {
    XDG_DATA_DIRS=$work/data:/usr/share XDG_DATA_HOME=$work/home GIO_USE_VFS=local \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for file in mine.hanoi4 no-suffix; do
    found=$(type_of "$work/$file")
    if [ "$found" != "$type" ]; then
        echo "FAIL: $file is '$found', not $type" >&2
        failures=$((failures + 1))
    fi
done
# A text file that says otherwise by its name stays text: the type is the program's own.
found=$(type_of "$work/Game.HANOI4.txt")
if [ "$found" != text/plain ]; then
    echo "FAIL: Game.HANOI4.txt is '$found', not text/plain" >&2
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
