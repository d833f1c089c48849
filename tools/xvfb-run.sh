#!/usr/bin/env bash
# xvfb-run.sh [-s "SERVER OPTIONS"] COMMAND [ARG...]: COMMAND inside an X server of its own,
# which goes when COMMAND ends; COMMAND's status is this script's.
# Xvfb picks a free display itself (-displayfd) and says which once it accepts clients. That
# is why this stands in for xvfb-run -a: its probe of the lock files lets two runs started
# together take the same display, and one then talks to the other's server, which goes away
# under it. -noreset: a server that resets whenever its last client leaves refuses the next
# program started in that moment, as the tests that start the game again and again do.
set -euo pipefail
options=()
if [ "${1:-}" = -s ]; then
  read -ra options <<<"$2"
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"SERVER OPTIONS\"] COMMAND [ARG...]" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

Xvfb -displayfd 3 -nolisten tcp -noreset "${options[@]}" 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
# The number arrives with a newline once the server is ready.
for _ in $(seq 1 600); do
  grep -q $'\n' "$dir/display" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; echo "xvfb-run.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=$(head -n 1 "$dir/display")
[ -n "$display" ] || { cat "$dir/log" >&2; echo "xvfb-run.sh: Xvfb named no display in 30 s" >&2; exit 1; }

status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
