#!/usr/bin/env bash
# Every key of the game on the keyboard layouts players have: us, ru, us,ru with either group
# active, and de (QWERTZ). Real key codes go through the X server's real layout (setxkbmap on
# this test's own server), so a Russian layout types Cyrillic letters and no Latin ones, as it
# does for a player. On each: an arrow shows the cursor, F flags, P pauses and resumes, F2
# starts anew, Enter opens, Space flags, Alt and the menu's letter choose Любитель, Ctrl+Q
# quits and writes it. The English texts once more on ru, where no key types their letters.
# Usage: layouts_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL ($case): $*" >&2; kill "$GAME_PID" 2>/dev/null || true; exit 1; }
keys() { python3 "$here/xkeys.py" "$@"; }
# X key codes (evdev) by the key's place.
CTRL=37 ALT=64 DOWN=116 RETURN=36 SPACE=65 F2=68 KEY_F=41 KEY_P=33 KEY_Q=24
KEY_B=56 KEY_K=45 KEY_G=42 KEY_I=31 # И and Л, G and I

# The board below the counters' strip, as a checksum (the clock's digits left out).
board_sum() {
  import -window "$GAME_WINDOW" -depth 8 "$dir/shot.png"
  convert "$dir/shot.png" -crop "${area_width}x$(( area_height - 20 ))+0+$(( MENU_HEIGHT + 20 ))" \
    -depth 8 rgb:- | md5sum
}
board_changed() { [ "$(board_sum)" != "$1" ]; }
width() { eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"; echo "$WIDTH"; }
wider() { [ "$(width)" -gt "$1" ]; }

read -r area_width area_height < <(geometry area 8 8)
read -r centre_x centre_y < <(cell 4 4)
read -r left _ < <(geometry corner 4 4)

# try LAYOUT GROUP LANG MENU_KEY ITEM_KEY
try() {
  case="$1 group $2, LANG=$3"
  setxkbmap -layout "$1"
  keys "group:$2"
  dir=$(make_program_dir "$build")
  # The first press never hits a mine, so Enter opens a patch whatever the seed lays.
  printf 'safe_first_press = 1\n' >"$dir/options.ini"
  MIRVAK_REPORT_FIRST_FRAME=1 LANG=$3 "$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
  GAME_PID=$!
  poll 30 grep -q '^first-frame ' "$dir/stderr.log" || fail "no first frame: $(cat "$dir/stderr.log")"
  GAME_WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1)
  [ -n "$GAME_WINDOW" ] || fail "no window"
  focus_game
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
  local before
  before=$(board_sum)
  keys $SPACE
  poll 5 board_changed "$before" || fail "Space flagged nothing"
  local narrow
  narrow=$(width)
  keys "$ALT+$4"
  poll 5 popup_open || fail "Alt and the menu's letter opened no menu"
  keys "$5"
  poll 5 wider "$narrow" || fail "the item's letter did not choose the second level"
  focus_game
  keys "$CTRL+$KEY_Q"
  wait_exit 5 || fail "Ctrl+Q did not quit"
  expect_ini "$dir/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "game.ini after Ctrl+Q"
  rm -rf "$dir"
  echo "ok: $case"
}

for layout in us ru us,ru:0 us,ru:1 de; do
  try "${layout%:*}" "$(if [ "${layout#*:}" = "$layout" ]; then echo 0; else echo "${layout#*:}"; fi)" \
    C.UTF-8 $KEY_B $KEY_K
done
try ru 0 en_US.UTF-8 $KEY_G $KEY_I
setxkbmap us
echo "layout tests passed"
