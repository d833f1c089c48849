#!/usr/bin/env bash
# A window that leaves the screen pauses the game in progress, as minimising does: unmapped (a
# window manager's other workspace, or a hidden window) and mapped again, the pause panel is up,
# and stays until the player presses P.
# Usage: hidden_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
MENU_HEIGHT=0

dir=$(make_program_dir "$build")
# The first press never hits a mine: it starts the clock of a game in progress.
printf 'safe_first_press = 1\n' >"$dir/options.ini"
start_game "$dir" --seed 5
measure_menu 8 8
read -r area_width area_height < <(geometry area 8 8)
board_sum() {
  import -window "$GAME_WINDOW" -depth 8 "$dir/shot.png" &&
    convert "$dir/shot.png" -crop "${area_width}x${area_height}+0+$MENU_HEIGHT" rgb:- | md5sum
}
closed_board=$(board_sum)
click $(cell 4 4) 1
poll 5 eval '[ "$(board_sum)" != "$closed_board" ]' || fail "the press opened nothing"
opened=$(board_sum)
xdotool key p
poll 5 eval '[ "$(board_sum)" != "$opened" ]' || fail "P did not pause"
paused=$(board_sum)
xdotool key p
poll 5 eval '[ "$(board_sum)" = "$opened" ]' || fail "P did not end the first pause"

xdotool windowunmap --sync "$GAME_WINDOW"
xdotool windowmap --sync "$GAME_WINDOW"
focus_game
poll 5 eval '[ "$(board_sum)" = "$paused" ]' || fail "unmapped, the game did not pause"
# Only the player ends the pause: a second is a tick of the clock it would have shown.
sleep 1.2
[ "$(board_sum)" = "$paused" ] || fail "the pause ended without the player"
xdotool key p
poll 5 eval '[ "$(board_sum)" = "$opened" ]' || fail "P did not end the pause"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q"
rm -rf "$dir"
echo "hidden window tests passed"
