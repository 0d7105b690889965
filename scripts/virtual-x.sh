# Sourced by the scripts that run the real program under a virtual X server
# (the measurements and the end-to-end tests). Needs Xvfb and xdotool.
#
#   start_virtual_x FOLDER   starts a server of its own and exports DISPLAY;
#                            stop_virtual_x ends it (call it from the caller's
#                            exit trap).
#   start_window_manager     starts openbox on that server and waits until
#                            programs can see it; stop_virtual_x ends it too.
#   start_test_desktop FOLDER  both, for the real program under test: SDL's
#                            dummy sound driver (its mixing thread runs as a
#                            real device's does) and FOLDER as the runtime
#                            folder, so that a copy running elsewhere on the
#                            machine does not count as the first copy.
#   need_tools TOOL...       fails, naming it, when a tool is missing.
#   wait_for_window NAME PID prints the id of the first window titled NAME
#                            (a regular expression), once it exists.
#   wait_for_titled_window TITLE PID  the same for the window titled exactly
#                            TITLE, printed in decimal, up to 30 s.
#   press_key WINDOW KEY [SECONDS]  gives WINDOW the keyboard and holds KEY
#                            down for SECONDS (default 0.2).

virtual_x_pid=""
window_manager_pid=""

# The server picks a free display number and writes it to the pipe once it
# accepts connections, so that runs side by side never share a server. The
# read waits for exactly that: a loaded machine may take many seconds to start
# the server, and a program started before it is ready finds no display and
# runs on without a window. Without -noreset the server starts over whenever
# its last client leaves: a probe that connects and leaves just before the
# game connects would then make the game's connection fail.
start_virtual_x() {
  local folder=$1 display=""
  mkfifo "$folder/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$folder/display" >/dev/null 2>&1 &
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
  [ -n "$window_manager_pid" ] && kill "$window_manager_pid" 2>/dev/null
  [ -n "$virtual_x_pid" ] && kill "$virtual_x_pid" 2>/dev/null
  window_manager_pid=""
  virtual_x_pid=""
}

# A program counts a window manager as there once the root's check window
# names itself too; openbox sets the root's property first. A game started
# in between takes the screen for unmanaged, forces the input focus onto a
# window the manager has not mapped yet, and the X server's error ends it.
window_manager_ready() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"
}

need_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || { echo "$tool missing (scripts/install-deps)" >&2; return 1; }
  done
}

start_test_desktop() {
  need_tools Xvfb xdotool xprop openbox || return 1
  start_virtual_x "$1" || return 1
  export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$1
  start_window_manager
}

start_window_manager() {
  openbox >/dev/null 2>&1 &
  window_manager_pid=$!
  for _ in $(seq 100); do window_manager_ready && return 0; sleep 0.1; done
  window_manager_ready || { echo "the window manager did not come up" >&2; return 1; }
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

# xdotool's name search does not match the error box's Japanese caption;
# the server's own window list does.
wait_for_titled_window() {
  local title=$1 pid=$2 id=""
  for _ in $(seq 300); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\":" | awk '{print $1}' | head -1)
    [ -n "$id" ] && { printf '%d\n' "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The game reads held keys once a frame, so a key is held for a while rather
# than tapped. Both the press and the release go through the server's test
# extension, never to the window by its id: a key that closes the window
# (Esc, Return on a box) is released all the same. A release sent to a window
# that is gone fails, and the server then keeps the key held for the next
# program, which reads Esc as down and quits at once.
press_key() {
  local window=$1 key=$2 hold=${3:-0.2}
  # With a window manager it hands the keyboard over; without one the
  # window takes it itself.
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
    timeout 5 xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
  xdotool keydown "$key"
  sleep "$hold"
  xdotool keyup "$key"
}
