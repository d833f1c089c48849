#!/usr/bin/env bash
# The installed game as a player meets it: started from the PATH by a user who cannot write
# the program's folder. Its sounds are found beside the real program, its settings go to the
# per-user folder at the first start and again at every exit.
# Run under tools/xvfb-run.sh, as that user, with HOME, XDG_CONFIG_HOME (= $HOME/.config),
# SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE set, beside a copy of tests/program/lib.sh.
# Usage: installed_game.sh XCLOSE_PY
set -euo pipefail
# The Russian texts looked for below, whatever the language of whoever runs this.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
xclose=$1
fail() { echo "FAIL: $*" >&2; [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null; exit 1; }

program=$(command -v mirvak) || fail "mirvak is not on the PATH"
real=$(readlink -f "$program")
pkgdir=$(dirname "$real")
[ "$(id -u)" -ne 0 ] || fail "this check must not run as root"
[ ! -w "$pkgdir" ] || fail "the player can write $pkgdir, so the per-user folder goes untested"
ini=$XDG_CONFIG_HOME/mirvak/game.ini
[ "$XDG_CONFIG_HOME" = "$HOME/.config" ] || fail "XDG_CONFIG_HOME must be \$HOME/.config here"
[ ! -e "$ini" ] || fail "$ini exists before the first start"

log=$HOME/stderr.log
. "$(dirname "$0")/lib.sh"
start_game() { launch "$log" mirvak "$@" || fail "the game window did not appear"; }
# ini_is BYTES WHEN: the per-user game.ini holds exactly BYTES (printf's escapes, as expect_ini).
ini_is() {
  [ -f "$ini" ] || fail "no $ini ($2)"
  expect_ini "$ini" "$1" || fail "$ini ($2)"
}
window_width() {
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  echo "$WIDTH"
}

# First start: the defaults are written to the per-user folder before the first game, and the
# start chime is read from the wav folder beside the real program.
start_game --seed 5
poll 5 test -f "$ini" || fail "no $ini after the first start"
ini_is '1\r\n1\r\n8\r\n8\r\n10\r\n' "first start"
[ ! -e "$pkgdir/game.ini" ] || fail "game.ini appeared in $pkgdir"
# Silence is all zero bytes; the chime is anything else.
chimed() { [ -s "$SDL_DISKAUDIOFILE" ] && [ "$(tr -d '\000' <"$SDL_DISKAUDIOFILE" | wc -c)" -gt 0 ]; }
poll 3 chimed || fail "the start chime did not sound: the wave files in $pkgdir/wav were not found"
beginner=$(window_width)

# Ctrl+Q after choosing Любитель writes the new level. Keys go through XTEST to the focused
# window: sent to the window itself, the release of Ctrl+Q would fail once the game has gone.
menu alt+Cyrillic_i Cyrillic_el || fail "no Игра menu"
wider() { [ "$(window_width)" -gt "$beginner" ]; }
poll 5 wider || fail "Любитель did not make a larger board"
xdotool key ctrl+q
wait_exit 5 || fail "the game did not end by Ctrl+Q"
ini_is '1\r\n2\r\n16\r\n16\r\n40\r\n' "exit by Ctrl+Q"

# The next start reads the level back; the close box writes the file again, even when it was
# taken away meanwhile.
start_game --seed 5
[ "$(window_width)" -gt "$beginner" ] || fail "the second start did not read the 16 × 16 level"
rm "$ini"
python3 "$xclose" "$GAME_WINDOW"
wait_exit 5 || fail "the game did not end by the close box"
ini_is '1\r\n2\r\n16\r\n16\r\n40\r\n' "exit by the close box"
[ ! -e "$pkgdir/game.ini" ] || fail "game.ini appeared in $pkgdir"
# SDL names its disk driver on every start; anything else the game said is shown.
if grep -v -e 'SDL disk i/o audio driver' -e 'Writing to file' "$log" >&2; then
  echo "(the game's standard error, above)" >&2
fi
echo "installed game checks passed"
