#!/usr/bin/env bash
# Every line the game writes for the player speaks the interface's language: under
# LANG=en_US.UTF-8 no line holds a Russian word, under LANG=ru_RU.UTF-8 no line holds an
# English one (the system's reasons, strerror's, included). The lines come from the command
# line (an error with the usage, --help), a start without a display, and the files: a bad line
# of game.ini and of options.ini, a damaged records.ini set aside, a game.ini that cannot be
# replaced, a program folder that cannot be written. Each of them must be there, so that the
# check never passes on silence. Qt's own lines (QStandardPaths) are Qt's, and left out.
# Usage: messages_language_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=dummy
for l in en_US.utf8 ru_RU.utf8; do
  locale -a | grep -ix "$l" >/dev/null || fail "no locale $l: run tools/deps.sh"
done

# readable_sanitizer_files points these at copies in a folder that goes with its run; each run
# starts again from the sanitizer build's own.
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do eval "saved_$v=\${$v-}"; done
restore_sanitizer_options() {
  for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do eval "export $v=\$saved_$v"; done
}

work=$(mktemp -d /tmp/mirvak-messages.XXXXXX)
trap 'chmod -R u+w "$work" 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
chmod 755 "$work"
as_player=(env)
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups env)
fi

# offscreen LOG PATTERN COMMAND...: the game on Qt's offscreen platform until LOG holds a line
# like PATTERN (20 s at most, on a loaded machine), then ended by SIGTERM, as a desktop would.
offscreen() {
  local log=$1 pattern=$2
  shift 2
  QT_QPA_PLATFORM=offscreen "$@" --seed 1 >>"$log" 2>&1 </dev/null &
  local pid=$!
  poll 20 grep -e "$pattern" "$log" >/dev/null || true
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || true
}

run_all() {
  local lang=$1 log=$2
  export LANG=$lang
  restore_sanitizer_options
  : >"$log"
  local d
  # The command line.
  d=$(make_program_dir "$build")
  "$d/mirvak" --bogus >>"$log" 2>&1 && fail "$lang: --bogus passed"
  "$d/mirvak" --seed x >>"$log" 2>&1 && fail "$lang: --seed x passed"
  "$d/mirvak" -platform= >>"$log" 2>&1 && fail "$lang: -platform= passed"
  "$d/mirvak" --help >>"$log" 2>&1 || fail "$lang: --help"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$d/mirvak" >>"$log" 2>&1 &&
    fail "$lang: started without a display"

  # Bad lines of game.ini and options.ini, and a damaged records.ini, read through the menu.
  printf '1\r\nx\r\n8\r\n8\r\n65\r\n' >"$d/game.ini"
  printf 'safe_first_press = 7\r\nbogus\r\nno_such = 1\r\n' >"$d/options.ini"
  printf '[8 x 8, 10]\r\n\377\376 not UTF-8\r\n' >"$d/records.ini"
  MIRVAK_REPORT_FIRST_FRAME=1 "$d/mirvak" --seed 1 >>"$log" 2>&1 &
  GAME_PID=$!
  poll 30 grep -q '^first-frame ' "$log" || fail "$lang: no first frame"
  GAME_WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n 1)
  [ -n "$GAME_WINDOW" ] || fail "$lang: no window"
  focus_game
  if [ "$lang" = ru_RU.UTF-8 ]; then keys=(alt+Cyrillic_i Cyrillic_er); else keys=(alt+g r); fi
  menu "${keys[@]}" || fail "$lang: no menu"
  poll 20 test -e "$d/records.ini.bad" || fail "$lang: records.ini was not set aside"
  # Whatever window the damaged file opened, the game ends as a desktop ends it: only its
  # lines matter here.
  # Its exit status is the end tests' concern.
  kill -TERM "$GAME_PID"
  poll 20 eval '! kill -0 "$GAME_PID"' || fail "$lang: SIGTERM did not end the game"
  wait "$GAME_PID" || true
  poll 5 gone "$GAME_WINDOW" || fail "$lang: the window stays"

  # A game.ini that cannot be replaced: a folder of that name.
  rm -f "$d/game.ini"
  mkdir "$d/game.ini"
  offscreen "$log" 'game.ini.*game.ini' env XDG_CONFIG_HOME="$d/game.ini" "$d/mirvak"
  rm -rf "$d"

  # A program folder that cannot be written, holding game.ini: the settings move per user.
  d=$(make_program_dir "$build")
  printf '1\r\n1\r\n8\r\n8\r\n10\r\n' >"$d/game.ini"
  mkdir "$d/config"
  [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$d/config"
  chmod 755 "$d"
  restore_sanitizer_options
  readable_sanitizer_files "$d"
  chmod a-w "$d" "$d/game.ini"
  offscreen "$log" /config/mirvak/game.ini "${as_player[@]}" HOME="$d/nohome" \
    XDG_CONFIG_HOME="$d/config" LANG="$lang" SDL_AUDIODRIVER=dummy "$d/mirvak"
  chmod -R u+w "$d"
  rm -rf "$d"
}

# check LANG LOG: the lines of LOG, Qt's own and the frame reports left out, are all in LANG's
# language, and every kind of message is among them.
check() {
  local lang=$1 log=$2
  grep -v -e '^QStandardPaths:' -e '^first-frame ' -e '^qt\.' -e '^$' "$log" >"$log.ours" || true
  local needed=(--bogus "'x'" -platform= 'mirvak: .*DISPLAY' 'game.ini: ' 'options.ini: '
    'records.ini: ' 'game.ini.*game.ini' '/config/mirvak/game.ini')
  for n in "${needed[@]}"; do
    grep -e "$n" "$log.ours" >/dev/null || fail "$lang: no line like '$n' in: $(cat "$log.ours")"
  done
  if [ "$lang" = en_US.UTF-8 ]; then
    if LC_ALL=C.UTF-8 grep -P '\p{Cyrillic}' "$log.ours"; then fail "$lang: the lines above are Russian"; fi
  else
    # Words of English sentences; paths and options (a '/', a leading '-') are no words.
    local english='\b(the|a|an|is|are|not|no|or|and|to|of|in|on|be|cannot|could|file|such|directory|denied|needs|option|unknown|usage|kept|settings|written|skipped|line|Usage|Try|Is|No|Not|Permission|Read)\b'
    if sed -E 's#[^ ]*/[^ ]*##g; s#(^| )-[^ ]*##g' "$log.ours" | grep -E "$english"; then
      fail "$lang: the lines above are English"
    fi
  fi
}

for lang in en_US.UTF-8 ru_RU.UTF-8; do
  log=$work/${lang%%.*}.log
  run_all "$lang" "$log"
  check "$lang" "$log"
  echo "ok: $lang, $(wc -l <"$log.ours") lines"
done
echo "message language tests passed"
