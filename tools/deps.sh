#!/usr/bin/env bash
# Installs the Debian packages the game (deps.sh game) or the tests (deps.sh test) need, when missing.
set -euo pipefail

game=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev fonts-thai-tlwg fonts-noto-color-emoji)
test=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev mono-mcs mono-runtime xvfb x11-apps imagemagick xdotool)

want=("${game[@]}")
if [[ "${1:-game}" == test ]]; then want+=("${test[@]}"); fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
