#!/usr/bin/env bash
# Builds and runs every test: the suites (also under AddressSanitizer and UndefinedBehaviorSanitizer),
# the start command's build with only the game's packages, the save-file reader's fuzzer, the
# benchmarks once, and the game in a real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
jobs="$(nproc)"

step() { printf '\n==== %s\n' "$*"; }

step "build (RelWithDebInfo)"
cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTALL_TESTS=ON -DSTALL_BENCH=ON -DSTALL_WERROR=ON >/dev/null
cmake --build build/rel -j"$jobs"

step "the start command's build, without GoogleTest and Google Benchmark"
tools/play.sh --build-only build/play-check \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
[[ -x build/play-check/app/stallgame ]] || { echo "the start command built no game" >&2; exit 1; }

step "build (ASan + UBSan)"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DSTALL_SANITIZE=ON -DSTALL_TESTS=ON -DSTALL_BENCH=OFF -DSTALL_SDL=OFF \
  -DSTALL_WERROR=ON >/dev/null
cmake --build build/asan -j"$jobs"

step "tests under ASan + UBSan"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan -j"$jobs" --output-on-failure --timeout 300

if [[ -x tools/run_fuzz.sh ]]; then
  step "fuzzing the save-file reader"
  tools/run_fuzz.sh build/fuzz "${FUZZ_SECONDS:-60}"
fi

if [[ -x tools/window_check.sh && -x build/rel/app/stallgame ]]; then
  step "the game in a window under Xvfb"
  tools/window_check.sh build/rel/app/stallgame build/artifacts
fi

step "benchmarks (one short run each)"
for b in build/rel/bench/bench_*; do
  [[ -x "$b" ]] || continue
  "$b" --benchmark_min_time=0.05 >"build/rel/$(basename "$b").txt" 2>&1 || { cat "build/rel/$(basename "$b").txt"; exit 1; }
  tail -n +1 "build/rel/$(basename "$b").txt" | grep -E '^(BM_|-)' || true
done

step "tests (RelWithDebInfo)"
ctest --test-dir build/rel -j"$jobs" --output-on-failure --timeout 300
