#!/usr/bin/env bash
# Closes the real program while the first stage plays, its music and shots
# sounding (SDL's dummy audio driver runs the mixing thread as a real device
# does), in every way a desktop closes a program: the window manager's close
# (Alt+F4), SIGTERM and SIGINT, several times each. Every run must end with
# exit code 0, no sanitizer report and the high score saved. Last, the X
# server ends under a playing game: the program must end without a crash
# (a non-zero exit code is fine), the score saved all the same.
#   close_test.sh PROGRAM [ROUNDS]
set -u
exe=$(readlink -f "$1")
rounds=${2:-3}
work=$(mktemp -d)
pid=""
. "$(dirname "$0")/../../scripts/virtual-x.sh"
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; stop_virtual_x; rm -rf "$work"' EXIT
need_tools xwininfo || exit 1
# The error box's caption is Japanese.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
start_test_desktop "$work" || exit 1

reports='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehavior|Segmentation fault'
# Each run counts once, however many of its checks fail.
failed_runs=()
fail() {
  echo "FAILED: $*"
  local run=${1%%:*}
  [[ " ${failed_runs[*]} " == *" $run "* ]] || failed_runs+=("$run")
}

# Starts a game in a fresh folder (no score file yet), plays into the first
# stage and holds the main weapon.
start_playing() {
  local run=$1 win
  mkdir -p "$work/$run"
  cd "$work/$run" || return 1
  # A shell starts its background jobs with SIGINT ignored; a terminal's
  # Ctrl+C reaches a program that has it at its default.
  env --default-signal=INT "$exe" >"$work/$run/out.log" 2>&1 &
  pid=$!
  win=$(wait_for_window '^Zor Vadin$' "$pid") || return 1
  sleep 1
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  # Held for a few frames: the menus read a key on their frame.
  for key in Return F1; do
    xdotool keydown "$key"
    sleep 0.3
    xdotool keyup "$key"
    sleep 1
  done
  xdotool keydown z
  sleep 2
}

# Waits up to 60 s for the program to end; its exit status goes to `code`.
wait_for_end() {
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    code="(still running 60 s after the close)"
  else
    wait "$pid"
    code=$?
  fi
  pid=""
}

# The checks every run shares: how it ended, what it printed, what it saved.
check_run() {
  local run=$1 code=$2 expect=$3 log="$work/$run/out.log" saved
  if [ "$expect" = zero ] && [ "$code" != 0 ]; then
    fail "$run: exit status $code"
  elif [ "$expect" = clean ] && { ! [[ "$code" =~ ^[0-9]+$ ]] || [ "$code" -ge 128 ]; }; then
    fail "$run: ended by a signal or not at all (exit status $code)"
  elif grep -qE "$reports" "$log"; then
    fail "$run: a crash or sanitizer report"
  elif ! saved=$(tr -d '\0' <"$work/$run/SCORE/score.dat" 2>/dev/null) || ! [[ "$saved" =~ ^[0-9]+$ ]]; then
    fail "$run: no high score saved"
  else
    echo "$run: exit status $code, high score $saved saved"
    return
  fi
  sed -n '1,60p' "$log"
}

for round in $(seq "$rounds"); do
  for way in window-manager SIGTERM SIGINT; do
    run="$way-$round"
    if ! start_playing "$run" >/dev/null; then
      fail "$run: the game did not come up"; sed -n '1,40p' "$work/$run/out.log"
      [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; pid=""
      continue
    fi
    case $way in
      window-manager) xdotool key alt+F4 ;;
      SIGTERM) kill -TERM "$pid" ;;
      SIGINT) kill -INT "$pid" ;;
    esac
    wait_for_end
    xdotool keyup z 2>/dev/null
    check_run "$run" "$code" zero
  done
done

# The display goes away: under a playing game; while a second copy keeps
# asking the first to come to the front (the first hears it on a thread of
# its own); and while an error box is up, SDL's own box (no fonts for ours),
# which SDL shows from a forked child. Each case on a server of its own.
lost_display_case() {
  local kind=$1 run="display-lost-$1" asker=""
  mkdir -p "$work/x-$kind"
  stop_virtual_x
  start_test_desktop "$work/x-$kind" || { fail "$run: no virtual desktop"; return; }
  case $kind in
    playing)
      start_playing "$run" >/dev/null || { fail "$run: the game did not come up"; return; } ;;
    raise-requests)
      start_playing "$run" >/dev/null || { fail "$run: the game did not come up"; return; }
      (while :; do "$exe" >/dev/null 2>&1; done) &
      asker=$!
      sleep 1 ;;
    error-box)
      # A program folder with one picture missing, and no fonts at all.
      local game="$work/$run/game" bin
      bin=$(dirname "$exe")
      mkdir -p "$game/IMAGE"
      # A copy: the program looks for its files beside its own real path.
      cp "$exe" "$game/"
      ln -s "$bin/SOUND" "$bin/MIDI" "$game/"
      for f in "$bin"/IMAGE/*; do ln -s "$f" "$game/IMAGE/"; done
      rm "$game/IMAGE/TITLEC.BMP"
      printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/$run/fonts.conf"
      cd "$work/$run" || return
      FONTCONFIG_FILE="$work/$run/fonts.conf" "$game/$(basename "$exe")" >"$work/$run/out.log" 2>&1 &
      pid=$!
      local box=""
      for _ in $(seq 300); do
        box=$(xwininfo -root -tree 2>/dev/null | grep -F '"エラー発生":')
        [ -n "$box" ] && break
        sleep 0.1
      done
      [ -n "$box" ] || { fail "$run: no error box"; sed -n '1,40p' "$work/$run/out.log"; return; }
      sleep 0.5 ;;
  esac
  stop_virtual_x
  wait_for_end
  [ -n "$asker" ] && kill "$asker" 2>/dev/null
  xdotool keyup z 2>/dev/null
  check_run "$run" "$code" clean
  local said
  said=$(grep -c "lost the connection to the display" "$work/$run/out.log")
  [ "$said" = 1 ] || fail "$run: said $said times that the display was lost, not once"
}

lost_cases=(playing raise-requests error-box)
for c in "${lost_cases[@]}"; do
  lost_display_case "$c"
done

total=$((rounds * 3 + ${#lost_cases[@]}))
echo "$((total - ${#failed_runs[@]})) passed, ${#failed_runs[@]} failed"
[ ${#failed_runs[@]} -eq 0 ]
