#!/usr/bin/env bash
# The real program through a real sound server: a PulseAudio of the test's own (a null sink,
# its own XDG_RUNTIME_DIR, started and stopped by its PID), whose monitor parec records while
# the game plays a start, a press, a flag and a loss in both schemes. Every sound must be there,
# in order, whole and once (mirvak_sound_match). Then the server is killed while a sound plays,
# sounds are asked for while it is gone, it is started again, and the next sound is heard.
# Usage: sound_server_test.sh BUILD_DIR SOUND_MATCH SEED_BOARD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
match=$2
seed_board=$3
. "$here/lib.sh"

for tool in pulseaudio parec pactl; do
  if ! command -v "$tool" >/dev/null; then
    # A machine set up by tools/deps.sh has them; CI must not pass without them.
    [ "${MIRVAK_SYSTEM_TESTS:-}" = 1 ] && fail "no $tool (tools/deps.sh installs pulseaudio, pulseaudio-utils)"
    echo "no $tool here: left out (tools/deps.sh installs it)"
    exit 77
  fi
done

server=$(mktemp -d /tmp/mirvak-sound-server.XXXXXX)
PULSE_PID=""
RECORDER=""
cleanup() {
  local pid
  for pid in "${GAME_PID:-}" "$RECORDER" "$PULSE_PID"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$server" "${dir:-}"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "${dir:-}/stderr.log" ] && tail -n 30 "$dir/stderr.log" >&2
  [ -f "$server/pulse.log" ] && tail -n 20 "$server/pulse.log" >&2
  exit 1
}

# The server and every client of it (the game, parec, pactl) meet in this folder only; no
# client starts a server of its own, and none reaches a server of the desktop's.
export XDG_RUNTIME_DIR=$server
export PULSE_CLIENTCONFIG=$server/client.conf
unset PULSE_SERVER PULSE_SINK PULSE_SOURCE SDL_AUDIODRIVER
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
# Without rewinds: a sink that rewinds to mix in a new stream has already handed its monitor
# what it rendered before, and the recording would hold both.
cat >"$server/server.pa" <<'PA'
load-module module-null-sink sink_name=mirvak rate=44100 channels=2 norewinds=1
load-module module-native-protocol-unix auth-anonymous=1
set-default-sink mirvak
PA

# start_server: the server, in the foreground of a process of the test's own. Its home is the
# folder too (its cookie, its state), so a run as root leaves nothing in root's home; root
# needs no more than that (a warning that it is not meant to run as root, which is kept).
# Without DISPLAY it starts no session bus of its own on the X server.
start_server() {
  env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$server" XDG_CONFIG_HOME="$server/config" \
    XDG_STATE_HOME="$server/state" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --log-target=file:"$server/pulse.log" -F "$server/server.pa" </dev/null &
  PULSE_PID=$!
  poll 10 pactl info >/dev/null || fail "the sound server did not start"
}
stop_server() {
  kill -KILL "$PULSE_PID"
  wait "$PULSE_PID" 2>/dev/null || true
  PULSE_PID=""
}
# record FILE: the sink's monitor from now on, as the sink plays it.
record() {
  : >"$1"
  RECORDING=$1
  parec -d mirvak.monitor --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 >"$1" 2>>"$server/parec.log" &
  RECORDER=$!
  # The file grows once the stream runs.
  poll 5 eval '[ "$(size)" -gt 0 ]' || fail "parec recorded nothing"
}
stop_recording() {
  kill "$RECORDER" 2>/dev/null || true
  wait "$RECORDER" 2>/dev/null || true
  RECORDER=""
}

# The recording's size in bytes, and whether it holds sound (beyond rounding) from OFFSET on.
size() { stat -c %s "$RECORDING"; }
sounded_since() {
  python3 - "$RECORDING" "$1" <<'PY'
import struct, sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]) // 4 * 4)
    data = f.read()
data = data[: len(data) // 4 * 4]
sys.exit(0 if any(abs(v) > 64 for v in struct.unpack(f"<{len(data) // 2}h", data)) else 1)
PY
}
# A quarter of a second recorded without sound: the sound in progress has ended.
quiet_for_a_moment() {
  local from
  from=$(size)
  poll 2 eval '[ $(( $(size) - from )) -ge 44100 ]' || return 1
  ! sounded_since "$from"
}
quiet_mark() { poll 5 quiet_for_a_moment || fail "the sound did not end ($1)"; MARK=$(size); }
expect_sound() { poll 3 sounded_since "$MARK" || fail "no sound at $1"; quiet_mark "$1"; }

start_server
dir=$(make_program_dir "$build")
wav=$dir/wav
# Two mines on four cells: the second cell is a safe press that neither cascades nor wins.
[ "$("$seed_board" 3 4 1 2 | head -n 1)" = "x.x." ] || fail "the board of seed 3 changed"

record "$server/schemes.raw"
MARK=0
expected=()
for scheme in 1 2; do
  suffix=""
  [ "$scheme" -eq 2 ] && suffix=1
  printf '%s\r\n4\r\n1\r\n4\r\n2\r\n' "$scheme" >"$dir/game.ini"
  quiet_mark "before scheme $scheme"
  start_game "$dir" --seed 3
  measure_menu 4 1
  expect_sound "the start, scheme $scheme"
  click $(cell 2 1) 1; expect_sound "a press, scheme $scheme"
  click $(cell 1 1) 3; expect_sound "a flag, scheme $scheme"
  click $(cell 3 1) 1; expect_sound "a mine, scheme $scheme"
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q, scheme $scheme"
  expected+=("$wav/началоигры$suffix.wav" "$wav/ход$suffix.wav" "$wav/флаг$suffix.wav" "$wav/ошибка$suffix.wav")
done
stop_recording
"$match" "$server/schemes.raw" "${expected[@]}" || fail "the sounds of both schemes, as recorded"

# The server goes while the start sound of a new game plays, and comes back.
printf '1\r\n4\r\n1\r\n4\r\n2\r\n' >"$dir/game.ini"
record "$server/before.raw"
start_game "$dir" --seed 3
measure_menu 4 1
MARK=0
expect_sound "the start, before the server goes"
xdotool key F2
poll 3 sounded_since "$MARK" || fail "no sound at F2"
stop_server
stop_recording
# Sounds asked for with no server: the game goes on, silent, and costs no CPU to speak of.
cpu() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
before=$(cpu)
for _ in 1 2 3; do
  click $(cell 1 1) 3
  sleep 0.2
done
kill -0 "$GAME_PID" || fail "the game ended with the server"
ticks=$(( $(cpu) - before ))
[ "$ticks" -le 20 ] || fail "the game used $ticks ticks of CPU in 0.6 s without a server"

start_server
record "$server/after.raw"
# A device tried and missed with each flag: the next try comes a second after the last.
sleep 1.2
MARK=0
click $(cell 1 1) 3
expect_sound "a flag once the server was back"
xdotool key ctrl+q
wait_exit 5 || fail "Ctrl+Q after the server came back"
stop_recording
"$match" "$server/after.raw" "$wav/флаг.wav" || fail "the sound after the server came back"
stop_server

# A machine that never had a sound server (nor a card: ALSA, SDL's next driver, finds none):
# sounds asked for more than a second apart, each of them trying the device again, and not a
# word on standard error.
for driver in default alsa; do
  : >"$dir/stderr.log"
  if [ "$driver" = alsa ]; then export SDL_AUDIODRIVER=alsa; fi
  start_game "$dir" --seed 3
  measure_menu 4 1
  for _ in 1 2; do
    sleep 1.1 # more than the second between two tries
    click $(cell 1 1) 3
  done
  poll 2 eval '[ "$(grep -vc "^first-frame " "$dir/stderr.log")" -gt 0 ]' &&
    fail "words on standard error with no sound server ($driver driver): $(cat "$dir/stderr.log")"
  xdotool key ctrl+q
  wait_exit 5 || fail "Ctrl+Q with no sound server ($driver driver)"
  unset SDL_AUDIODRIVER
done
echo "sound server tests passed"
