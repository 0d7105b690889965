#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer; any report stops the run) and runs them, each
# on its corpus seeded from the stand-in assets and the test fixtures.
#   fuzz/run-fuzz.sh [-t SECONDS] [-j PARALLEL] [-b] [TARGET...]
# Targets: bmp picture wav midi synth mci soundpack stream imagepack hiscore
# replay intfile datafolder (all when none is named); 600 seconds each unless -t says otherwise; -j runs that many at
# once (default 1); -b only builds them. Everything lands under $FUZZ_OUT (default build-fuzz/fuzz):
#   corpus/TARGET   inputs found so far (kept between runs)
#   crashes/TARGET  the input of each crash, leak or timeout, as crash-*, leak-*, timeout-*
#   logs/TARGET.log the fuzzer's output
# Exits non-zero when any target fails; its log's end is shown.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=600
parallel=1
build_only=0
while getopts "t:j:b" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) build_only=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
all=(bmp picture wav midi synth mci soundpack stream imagepack hiscore replay intfile datafolder)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

build=${FUZZ_BUILD:-$root/build-fuzz}
out=${FUZZ_OUT:-$build/fuzz}
assets=${ZV_ASSET_DIR:-$root/build/bin}

# The largest input each target is given: above its stand-in files, below
# what would make each run slow.
declare -A max_len=([bmp]=65536 [picture]=65536 [wav]=16384 [midi]=16384 [synth]=16384 [mci]=1024
                    [soundpack]=32768 [stream]=65536 [imagepack]=32768 [hiscore]=1024 [replay]=70000
                    [intfile]=1024 [datafolder]=1024)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZV_FUZZ=ON -DZV_TESTS=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
[ $build_only -eq 1 ] && exit 0
if [ ! -d "$assets/SOUND" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" --target zv_assets
fi
rm -rf "$out/seeds"
python3 "$root/fuzz/make-corpus.py" "$assets" "$out/seeds"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp

run_one() {
  local t=$1
  mkdir -p "$out/corpus/$t" "$out/crashes/$t" "$out/logs"
  echo "fuzz $t: ${seconds} s, crash files go to $out/crashes/$t/"
  if "$build/bin/fuzz_$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" -rss_limit_mb=2048 \
      -timeout=25 -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" \
      "$out/corpus/$t" "$out/seeds/$t" >"$out/logs/$t.log" 2>&1; then
    echo "fuzz $t: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$') runs"
  else
    echo "fuzz $t: FAILED (log $out/logs/$t.log, crash files in $out/crashes/$t/)" >&2
    tail -n 40 "$out/logs/$t.log" >&2
    return 1
  fi
}
export -f run_one
export out seconds build

status=0
printf '%s\n' "${targets[@]}" |
  xargs -P "$parallel" -I{} bash -c "$(declare -p max_len); run_one {}" || status=1
exit $status
