#!/usr/bin/env bash
# The real game with the real screen reader: Orca on a private session bus, speaking through
# speech-dispatcher into a file (a generic module that writes each utterance as a line).
# orca_play.py then plays a --seed beginner's board by keys alone, checks what was spoken after
# each key, and wins knowing only what it heard; then loses a game. orca_dialogs.py reads the
# look back at it and the dialogs line by line. In Russian and in English.
# Usage: orca_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

missing=""
command -v orca >/dev/null || missing="orca"
command -v speech-dispatcher >/dev/null || missing="$missing speech-dispatcher"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || missing="$missing sd_generic"
if [ -n "$missing" ]; then
  [ "${MIRVAK_SYSTEM_TESTS:-}" = 1 ] && fail "not installed: $missing (bash tools/deps.sh)"
  echo "skipped: not installed: $missing (bash tools/deps.sh)"
  exit 77
fi
accessibility_bus "$@" || fail "no accessibility bus on this machine (dbus, at-spi2-core, python3-pyatspi)"
# A screen reader that runs is what makes Qt expose the game: not forced here.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

work=$(mktemp -d /tmp/mirvak-orca.XXXXXX)
SPEECHD_PID=""
ORCA_PID=""
stop() {
  [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$ORCA_PID" ] && kill "$ORCA_PID" 2>/dev/null
  [ -n "$SPEECHD_PID" ] && kill "$SPEECHD_PID" 2>/dev/null
  wait 2>/dev/null || true
}
fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/spoken-*.txt; do [ -f "$f" ] && { echo "--- $f (last lines)" >&2; tail -n 25 "$f" >&2; }; done
  stop
  exit 1
}
trap 'stop; rm -rf "$work"' EXIT

# Everything the screen reader and the speech server keep goes into the test's own folders.
mkdir -p "$work/config/speech-dispatcher/modules" "$work/data" "$work/runtime" "$work/log"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
export HOME="$work"
spoken="$work/spoken.txt"
cat >"$work/config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/log"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
# speech-dispatcher puts the text in single quotes, its own quotes escaped.
cat >"$work/config/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$spoken"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
DefaultVoice "en"
CONF
: >"$spoken"
speech-dispatcher -s -t 0 -C "$work/config/speech-dispatcher" >"$work/speechd.log" 2>&1 &
SPEECHD_PID=$!
poll 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
  { cat "$work/log/"*.log >&2; fail "speech-dispatcher did not start"; }

dir=$(make_program_dir "$build")
# The Russian menus' access keys, each a key of its own before the game reads the layout.
bind_keys alt+Cyrillic_i Cyrillic_er Cyrillic_de Cyrillic_es Cyrillic_o
# The first press never hits a mine, and F cycles through the question mark too.
printf 'safe_first_press = 1\nquestion_marks = 1\n' >"$dir/options.ini"
# A win kept with its figures, for the records window (a --seed run records nothing of its own).
printf '[8 x 8, 10]\n12300 2026-12-20 Анна\tномер 6021234567\n# 3BV 42, нажатий 48\n15000 2026-12-21 Bob\n' \
  >"$dir/records.ini"
printf '[8 x 8, 10]\nсыграно = 3\nвыиграно = 2\nсерия = 1\nлучшая серия = 1\nвремя побед = 27300\n' \
  >"$dir/statistics.ini"
printf '[8 x 8, 10]\nпобед = 2\nсумма эффективности = 163\n3BV лучшей = 42\nвремя лучшей = 12300\n' \
  >"$dir/figures.ini"
for lang in ru en; do
  locale=ru_RU.UTF-8
  [ "$lang" = en ] && locale=en_US.UTF-8
  : >"$spoken"
  # Orca speaks its own words in the desktop's language. orca_run.py starts it so that another
  # test's Orca of the same user neither stops this one nor is stopped by it.
  LANG=$locale "$ATSPI_PYTHON" "$here/orca_run.py" --debug-file="$work/orca-$lang.log" \
    >"$work/orca-$lang.out" 2>&1 &
  ORCA_PID=$!
  poll 20 grep -q . "$spoken" || { cat "$work/orca-$lang.out" >&2; fail "$lang: Orca said nothing at its start"; }
  LANG=$locale MIRVAK_REPORT_FIRST_FRAME=1 "$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
  GAME_PID=$!
  window() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1 | grep .; }
  poll 30 window >/dev/null || { cat "$dir/stderr.log" >&2; fail "$lang: no window"; }
  poll 30 grep -q '^first-frame ' "$dir/stderr.log" || fail "$lang: no first frame"
  GAME_WINDOW=$(window)
  python3 "$here/orca_play.py" "$lang" "$GAME_WINDOW" "$spoken" || {
    cp "$spoken" "$work/spoken-$lang.txt"
    fail "$lang: see above (Orca's log: $work/orca-$lang.log)"
  }
  python3 "$here/orca_dialogs.py" "$lang" "$GAME_WINDOW" "$spoken" \
    "${MIRVAK_MENU_KEYS:-$build/tests/mirvak_menu_keys}" || {
    cp "$spoken" "$work/spoken-$lang.txt"
    fail "$lang: see above (Orca's log: $work/orca-$lang.log)"
  }
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  kill "$ORCA_PID"
  wait "$ORCA_PID" 2>/dev/null || true
  ORCA_PID=""
done
rm -rf "$dir"
echo "Orca tests passed"
