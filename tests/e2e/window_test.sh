#!/usr/bin/env bash
# Starts the real program under a virtual X server: it must open one window
# titled "Zor Vadin" and keep it, refuse a second copy at once with exit code
# 0, run, and quit on Esc with exit code 0.
set -u
exe=$(readlink -f "$1")
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool missing" >&2
  exit 1
fi
work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/virtual-x.sh"
trap 'stop_virtual_x; rm -rf "$work"' EXIT
start_virtual_x "$work" || exit 1
export SDL_AUDIODRIVER=dummy
# A lock folder of our own, so that a copy of the game running elsewhere on
# this machine does not count as the first copy.
export XDG_RUNTIME_DIR=$work

cd "$work"
# A high score from an earlier run: Esc on the title must write it back.
mkdir -p SCORE
{ printf '351750'; head -c 249 /dev/zero; } > SCORE/score.dat
# The save writes a new file and renames it over the old one.
old_inode=$(stat -c %i SCORE/score.dat)
"$exe" >"$work/first.log" 2>&1 &
pid=$!
win=$(wait_for_window '^Zor Vadin$' $pid) || {
  echo "no window titled 'Zor Vadin' appeared"; cat "$work/first.log"; kill $pid; exit 1
}
echo "window $win is up"
first=$win
geometry=$(xdotool getwindowgeometry "$win" 2>/dev/null | grep Geometry | awk '{print $2}')
for _ in $(seq 30); do
  [ "$geometry" = "1024x768" ] && break
  sleep 0.1
  win=$(xdotool search --name '^Zor Vadin$' 2>/dev/null | tail -1)
  geometry=$(xdotool getwindowgeometry "$win" 2>/dev/null | grep Geometry | awk '{print $2}')
done
if [ "$geometry" != "1024x768" ]; then
  echo "window is $geometry, not the whole 1024x768 screen"; kill $pid; exit 1
fi
echo "window covers the screen"

# A second copy must end at once with exit code 0.
start=$(date +%s%N)
timeout 10 "$exe" >"$work/second.log" 2>&1
second=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
if [ $second -ne 0 ] || [ $elapsed -gt 5000 ]; then
  echo "second copy: exit $second after ${elapsed} ms"; exit 1
fi
echo "second copy exited 0 after ${elapsed} ms"
kill -0 $pid 2>/dev/null || { echo "first copy died"; cat "$work/first.log"; exit 1; }

sleep 1
# The window made at start-up is the one the game runs in: nothing replaced it.
windows=$(xdotool search --name '^Zor Vadin$' 2>/dev/null)
if [ "$windows" != "$first" ]; then
  echo "the window was made again: first $first, now $(echo $windows)"; kill $pid; exit 1
fi
win=$first
echo "one window from start to now"
press_key "$win" Escape
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  echo "program still running 10 s after Esc"; kill $pid; exit 1
fi
wait $pid
code=$?
echo "exit code after Esc: $code"
[ $code -eq 0 ] || { cat "$work/first.log"; exit 1; }
[ -f "$work/SCORE/score.dat" ] && [ "$(stat -c %i "$work/SCORE/score.dat")" != "$old_inode" ] ||
  { echo "Esc did not save the high score"; exit 1; }
saved=$(tr -d '\0' < "$work/SCORE/score.dat")
[ "$saved" = "351750" ] || { echo "the file held 351750 and now holds $saved"; exit 1; }
[ "$(stat -c %s "$work/SCORE/score.dat")" = "255" ] || { echo "the score file is not 255 bytes"; exit 1; }
echo "1 passed, 0 failed"
