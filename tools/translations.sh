#!/usr/bin/env bash
# Brings every translations/mirvak_*.ts up to date with the texts in the sources (lupdate).
# Then translate the entries marked type="unfinished" (Qt Linguist, or by hand: write the
# text into <translation> and drop the type) and delete those marked vanished.
# A new language: `bash tools/translations.sh xx` starts translations/mirvak_xx.ts for code xx.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
if [ $# -gt 0 ]; then
  for lang in "$@"; do
    ts=translations/mirvak_$lang.ts
    [ -f "$ts" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="ru">\n</TS>\n' "$lang" >"$ts"
  done
fi
for ts in translations/mirvak_*.ts; do
  cmake -DLUPDATE="$lupdate" -DROOT="$PWD" -DTS="$ts" -P translations/lupdate.cmake
done
