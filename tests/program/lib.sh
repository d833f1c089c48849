# Shared steps for the tests of the real program under Xvfb (and of the installed game).
# Nothing here sleeps for a fixed time: each step polls, for a bounded time, for what it
# waits for.

# fail MESSAGE...: ends the test with MESSAGE, and the game with it when one was launched.
# A script that has more to undo defines its own after sourcing this.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
  exit 1
}

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
poll() {
  local tries=$(( $1 * 20 ))
  shift
  until "$@" 2>/dev/null; do
    tries=$(( tries - 1 ))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# visible_window NAME: prints the first visible window whose name matches NAME.
visible_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}

# find_window NAME [SECONDS]: prints the window once it is visible (10 s at most).
find_window() {
  local seconds=${2:-10}
  poll "$seconds" visible_window "$1" >/dev/null || return 1
  visible_window "$1"
}

# gone WINDOW: the X server no longer knows the window.
gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# popup_open: the game shows a window beside its main one (a menu or a dialog).
popup_open() { [ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -gt 1 ]; }
popup_closed() { ! popup_open; }

# bind_keys KEY...: gives each symbol the keys name (alt+Cyrillic_i names Cyrillic_i) a key of
# its own on the X server's layout, where it has none, for as long as the layout stays. xdotool
# otherwise lends a free key the symbol for one press and takes it back at once: a game slow to
# read that press (a loaded machine) reads it by the layout as it is then, and the key is lost.
# Where no free key is left, xdotool does as it did.
bind_keys() {
  python3 - "$@" <<'PY' || true
import ctypes, ctypes.util, sys
x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDisplayKeycodes.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 2
x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                  ctypes.POINTER(ctypes.c_int)]
x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XFree.argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
low, high, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
x.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
count = high.value - low.value + 1
layout = x.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
syms = [layout[i] for i in range(count * per.value)]
x.XFree(layout)
free = [low.value + i for i in range(count) if not any(syms[i * per.value:(i + 1) * per.value])]
wanted = []
for key in sys.argv[1:]:
    sym = x.XStringToKeysym(key.rsplit("+", 1)[-1].encode())
    if sym and sym not in syms and sym not in wanted:
        wanted.append(sym)
for code, sym in zip(free, wanted):
    # The symbol with Shift and without: xdotool then presses it without Shift.
    x.XChangeKeyboardMapping(display, code, 2, (ctypes.c_ulong * 2)(sym, sym), 1)
x.XSync(display, 0)
x.XCloseDisplay(display)
PY
}

# menu KEY...: opens a menu by its access key and waits for it; the keys that follow pick an
# item. menu alt+Cyrillic_i Cyrillic_el chooses Игра, Любитель.
# A window just shown may not take keys yet: the access key is pressed again, while no menu
# is open, until one opens.
menu() {
  local tries=0
  bind_keys "$@"
  until xdotool key "$1" && poll 1 popup_open; do
    tries=$(( tries + 1 ))
    [ "$tries" -lt 5 ] || { echo "the menu $1 did not open" >&2; return 1; }
  done
  shift
  [ $# -eq 0 ] || xdotool key "$@"
}

# choose CHECK KEY...: picks a menu item (see menu), then waits up to 5 s for the command CHECK
# to hold. On a loaded machine the item's key can go astray after the menu took its access
# key: then what is open is closed with Escape and the menu is tried again, three times in all.
choose() {
  local check=$1 tries=0
  shift
  until menu "$@" && poll 5 "$check"; do
    "$check" 2>/dev/null && return 0
    tries=$(( tries + 1 ))
    [ "$tries" -lt 3 ] || return 1
    popup_open && xdotool key Escape
    poll 2 popup_closed || true
    focus_game
  done
}

# menu_keys MENU ITEM [SUBITEM]: prints the keys that choose the item of that caption, from the
# game's own menus in the language of LANG (tests/windows/menu_keys.cpp): menu_keys Игра Звук.
# choose_item CHECK MENU ITEM [SUBITEM]: chooses it (see choose), then waits for CHECK.
menu_keys() { "${MIRVAK_MENU_KEYS:-$build/tests/mirvak_menu_keys}" "$@" 2>/dev/null; }
choose_item() {
  local check=$1 keys
  shift
  keys=$(menu_keys "$@") || { echo "no menu item $*" >&2; return 1; }
  # shellcheck disable=SC2086 # one key a word
  choose "$check" $keys
}

# The board's geometry, from the game's own numbers (tools/geometry.cpp).
geometry() { "${MIRVAK_GEOMETRY:-$build/tools/mirvak_geometry}" "$@"; }
# cell X Y: the pixel of the centre of cell (X, Y) in the drawing area.
cell() { geometry centre "$1" "$2"; }

# measure_menu W H: sets MENU_HEIGHT, which click and pixel add, from the game window on a
# W × H board: the window is the drawing area plus the menu bar. Leaves the window's WIDTH and
# HEIGHT set too. DPR (default 1) scales the area for a window started with QT_SCALE_FACTOR.
measure_menu() {
  local area_height
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  read -r _ area_height < <(geometry area "$1" "$2")
  MENU_HEIGHT=$(( HEIGHT - area_height * ${DPR:-1} ))
}

# pixel X Y: the colour of pixel (X, Y) of the drawing area, as "r,g,b" (a screenshot of the
# game window in $dir/shot.png).
pixel() {
  local y=$(( $2 + MENU_HEIGHT ))
  import -window "$GAME_WINDOW" -depth 8 "$dir/shot.png"
  convert "$dir/shot.png" -format "%[fx:int(255*p{$1,$y}.r)],%[fx:int(255*p{$1,$y}.g)],%[fx:int(255*p{$1,$y}.b)]" info:
}
# pixel_is X Y IS|NOT COLOUR: the pixel is (or is not) the colour.
pixel_is() {
  local got
  got=$(pixel "$1" "$2")
  if [ "$3" = IS ]; then [ "$got" = "$4" ]; else [ "$got" != "$4" ]; fi
}
# wait_pixel X Y IS|NOT COLOUR: polls for up to five seconds until the pixel is (or is not) the
# colour; fails when it never gets there.
wait_pixel() { poll 5 pixel_is "$@"; }

# focus_game: gives the game window the keyboard again (after a window of its own closed).
focus_game() { xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true; }

# wait_window TITLE: prints the id of the visible window whose name is exactly TITLE, once it
# has the keyboard (5 s at most).
wait_window() {
  local w
  w=$(find_window "^$1\$" 5) || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  echo "$w"
}
# no_window TITLE: no visible window has that name (any more).
no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# closed TITLE: waits for the window of that name to go (5 s at most).
closed() { poll 5 no_window "$1"; }

# The Russian texts the tests look for, whatever the language of whoever runs them.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# readable_sanitizer_files DIR: a sanitizer build names its suppression files in *SAN_OPTIONS,
# inside the checkout, which another user may not reach (a clone under root's home, 0700). Each
# is copied into DIR, readable by all, and the options are made to name the copy, so a game run
# as another user reads what it must.
readable_sanitizer_files() {
  local var opt out file copy opts
  for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!var:-}" ] || continue
    out=""
    IFS=: read -ra opts <<<"${!var}"
    for opt in "${opts[@]}"; do
      if [[ $opt == suppressions=* ]]; then
        file=${opt#suppressions=}
        copy="$1/$var.supp"
        cp "$file" "$copy"
        chmod 644 "$copy"
        opt="suppressions=$copy"
      fi
      out=${out:+$out:}$opt
    done
    export "$var=$out"
  done
}

# make_program_dir BUILD_DIR: prints a new folder holding mirvak and wav/.
# Each test copies the program and its wav folder into a fresh folder, so the tree stays clean.
make_program_dir() {
  local dir
  dir=$(mktemp -d /tmp/mirvak-test.XXXXXX)
  cp "$1/mirvak" "$dir/"
  [ -d "$1/wav" ] && cp -r "$1/wav" "$dir/"
  echo "$dir"
}

# launch LOG PROGRAM [ARGS...]: starts the game with its standard error to LOG, sets GAME_PID
# and GAME_WINDOW, and gives the window the keyboard.
launch() {
  local log=$1
  shift
  # The game reports its first painted frame on standard error: from then on its event loop
  # runs and it takes keys. The frames of earlier starts are counted before this one starts.
  local frames
  frames=$(grep -c '^first-frame ' "$log" 2>/dev/null || true)
  MIRVAK_REPORT_FIRST_FRAME=1 "$@" 2>>"$log" &
  GAME_PID=$!
  # A start under the sanitizers on a busy machine can take many seconds; the poll ends as
  # soon as the frame is there.
  GAME_WINDOW=$(find_window '^Мирвак$' 30) &&
    poll 30 eval '[ "$(grep -c "^first-frame " "$log")" -gt "${frames:-0}" ]' || {
    echo "the game window did not appear" >&2
    cat "$log" >&2
    return 1
  }
  focus_game
}

# start_game DIR [ARGS...]: starts DIR/mirvak (see launch).
start_game() {
  local dir=$1
  shift
  launch "$dir/stderr.log" "$dir/mirvak" "$@" >"$dir/stdout.log"
}

# wait_exit SECONDS: waits for the game to end and for its window to go; fails if it does not,
# or with the game's exit status.
wait_exit() {
  if ! poll "$1" eval '! kill -0 "$GAME_PID"'; then
    echo "the game did not exit" >&2
    kill "$GAME_PID" 2>/dev/null
    return 1
  fi
  local status=0
  wait "$GAME_PID" || status=$?
  # The server drops the window a moment after the process; until then a search for the next
  # game's window would find this one.
  poll 5 gone "$GAME_WINDOW" || { echo "the window of the ended game stays" >&2; return 1; }
  return $status
}

# click X Y [BUTTON]: a click at pixel (X, Y) of the window's drawing area, below the menu bar.
click() {
  xdotool mousemove --window "$GAME_WINDOW" "$1" $(( $2 + MENU_HEIGHT )) click "${3:-1}"
}

# expect_ini FILE EXPECTED: the file's bytes, CR LF shown as \r\n.
expect_ini() {
  local got
  got=$(od -An -c "$1" | tr -s ' \n' ' ')
  local want
  want=$(printf "$2" | od -An -c | tr -s ' \n' ' ')
  if [ "$got" != "$want" ]; then
    echo "$1 holds:$got" >&2
    echo "expected:$want" >&2
    return 1
  fi
}

# record_audio FILE: from now on, what SDL's disk driver plays is appended to FILE, across every
# opening of the device: the driver starts its own file anew at each, and the game closes the
# device whenever it falls silent. The driver writes into a pipe that a reader drains into FILE
# (: >FILE starts it afresh). Sets SDL_DISKAUDIOFILE; the reader ends with the script.
record_audio() {
  local fifo="$1.fifo"
  rm -f "$fifo"
  mkfifo "$fifo"
  : >"$1"
  python3 - "$fifo" "$1" "$$" >/dev/null 2>&1 <<'PY' &
import os, select, sys
# Read and write both: the pipe never reaches its end between two openings by the driver.
pipe = os.open(sys.argv[1], os.O_RDWR)
out = os.open(sys.argv[2], os.O_WRONLY | os.O_APPEND)
while True:
    if select.select([pipe], [], [], 0.5)[0]:
        os.write(out, os.read(pipe, 1 << 16))
    elif os.getppid() != int(sys.argv[3]):
        break
PY
  AUDIO_RECORDER=$!
  trap 'kill "$AUDIO_RECORDER" 2>/dev/null || true' EXIT
  export SDL_DISKAUDIOFILE=$fifo
}

# accessibility_bus "$@": runs this script again, with the same arguments, in a D-Bus session of
# its own that ends with it, where the desktop's accessibility bus (at-spi2-core) starts when
# first asked for; once there, waits until that bus answers and has Qt expose the game to it
# without waiting for a screen reader to say one runs. ATSPI_PYTHON is the system's Python, the
# one with the accessibility bindings. Returns 1, having started nothing, on a machine without
# dbus-run-session, the bus's launcher or those bindings.
ATSPI_PYTHON=/usr/bin/python3
accessibility_bus() {
  if [ -z "${MIRVAK_OWN_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] &&
      "$ATSPI_PYTHON" -c 'import pyatspi' 2>/dev/null || return 1
    # The session's daemon may not raise its limit of files here, and says so on every start.
    MIRVAK_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
  fi
  # Asking for its address starts it, by the session bus.
  poll 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
