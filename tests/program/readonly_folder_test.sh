#!/usr/bin/env bash
# The real program under Xvfb in a program folder that holds game.ini but cannot be written:
# the file's values start the game, the exit writes the per-user file without a message box,
# and the next start reads that one. Run as root (as CI is), the game runs as nobody, as the
# mode bits mean nothing to root.
# Usage: readonly_folder_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

dir=$(make_program_dir "$build")
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
config="$dir/config"
mkdir "$config"
printf '1\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/game.ini"
# Options shipped beside it are read too, until the player has options of their own: its
# stray line, named on standard error, shows which file was read.
printf 'modern_look = 0\r\nshipped\r\n' >"$dir/options.ini"
as_player=(env)
if [ "$(id -u)" -eq 0 ]; then
  # The X server's cookie, where nobody can read it.
  if [ -n "${XAUTHORITY:-}" ]; then
    cp "$XAUTHORITY" "$dir/xauth"
    chown 65534:65534 "$dir/xauth"
    export XAUTHORITY="$dir/xauth"
  fi
  chown -R 65534:65534 "$config"
  chmod 755 "$dir"
  readable_sanitizer_files "$dir"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups env)
fi
chmod a-w "$dir" "$dir/game.ini"
as_player+=(HOME="$dir/nohome" XDG_CONFIG_HOME="$config")

# start_as_player [unseeded]: as start_game, with the game run as the unprivileged player, with
# --seed 5 unless unseeded; the log holds this start's standard error only.
start_as_player() {
  : >"$config/stderr.log"
  local args=(--seed 5)
  [ "${1:-}" != unseeded ] || args=()
  launch "$config/stderr.log" "${as_player[@]}" "$dir/mirvak" "${args[@]}" >"$config/stdout.log" ||
    fail "the game window did not appear"
}
width() {
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  echo "$WIDTH"
}
read -r expert_width _ < <(geometry area 30 16)
read -r amateur_width _ < <(geometry area 16 16)

# First start: the expert board of the program's file; the per-user path is named once.
start_as_player
[ "$(width)" -eq "$expert_width" ] || fail "the program folder's game.ini was not read ($(width) wide)"
[ "$(grep -c "$config/mirvak/game.ini" "$config/stderr.log")" -eq 1 ] ||
  fail "the per-user path is not named once: $(cat "$config/stderr.log")"
grep -qF "$dir/options.ini: строка 2 «shipped»" "$config/stderr.log" ||
  fail "the program folder's options.ini was not read: $(cat "$config/stderr.log")"
amateur_board() { [ "$(width)" -eq "$amateur_width" ]; }
choose_item amateur_board Игра Любитель || fail "Любитель did not give the 16 × 16 board"
xdotool key ctrl+q
# A message box would keep the program waiting.
wait_exit 5 || fail "Ctrl+Q did not end the game: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
expect_ini "$config/mirvak/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "the per-user file"
expect_ini "$dir/game.ini" '1\r\n3\r\n16\r\n30\r\n99\r\n' || fail "the program's file changed"

# Next start: the per-user file, the newer one, is read; nothing more is said about it.
start_as_player
[ "$(width)" -eq "$amateur_width" ] || fail "the per-user game.ini was not read ($(width) wide)"
! grep -q "нельзя записать" "$config/stderr.log" || fail "named again: $(cat "$config/stderr.log")"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q on the second start"

# A record goes beside the game.ini that is written, never into the program's folder.
printf '1\r\n4\r\n1\r\n1\r\n0\r\n' >"$config/mirvak/game.ini"
start_as_player unseeded
# Below the menu bar, the drawing area of the 1 × 1 board.
measure_menu 1 1
unseen() { ! xwininfo -id "$1" 2>/dev/null | grep IsViewable >/dev/null; }
# answer TITLE KEY: waits for the window named TITLE, gives it the keyboard and presses KEY
# until the window goes (a window just shown may not take keys yet).
answer() {
  local w tries=0
  w=$(find_window "^$1\$") || fail "no window $1"
  until xdotool windowfocus --sync "$w" 2>/dev/null; xdotool key "$2" && poll 2 unseen "$w"; do
    tries=$(( tries + 1 ))
    [ "$tries" -lt 3 ] || fail "$2 did not close the window $1"
  done
}
click $(cell 1 1) 1
answer 'Примите поздравления !!!' Return
answer 'Новый рекорд' Return
answer 'Рекорды' Escape
focus_game
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the record"
grep -Eq '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}' "$config/mirvak/records.ini" ||
  fail "no record in the per-user folder: $(ls -la "$config/mirvak")"
[ ! -e "$dir/records.ini" ] || fail "records.ini written into the program's folder"
echo "read-only folder tests passed"
