#!/bin/sh
# Builds the bitmap reader's fuzz target with clang (libFuzzer and
# AddressSanitizer) and runs it, seeded with the reader's test fixtures.
#   fuzz/run-bmp-fuzz.sh [seconds]     (default 600)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
out=${FUZZ_OUT:-$root/build-fuzz/bmp}
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I"$root/platform/include" \
  "$root/fuzz/bmp/bmp_fuzz.cpp" "$root/platform/common/bmp_reader.cpp" "$root/platform/common/files.cpp" \
  -o "$out/bmp_fuzz"
cp "$root"/tests/fixtures/bmp/*.bmp "$out/corpus/"
# Pictures up to the reader's pixel limit take 64 MiB as decoded pixels.
"$out/bmp_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 "$out/corpus"
