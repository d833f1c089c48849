#!/usr/bin/env bash
# Takes the English screenshots under docs/en/ from the real program under Xvfb, started with
# LANG=en_US.UTF-8 as an English-speaking player would: the main window with each menu open, a
# board, and every dialog. Usage: bash tools/screenshots_en.sh   (after a build: build/mirvak)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
root=$(pwd)
out=$root/docs/en
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
build=$root/build
. tests/program/lib.sh
. tools/screenshot_steps.sh
# lib.sh keeps the tests in Russian; these pictures are of the English program.
export LANG=en_US.UTF-8
dir=$(make_program_dir build)
"$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
GAME_PID=$!
window() { # window 'TITLE REGEX': the first visible window of that title, or the game's log
  find_window "$1" || { echo "no window '$1'" >&2; cat "$dir/stderr.log" >&2; exit 1; }
}
GAME_WINDOW=$(window '^Mirvak$')
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
sleep 0.3
measure_menu 8 8
shot() { # shot 'TITLE REGEX' FILE
  local w
  w=$(window "$1")
  sleep 0.3
  import -window "$w" "$out/$2"
}
menu_shot() { # menu_shot FILE: the screen's corner with the window and its open menu
  sleep 0.5
  import -window root -crop 420x330+0+0 "$out/$1"
}

# The game menu, its options submenu, and the help menu.
xdotool key alt+g
menu_shot game-menu.png
xdotool key o
menu_shot options-menu.png
xdotool key Escape Escape Escape
sleep 0.3
xdotool key alt+h
menu_shot help-menu.png
# The about box, closed by Escape.
xdotool key a
shot "^About 'Mirvak'" about_box.png
xdotool key Escape; sleep 0.4
# The sound scheme dialog (Game, Sound), closed by its Cancel.
keys=($(LANG=en_US.UTF-8 menu_keys Game Sound…)); xdotool key "${keys[0]}"; sleep 0.4; xdotool key "${keys[@]:1}"
shot "^Sound settings$" sound_dialog.png
xdotool key Tab Return; sleep 0.4
# The field size dialog (Game, Custom), then the message for a wrong entry, then cancelled.
xdotool key alt+g; sleep 0.4; xdotool key c
dialog=$(window '^Board size$')
sleep 0.3
import -window "$dialog" "$out/field_size_dialog.png"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key alt+h ctrl+a type x
# The tab order is OK, Cancel, the boxes: OK is two steps back from the height box.
xdotool key shift+Tab shift+Tab space
message=$(other_window '^Board size$' "$dialog") || { echo "no message for a wrong entry" >&2; exit 1; }
sleep 0.3
import -window "$message" "$out/field_size_message.png"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key Return; sleep 0.4
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
# The wrong box has the focus again; Cancel is one step back.
xdotool key shift+Tab space
for _ in $(seq 1 50); do xwininfo -id "$dialog" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool windowfocus --sync "$GAME_WINDOW" || true
# Back to the beginner's board (the dialog left the custom level checked).
xdotool key alt+g b; sleep 0.4
# A won game, its chart climbing.
win_seed7 "Congratulations"
shot "^Congratulations" victory_window.png
xdotool key Return; sleep 0.6
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
import -window "$GAME_WINDOW" "$out/board-8x8.png"
xdotool key ctrl+q
wait_exit 5
rm -rf "$dir"
# A --seed win is practice; a record needs a run without it. A custom 1 × 1 board without a
# mine is won by its first press: the name window, then the table with the new row.
dir=$(make_program_dir build)
printf '1\r\n4\r\n1\r\n1\r\n0\r\n' >"$dir/game.ini"
USER=anna "$dir/mirvak" >"$dir/stdout.log" 2>"$dir/stderr.log" &
GAME_PID=$!
GAME_WINDOW=$(window '^Mirvak$')
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
sleep 0.3
measure_menu 1 1
press 1 1 1
w=$(window '^Congratulations')
xdotool windowfocus --sync "$w" 2>/dev/null || true
xdotool key Return; sleep 0.4
shot '^New record$' new_record.png
xdotool key Return; sleep 0.4
shot '^Records$' records_new_row.png
xdotool key Escape; sleep 0.4
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
xdotool key ctrl+q
wait_exit 5
rm -rf "$dir"
# The records window (Game, Records…) over a table of the beginner's board.
dir=$(make_program_dir build)
cat >"$dir/records.ini" <<'RECORDS'
имя = Anna
[8 x 8, 10]
9412 2026-12-20 Anna	номер 4150238097
11873 2026-12-18 Peter
12305 2026-12-21 Bob "the builder"	номер 77
15050 2026-12-19 Anna
21960 2026-12-14
34518 2026-12-02 Mary, 2nd form
[9 x 20, 30]
88100 2026-12-10 Anna
RECORDS
"$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
GAME_PID=$!
GAME_WINDOW=$(window '^Mirvak$')
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
sleep 0.3
measure_menu 8 8
xdotool key alt+g; sleep 0.4; xdotool key r
shot '^Records$' records_window.png
# Reset asks first, in a message of the same title; its Cancel keeps the table.
table=$(window '^Records$')
eval "$(xdotool getwindowgeometry --shell "$table")"
xdotool mousemove --window "$table" 50 $(( HEIGHT - 24 )) click 1
question=$(other_window '^Records$' "$table") || { echo "no question for Reset" >&2; exit 1; }
sleep 0.3
import -window "$question" "$out/records_reset_question.png"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Escape; sleep 0.4
xdotool windowfocus --sync "$table" 2>/dev/null || true
xdotool key Escape; sleep 0.4
xdotool windowfocus --sync "$GAME_WINDOW" || true
# A game in progress, paused: the panel's word.
press 1 1 1
sleep 0.3
xdotool key p; sleep 0.5
import -window "$GAME_WINDOW" "$out/pause_panel.png"
xdotool key p; sleep 0.2
xdotool key ctrl+q
wait_exit 5
rm -rf "$dir"
echo "docs/en/ screenshots taken"
