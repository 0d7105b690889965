#!/usr/bin/env bash
# Closes the real program in every way a desktop closes a program, at the
# moments where that has gone wrong before, one row of the tables below each:
# - while the first stage plays, its music and shots sounding (SDL's dummy
#   audio driver runs the mixing thread as a real device does): the window
#   manager's close (Alt+F4), SIGTERM, SIGINT and SIGHUP (the terminal that
#   started it closes);
# - while the start-up error box waits for an answer (a picture missing), our
#   own box and SDL's fallback box (no fonts for ours), which SDL shows from
#   a forked child: SIGTERM, SIGINT, SIGHUP, and for our box the window
#   manager's close of the game's window; the box ends as if dismissed and
#   the program closes;
# - by the X server's end, under a playing game, while a second copy keeps
#   asking the first to come to the front, while the game is about to write
#   to the server (held there by a preloaded library until the server has
#   gone), and under either box, with no score file and with one.
# Every run must end within a few seconds with its exit code (0 on a close,
# 1 when the display is lost, 137 when killed), print no sanitizer report,
# leave no process of its own behind, and leave no high score below the
# start value 500 nor below the file's. A close saves the score; where the
# display is lost under the start-up box no score was read yet, and writing
# none is right too.
#   close_test.sh PROGRAM [ROUNDS [HOLD_WRITES]]
# ROUNDS: how often the close rows run; HOLD_WRITES: the library built from
# hold_writes.cpp, for the held-write row, which is left out without it.
set -u
exe=$(readlink -f "$1")
rounds=${2:-3}
hold_writes=${3:+$(readlink -f "$3")}
work=$(mktemp -d)
pid=""
asker=""
. "$(dirname "$0")/../../scripts/virtual-x.sh"
. "$(dirname "$0")/game_copy.sh"
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; [ -n "$asker" ] && kill $asker 2>/dev/null
  stop_virtual_x; rm -rf "$work"' EXIT
need_tools xwininfo || exit 1
# The error box's caption is Japanese.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# The close rows, each run ROUNDS times:
#   setting  what the program is doing: playing, own-box, sdl-box
#   way      how it is closed: window-manager, SIGTERM, SIGINT, SIGHUP;
#            or SIGKILL, which ends it at once (exit status 137, nothing
#            saved), SDL's box with it
#   before   the score file at the start: none, or its number
close_rows=(
  "playing window-manager none"
  "playing SIGTERM none"
  "playing SIGINT none"
  "playing SIGHUP none"
  "own-box window-manager none"
  "own-box SIGTERM none"
  "own-box SIGINT none"
  "own-box SIGHUP none"
  "sdl-box SIGTERM none"
  "sdl-box SIGINT 351750"
  "sdl-box SIGHUP none"
  "sdl-box SIGKILL none"
)
# The display-lost rows, once each, on a server of their own:
#   setting  playing, raise-requests (playing while a second copy keeps asking
#            the first to come to the front, which it hears on a thread of
#            its own), held-write (playing, its next write to the server
#            held until the server has gone), own-box, sdl-box
#   before   as above
display_rows=(
  "playing none"
  "raise-requests none"
  "own-box none"
  "own-box 351750"
  "sdl-box none"
  "sdl-box 351750"
)
[ -n "$hold_writes" ] && display_rows+=("held-write none")
# "A few seconds" from the close to the end, with room for the sanitizer
# build on a loaded machine.
limit_ms=10000

reports='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehavior|Segmentation fault'
# Each run counts once, however many of its checks fail.
failed_runs=()
fail() {
  echo "FAILED: $*"
  local run=${1%%:*}
  [[ " ${failed_runs[*]} " == *" $run "* ]] || failed_runs+=("$run")
}

# A program folder with one picture missing, for the start-up error box,
# and a fontconfig setting that knows no fonts, for SDL's box.
box_game="$work/box-game"
make_box_game() {
  copy_game_without "$exe" "$box_game" IMAGE/TITLEC.BMP
  printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
}

# Starts PROGRAM in the background with every signal at its default: a shell
# starts its background jobs with SIGINT ignored, while a terminal's Ctrl+C
# reaches a program that has it at its default.
start_program() {
  env --default-signal "$@" >out.log 2>&1 &
  pid=$!
}

# Plays into the first stage and holds the main weapon. Arguments are
# NAME=VALUE settings for the program's environment.
start_playing() {
  local win
  start_program "$@" "$exe"
  win=$(wait_for_window '^Zor Vadin$' "$pid") || return 1
  sleep 1
  for key in Return F1; do
    press_key "$win" "$key" 0.3
    sleep 1
  done
  xdotool keydown z
  sleep 2
}

# Starts the copy with the missing picture and waits for its error box: ours,
# or SDL's when fontconfig knows no fonts.
start_with_box() {
  if [ "$1" = sdl-box ]; then
    FONTCONFIG_FILE="$work/no-fonts.conf" start_program "$box_game/$(basename "$exe")"
  else
    start_program "$box_game/$(basename "$exe")"
  fi
  wait_for_titled_window "エラー発生" "$pid" >/dev/null || return 1
  sleep 0.5
}

# A process that has ended but is not reaped yet (its parent ended too)
# counts as ended.
running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits up to 60 s for the program to end; its exit status goes to `code`.
wait_for_end() {
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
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

# Says what the score file holds: a number no lower than 500 and the file's
# own, or, where writing none is right (MUST_SAVE no), nothing new. Fails,
# saying why, otherwise.
check_score() {
  local before=$1 must_save=$2 saved floor=500
  [ "$before" != none ] && [ "$before" -gt "$floor" ] && floor=$before
  if [ ! -e SCORE/score.dat ]; then
    [ "$must_save" = no ] && [ "$before" = none ] && { echo "no score written"; return 0; }
    echo "no high score saved"
    return 1
  fi
  saved=$(tr -d '\0' <SCORE/score.dat)
  if ! [[ "$saved" =~ ^[0-9]+$ ]] || [ "$saved" -lt "$floor" ]; then
    echo "the high score file holds '$saved', below $floor"
    return 1
  fi
  echo "high score $saved"
}

# run_row NAME SETTING WAY BEFORE: one run, in a fresh folder.
run_row() {
  local run=$1 setting=$2 way=$3 before=$4 children="" child start took expected=0 must_save=yes said score
  mkdir -p "$work/$run"
  cd "$work/$run" || return
  if [ "$before" != none ]; then
    mkdir -p SCORE
    { printf '%s' "$before"; head -c $((255 - ${#before})) /dev/zero; } >SCORE/score.dat
  fi
  if [ "$way" = display-lost ] || [ -z "$virtual_x_pid" ]; then
    stop_virtual_x
    mkdir -p "$work/x-$run"
    start_test_desktop "$work/x-$run" || { fail "$run: no virtual desktop"; return; }
  fi
  case $setting in
    playing | raise-requests | held-write)
      local settings=()
      # The sanitizer runtime would refuse to come after the preloaded library.
      [ "$setting" = held-write ] && settings=(LD_PRELOAD="$hold_writes" HOLD_WRITES_WHILE="$work/$run/hold"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
      start_playing "${settings[@]}" || { fail "$run: the game did not come up"; sed -n '1,40p' out.log; kill -9 "$pid"; pid=""; return; }
      if [ "$setting" = raise-requests ]; then
        (while :; do "$exe" >/dev/null 2>&1; done) &
        asker=$!
        sleep 1
      fi ;;
    own-box | sdl-box)
      start_with_box "$setting" || { fail "$run: no error box"; sed -n '1,40p' out.log; kill -9 "$pid"; pid=""; return; }
      # SDL's box runs in a child of the game's.
      children=$(cat /proc/"$pid"/task/*/children 2>/dev/null) ;;
  esac
  start=$(now_ms)
  case $way in
    window-manager)
      # The game's own window, not the box in front of it.
      xdotool windowactivate --sync "$(xdotool search --name '^Zor Vadin$' | head -1)" >/dev/null 2>&1
      xdotool key alt+F4 ;;
    SIGKILL)
      kill -KILL "$pid"
      expected=137
      must_save=no ;;
    SIG*) kill -"${way#SIG}" "$pid" ;;
    display-lost)
      if [ "$setting" = held-write ]; then
        touch hold
        sleep 0.5
        local server=$virtual_x_pid
        stop_virtual_x
        wait "$server" 2>/dev/null
        rm hold
      else
        stop_virtual_x
      fi
      expected=1
      # Lost under the start-up box, before the score file was read.
      [[ $setting == *box ]] && must_save=no ;;
  esac
  wait_for_end
  took=$(($(now_ms) - start))
  [ -n "$asker" ] && { kill "$asker" 2>/dev/null; wait "$asker" 2>/dev/null; asker=""; }
  xdotool keyup z 2>/dev/null
  if [ "$code" != "$expected" ]; then
    fail "$run: exit status $code, not $expected"
  elif [ "$took" -gt "$limit_ms" ]; then
    fail "$run: ended $took ms after the close, more than $limit_ms"
  elif grep -qE "$reports" out.log; then
    fail "$run: a crash or sanitizer report"
  elif ! score=$(check_score "$before" "$must_save"); then
    fail "$run: $score"
  else
    echo "$run: exit status $code $took ms after the close, $score"
  fi
  [ -n "$children" ] && sleep 1
  for child in $children; do
    running "$child" && { fail "$run: the box's process $child outlived the game"; kill -9 "$child"; }
  done
  if [ "$way" = display-lost ]; then
    said=$(grep -c "lost the connection to the display" out.log)
    [ "$said" = 1 ] || fail "$run: said $said times that the display was lost, not once"
  fi
  [[ " ${failed_runs[*]} " == *" $run "* ]] && sed -n '1,60p' out.log
}

make_box_game
for round in $(seq "$rounds"); do
  for row in "${close_rows[@]}"; do
    read -r setting way before <<<"$row"
    run_row "$setting-$way-$before-$round" "$setting" "$way" "$before"
  done
done
for row in "${display_rows[@]}"; do
  read -r setting before <<<"$row"
  run_row "display-lost-$setting-$before" "$setting" display-lost "$before"
done

total=$((rounds * ${#close_rows[@]} + ${#display_rows[@]}))
echo "$((total - ${#failed_runs[@]})) passed, ${#failed_runs[@]} failed"
[ ${#failed_runs[@]} -eq 0 ]
