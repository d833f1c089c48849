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

fail() { echo "FAIL: $*" >&2; kill "$GAME_PID" 2>/dev/null || true; exit 1; }

dir=$(make_program_dir "$build")
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
config="$dir/config"
mkdir "$config"
printf '1\r\n3\r\n16\r\n30\r\n99\r\n' >"$dir/game.ini"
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
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups env)
fi
chmod a-w "$dir" "$dir/game.ini"
as_player+=(HOME="$dir/nohome" XDG_CONFIG_HOME="$config")

# start_as_player: as start_game, with the game run as the unprivileged player.
start_as_player() {
  "${as_player[@]}" "$dir/mirvak" --seed 5 >"$config/stdout.log" 2>"$config/stderr.log" &
  GAME_PID=$!
  GAME_WINDOW=""
  for _ in $(seq 1 100); do
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Мирвак$' 2>/dev/null | head -n 1 || true)
    [ -n "$GAME_WINDOW" ] && break
    sleep 0.1
  done
  [ -n "$GAME_WINDOW" ] || { cat "$config/stderr.log" >&2; fail "the game window did not appear"; }
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
  sleep 0.3
}
width() {
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  echo "$WIDTH"
}

# First start: the expert board of the program's file; the per-user path is named once.
start_as_player
[ "$(width)" -eq 639 ] || fail "the program folder's game.ini was not read ($(width) wide)"
[ "$(grep -c "$config/mirvak/game.ini" "$config/stderr.log")" -eq 1 ] ||
  fail "the per-user path is not named once: $(cat "$config/stderr.log")"
xdotool key alt+Cyrillic_i
sleep 0.3
xdotool key Cyrillic_el
for _ in $(seq 1 50); do [ "$(width)" -eq 359 ] && break; sleep 0.1; done
xdotool key ctrl+q
# A message box would keep the program waiting.
wait_exit 5 || fail "Ctrl+Q did not end the game: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
expect_ini "$config/mirvak/game.ini" '1\r\n2\r\n16\r\n16\r\n40\r\n' || fail "the per-user file"
expect_ini "$dir/game.ini" '1\r\n3\r\n16\r\n30\r\n99\r\n' || fail "the program's file changed"

# Next start: the per-user file, the newer one, is read; nothing more is said about it.
start_as_player
[ "$(width)" -eq 359 ] || fail "the per-user game.ini was not read ($(width) wide)"
! grep -q "cannot be written" "$config/stderr.log" || fail "named again: $(cat "$config/stderr.log")"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q on the second start"
echo "read-only folder tests passed"
