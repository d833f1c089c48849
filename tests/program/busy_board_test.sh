#!/usr/bin/env bash
# The largest board without guessing: while its board is being laid after the first press,
# the window still repaints within 100 ms (the keyboard's cursor moved), and the board comes
# after. Ctrl+Q then ends the game at once, with or without work under way.
# Usage: busy_board_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

dir=$(make_program_dir "$build")
# Dense enough (28 % of the cells) that the press in the top-left corner takes a few hundred
# milliseconds to lay its board: with the lay on the window's thread the arrow would wait.
printf '1\r\n4\r\n103\r\n106\r\n3100\r\n' >"$dir/game.ini"
printf 'no_guess = 1\r\n' >"$dir/options.ini"
start_game "$dir" --seed 1
# The cursor to cell (1, 1): the press lays its board from there.
xdotool key --delay 20 Home Prior
# The window's top-left corner: the menu bar, the counters' strip and the first cells, at
# whatever zoom the board is drawn.
settled() {
  local a
  a=$(import -window "$GAME_WINDOW" -crop 300x250+0+0 rgb:- | md5sum)
  sleep 0.2
  [ "$(import -window "$GAME_WINDOW" -crop 300x250+0+0 rgb:- | md5sum)" = "$a" ]
}
poll 5 settled || fail "the board never settled"
ms=$(python3 "$here/busy_board.py" "$GAME_WINDOW" 300 250 100) ||
  fail "while the board was being laid${ms:+: the arrow took $ms ms}"
echo "the arrow repainted in $ms ms while the board was being laid"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q did not end the game"

# Ctrl+Q while the board is being laid: the game ends cleanly, without waiting for the work.
start_game "$dir" --seed 1
xdotool key --delay 20 Home Prior
poll 5 settled || fail "the second game never settled"
xdotool key Return ctrl+q
wait_exit 5 || fail "Ctrl+Q while the board was being laid did not end the game cleanly"
rm -rf "$dir"
echo "busy board tests passed"
