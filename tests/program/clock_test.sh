#!/usr/bin/env bash
# The clock's counter reaches the screen every second, whichever way the window's picture goes
# to the X server: without shared memory on a board the dialogs can make, through it on a
# larger board from game.ini.
# Usage: clock_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
unset QT_XCB_NO_MITSHM
MENU_HEIGHT=0

dir=$(make_program_dir "$build")
printf 'safe_first_press = 1\r\n' >"$dir/options.ini"

# What the X server shows of the strip above the board (the counters and the face).
strip() {
  import -window "$GAME_WINDOW" -crop "${WIDTH}x${strip_height}+0+${MENU_HEIGHT}" +repage rgb:- |
    md5sum
}
changed_from() { [ "$(strip)" != "$1" ]; }
# The window's picture in shared memory the X server made (Xvfb's memfd, or System V).
shared_picture() { grep -qE 'memfd:xorg|SYSV' "/proc/$GAME_PID/maps"; }

for board in "8 8 10 shared=no" "31 24 100 shared=yes"; do
  read -r w h mines shared <<<"$board"
  printf '1\r\n4\r\n%s\r\n%s\r\n%s\r\n' "$h" "$w" "$mines" >"$dir/game.ini"
  start_game "$dir" --seed 5
  measure_menu "$w" "$h"
  read -r _ strip_height < <(geometry corner 1 1)
  case $shared in
    shared=no) ! shared_picture || fail "$w × $h: the picture went through shared memory" ;;
    shared=yes) shared_picture || fail "$w × $h: the picture did not go through shared memory" ;;
  esac
  before=$(strip)
  # The first press starts the clock; from the keyboard, so that the face stays as it is and
  # only the counter can change the strip.
  xdotool key Down Return
  # Each second shows: the strip changes, then changes again (three seconds allowed for each,
  # for a loaded machine).
  for second in 1 2; do
    poll 3 changed_from "$before" || fail "$w × $h: second $second did not reach the screen"
    before=$(strip)
  done
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q did not end the $w × $h game"
done
rm -rf "$dir"
echo "clock tests passed"
