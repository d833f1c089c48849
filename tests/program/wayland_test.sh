#!/usr/bin/env bash
# The real program on a Wayland compositor (tools/wayland-run.sh), natively, as a player meets
# it there: the first start at the board's size without Mesa's EGL and without a warning; the
# about box, every other window of the menus and the victory window made children of the
# game's; a --seed board won
# with the pointer; the window hidden (sway's scratchpad) pauses the game until the player goes
# on; the start chime; and every ending writes the settings: Ctrl+Q, SIGTERM, the compositor's
# close, forty quick ends in a row and, last, the compositor gone, said once.
# Usage: wayland_test.sh BUILD_DIR SEED_BOARD_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seed_board=$2
. "$here/lib.sh"
. "$here/wayland.sh"
export SDL_AUDIODRIVER=dummy
# Qt counts a window as no longer on a screen when the compositor is 100 ms late with a frame;
# on a loaded machine it can be that late with a window in view, and the game would pause.
export QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=250
MENU_HEIGHT=0
DEFAULTS='1\r\n1\r\n8\r\n8\r\n10\r\n'
CTRL=37 KEY_P=33 KEY_Q=24 RETURN=36 ESCAPE=9 F2=68

dir=$(make_program_dir "$build")
start_game "$dir" --seed 2024
expect_ini "$dir/game.ini" "$DEFAULTS" || fail "defaults not written at the first start"
read -r area_width _ < <(geometry area 8 8)
game_geometry
[ "$WIDTH" -eq "$area_width" ] || fail "the 8 × 8 window is $WIDTH wide, not $area_width"
measure_menu 8 8
[ "$MENU_HEIGHT" -gt 10 ] || fail "no menu bar ($HEIGHT high)"
# Qt's EGL integration pulls in Mesa's libraries; a raster window needs none of them.
! grep -E 'libEGL_mesa|swrast_dri|libgallium' "/proc/$GAME_PID/maps" >/dev/null ||
  fail "the game loaded Mesa's EGL: $(grep -oE '/[^ ]*(EGL_mesa|swrast)[^ ]*' "/proc/$GAME_PID/maps" | sort -u)"
others=$(grep -v '^first-frame ' "$dir/stderr.log" || true)
[ -z "$others" ] || fail "the start said: $others"

# The endings, each with game.ini taken away first: it is back, written by the ending.
ended() {
  local how=$1 want=${2:-0} status=0
  wait_exit 10 || status=$?
  [ "$status" -eq "$want" ] || fail "$how: the game ended with status $status: $(cat "$dir/stderr.log")"
  expect_ini "$dir/game.ini" "$DEFAULTS" || fail "$how did not write the settings"
}
rm "$dir/game.ini"
keys "$CTRL+$KEY_Q"
ended "Ctrl+Q"

# The game again, its protocol logged.
: >"$dir/stderr.log"
WAYLAND_DEBUG=client start_game "$dir" --seed 2024
measure_menu 8 8

# child_of_game TITLE: Qt made the window of that title a child of the game's (set_parent of
# xdg-shell, in the client's protocol log of WAYLAND_DEBUG): the compositor's cue to put it over
# the game. (sway 1.7 puts every floating window at the output's centre, parent or not.)
child_of_game() {
  python3 - "$dir/stderr.log" "$1" <<'PY'
import re, sys
log = open(sys.argv[1], encoding="utf-8", errors="replace").read()
titles = {t: i for i, t in re.findall(r'xdg_toplevel@(\d+)\.set_title\("(.*?)"\)', log)}
parents = dict(re.findall(r'xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\)', log))
game = titles.get("Мирвак")
window = titles.get(sys.argv[2])
sys.exit(0 if game and window and parents.get(window) == game else 1)
PY
}
about_open() { wl_window "$GAME_PID" "^О программе 'Мирвак'\$" >/dev/null; }
window_sum() { game_geometry && shot "$dir/window.png" && md5sum <"$dir/window.png"; }
window_changed() { [ "$(window_sum)" != "$1" ]; }
# choose_wl CHECK MENU ITEM: the item chosen by its keys (menu_keys), until CHECK holds.
choose_wl() {
  local check=$1 keys k tries=0 args
  shift
  keys=$(menu_keys "$@") || { echo "no menu item $*" >&2; return 1; }
  args=()
  for k in $keys; do args+=("sym:$k"); done
  local base
  base=$(window_sum)
  # A menu is a popup of no title: it shows as a change over the window.
  until keys "${args[0]}" && poll 3 window_changed "$base" && keys "${args[@]:1}" && poll 3 "$check"; do
    tries=$(( tries + 1 ))
    [ "$tries" -lt 3 ] || return 1
    keys $ESCAPE $ESCAPE
    focus_game
  done
}
WL_LAYOUT=us,ru
choose_wl about_open Справка "О программе" || fail "no about box from Справка"
wait_window "О программе 'Мирвак'" >/dev/null || fail "the about box went"
child_of_game "О программе 'Мирвак'" || fail "the about box is no child of the game's window"
keys $ESCAPE
closed "О программе 'Мирвак'" || fail "Escape left the about box open"
focus_game
# Every other window of the menus, each a child of the game's, closed by its close box (the
# compositor's close: the classic dialogs take no Escape).
for dialog in "Игра|Другой|Размер игрового поля" "Игра|Звук|Настройка Звуа" \
  "Игра|Рекорды|Рекорды" "Игра|Номер поля|Номер поля" "Справка|Как играть|Как играть"; do
  IFS='|' read -r menu item title <<<"$dialog"
  dialog_open() { wl_window "$GAME_PID" "^$title\$" >/dev/null; }
  choose_wl dialog_open "$menu" "$item" || fail "$menu → $item opened no window $title"
  wait_window "$title" >/dev/null || fail "the window $title went"
  child_of_game "$title" || fail "the window $title is no child of the game's"
  swaymsg -q "[pid=$GAME_PID title=\"^$title\$\"] kill"
  closed "$title" || fail "the close box left the window $title open"
  focus_game
done
# The field size dialog closed keeps its board as Особые: level 4 from now on.
DEFAULTS='1\r\n4\r\n8\r\n8\r\n10\r\n'

# A --seed board won with the pointer: a right click on every mine, then a left one on each
# cell of the plan.
mapfile -t lines < <("$seed_board" 2024 8 8 10)
board=("${lines[@]:0:8}")
plan=("${lines[@]:8}")
for y in $(seq 1 8); do
  row=${board[$(( y - 1 ))]}
  for x in $(seq 1 8); do
    [ "${row:$(( x - 1 )):1}" = x ] && click $(cell "$x" "$y") 3
  done
done
for c in "${plan[@]}"; do click $(cell ${c% *} ${c#* }) 1; done
wait_window 'Примите поздравления !!!' >/dev/null || fail "the pointer did not win the game"
child_of_game 'Примите поздравления !!!' || fail "the victory window is no child of the game's window"
keys $RETURN
closed 'Примите поздравления !!!' || fail "Enter left the victory window open"
focus_game

rm "$dir/game.ini"
kill -TERM "$GAME_PID"
ended "SIGTERM"

# Hidden means paused: the clock running (a safe cell of the plan opened), the window to sway's
# scratchpad and back; the pause panel is up and stays until P. The game's sound meanwhile
# reaches the device (SDL's disk driver).
record_audio "$dir/audio.raw"
export SDL_AUDIODRIVER=disk
: >"$dir/stderr.log"
start_game "$dir" --seed 2024
measure_menu 8 8
# A build without SDL2 has no device to hear.
if [ "${MIRVAK_SOUND_PLAYER:-SDL2}" = SDL2 ]; then
  poll 5 python3 -c 'import sys; sys.exit(0 if any(open(sys.argv[1], "rb").read()) else 1)' \
    "$dir/audio.raw" || fail "no start sound"
fi
read -r area_width area_height < <(geometry area 8 8)
board_sum() { shot "$dir/board.png" 0 0 "$area_width" "$area_height" && md5sum <"$dir/board.png"; }
closed_board=$(board_sum)
first=${plan[0]}
click $(cell ${first% *} ${first#* }) 1
poll 5 eval '[ "$(board_sum)" != "$closed_board" ]' || fail "the press opened nothing"
opened=$(board_sum)
keys $KEY_P
poll 5 eval '[ "$(board_sum)" != "$opened" ]' || fail "P did not pause"
paused=$(board_sum)
keys $KEY_P
poll 5 eval '[ "$(board_sum)" = "$opened" ]' || fail "P did not end the first pause"
swaymsg -q "[pid=$GAME_PID] move scratchpad"
poll 5 eval '! game_geometry' || fail "the game did not leave the screen"
# Hidden, the window sees nothing to wait for: the clock's next repaint (within a second) and
# twice Qt's wait for its frame.
sleep 2
swaymsg -q "[pid=$GAME_PID] scratchpad show"
poll 5 game_geometry || fail "the game did not come back"
poll 5 eval '[ "$(board_sum)" = "$paused" ]' || fail "hidden, the game did not pause"
sleep 1.2
[ "$(board_sum)" = "$paused" ] || fail "the pause ended without the player"
focus_game
keys $KEY_P
poll 5 eval '[ "$(board_sum)" = "$opened" ]' || fail "P did not end the pause"
export SDL_AUDIODRIVER=dummy
rm "$dir/game.ini"
swaymsg -q "[pid=$GAME_PID] kill"
ended "the compositor's close"

# Ended at once, again and again, SIGTERM as soon as the first frame is out: Qt's Wayland
# plugin could hang as the application went, about one exit in twenty-five, the window gone and
# the process left.
python3 - "$dir/mirvak" <<'PY' || fail "SIGTERM did not end the game"
import os, subprocess, sys
env = dict(os.environ, MIRVAK_REPORT_FIRST_FRAME="1")
for run in range(1, 41):
    p = subprocess.Popen([sys.argv[1], "--seed", "2024"], env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    for line in p.stderr:
        if line.startswith("first-frame "):
            break
    p.terminate()
    try:
        p.communicate(timeout=5)
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        sys.exit(f"run {run}: the game did not end within 5 s of SIGTERM")
PY

# Last: the compositor goes, and the game with it.
start_game "$dir" --seed 2024
rm "$dir/game.ini"
: >"$dir/stderr.log"
kill -TERM "$COMPOSITOR_PID"
ended "the compositor's loss" 1
said=$(grep -c 'Wayland connection' "$dir/stderr.log" || true)
[ "$said" -eq 1 ] || fail "the compositor's loss was said $said times: $(cat "$dir/stderr.log")"
rm -rf "$dir"
echo "wayland tests passed"
