#!/usr/bin/env bash
# Checks the files that describe the program to desktops, software centres and Debian: that they
# name one another and the same release, that the manual page has no markup mistakes, and that
# AppStream's own validator accepts the metadata. Ends with 77 (skipped) when appstreamcli is
# missing and everything else passed.
# Usage: check_metadata.sh PACKAGING_DIR APP_ID MANUAL_PAGE VERSION
set -euo pipefail

dir=$1
id=$2
manual_page=$3
version=$4

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

desktop=$dir/$id.desktop
metainfo=$dir/$id.metainfo.xml
changelog=$dir/changelog

# The menu entry, the icon and the metadata answer to one id.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the menu entry's Icon is '$icon', not $id"
[ -f "$dir/$icon.svg" ] || fail "no icon $icon.svg"
element() {
    sed -n "s|.*<$1[^>]*>\\(.*\\)</$1>.*|\\1|p" "$metainfo" | head -n 1
}
[ "$(element id)" = "$id" ] || fail "the metadata's id is '$(element id)', not $id"
[ "$(element launchable)" = "$id.desktop" ] ||
    fail "the metadata launches '$(element launchable)', not $id.desktop"
[ "$(element name)" = "$(sed -n 's/^Name=//p' "$desktop")" ] ||
    fail "the metadata and the menu entry give different names"
[ "$(element project_license)" = MIT ] || fail "the project licence is not MIT"

# Every language the program speaks names and sums it up in the menu entry and in the metadata,
# with one name in both.
for ts in "$dir"/../translations/hanoi4_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#hanoi4_}
    [ "$language" = en ] && continue
    for key in Name Comment; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the menu entry has no ${key}[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" ||
        fail "the metadata has no summary in '$language'"
    translated=$(sed -n "s|.*<name xml:lang=\"$language\">\(.*\)</name>.*|\1|p" "$metainfo")
    [ "$translated" = "$(sed -n "s/^Name\[$language\]=//p" "$desktop")" ] ||
        fail "the metadata and the menu entry name the program differently in '$language'"
done

# The newest release is the one being built, in the metadata and in the changelog alike.
release=$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo" |
    head -n 1)
[ "${release% *}" = "$version" ] ||
    fail "the metadata's newest release is '${release% *}', not $version"
entry=$(head -n 1 "$changelog")
entry_version=$(sed -n 's/^hanoi4 (\([^)]*\)).*/\1/p' <<<"$entry")
[ "${entry_version%-*}" = "$version" ] ||
    fail "the changelog's newest entry is '$entry_version', not $version"
entry_date=$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)
[ "$(date -u -d "$entry_date" +%F)" = "${release#* }" ] ||
    fail "the changelog dates the release '$entry_date', the metadata ${release#* }"

# The manual page, as man itself reports mistakes; groff says nothing for a clean page.
page_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$manual_page" 2>&1 >/dev/null)
[ -z "$page_warnings" ] || fail "the manual page has mistakes: $page_warnings"
grep -q "^\\.TH HANOI4 1 .*\"hanoi4 $version\"" "$manual_page" ||
    fail "the manual page does not name hanoi4 $version in section 1"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
if ! command -v appstreamcli >/dev/null; then
    echo "SKIPPED: appstreamcli (Debian package appstream) is not installed"
    exit 77
fi
appstreamcli validate --pedantic --no-net "$metainfo"
echo "metadata checks passed"
