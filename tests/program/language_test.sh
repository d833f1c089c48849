#!/usr/bin/env bash
# The real program in the desktop's language, as a new player starts it: English for
# LANG=en_US.UTF-8, the Russian texts for LANG=ru_RU.UTF-8 and for LANG=C. Each start shows the
# main window under its title and opens the about box by the help menu's access keys; --help
# and --version speak the same language. Usage: language_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy

# wait_titled_window TITLE: the id of the game's visible window of that title, or nothing after 5 s.
# By the process and _NET_WM_NAME: a locale this machine has not generated garbles WM_NAME,
# which is all that `xdotool search --name` reads.
wait_titled_window() {
  local w
  for _ in $(seq 1 50); do
    for w in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true); do
      if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
        echo "$w"
        return
      fi
    done
    sleep 0.1
  done
}

dir=$(make_program_dir "$build")
# LANG, the main window's title, the help menu's and the about item's keys, the about box's title,
# the first word of --help's second line, --version.
while IFS='|' read -r lang title menu item about name version; do
  # Only the game gets the locale: xdotool's patterns need one this machine has.
  [ "$(LANG=$lang "$dir/mirvak" --version)" = "$version" ] || fail "LANG=$lang: --version"
  second=$(LANG=$lang "$dir/mirvak" --help | sed -n 2p)
  [ "${second%%,*}" = "$name" ] || fail "LANG=$lang: --help says '$second'"
  # The game reports its first painted frame: from then on its event loop takes keys. In the
  # sanitizer build the leak checker keeps its list of suppressions to itself: standard error
  # is checked below.
  LANG=$lang MIRVAK_REPORT_FIRST_FRAME=1 LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0" \
    "$dir/mirvak" --seed 3 >"$dir/stdout.log" 2>"$dir/stderr.log" &
  GAME_PID=$!
  GAME_WINDOW=$(wait_titled_window "$title")
  [ -n "$GAME_WINDOW" ] || fail "LANG=$lang: no window '$title'"
  poll 5 grep -q '^first-frame ' "$dir/stderr.log" || fail "LANG=$lang: no first frame"
  focus_game
  # The help menu by its access key, then the about item once the menu is up (a second
  # window of the game's); tried again if the key went astray.
  box=""
  for _ in 1 2 3; do
    xdotool key "alt+$menu"
    for _ in $(seq 1 30); do
      [ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -gt 1 ] && break
      sleep 0.1
    done
    xdotool key "$item"
    box=$(wait_titled_window "$about")
    [ -n "$box" ] && break
    xdotool key Escape Escape
    focus_game
  done
  [ -n "$box" ] || fail "LANG=$lang: no about box '$about'"
  xdotool key Escape
  poll 5 gone "$box" || fail "LANG=$lang: Escape left the about box open"
  focus_game
  xdotool key ctrl+q
  wait_exit 5 || fail "LANG=$lang: Ctrl+Q did not end the game"
  # Qt's own complaint about a locale this machine has not generated is all it may say.
  if grep -v -e '^first-frame ' -e 'QStandardPaths' -e 'locale' -e 'Qt depends on a UTF-8' -e 'reconfigure your locale' \
          -e 'for more information' "$dir/stderr.log" >/dev/null; then
    fail "LANG=$lang: $(cat "$dir/stderr.log")"
  fi
done <<'CASES'
en_US.UTF-8|Mirvak|h|a|About 'Mirvak'|Mirvak|Mirvak 1.0.0
ru_RU.UTF-8|Мирвак|Cyrillic_es|Cyrillic_o|О программе 'Мирвак'|Мирвак|Мирвак 1.0.0
C|Мирвак|Cyrillic_es|Cyrillic_o|О программе 'Мирвак'|Мирвак|Мирвак 1.0.0
CASES
rm -rf "$dir"
echo "the program speaks English for en_US and Russian for ru_RU and C"
