#!/usr/bin/env bash
# The program refuses what it cannot start with: an argument that is none of its options ends
# it with status 2 and a message naming the argument; no display ends it with status 1 and one
# line, never with Qt's abort. Needs no X server.
# Usage: start_errors_test.sh BUILD_DIR
set -euo pipefail
# The English texts are looked for here; the Russian ones in messages_language_test.sh.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d /tmp/mirvak-start.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$build/mirvak" "$dir/"
cd "$dir"
ulimit -c 0

# run EXPECTED_STATUS ARGS...: runs the game, sets ERR to its standard error.
run() {
  local want=$1; shift
  local status=0
  timeout -k 2 10 "$dir/mirvak" "$@" >"$dir/out" 2>"$dir/err" </dev/null || status=$?
  ERR=$(cat "$dir/err")
  [ "$status" -eq "$want" ] || fail "mirvak $*: status $status, not $want; it said: $ERR"
}

for args in "-seed 5" "-v" "extra" "--bogus" "--seed 5 -x" "-platform" "-platform="; do
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen run 2 $args
  first=${args%% *}
  [ "$args" = "--seed 5 -x" ] && first=-x
  grep -qF -- "'$first'" <<<"$ERR" || fail "mirvak $args: the message does not name '$first': $ERR"
  grep -q '^Usage: mirvak' <<<"$ERR" || fail "mirvak $args: no usage: $ERR"
  [ ! -e "$dir/game.ini" ] || fail "mirvak $args wrote game.ini"
done

# Without any display, and with a display that is not there.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$dir/mirvak" >"$dir/out" 2>"$dir/err" &&
  fail "no display: status 0"
status=$?
[ "$status" -eq 1 ] || fail "no display: status $status"
[ "$(cat "$dir/err")" = "mirvak: no display: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM" ] ||
  fail "no display: $(cat "$dir/err")"
for display in ":98765" "nosuchhost:0"; do
  status=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$dir/mirvak" >"$dir/out" 2>"$dir/err" ||
    status=$?
  [ "$status" -eq 1 ] || fail "DISPLAY=$display: status $status: $(cat "$dir/err")"
  grep -v 'XDG_RUNTIME_DIR' "$dir/err" >"$dir/err1" || true
  [ "$(wc -l <"$dir/err1")" -eq 1 ] || fail "DISPLAY=$display: not one line: $(cat "$dir/err1")"
  grep -q "^mirvak: no display: .*$display" "$dir/err1" || fail "DISPLAY=$display: $(cat "$dir/err1")"
done
[ ! -e "$dir/game.ini" ] || fail "a start without a display wrote game.ini"

# Qt reads "-platform NAME" only as two arguments; the game hands "-platform=NAME" on that way,
# so with no display at all the offscreen platform starts and writes game.ini.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy \
  MIRVAK_REPORT_FIRST_FRAME=1 "$dir/mirvak" -platform=offscreen >"$dir/out" 2>"$dir/err" </dev/null &
pid=$!
# The first frame, not game.ini: the file is written at the first start a moment before the
# game takes SIGTERM as its own, and a signal in between ends it as the system's default would.
for _ in $(seq 300); do grep '^first-frame ' "$dir/err" >/dev/null && break; sleep 0.1; done
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
[ -s "$dir/game.ini" ] || fail "-platform=offscreen did not start (status $status): $(cat "$dir/err")"
[ "$status" -eq 0 ] || fail "-platform=offscreen: status $status after SIGTERM: $(cat "$dir/err")"
echo "start error tests passed"
