#!/usr/bin/env bash
# Every key of the game on the keyboard layouts players have: us, ru, us,ru with either group
# active, de (QWERTZ), fr (AZERTY), gr (Greek, no Latin letters and a ';' on Q) and ua. Real
# key codes go through the real layout (setxkbmap on this test's own X server; on Wayland, with
# MIRVAK_ON_WAYLAND=1, the keymap of the tests' own virtual keyboard), so a Russian layout
# types Cyrillic letters and no Latin ones, as it does for a player. On each: an arrow shows the
# cursor, F flags, P pauses and resumes, F2 starts anew, Enter opens, Space flags, Alt and the
# menu's letter choose Любитель, M mutes and no other key does (AZERTY's ',' sits where US has
# M), Ctrl+Q quits and writes it. The English texts once more on ru, where no key types their
# letters.
# Usage: layouts_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL ($case): $*" >&2; kill "$GAME_PID" 2>/dev/null || true; exit 1; }
if [ "${MIRVAK_ON_WAYLAND:-}" = 1 ]; then
  . "$here/wayland.sh"
  set_layout() { WL_LAYOUT=$1 WL_GROUP=$2; }
  find_game() { launch "$dir/stderr.log" "$dir/mirvak" --seed 7 >"$dir/stdout.log"; }
  width() { game_geometry; echo "$WIDTH"; }
  # A menu is a popup of no title: it shows as a change over the board below its title.
  popup_open() { board_changed "$menu_base"; }
else
  keys() { python3 "$here/xkeys.py" "$@"; }
  set_layout() { setxkbmap -layout "$1"; keys "group:$2"; }
  find_game() {
    MIRVAK_REPORT_FIRST_FRAME=1 "$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
    GAME_PID=$!
    poll 30 grep -q '^first-frame ' "$dir/stderr.log" || fail "no first frame: $(cat "$dir/stderr.log")"
    GAME_WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1)
    [ -n "$GAME_WINDOW" ] || fail "no window"
    focus_game
  }
  shot() {
    import -window "$GAME_WINDOW" -depth 8 "$1.full.png"
    convert "$1.full.png" -crop "$4x$5+$2+$(( MENU_HEIGHT + $3 ))" "$1"
  }
  width() { eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"; echo "$WIDTH"; }
fi
# X key codes (evdev) by the key's place.
CTRL=37 ALT=64 DOWN=116 RETURN=36 SPACE=65 F2=68 KEY_F=41 KEY_P=33
KEY_B=56 KEY_K=45 KEY_G=42 KEY_I=31 # И and Л, G and I

# The board below the counters' strip, as a checksum (the clock's digits left out).
board_sum() {
  shot "$dir/board.png" 0 20 "$area_width" $(( area_height - 20 ))
  convert "$dir/board.png" -depth 8 rgb:- | md5sum
}
board_changed() { [ "$(board_sum)" != "$1" ]; }
wider() { [ "$(width)" -gt "$1" ]; }

read -r area_width area_height < <(geometry area 8 8)
read -r centre_x centre_y < <(cell 4 4)
read -r left _ < <(geometry corner 4 4)

# try LAYOUT GROUP LANG MENU_KEY ITEM_KEY [QUIT MUTE [STRAY...]]: QUIT and MUTE are the key
# codes of Q and M on the layout (AZERTY moves both); STRAY the keys that must not mute.
try() {
  local quit=${6:-24} mute=${7:-58}
  local stray=("${@:8}")
  case="$1 group $2, LANG=$3"
  set_layout "$1" "$2"
  dir=$(make_program_dir "$build")
  # The first press never hits a mine, so Enter opens a patch whatever the seed lays.
  printf 'safe_first_press = 1\n' >"$dir/options.ini"
  LANG=$3 find_game
  measure_menu 8 8
  wait_pixel "$centre_x" "$centre_y" IS "0,0,128" || fail "the board is not dark blue at the start"
  keys $DOWN
  wait_pixel $(( left + 1 )) "$centre_y" IS "255,255,0" || fail "Down showed no cursor"
  keys $KEY_F
  wait_pixel "$centre_x" "$centre_y" IS "255,0,0" || fail "F set no flag"
  keys $KEY_P
  wait_pixel "$centre_x" "$centre_y" NOT "255,0,0" || fail "P did not cover the board"
  keys $KEY_P
  wait_pixel "$centre_x" "$centre_y" IS "255,0,0" || fail "P did not resume"
  keys $F2
  wait_pixel "$centre_x" "$centre_y" IS "0,0,128" || fail "F2 did not start a new game"
  keys $RETURN
  wait_pixel "$centre_x" "$centre_y" NOT "0,0,128" || fail "Enter did not open the cell"
  local before narrow
  before=$(board_sum)
  keys $SPACE
  poll 5 board_changed "$before" || fail "Space flagged nothing"
  narrow=$(width)
  menu_base=$(board_sum)
  keys "$ALT+$4"
  poll 5 popup_open || fail "Alt and the menu's letter opened no menu"
  keys "$5"
  poll 5 wider "$narrow" || fail "the item's letter did not choose the second level"
  focus_game
  # The stray keys first: a stray mute would be undone by M's.
  [ ${#stray[@]} -eq 0 ] || keys "${stray[@]}"
  keys "$mute"
  keys "$CTRL+$quit"
  wait_exit 5 || fail "Ctrl+Q did not quit"
  expect_ini "$dir/game.ini" '0\r\n2\r\n16\r\n16\r\n40\r\n' ||
    fail "game.ini after M and Ctrl+Q: M did not mute, or another key did too"
  rm -rf "$dir"
  echo "ok: $case"
}

for layout in us ru us,ru:0 us,ru:1 de ua; do
  try "${layout%:*}" "$(if [ "${layout#*:}" = "$layout" ]; then echo 0; else echo "${layout#*:}"; fi)" \
    C.UTF-8 $KEY_B $KEY_K
done
# AZERTY: Q where US has A (38), M where US has ';' (47); its ',' (58) and ';' (59) are no M.
try fr 0 C.UTF-8 $KEY_B $KEY_K 38 47 58 59
# Greek: no Latin letter on any key; Q types ';'.
try gr 0 C.UTF-8 $KEY_B $KEY_K
try gr 0 en_US.UTF-8 $KEY_G $KEY_I
try ru 0 en_US.UTF-8 $KEY_G $KEY_I
[ "${MIRVAK_ON_WAYLAND:-}" = 1 ] || setxkbmap us
echo "layout tests passed"
