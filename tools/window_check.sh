#!/usr/bin/env bash
# Starts the game in a virtual X display, lets it run through its start-up, takes a screenshot
# and fails when the game crashed or the picture is blank.
#   tools/window_check.sh BINARY ARTIFACT_DIR [SECONDS] [-- GAME ARGS...]
# Keeps ARTIFACT_DIR/window.png and ARTIFACT_DIR/window.log, and with xdotool the first screens a
# new player clicks through under ARTIFACT_DIR/screens. Needs Xvfb, xwd and ImageMagick.
set -uo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 BINARY ARTIFACT_DIR [SECONDS] [-- GAME ARGS...]" >&2
    exit 2
fi
bin=$(realpath "$1")
out=$2
shift 2
secs=8
if [[ $# -gt 0 && $1 != "--" ]]; then
    secs=$1
    shift
fi
[[ ${1:-} == "--" ]] && shift
mkdir -p "$out"
out=$(realpath "$out")
[[ -x $bin ]] || { echo "window check: no executable $bin" >&2; exit 2; }
for tool in Xvfb xwd convert; do
    command -v "$tool" >/dev/null || { echo "window check: $tool is missing" >&2; exit 2; }
done

# A display nobody uses.
disp=97
while [[ -e /tmp/.X${disp}-lock || -e /tmp/.X11-unix/X${disp} ]]; do disp=$((disp + 1)); done

work=$(mktemp -d /tmp/stall-window.XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill -9 "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$disp" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${disp} ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "window check: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done

# A fresh home, so the player's real save and preferences are never touched.
mkdir -p "$work/home" "$work/data" "$work/config"
(
    cd "$work" || exit 1
    exec env DISPLAY=":$disp" HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
        SDL_AUDIODRIVER=dummy "$bin" "$@"
) >"$out/window.log" 2>&1 &
game_pid=$!

status=0
exited=0
for _ in $(seq $((secs * 10))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid"
        status=$?
        exited=1
        break
    fi
    sleep 0.1
done

fail=0
if [[ $exited == 1 ]]; then
    if [[ $status -ge 128 ]]; then
        echo "window check: the game died of signal $((status - 128)) during start-up" >&2
    else
        echo "window check: the game exited on its own with status $status during start-up" >&2
    fi
    fail=1
else
    xwd -root -display ":$disp" -silent | convert xwd:- "png:$out/window.png" ||
        { echo "window check: no screenshot" >&2; fail=1; }
    # Then a new player's first screens, clicked through as a person would, one picture each.
    if [[ $fail == 0 ]] && command -v xdotool >/dev/null; then
        mkdir -p "$out/screens"
        shot() { xwd -root -display ":$disp" -silent | convert xwd:- "png:$out/screens/$1.png"; }
        click() { DISPLAY=":$disp" xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.7}"; }
        click 500 340; click 640 490 2; shot 01-login
        click 640 490 3; shot 02-setup
        click 440 340; click 640 630 1.5; click 890 320 0.5
        DISPLAY=":$disp" xdotool type --delay 60 "Somchai"; sleep 0.5; shot 03-name
        click 890 510 4; shot 04-look
        click 80 60 5; shot 05-map-tutorial
        for _ in 1 2 3 4 5 6; do click 640 610 0.8; done; shot 06-map-tutorial-talk
        echo "window check: screens in $out/screens"
    fi
    kill -TERM "$game_pid" 2>/dev/null
    for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
fi
game_pid=""

if [[ $fail == 0 ]]; then
    colours=$(identify -format "%k" "$out/window.png" 2>/dev/null || echo 0)
    spread=$(convert "$out/window.png" -format "%[fx:standard_deviation]" info: 2>/dev/null || echo 0)
    echo "window check: screenshot $out/window.png, $colours colours, deviation $spread"
    if [[ ${colours:-0} -le 1 ]] || awk -v s="$spread" 'BEGIN { exit !(s < 0.002) }'; then
        echo "window check: the screen is blank" >&2
        fail=1
    fi
fi
if [[ $fail != 0 ]]; then
    echo "--- game log (last lines) ---" >&2
    tail -n 30 "$out/window.log" >&2
    exit 1
fi
echo "window check: passed"
