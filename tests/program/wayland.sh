# Wayland's side of lib.sh (source it after lib.sh): the same steps on the compositor of
# tools/wayland-run.sh, through its window tree (swaymsg), the tests' own virtual keyboard and
# pointer (MIRVAK_WAYLAND_INPUT) and grim's screenshots. Coordinates are the output's, at
# scale 1. WL_LAYOUT (an XKB layout, us,ru for two groups) and WL_GROUP say what the keyboard
# types.
WL_LAYOUT=${WL_LAYOUT:-us}
WL_GROUP=${WL_GROUP:-0}
for tool in swaymsg grim "${MIRVAK_WAYLAND_INPUT:-}"; do
  command -v "$tool" >/dev/null || { echo "FAIL: no $tool for the Wayland tests" >&2; exit 1; }
done

# The held keyboard and pointer (see wayland_input.c); they go with the compositor.
"$MIRVAK_WAYLAND_INPUT" --hold </dev/null >/dev/null 2>&1 &
poll 5 eval 'swaymsg -t get_seats | grep -q "\"capabilities\": 3"' ||
  { echo "FAIL: the compositor's seat got no keyboard and pointer" >&2; exit 1; }

# wl_windows: one line for each window the compositor has: pid, x, y, width and height of its
# content, visible (True/False), title.
wl_windows() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("pid"):
        r, w = n["rect"], n["window_rect"]
        print(n["pid"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              n.get("visible"), n.get("name") or "")
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
# wl_window PID TITLE: "x y width height" of the visible window of PID whose title matches the
# regular expression TITLE.
wl_window() {
  wl_windows | while read -r pid x y w h visible title; do
    if [ "$pid" = "$1" ] && [ "$visible" = True ] && [[ $title =~ $2 ]]; then
      echo "$x $y $w $h"
      return 0
    fi
  done | grep .
}
# game_geometry: GAME_X, GAME_Y, WIDTH and HEIGHT of the game's window.
game_geometry() {
  local g
  g=$(wl_window "$GAME_PID" "${GAME_TITLE:-^(Мирвак|Mirvak)\$}") || return 1
  read -r GAME_X GAME_Y WIDTH HEIGHT <<<"$g"
}

# keys ACTION...: the tests' keyboard and pointer (tests/support/wayland/wayland_input.c).
keys() {
  "$MIRVAK_WAYLAND_INPUT" --layout "$WL_LAYOUT" --group "$WL_GROUP" --extent "${OUTPUT_SIZE:-1024,768}" "$@"
}

focus_game() { swaymsg -q "[pid=$GAME_PID title=\"${GAME_TITLE:-^(Мирвак|Mirvak)\$}\"] focus" 2>/dev/null || true; }

launch() {
  local log=$1 frames
  shift
  frames=$(grep -c '^first-frame ' "$log" 2>/dev/null || true)
  MIRVAK_REPORT_FIRST_FRAME=1 "$@" 2>>"$log" &
  GAME_PID=$!
  poll 30 game_geometry && poll 30 eval '[ "$(grep -c "^first-frame " "$log")" -gt "${frames:-0}" ]' || {
    echo "the game window did not appear" >&2
    cat "$log" >&2
    return 1
  }
  focus_game
}

measure_menu() {
  local area_height
  game_geometry
  read -r _ area_height < <(geometry area "$1" "$2")
  MENU_HEIGHT=$(( HEIGHT - area_height * ${DPR:-1} ))
}

# shot FILE [X Y W H]: a screenshot of the game's window, or of that part of its drawing area.
shot() {
  if [ $# -gt 1 ]; then
    grim -g "$(( GAME_X + $2 )),$(( GAME_Y + MENU_HEIGHT + $3 )) $4x$5" "$1"
  else
    grim -g "$GAME_X,$GAME_Y ${WIDTH}x$HEIGHT" "$1"
  fi
}
pixel() {
  grim -t ppm -g "$(( GAME_X + $1 )),$(( GAME_Y + MENU_HEIGHT + $2 )) 1x1" - | tail -c 3 |
    od -An -tu1 | awk '{ print $1 "," $2 "," $3 }'
}

click() {
  keys "move:$(( GAME_X + $1 )),$(( GAME_Y + MENU_HEIGHT + $2 ))" "click:${3:-1}"
}

wait_exit() {
  if ! poll "$1" eval '! kill -0 "$GAME_PID"'; then
    echo "the game did not exit" >&2
    kill "$GAME_PID" 2>/dev/null
    return 1
  fi
  local status=0
  wait "$GAME_PID" || status=$?
  return $status
}

# wait_window TITLE: "x y width height" of the game's window of that title, once it shows and
# has the keyboard (5 s at most).
wait_window() {
  local g
  g=$(poll 5 wl_window "$GAME_PID" "^$1\$" >/dev/null && wl_window "$GAME_PID" "^$1\$") || return 1
  swaymsg -q "[pid=$GAME_PID title=\"^$1\$\"] focus" 2>/dev/null || true
  echo "$g"
}
no_window() { ! wl_window "$GAME_PID" "^$1\$" >/dev/null; }
closed() { poll 5 no_window "$1"; }
