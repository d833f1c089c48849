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
. tests/program/lib.sh
# lib.sh keeps the tests in Russian; these pictures are of the English program.
export LANG=en_US.UTF-8
dir=$(make_program_dir build)
"$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
GAME_PID=$!
find_window() { # find_window 'TITLE REGEX': the first visible window of that title
  local w=""
  for _ in $(seq 1 50); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { echo "no window '$1'" >&2; cat "$dir/stderr.log" >&2; exit 1; }
  echo "$w"
}
GAME_WINDOW=$(find_window '^Mirvak$')
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
MENU_HEIGHT=$(( HEIGHT - 221 ))
shot() { # shot 'TITLE REGEX' FILE
  local w
  w=$(find_window "$1")
  sleep 0.3
  import -window "$w" "$out/$2"
}
menu_shot() { # menu_shot FILE: the screen's corner with the window and its open menu
  sleep 0.5
  import -window root -crop 420x330+0+0 "$out/$1"
}
cell() { click $(( $1 * 20 + 10 )) $(( $2 * 20 + 30 )) "$3"; sleep 0.05; }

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
xdotool key alt+g; sleep 0.4; xdotool key Down Down Down Down Down Down Down Return
shot "^Sound settings$" sound_dialog.png
xdotool key Tab Return; sleep 0.4
# The field size dialog (Game, Custom), then the message for a wrong entry, then cancelled.
xdotool key alt+g; sleep 0.4; xdotool key c
dialog=$(find_window '^Board size$')
sleep 0.3
import -window "$dialog" "$out/field_size_dialog.png"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key alt+h ctrl+a type x
# The tab order is OK, Cancel, the boxes: OK is two steps back from the height box.
xdotool key shift+Tab shift+Tab space
message=""
for _ in $(seq 1 50); do
  message=$(xdotool search --onlyvisible --name '^Board size$' 2>/dev/null | grep -vx "$dialog" | head -n 1 || true)
  [ -n "$message" ] && break
  sleep 0.1
done
[ -n "$message" ] || { echo "no message for a wrong entry" >&2; exit 1; }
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
# A won game: with seed 7 the beginner's board has its ten mines at these cells.
mines="1,8 2,4 4,1 4,2 4,3 5,7 7,5 8,3 8,5 8,7"
xdotool key F2; sleep 0.3
cell 1 1 1
sleep 1.2
n=0
for m in $mines; do
  cell "${m%,*}" "${m#*,}" 3
  n=$((n + 1)); [ $((n % 2)) -eq 0 ] && sleep 1.1
done
for x in $(seq 1 8); do for y in $(seq 1 8); do
  case " $mines " in *" $x,$y "*) continue ;; esac
  xdotool search --onlyvisible --name '^Congratulations' >/dev/null 2>&1 && break 2
  cell "$x" "$y" 1
done; done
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
GAME_WINDOW=$(find_window '^Mirvak$')
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
MENU_HEIGHT=$(( HEIGHT - 81 ))
click 30 50 1
w=$(find_window '^Congratulations')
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
9412 2026-12-20 Anna
11873 2026-12-18 Peter
12305 2026-12-21 Bob "the builder"
15050 2026-12-19 Anna
21960 2026-12-14
34518 2026-12-02 Mary, 2nd form
[9 x 20, 30]
88100 2026-12-10 Anna
RECORDS
"$dir/mirvak" --seed 7 >"$dir/stdout.log" 2>"$dir/stderr.log" &
GAME_PID=$!
GAME_WINDOW=$(find_window '^Mirvak$')
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
MENU_HEIGHT=$(( HEIGHT - 221 ))
xdotool key alt+g; sleep 0.4; xdotool key r
shot '^Records$' records_window.png
# Reset asks first, in a message of the same title; its Cancel keeps the table.
table=$(find_window '^Records$')
eval "$(xdotool getwindowgeometry --shell "$table")"
xdotool mousemove --window "$table" 50 $(( HEIGHT - 24 )) click 1
question=""
for _ in $(seq 1 50); do
  question=$(xdotool search --onlyvisible --name '^Records$' 2>/dev/null | grep -vx "$table" | head -n 1 || true)
  [ -n "$question" ] && break
  sleep 0.1
done
[ -n "$question" ] || { echo "no question for Reset" >&2; exit 1; }
sleep 0.3
import -window "$question" "$out/records_reset_question.png"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Escape; sleep 0.4
xdotool windowfocus --sync "$table" 2>/dev/null || true
xdotool key Escape; sleep 0.4
xdotool windowfocus --sync "$GAME_WINDOW" || true
# A game in progress, paused: the panel's word.
cell 1 1 1
sleep 0.3
xdotool key p; sleep 0.5
import -window "$GAME_WINDOW" "$out/pause_panel.png"
xdotool key p; sleep 0.2
xdotool key ctrl+q
wait_exit 5
rm -rf "$dir"
echo "docs/en/ screenshots taken"
