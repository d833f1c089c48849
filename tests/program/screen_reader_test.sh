#!/usr/bin/env bash
# The real program as a screen reader sees it: on a private session bus with the desktop's
# accessibility bus (at-spi2-core), screen_reader.py plays a --seed board to a win and then loses
# it, reading only the accessibility tree and its events, in Russian and in English; on Wayland
# too (MIRVAK_ON_WAYLAND=1, beside tools/wayland-run.sh).
# Usage: screen_reader_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
accessibility_bus "$@" || fail "no accessibility bus on this machine (dbus, at-spi2-core, python3-pyatspi)"
[ "${MIRVAK_ON_WAYLAND:-}" = 1 ] && . "$here/wayland.sh"

dir=$(make_program_dir "$build")
# The first press never hits a mine, so the board can be played by reasoning alone.
printf 'safe_first_press = 1\n' >"$dir/options.ini"
for lang in ru en; do
  locale=ru_RU.UTF-8
  [ "$lang" = en ] && locale=en_US.UTF-8
  LANG=$locale MIRVAK_REPORT_FIRST_FRAME=1 "$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
  GAME_PID=$!
  if [ "${MIRVAK_ON_WAYLAND:-}" = 1 ]; then
    window() { game_geometry && echo "$GAME_PID"; }
  else
    window() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1 | grep .; }
  fi
  poll 30 window >/dev/null || { cat "$dir/stderr.log" >&2; fail "$lang: no window"; }
  poll 30 grep -q '^first-frame ' "$dir/stderr.log" || fail "$lang: no first frame"
  GAME_WINDOW=$(window)
  "$ATSPI_PYTHON" "$here/screen_reader.py" "$lang" "$GAME_WINDOW" || fail "$lang: see above"
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
done
rm -rf "$dir"
echo "screen reader tests passed"
