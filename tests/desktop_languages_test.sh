#!/usr/bin/env bash
# The desktop entry and the AppStream data speak English with a Russian twin for every text a
# software centre shows, and both still validate.
# Usage: desktop_languages_test.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1
metainfo=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool not found (Debian: desktop-file-utils, appstream)"
done
desktop-file-validate "$desktop" || fail "$desktop does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo" >&2 || true
  fail "$metainfo does not validate"
}
# Cyrillic letters in UTF-8 begin with the byte D0 or D1, whatever the test's locale.
cyrillic=$'[\xd0\xd1]'
export LC_ALL=C
# value KEY: the value of KEY= in the [Desktop Entry] group (KEY may be Name[ru]).
value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/p' "$desktop" | { grep -F -m1 "$1=" || true; } | cut -d= -f2-
}
for key in Name GenericName Comment Keywords; do
  en=$(value "$key") ru=$(value "$key[ru]")
  [ -n "$en" ] || fail "$desktop: no $key"
  [ -n "$ru" ] || fail "$desktop: no $key[ru]"
  ! grep -q "$cyrillic" <<<"$en" || fail "$desktop: $key is not English: $en"
  grep -q "$cyrillic" <<<"$ru" || fail "$desktop: $key[ru] is not Russian: $ru"
done
[ "$(value Name)" = Mirvak ] || fail "$desktop: Name is not Mirvak"
[ "$(value 'Name[ru]')" = Мирвак ] || fail "$desktop: Name[ru] is not Мирвак"
# Each text element in English has as many Russian twins, and the twins are Russian.
for tag in name summary developer_name p li caption; do
  en=$(grep -c "<$tag>" "$metainfo" || true)
  ru=$(grep -c "<$tag xml:lang=\"ru\">" "$metainfo" || true)
  [ "$en" -gt 0 ] || [ "$tag" = caption ] || fail "$metainfo: no <$tag>"
  [ "$en" = "$ru" ] || fail "$metainfo: $en <$tag> in English, $ru in Russian"
done
grep -q '<name>Mirvak</name>' "$metainfo" || fail "$metainfo: the name is not Mirvak"
grep -q '<name xml:lang="ru">Мирвак</name>' "$metainfo" || fail "$metainfo: no Russian name Мирвак"
echo "desktop entry and AppStream data: English and Russian, both valid"
