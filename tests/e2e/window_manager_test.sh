#!/usr/bin/env bash
# The real program under a virtual X server with a window manager:
# - a second copy brings back a minimised first copy;
# - an error box stands in front of the full-screen game, and the file that
#   could not be read is named on standard error.
set -u
exe=$(readlink -f "$1")
work=$(mktemp -d)
pid=""
. "$(dirname "$0")/../../scripts/virtual-x.sh"
. "$(dirname "$0")/game_copy.sh"
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; stop_virtual_x; rm -rf "$work"' EXIT
need_tools xwininfo || exit 1
export LANG=C.UTF-8 LC_ALL=C.UTF-8
start_test_desktop "$work" || exit 1

state_of() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ {print $3}'; }
quit_game() {
  press_key "$1" Escape
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  wait $pid
  local code=$?
  pid=""
  return $code
}

cd "$work"
"$exe" >"$work/first.log" 2>&1 &
pid=$!
win=$(wait_for_titled_window "Zor Vadin" "$pid") || { echo "no game window"; cat "$work/first.log"; exit 1; }
sleep 1
xdotool windowminimize --sync "$win"
for _ in $(seq 30); do [ "$(state_of "$win")" = "Iconic" ] && break; sleep 0.1; done
[ "$(state_of "$win")" = "Iconic" ] || { echo "could not minimise the game (state $(state_of "$win"))"; exit 1; }
timeout 10 "$exe" >/dev/null 2>&1
for _ in $(seq 50); do [ "$(state_of "$win")" = "Normal" ] && break; sleep 0.1; done
if [ "$(state_of "$win")" != "Normal" ]; then
  echo "the second copy left the first one minimised"; exit 1
fi
echo "a second copy brought back the minimised first copy"
quit_game "$win" || { echo "the game did not quit cleanly"; exit 1; }

# A program folder with one picture missing.
copy_game_without "$exe" "$work/game" IMAGE/TITLEC.BMP
"$work/game/$(basename "$exe")" >"$work/box.log" 2>&1 &
pid=$!
box=$(wait_for_titled_window "エラー発生" "$pid") || { echo "no error box"; cat "$work/box.log"; exit 1; }
win=$(wait_for_titled_window "Zor Vadin" "$pid")
sleep 1
top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk -F'# ' '{print $2}' | tr ',' '\n' | tail -1 | tr -d ' ')
if [ "$((top))" != "$box" ]; then
  echo "the box is not in front: top window $top, box $box"; exit 1
fi
echo "the error box stands in front of the game"
grep -q "IMAGE/TITLEC.BMP" "$work/box.log" || { echo "the missing file is not named:"; cat "$work/box.log"; exit 1; }
echo "standard error names the missing file"
press_key "$box" Return
for _ in $(seq 50); do xwininfo -id "$box" >/dev/null 2>&1 || break; sleep 0.1; done
xwininfo -id "$box" >/dev/null 2>&1 && { echo "Return did not close the box"; exit 1; }
quit_game "$win" || { echo "the game did not quit cleanly after its box"; exit 1; }
echo "1 passed, 0 failed"
