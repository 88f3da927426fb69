#!/usr/bin/env bash
# Builds the game and starts it in a window. Needs only the game's own packages: the tests and
# benchmarks are left out of this build.
#   tools/play.sh
#   tools/play.sh --build-only DIR [CMAKE ARGS...]   builds the same way into DIR, starts nothing
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/play
start=1
if [[ ${1:-} == --build-only ]]; then
  [[ $# -ge 2 ]] || { echo "usage: $0 [--build-only DIR [CMAKE ARGS...]]" >&2; exit 2; }
  build=$2
  start=0
  shift 2
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--build-only DIR [CMAKE ARGS...]]" >&2
  exit 2
fi
tools/deps.sh game
cmake --no-warn-unused-cli -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTALL_SDL=ON -DSTALL_TESTS=OFF -DSTALL_BENCH=OFF -DSTALL_WERROR=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" --target stallgame
if ((start)); then exec "$build/app/stallgame"; fi
