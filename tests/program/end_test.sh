#!/usr/bin/env bash
# The real program under Xvfb, ended from outside: SIGTERM, SIGHUP and SIGINT write the
# settings as Выход does and end it with status 0, also with a modal window open; when
# the X server goes away the settings are written before the program ends.
# Usage: end_test.sh BUILD_DIR SESSION_MANAGER_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
session_manager=$2
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

# Job control gives the game a process group of its own; without it a shell starts background
# commands with SIGINT ignored, and an ignored signal stays ignored.
start() { set -m; start_game "$@"; set +m; }

window_width() {
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  echo "$WIDTH"
}

# Chooses Любитель from the menu and waits until the window has the 16 × 16 board's width.
read -r amateur_width _ < <(geometry area 16 16)
amateur_board() { [ "$(window_width)" -eq "$amateur_width" ]; }
choose_amateur() {
  choose_item amateur_board Игра Любитель ||
    fail "Любитель did not give the 16 × 16 window ($(window_width) wide)"
}
size_dialog_open() { visible_window '^Размер игрового поля$' >/dev/null; }
about_open() { visible_window "^О программе 'Мирвак'\$" >/dev/null; }
sound_dialog_open() { visible_window '^Настройка Звуа$' >/dev/null; }
victory_open() { visible_window '^Примите поздравления !!!$' >/dev/null; }

dir=$(make_program_dir "$build")

for signal in TERM HUP INT; do
  rm -f "$dir/game.ini"
  start "$dir" --seed 5
  choose_amateur
  kill -s "$signal" "$GAME_PID"
  status=0
  wait_exit 5 || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
  expect_ini "$dir/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "SIG$signal: settings not written"
done

# The session asks the game to save (as a desktop's session does before it ends): game.ini holds
# what the game holds at once, while the game goes on.
rm -f "$dir/game.ini" "$dir/save"
"$session_manager" "$dir/save" >"$dir/session.log" 2>&1 &
sm=$!
poll 5 grep -q '^SESSION_MANAGER=' "$dir/session.log" || fail "the session manager did not start"
# Its local socket only.
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$dir/session.log" | tr ',' '\n' | grep '^local/' | head -n 1)
export SESSION_MANAGER
start "$dir" --seed 5
poll 10 grep -q '^registered' "$dir/session.log" || fail "the game did not join the session"
choose_amateur
: >"$dir/save"
poll 10 grep -q '^saved 1' "$dir/session.log" || fail "the game did not answer the session's save"
expect_ini "$dir/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "the session's save did not write game.ini"
kill -0 "$GAME_PID" || fail "the game ended at the session's save"
unset SESSION_MANAGER
kill -s TERM "$GAME_PID"
wait_exit 5 || fail "SIGTERM after the session's save"
kill "$sm" 2>/dev/null || true
wait "$sm" 2>/dev/null || true

# The field size dialog open, with entries typed but not confirmed: the game holds level 4
# (Другой is chosen as the dialog opens) and the 16 × 16 board; the entries are not taken.
for signal in TERM HUP INT; do
  rm -f "$dir/game.ini"
  start "$dir" --seed 5
  choose_amateur
  choose_item size_dialog_open Игра Другой || fail "no field size dialog"
  dialog=$(visible_window '^Размер игрового поля$') || fail "no field size dialog"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key ctrl+a type 5
  kill -s "$signal" "$GAME_PID"
  status=0
  wait_exit 5 || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal with the dialog open: exit status $status"
  expect_ini "$dir/game.ini" '1\r\n4\r\n16\r\n16\r\n40\r\n' ||
    fail "SIG$signal with the dialog open: settings"
done

# Each other modal window of the game open: SIGTERM writes what the game holds and ends it.
for window in about sound victory; do
  rm -f "$dir/game.ini"
  want='1\r\n2\r\n16\r\n16\r\n40\r\n'
  case $window in
  about)
    start "$dir" --seed 5
    choose_amateur
    choose_item about_open Справка "О программе" || fail "no about box"
    ;;
  sound)
    start "$dir" --seed 5
    choose_amateur
    # Звук has no access key: menu_keys finds it by the arrows.
    choose_item sound_dialog_open Игра Звук || fail "no sound dialog"
    ;;
  victory)
    # A board without mines is won by its first press.
    want='1\r\n4\r\n3\r\n3\r\n0\r\n'
    printf "$want" >"$dir/game.ini"
    start "$dir" --seed 5
    measure_menu 3 3
    click $(cell 2 2) 1
    poll 5 victory_open || fail "no victory window"
    ;;
  esac
  kill -s TERM "$GAME_PID"
  status=0
  wait_exit 5 || status=$?
  [ "$status" -eq 0 ] || fail "SIGTERM with the $window window open: exit status $status"
  expect_ini "$dir/game.ini" "$want" || fail "SIGTERM with the $window window open: settings"
done

# The X server goes away under the game: Qt's X11 plugin ends the program (status 1); the
# settings chosen are written first.
rm -f "$dir/game.ini"
outer_display=$DISPLAY
# second_server: starts an X server of its own and waits until it takes connections. Servers
# that other test runs start at the same moment may take its socket away; then it tries again.
second_server() {
  local tries
  for tries in 1 2 3; do
    : >"$dir/display"
    # -noreset: the probe leaving must not make the server reset as the game connects.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset \
      3>"$dir/display" >/dev/null 2>&1 &
    xvfb=$!
    if poll 10 test -s "$dir/display" &&
      poll 5 xdpyinfo -display ":$(head -n 1 "$dir/display")" >/dev/null; then
      export DISPLAY=":$(head -n 1 "$dir/display")"
      return 0
    fi
    echo "the second X server takes no connections (try $tries)" >&2
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  return 1
}
second_server || fail "no second X server"
start "$dir" --seed 5
choose_amateur
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "the game outlived its X server"
status=0
wait "$GAME_PID" || status=$?
[ "$status" -eq 1 ] || fail "after the X server went: exit status $status"
expect_ini "$dir/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "settings lost with the X server"
grep -q 'X11 connection broke' "$dir/stderr.log" || fail "Qt's reason is not on standard error"
kill "$xvfb" 2>/dev/null || true

# lose_x WHEN: ends the second X server under the game and waits for the game to end by it.
lose_x() {
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  poll 5 eval '! kill -0 "$GAME_PID"' || fail "the game outlived its X server ($1)"
  local status=0
  wait "$GAME_PID" || status=$?
  [ "$status" -eq 1 ] || fail "after the X server went ($1): exit status $status"
}

# The X server goes while the victory window is open: the win is in records.ini already.
printf '1\r\n4\r\n1\r\n1\r\n0\r\n' >"$dir/game.ini"
rm -f "$dir/records.ini"
second_server || fail "no second X server"
start "$dir"
measure_menu 1 1
click $(cell 1 1) 1
poll 5 victory_open || fail "no victory window before the X server went"
lose_x "in the victory window"
grep -Eq '^[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}'$'\t''номер [0-9]+$' "$dir/records.ini" ||
  fail "the win was lost with the X server: $(cat "$dir/records.ini" 2>&1)"

# An installed copy read its game.ini from the program folder and writes the per-user one: when
# the X server goes, the settings go where they are written, not back where they were read.
printf '1\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/game.ini"
: >"$dir/installed-copy"
export XDG_CONFIG_HOME="$dir/config"
listed=$(ls -A "$dir" | grep -vx -e display -e config)
second_server || fail "no second X server"
start "$dir" --seed 5
choose_amateur
lose_x "an installed copy"
expect_ini "$dir/config/mirvak/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' ||
  fail "an installed copy's settings did not reach the per-user folder with the X server gone"
expect_ini "$dir/game.ini" '1\r\n3\r\n16\r\n30\r\n99\r\n' || fail "the program folder's game.ini changed"
[ "$(ls -A "$dir" | grep -vx -e display -e config)" = "$listed" ] ||
  fail "an installed copy wrote its folder: $(ls -A "$dir")"
rm "$dir/installed-copy"
unset XDG_CONFIG_HOME
export DISPLAY=$outer_display

rm -rf "$dir"
echo "end tests passed"
