#!/bin/sh
# Builds the save-file reader fuzzer with clang and runs it.
#   tools/run_fuzz.sh [build folder (build-fuzz)] [seconds (60)]
# Exits non-zero when the fuzzer finds a crash, a leak, a timeout or an abort.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-60}

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DSTALL_FUZZ=ON -DSTALL_SDL=OFF -DSTALL_BENCH=OFF
cmake --build "$build" --target nrbf_reader_fuzz -j "$(nproc)"

# New inputs go to a working corpus in the build folder; the committed seeds stay as they are.
corpus="$build/fuzz/nrbf-corpus"
mkdir -p "$corpus" "$build/fuzz/findings"
cd "$build/fuzz"
./nrbf_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix=findings/ -print_final_stats=1 nrbf-corpus "$repo/fuzz/corpus"
