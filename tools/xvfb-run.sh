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

. "$(dirname "$0")/own-server.sh"
own_server_folder xvfb
Xvfb -displayfd 3 -nolisten tcp -noreset "${options[@]}" 3>"$SERVER_DIR/display" \
  >"$SERVER_DIR/log" 2>&1 &
SERVER_PID=$!
# The number arrives with a newline once the server is ready.
own_server_wait "xvfb-run.sh: Xvfb" grep -q $'\n' "$SERVER_DIR/display"
DISPLAY=":$(head -n 1 "$SERVER_DIR/display")" own_server_run "$@"
