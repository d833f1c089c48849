# Shared steps for the tests of the real program under Xvfb.
# Each test copies the program and its wav folder into a fresh folder, so the tree stays clean.

# make_program_dir BUILD_DIR: prints a new folder holding mirvak and wav/.
make_program_dir() {
  local dir
  dir=$(mktemp -d /tmp/mirvak-test.XXXXXX)
  cp "$1/mirvak" "$dir/"
  [ -d "$1/wav" ] && cp -r "$1/wav" "$dir/"
  echo "$dir"
}

# start_game DIR [ARGS...]: starts the game, sets GAME_PID and GAME_WINDOW.
start_game() {
  local dir=$1; shift
  "$dir/mirvak" "$@" >"$dir/stdout.log" 2>"$dir/stderr.log" &
  GAME_PID=$!
  GAME_WINDOW=""
  for _ in $(seq 1 100); do
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Мирвак$' 2>/dev/null | head -n 1 || true)
    [ -n "$GAME_WINDOW" ] && break
    sleep 0.1
  done
  if [ -z "$GAME_WINDOW" ]; then
    echo "the game window did not appear" >&2
    cat "$dir/stderr.log" >&2
    return 1
  fi
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
  sleep 0.3
}

# wait_exit SECONDS: waits for the game to end; fails if it does not.
wait_exit() {
  for _ in $(seq 1 $(( $1 * 10 ))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      local status=0
      wait "$GAME_PID" || status=$?
      # The server drops the window a moment after the process; until then a search for the
      # next game's window would find this one.
      for _ in $(seq 1 50); do
        xwininfo -id "$GAME_WINDOW" >/dev/null 2>&1 || return $status
        sleep 0.1
      done
      echo "the window of the ended game stays" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "the game did not exit" >&2
  kill "$GAME_PID" 2>/dev/null
  return 1
}

# click X Y [BUTTON]: a click at pixel (X, Y) of the window's drawing area, below the menu bar.
click() {
  xdotool mousemove --window "$GAME_WINDOW" "$1" $(( $2 + MENU_HEIGHT )) click "${3:-1}"
}

# expect_file FILE EXPECTED: the file's bytes, CR LF shown as \r\n.
expect_ini() {
  local got
  got=$(od -An -c "$1" | tr -s ' \n' ' ')
  local want
  want=$(printf "$2" | od -An -c | tr -s ' \n' ' ')
  if [ "$got" != "$want" ]; then
    echo "$1 holds:$got" >&2
    echo "expected:$want" >&2
    return 1
  fi
}

# open_menu KEYS: presses the menu's access key (alt+Cyrillic_i for Игра) and waits until its
# drop-down shows, so the next key goes to the menu and not to the board. On a busy machine a
# key can come before the window has the keyboard: then it tries again, up to three times.
open_menu() {
  local before
  for _ in 1 2 3; do
    before=$(xdotool search --onlyvisible --classname mirvak 2>/dev/null | wc -l)
    xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
    xdotool key "$1"
    for _ in $(seq 1 30); do
      if [ "$(xdotool search --onlyvisible --classname mirvak 2>/dev/null | wc -l)" -gt "$before" ]; then
        sleep 0.2 # the drop-down takes the keyboard once it shows
        return 0
      fi
      sleep 0.1
    done
    xdotool key Escape
  done
  echo "the menu did not open" >&2
  return 1
}

# choose_level KEY WIDTH: chooses a level item of the Игра menu by its access key and waits
# until the window is WIDTH pixels wide; tries again when a key was lost.
choose_level() {
  local w
  for _ in 1 2 3; do
    open_menu alt+Cyrillic_i
    xdotool key "$1"
    for _ in $(seq 1 30); do
      eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
      [ "$WIDTH" -eq "$2" ] && return 0
      sleep 0.1
    done
    xdotool key Escape Escape
  done
  echo "the level did not give a window $2 wide (it is $WIDTH)" >&2
  return 1
}
