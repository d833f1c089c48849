# Steps the screenshot tools share, on top of tests/program/lib.sh (source that first; `build`
# names the build folder). The board's pixels come from the game's own geometry, scaled by DPR
# (default 1) for a window started with QT_SCALE_FACTOR.

# With seed 7 the beginner's board has its ten mines at these cells.
SEED7_MINES="1,8 2,4 4,1 4,2 4,3 5,7 7,5 8,3 8,5 8,7"

# press X Y BUTTON: a click at the centre of cell (X, Y).
press() {
  local x y
  read -r x y < <(cell "$1" "$2")
  click $(( x * ${DPR:-1} )) $(( y * ${DPR:-1} )) "$3"
  sleep 0.05
}

# win_seed7 VICTORY_TITLE: wins seed 7's beginner's board from a new game. The mines are flagged
# a second or two apart, so the victory chart climbs, then the rest is opened until the window
# whose title starts with VICTORY_TITLE shows.
win_seed7() {
  local n=0 m x y
  xdotool key F2; sleep 0.3
  press 1 1 1
  sleep 1.2
  for m in $SEED7_MINES; do
    press "${m%,*}" "${m#*,}" 3
    n=$((n + 1)); [ $((n % 2)) -eq 0 ] && sleep 1.1
  done
  for x in $(seq 1 8); do for y in $(seq 1 8); do
    case " $SEED7_MINES " in *" $x,$y "*) continue ;; esac
    visible_window "^$1" >/dev/null && return 0
    press "$x" "$y" 1
  done; done
}

# other_window TITLE WINDOW: prints a visible window of that title other than WINDOW (a message
# over a window of the same title), once it shows (5 s at most).
other_window() {
  local w
  for _ in $(seq 1 50); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$2" | head -n 1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
