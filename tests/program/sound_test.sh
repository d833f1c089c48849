#!/usr/bin/env bash
# The real program under SDL's disk audio driver: a sound reaches the device at a new game,
# at an opened cell, at every right press on a closed or flagged cell and at a mine, and none
# with the sound scheme off or for the Space key.
# Usage: sound_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=disk

# The bytes of the driver's output from OFFSET on hold a sample other than silence.
sounded_since() {
  python3 - "$AUDIO" "$1" <<'PY'
import sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]))
    data = f.read()
sys.exit(0 if any(data) else 1)
PY
}
offset() { stat -c %s "$AUDIO" 2>/dev/null || echo 0; }
# Waits until the sound in progress has ended (a fifth of a second of silence written), then
# marks the file.
quiet_for_a_moment() {
  local from
  from=$(offset)
  sleep 0.2
  ! sounded_since "$from"
}
quiet_mark() { poll 5 quiet_for_a_moment || fail "the sound did not end"; MARK=$(offset); }
expect_sound() { poll 3 sounded_since "$MARK" || fail "no sound at $1"; }
# Silence can only be shown by waiting: longer than any sound takes to start here.
expect_silence() { sleep 0.6; ! sounded_since "$MARK" || fail "a sound at $1"; }

dir=$(make_program_dir "$build")
[ -f "$dir/wav/ход.wav" ] || fail "no wav folder beside the program"
record_audio "$dir/audio.raw"
AUDIO=$dir/audio.raw

# The beginner's board: the start chime, F2, and a flag set and taken off.
printf '1\r\n1\r\n8\r\n8\r\n10\r\n' >"$dir/game.ini"
MARK=0
start_game "$dir" --seed 3
measure_menu 8 8
expect_sound "the first new game"
quiet_mark; xdotool key F2; expect_sound "F2"
quiet_mark; click $(cell 5 5) 3; expect_sound "a flag set"
quiet_mark; click $(cell 5 5) 3; expect_sound "a flag taken off"
quiet_mark; xdotool key space; expect_silence "the Space key"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q"

# One cell holding the one mine: a left press loses.
: >"$AUDIO"
printf '1\r\n4\r\n1\r\n1\r\n1\r\n' >"$dir/game.ini"
start_game "$dir" --seed 3
quiet_mark; click $(cell 1 1) 1; expect_sound "a mine"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the loss"

# A board without mines, in the second scheme: a left press opens a cell.
: >"$AUDIO"
printf '2\r\n4\r\n3\r\n3\r\n0\r\n' >"$dir/game.ini"
start_game "$dir" --seed 3
quiet_mark; click $(cell 2 2) 1; expect_sound "an opened cell"
kill "$GAME_PID" 2>/dev/null || true
wait_exit 5 || true

# The scheme off: silence at a new game and at a flag.
: >"$AUDIO"
printf '0\r\n1\r\n8\r\n8\r\n10\r\n' >"$dir/game.ini"
MARK=0
start_game "$dir" --seed 3
expect_silence "the first new game without sound"
quiet_mark; click $(cell 5 5) 3; expect_silence "a flag without sound"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q without sound"

rm -rf "$dir"
echo "sound tests passed"
