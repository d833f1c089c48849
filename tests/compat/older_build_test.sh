#!/usr/bin/env bash
# The files this build writes, read and written again by an older build: the platform sources of
# a commit before the figures are taken from git's history, built with a tiny reader, and given
# records.ini, statistics.ini and figures.ini as this build writes them. The older build must
# read every record and game as this build does, say nothing of any line, show no figure in a
# name, and write files this build reads without a word; figures.ini it never touches.
# Usage: older_build_test.sh SOURCE_DIR CXX NEW_FILES
set -euo pipefail
src=$1 cxx=$2 new=$3
# The last commit before the figures were kept in the files.
commit=18f1fbc1cbf4c6ec49b5800772666e7c9504ce4a
# The first build with records.ini, and the last before the board numbers: their records are
# read through the text's reader alone.
early=(660345fdfe234b278d759be49af3dabd98293010 55aef8a6f5a6368f96812f81c4025030b0fb3c32)

unavailable() {
  echo "older_build_test: $1" >&2
  # CI has the history: there it is a failure, not a skip.
  if [ "${MIRVAK_SYSTEM_TESTS:-0}" = 1 ]; then exit 1; fi
  exit 77
}
command -v git >/dev/null || unavailable "no git"
for c in "$commit" "${early[@]}"; do
  git -C "$src" cat-file -e "$c^{commit}" 2>/dev/null ||
    unavailable "commit $c not in the history (a shallow clone?)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/mirvak-older-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" "$work/obj"
here=$(dirname "$0")
sources() { # commit, folder
  mkdir -p "$2"
  for d in platform core; do # the first builds had no core/
    if git -C "$src" cat-file -e "$1:$d" 2>/dev/null; then
      git -C "$src" archive "$1" "$d" | tar -x -C "$2"
    fi
  done
}
sources "$commit" "$work/src"
# Only the Qt-free files the records and the statistics need, all compiled side by side.
pids=()
for f in records records_file statistics table_store atomic_file file_lock texts utf8 plural; do
  "$cxx" -std=c++20 -O0 -w -I "$work/src" -c "$work/src/platform/$f.cpp" -o "$work/obj/$f.o" &
  pids+=($!)
done
"$cxx" -std=c++20 -O0 -w -I "$work/src" -c "$here/old_reader.cpp" -o "$work/obj/old_reader.o" &
pids+=($!)
for c in "${early[@]}"; do
  sources "$c" "$work/early-$c"
  files=()
  for f in records texts utf8 plural; do
    [ -f "$work/early-$c/platform/$f.cpp" ] && files+=("$work/early-$c/platform/$f.cpp")
  done
  "$cxx" -std=c++20 -O0 -w -I "$work/early-$c" "${files[@]}" "$here/old_text_reader.cpp" \
    -o "$work/reader-$c" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done
"$cxx" "$work"/obj/*.o -o "$work/old_reader" -pthread

fail=0
check() { # what, then the test
  local what=$1; shift
  if ! "$@"; then echo "FAIL: $what" >&2; fail=1; fi
}
no_messages() { ! grep -E '^(сообщение|извещение)' "$1"; }
# This build's view without what the older one cannot know: the figures and figures.ini.
without_figures() { sed -e 's/ | 3BV .*$//' -e '/^показатели /d' "$1"; }

"$new" write "$work/files" || { echo "FAIL: this build could not write its files" >&2; exit 1; }
"$work/old_reader" show "$work/files" >"$work/old1"
"$new" show "$work/files" >"$work/new1"
echo "--- as this build reads them"; cat "$work/new1"
echo "--- as the older build reads them"; cat "$work/old1"
check "the figures were written" grep -q ' | 3BV 42 нажатий 48$' "$work/new1"
check "the older build says nothing of a line" no_messages "$work/old1"
check "this build says nothing of a line" no_messages "$work/new1"
check "the older build reads every record and game as this build does" \
  diff <(without_figures "$work/new1") "$work/old1"
# And as they were won: each name as typed, each number, no figure in a name.
check "the older build shows each record as it was won" diff - "$work/old1" <<'END'
имя «Анна, 2-й класс»
[8 x 8, 10] 9412 2027-1-3 «Анна» номер 6021234567
[8 x 8, 10] 10000 2027-1-3 «» номер 18446744073709551615
[8 x 8, 10] 12000 2027-1-3 «Ровно тридцать два знака имени!!» номер 5
[8 x 8, 10] 13000 2027-1-3 «# 3BV 1, нажатий 1» без номера
[8 x 8, 10] 14000 2027-1-3 «до показателей» номер 9
[9 x 20, 30] 88100 2027-1-3 «Анна, 2-й класс» без номера
статистика [8 x 8, 10] 6 5 0 5 58412
статистика [9 x 20, 30] 1 1 1 1 88100
END

# The earliest builds show the board's number as part of the name, as they did since the
# numbers came; no figure, and their write keeps every record.
for c in "${early[@]}"; do
  "$work/reader-$c" "$work/files/records.ini" "$work/early.ini" >"$work/early-view"
  echo "--- as the build of $c reads records.ini"; cat "$work/early-view"
  check "the build of $c shows each record as it always did" diff - "$work/early-view" <<'END'
имя «Анна, 2-й класс»
[8 x 8, 10] 9412 2027-1-3 «Анна номер 6021234567»
[8 x 8, 10] 10000 2027-1-3 «номер 18446744073709551615»
[8 x 8, 10] 12000 2027-1-3 «Ровно тридцать два знака имени!!»
[8 x 8, 10] 13000 2027-1-3 «# 3BV 1, нажатий 1»
[8 x 8, 10] 14000 2027-1-3 «до показателей номер 9»
[9 x 20, 30] 88100 2027-1-3 «Анна, 2-й класс»
END
  rm -rf "$work/early-files" && mkdir "$work/early-files"
  cp "$work/early.ini" "$work/early-files/records.ini"
  "$new" show "$work/early-files" >"$work/early-new"
  check "this build reads what the build of $c wrote" no_messages "$work/early-new"
  check "and finds every record in it" test "$(grep -c '^\[' "$work/early-new")" = 6
done

cp "$work/files/figures.ini" "$work/figures.before"
"$work/old_reader" write "$work/files"
"$work/old_reader" show "$work/files" >"$work/old2"
"$new" show "$work/files" >"$work/new2"
echo "--- after the older build wrote them, as this build reads them"; cat "$work/new2"
check "this build says nothing of what the older build wrote" no_messages "$work/new2"
check "this build reads the older build's files as it reads them" \
  diff <(without_figures "$work/new2") "$work/old2"
check "the older build's write keeps every record" \
  bash -c "grep -v '^статистика' '$work/old1' | grep -v '^имя' | grep -vxFf '$work/old2' | (! grep .)"
check "the older build's own win is there" grep -q '«Старая сборка» номер 7$' "$work/new2"
check "its write drops the figures it does not know, and only those" \
  bash -c "! grep -q ' | 3BV' '$work/new2'"
check "figures.ini is never touched" cmp "$work/figures.before" "$work/files/figures.ini"
check "the older build's game is counted" grep -q '^статистика \[8 x 8, 10\] 7 6 1 5 ' "$work/new2"
exit $fail
