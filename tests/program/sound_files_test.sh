#!/usr/bin/env bash
# The real program under SDL's disk audio driver, with each of the eight wave files replaced by
# a tone of its own: a steady sample value in the device's own format, so it reaches the output
# byte for byte. Each sound name of each scheme must play its own file and no other.
# Usage: sound_files_test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
. "$here/lib.sh"
export SDL_AUDIODRIVER=disk

dir=$(make_program_dir "$build")
record_audio "$dir/audio.raw"
AUDIO=$dir/audio.raw

# The file of each sound, and the sample value its tone holds.
declare -A value=(
  [началоигры.wav]=1111 [ход.wav]=2222 [флаг.wav]=3333 [ошибка.wav]=4444
  [началоигры1.wav]=5555 [ход1.wav]=6666 [флаг1.wav]=7777 [ошибка1.wav]=8888
)
for name in "${!value[@]}"; do
  python3 - "$dir/wav/$name" "${value[$name]}" <<'PY'
import struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(44100)
    w.writeframes(struct.pack("<hh", int(sys.argv[2]), int(sys.argv[2])) * 6615)  # 0.15 s
PY
done

# The sample values other than silence in the output from OFFSET on, one line, sorted.
heard_since() {
  python3 - "$AUDIO" "$1" <<'PY'
import struct, sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]))
    data = f.read()
data = data[: len(data) // 2 * 2]
print(" ".join(str(v) for v in sorted(set(struct.unpack(f"<{len(data) // 2}h", data)) - {0})))
PY
}
offset() { stat -c %s "$AUDIO" 2>/dev/null || echo 0; }
quiet_for_a_moment() {
  local from
  from=$(offset)
  sleep 0.2
  [ -z "$(heard_since "$from")" ]
}
quiet_mark() { poll 5 quiet_for_a_moment || fail "the sound did not end"; MARK=$(offset); }
sounded() { [ -n "$(heard_since "$MARK")" ] && quiet_for_a_moment; }
# expect FILE WHAT: what was heard since the mark is FILE's tone, whole, and nothing else.
expect() {
  poll 3 sounded || fail "no sound at $2"
  local heard
  heard=$(heard_since "$MARK")
  [ "$heard" = "${value[$1]}" ] || fail "$2 played $heard, not $1 (${value[$1]})"
}

for scheme in 1 2; do
  suffix=""
  [ "$scheme" -eq 2 ] && suffix=1
  # Two cells, both mines (one flag would win a board of one): the start, a flag set and taken
  # off, then a mine.
  : >"$AUDIO"
  MARK=0
  printf '%s\r\n4\r\n1\r\n2\r\n2\r\n' "$scheme" >"$dir/game.ini"
  start_game "$dir" --seed 3
  measure_menu 2 1
  expect "началоигры$suffix.wav" "the new game, scheme $scheme"
  quiet_mark; click $(cell 1 1) 3; expect "флаг$suffix.wav" "a flag set, scheme $scheme"
  quiet_mark; click $(cell 1 1) 3; expect "флаг$suffix.wav" "a flag taken off, scheme $scheme"
  quiet_mark; click $(cell 1 1) 1; expect "ошибка$suffix.wav" "the mine, scheme $scheme"
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q, scheme $scheme"

  # A board without mines: a left press opens a cell (and wins; the victory window is silent).
  : >"$AUDIO"
  printf '%s\r\n4\r\n3\r\n3\r\n0\r\n' "$scheme" >"$dir/game.ini"
  start_game "$dir" --seed 3
  measure_menu 3 3
  MARK=0
  poll 3 sounded || fail "no start sound, scheme $scheme"
  quiet_mark; click $(cell 2 2) 1; expect "ход$suffix.wav" "an opened cell, scheme $scheme"
  kill "$GAME_PID" 2>/dev/null || true
  wait_exit 5 || true
done

rm -rf "$dir"
echo "sound file tests passed"
