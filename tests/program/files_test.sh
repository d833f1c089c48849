#!/usr/bin/env bash
# The real program under Xvfb with odd things where its files are: a game.ini that is a link (as
# dotfile managers make) is written through it; an options.ini that is a link to itself neither
# stops the start nor hides a failed write from the player; a game.ini that cannot be written
# never keeps a game that is told to end waiting on a message box; a name of emoji keeps its
# 32 characters.
# Usage: files_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
export USER=tester

dir=$(make_program_dir "$build")
trap 'rm -rf "$dir"' EXIT
width() {
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  echo "$WIDTH"
}
read -r expert_width _ < <(geometry area 30 16)
read -r amateur_width _ < <(geometry area 16 16)
amateur_board() { [ "$(width)" -eq "$amateur_width" ]; }
# A message box of the game: a second window called Мирвак.
box_window() { xdotool search --all --onlyvisible --pid "$GAME_PID" --name '^Мирвак$' | grep -vx "$GAME_WINDOW" | head -n 1; }
box_open() { [ -n "$(box_window)" ]; }

# game.ini a relative link into a dotfiles folder: read through, written through, still a link.
mkdir "$dir/dotfiles"
printf '1\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/dotfiles/game.ini"
ln -s dotfiles/game.ini "$dir/game.ini"
start_game "$dir" --seed 5
[ "$(width)" -eq "$expert_width" ] || fail "the linked game.ini was not read ($(width) wide)"
choose_item amateur_board Игра Любитель || fail "Любитель did not give the 16 × 16 board"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q with a linked game.ini"
[ -L "$dir/game.ini" ] || fail "game.ini is no longer a link"
expect_ini "$dir/dotfiles/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "the file the link leads to"
[ "$(ls -A "$dir/dotfiles")" = game.ini ] || fail "a temporary left beside the target: $(ls -A "$dir/dotfiles")"
rm "$dir/game.ini"

# options.ini a link to itself: the game starts and says why it could not read it; a change of
# an option, which cannot be written there, is told in a message box, and the game goes on.
ln -s options.ini "$dir/options.ini"
: >"$dir/stderr.log"
start_game "$dir" --seed 5
grep -q "options.ini: не удалось прочитать" "$dir/stderr.log" ||
  fail "nothing said of the options.ini that cannot be read: $(cat "$dir/stderr.log")"
# Through choose: on a loaded machine the item's key can reach the menu before its submenu opens.
choose_item box_open Игра Параметры "Безопасный первый ход" ||
  fail "a failed write of options.ini was not told in the game"
box=$(box_window)
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
poll 5 gone "$box" || poll 5 eval '! box_open' || fail "the message box did not close"
grep -q "options.ini: не удалось пройти по ссылке" "$dir/stderr.log" ||
  fail "the failed write is not on standard error: $(cat "$dir/stderr.log")"
focus_game
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q with options.ini a link loop"
[ -L "$dir/options.ini" ] || fail "the link loop was replaced"
rm "$dir/options.ini"

# game.ini a folder, which no write can replace: SIGTERM still ends the game at once, the failure
# on standard error only, as nobody is there to answer a message box.
rm -f "$dir/game.ini"
mkdir "$dir/game.ini"
: >"$dir/stderr.log"
set -m
start_game "$dir" --seed 5
set +m
kill -TERM "$GAME_PID"
status=0
wait_exit 5 || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM with a game.ini that cannot be written: status $status"
[ "$(grep -c 'game.ini: ' "$dir/stderr.log")" -ge 2 ] ||
  fail "the failed writes are not on standard error: $(cat "$dir/stderr.log")"
rmdir "$dir/game.ini"

# A name of emoji: 40 typed, the first 32 kept, each whole.
printf '1\r\n4\r\n1\r\n1\r\n0\r\n' >"$dir/game.ini"
start_game "$dir"
measure_menu 1 1
click $(cell 1 1) 1
w=$(find_window '^Примите поздравления !!!$') || fail "no victory window"
xdotool windowfocus --sync "$w" 2>/dev/null || true
xdotool key Return
w=$(find_window '^Новый рекорд$') || fail "no name window"
xdotool windowfocus --sync "$w" 2>/dev/null || true
xdotool key ctrl+a BackSpace
emoji=$(printf '😀%.0s' $(seq 40))
xdotool type --delay 15 "$emoji"
xdotool key Return
w=$(find_window '^Рекорды$') || fail "no records window after the name"
xdotool windowfocus --sync "$w" 2>/dev/null || true
xdotool key Escape
poll 5 gone "$w" || poll 5 eval '! visible_window "^Рекорды$"' || fail "the records window stays"
focus_game
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the emoji name"
want=$(printf '😀%.0s' $(seq 32))
grep -qx "[0-9]* [0-9-]* $want"$'\t'"номер [0-9]*" "$dir/records.ini" ||
  fail "the emoji name is not its first 32 characters: $(grep '^[0-9]' "$dir/records.ini")"
echo "files tests passed"
