#!/usr/bin/env bash
# Builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh game
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTALL_BENCH=OFF >/dev/null
cmake --build build/play -j"$(nproc)" --target stallgame
exec build/play/app/stallgame
