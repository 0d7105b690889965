#!/usr/bin/env bash
# Starts the real program where there is no display at all. SDL would fall
# back to a driver that draws nowhere, and the game would run on unseen; it
# must instead end at once, as it does when its window cannot be made, with
# exit code 0 and the reason on standard error. Named on purpose, the
# offscreen driver is still taken.
set -u
exe=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$exe" >out.log 2>&1
code=$?
if [ $code -ne 0 ]; then
  echo "without a display: exit code $code (124: still running after 30 s), expected 0"; cat out.log; exit 1
fi
if ! grep -q "cannot open the window: no display" out.log; then
  echo "without a display: no reason on standard error"; cat out.log; exit 1
fi
echo "without a display: ends at once, saying why"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 5 "$exe" >named.log 2>&1
code=$?
if [ $code -ne 124 ]; then
  echo "with the offscreen driver named: exit code $code, expected the game to run until stopped"; cat named.log; exit 1
fi
echo "with the offscreen driver named: runs"
