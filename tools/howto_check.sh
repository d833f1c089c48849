#!/usr/bin/env bash
# Follows docs/HACKING.md's steps "a level" and "an option" on a copy of the tree, as a developer
# would, then builds the copy and runs its unit and widget tests (and the program test of
# options.ini): a step the guide leaves out, or a test that counts what the tables should,
# fails here. Last it prints the files the two changes touched.
#   tools/howto_check.sh [FOLDER]     the copy goes to FOLDER (default build-howto/), anew
# MIRVAK_HOWTO_JOBS caps the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-build-howto}
mkdir -p "$out"
out=$(cd "$out" && pwd)
src=$out/src
rm -rf "$src"
mkdir -p "$src"
# The tree as it stands, uncommitted changes too, without build folders or anything untracked.
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$src"
git -C "$src" init -q
git -C "$src" add -A
git -C "$src" -c user.name=howto -c user.email=howto@localhost commit -qm "the tree as it was"

python3 "$root/tools/howto_steps.py" "$src" before
bash "$src/tools/translations.sh" >/dev/null
python3 "$root/tools/howto_steps.py" "$src" translate

jobs=${MIRVAK_HOWTO_JOBS:-$(nproc)}
# Unoptimised: this build is only for the tests, and compiles in about half the time.
cmake -S "$src" -B "$src/build" -G Ninja -DMIRVAK_WERROR=ON -DMIRVAK_TESTS=ON \
  -DMIRVAK_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 >/dev/null
cmake --build "$src/build" -j "$jobs"
# The unit and widget tests, and the one program test the option's step names; the other
# program tests drive the same menus the widget tests check. The long runs of random boards
# (half a minute unoptimised) read no table, nor does the older build's reading of the files,
# which needs git's history that the copy has not.
ctest --test-dir "$src/build" -j "$jobs" --output-on-failure \
  -E '^program_|_on_wayland$|ТысячаДосок|СовпадаетСПеребором|^files_read_and_written_by_an_older_build$'
ctest --test-dir "$src/build" --output-on-failure -R '^program_options_file_under_xvfb$'

# The pages the build wrote name the new level and option without an edit of their own.
pages=$src/build/packaging
for want in "mirvak.6:.B Trainee" "mirvak.6:9 × 9, 10 mines." "mirvak.6:( left_handed )" \
  "io.github.mirvak.Mirvak.metainfo.xml:and Trainee (9 × 9, 10 mines)" \
  "io.github.mirvak.Mirvak.metainfo.xml:и Ученик (9 × 9, 10 мин)"; do
  grep -qF -- "${want#*:}" "$pages/${want%%:*}" || { echo "$pages/${want%%:*} lacks ${want#*:}" >&2; exit 1; }
done

echo "files the level and the option touched:"
git -C "$src" status --short
# The guide's promise: a level is its row and its translations, an option its row, its
# translations and its rule; the player's page says so too.
touched=$(git -C "$src" status --short | awk '{ print $2 }' | sort | tr '\n' ' ')
expected="core/levels.h core/options.h docs/playing.md rules/play_options.cpp translations/mirvak_en.ts "
[ "$touched" = "$expected" ] || { echo "the steps touched: $touched; expected: $expected" >&2; exit 1; }
