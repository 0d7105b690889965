# Sourced by the scripts that run the real program under a virtual X server
# (the measurements and the end-to-end tests). Needs Xvfb and xdotool.
#
#   start_virtual_x FOLDER   starts a server of its own and exports DISPLAY;
#                            stop_virtual_x ends it (call it from the caller's
#                            exit trap).
#   wait_for_window NAME PID prints the id of the first window titled NAME
#                            (a regular expression), once it exists.

virtual_x_pid=""

# The server picks a free display number and writes it to the pipe once it
# accepts connections, so that runs side by side never share a server. The
# read waits for exactly that: a loaded machine may take many seconds to start
# the server, and a program started before it is ready finds no display and
# runs on without a window.
start_virtual_x() {
  local folder=$1 display=""
  mkfifo "$folder/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
  virtual_x_pid=$!
  # Ends at the number, or at once if the server ends without writing one.
  read -r -t 120 display <"$folder/display" || true
  if [ -z "$display" ]; then
    echo "the virtual X server did not start" >&2
    return 1
  fi
  export DISPLAY=:$display
}

stop_virtual_x() {
  [ -n "$virtual_x_pid" ] && kill "$virtual_x_pid" 2>/dev/null
  virtual_x_pid=""
}

# Waits while PID runs, up to two minutes, for the window to exist.
wait_for_window() {
  local name=$1 pid=$2 id="" deadline=$((SECONDS + 120))
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --name "$name" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
