#!/bin/sh
# Builds the WAVE reader's fuzz target with clang (libFuzzer + AddressSanitizer)
# and runs it. Usage: fuzz/run-wav-fuzz.sh [seconds] (default 600).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
out=${FUZZ_OUT:-/tmp/zv-wav-fuzz}
mkdir -p "$out/corpus"
cp "$here"/tests/fixtures/sound/*.wav "$out/corpus/"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
  -I"$here" -I"$here/platform/include" \
  "$here/fuzz/wav/wav_fuzz.cpp" "$here/platform/common/wav_reader.cpp" \
  "$here/platform/common/wav_format.cpp" "$here/platform/common/files.cpp" \
  -o "$out/wav_fuzz"
"$out/wav_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 "$out/corpus"
