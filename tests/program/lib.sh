# Shared steps for the tests of the real program under Xvfb.
# Each test copies the program and its wav folder into a fresh folder, so the tree stays clean.

# The Russian texts the tests look for, whatever the language of whoever runs them.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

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
