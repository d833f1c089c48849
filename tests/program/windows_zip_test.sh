#!/usr/bin/env bash
# The Windows zip as a new player meets it, under wine and Xvfb: unpacked into a fresh folder,
# mirvak.exe starts with nothing but what the zip holds, shows the 8 × 8 board, opens a cell on
# a click, writes game.ini beside itself at Ctrl+Q, and plays its sounds (SDL's disk driver).
# Run inside an X server: tools/xvfb-run.sh -s "-screen 0 1024x768x24" windows_zip_test.sh ZIP [PNG]
# WINEPREFIX names wine's prefix; PNG, if given, receives a screenshot of the window.
set -euo pipefail
zip=$(realpath "$1")
shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL (windows zip): $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no X server: run under tools/xvfb-run.sh"
[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Only what the zip holds: no folder of the build on wine's DLL path.
unset WINEPATH

dir=$(mktemp -d /tmp/mirvak-windows-zip.XXXXXX)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# A server started by earlier runs without a display would not show this one's windows.
wineserver -k 2>/dev/null || true
wineboot -i >/dev/null 2>&1 || true

# The names are UTF-8 whatever the locale of the caller.
(cd "$dir" && LC_ALL=C.UTF-8 cmake -E tar xf "$zip")
app=$dir/mirvak
[ -f "$app/mirvak.exe" ] || fail "no mirvak/mirvak.exe in the zip"
[ ! -e "$app/game.ini" ] || fail "the zip holds a game.ini"
# The sound player loads it at run time: no import table names it, so the zip must add it.
[ -f "$app/SDL2.dll" ] || fail "the zip lacks SDL2.dll"
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="Z:$(tr / '\\' <<<"$dir/audio.raw")"

(cd "$app" && exec wine ./mirvak.exe --seed 11 >"$dir/stdout.log" 2>"$dir/stderr.log") &
game_pid=$!
window=""
for _ in $(seq 1 300); do
  # In Russian, or in English where Windows speaks English (as wine does in the C locale).
  window=$(xdotool search --onlyvisible --name '^(Мирвак|Mirvak)$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$dir/stderr.log" >&2; fail "mirvak.exe ended at start"; }
  sleep 0.1
done
[ -n "$window" ] || { cat "$dir/stderr.log" >&2; fail "the game window did not appear"; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "-- window $WIDTH x $HEIGHT at $X,$Y"

# The drawing area is 199 × 221 pixels for 8 × 8 cells; the menu bar is the rest.
[ "$WIDTH" -eq 199 ] || fail "the 8 × 8 window is $WIDTH pixels wide, not 199"
menu=$((HEIGHT - 221))
[ "$menu" -gt 10 ] || fail "no menu bar ($HEIGHT pixels high)"

# dark_blue: how many pixels of the window show closed cells, RGB(0, 0, 128).
dark_blue() {
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$dir/$1.png"
  convert "$dir/$1.png" -fill black +opaque 'rgb(0,0,128)' -fill white -opaque 'rgb(0,0,128)' \
    -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}
closed=$(dark_blue start)
echo "-- closed-cell pixels at the start: $closed"
# 64 closed cells of 19 × 19 pixels inside the grid, and the board's dark background.
[ "$closed" -ge 23000 ] || fail "the board does not show 64 closed cells ($closed pixels)"

# Cell (1, 1), the top left one, at the middle of its square.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 30 $((50 + menu)) click 1
sleep 1
opened=$(dark_blue opened)
echo "-- closed-cell pixels after the click: $opened"
[ "$opened" -lt $((closed - 300)) ] || fail "the click opened no cell ($closed, then $opened)"
[ -n "$shot" ] && cp "$dir/opened.png" "$shot"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+q
for _ in $(seq 1 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then fail "Ctrl+Q did not end the game"; fi
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "mirvak.exe ended with status $status"

[ -f "$app/game.ini" ] || fail "no game.ini beside mirvak.exe"
[ "$(od -An -c "$app/game.ini" | tr -s ' \n' ' ')" = \
  "$(printf '1\r\n1\r\n8\r\n8\r\n10\r\n' | od -An -c | tr -s ' \n' ' ')" ] ||
  fail "game.ini holds $(od -An -c "$app/game.ini")"
[ -s "$dir/audio.raw" ] || fail "the sound device never opened (no $dir/audio.raw)"
python3 - "$dir/audio.raw" <<'PY' || fail "the sound device played only silence"
import sys
with open(sys.argv[1], "rb") as f:
    sys.exit(0 if any(f.read()) else 1)
PY
echo "-- $(stat -c %s "$dir/audio.raw") bytes reached the disk audio driver"
echo "windows zip checks passed"
