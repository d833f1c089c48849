# Sourced by xvfb-run.sh and wayland-run.sh: the start, wait and end of a display server of the
# command's own, in a folder of its own. Both scripts had the same shape; a fix to one now
# reaches the other.
#   own_server_folder NAME    makes the folder SERVER_DIR and the traps that take the server
#                             (SERVER_PID, once started) and the folder away on any exit
#   own_server_wait NAME CHECK...   polls CHECK every 50 ms, 30 s at most, until it holds;
#                             a server that dies or never gets there fails, with its log
#   own_server_run COMMAND... runs COMMAND, and exits with its status
SERVER_PID=""
own_server_folder() {
  SERVER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap own_server_cleanup EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
  trap 'exit 129' HUP
}
own_server_cleanup() {
  if [ -n "$SERVER_PID" ]; then
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
  fi
  rm -rf "$SERVER_DIR"
}
own_server_wait() {
  local name=$1
  shift
  for _ in $(seq 1 600); do
    "$@" 2>/dev/null && return 0
    kill -0 "$SERVER_PID" 2>/dev/null ||
      { cat "$SERVER_DIR/log" >&2; echo "$name did not start" >&2; exit 1; }
    sleep 0.05
  done
  cat "$SERVER_DIR/log" >&2
  echo "$name was not ready in 30 s" >&2
  exit 1
}
own_server_run() {
  local status=0
  "$@" || status=$?
  exit "$status"
}
