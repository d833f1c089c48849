#!/usr/bin/env bash
# The writer of the manual page and the store listing (build/tools/mirvak_pages) over small
# templates: the text around its marks comes through byte for byte, a mark it does not know
# or a file it cannot read or write stops it with the name in the message.
#   pages_test.sh MIRVAK_PAGES FOLDER
set -euo pipefail
pages=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Text that only looks like a mark stays: lower case, a lone @, an address.
printf 'a@b.example @lower@ @ \\-x\n.TH "@LARGEST@"\nup to @LARGEST@.\n' >"$dir/plain.in"
"$pages" "$dir/plain.in" "$dir/plain" || fail "a good template failed"
printf 'a@b.example @lower@ @ \\-x\n.TH "30 × 24"\nup to 30 × 24.\n' >"$dir/plain.expected"
cmp "$dir/plain" "$dir/plain.expected" || fail "the text around the marks changed: $(cat "$dir/plain")"

# The marks of the pages, each filled: none is left and each is a text of its own.
printf '@LEVELS@|@CUSTOM@|@GAME_OPTIONS@|@OPTION_NAMES@|@LEVELS_EN@|@LEVELS_RU@\n' >"$dir/all.in"
"$pages" "$dir/all.in" "$dir/all" || fail "the marks of the pages"
grep -q '@' "$dir/all" && fail "a mark left: $(cat "$dir/all")"
grep -q '^\.TP$' "$dir/all" || fail "no .TP entry in the roff marks"
grep -q '|Custom|' "$dir/all" || fail "the custom level is not named in English"
grep -q ' и [^|]* мин)$' "$dir/all" || fail "the Russian levels: $(tail -n 1 "$dir/all")"

# Faults: each a status 1, the file named, and no page written over.
printf 'before @NO_SUCH_MARK@ after\n' >"$dir/unknown.in"
echo kept >"$dir/unknown"
if "$pages" "$dir/unknown.in" "$dir/unknown" 2>"$dir/err"; then fail "an unknown mark passed"; fi
grep -q '@NO_SUCH_MARK@' "$dir/err" || fail "the unknown mark is not named: $(cat "$dir/err")"
[ "$(cat "$dir/unknown")" = kept ] || fail "a failed template wrote its page"
if "$pages" "$dir/missing.in" "$dir/missing" 2>"$dir/err"; then fail "a missing template passed"; fi
grep -q 'missing.in' "$dir/err" || fail "the missing template is not named: $(cat "$dir/err")"
if "$pages" "$dir/plain.in" "$dir/no-such-folder/page" 2>"$dir/err"; then fail "an unwritable page passed"; fi
grep -q 'no-such-folder/page' "$dir/err" || fail "the unwritable page is not named: $(cat "$dir/err")"
echo "pages: ok"
