#!/usr/bin/env bash
# Starts the game in a virtual X display, lets it run through its start-up, takes a screenshot
# and fails when the game crashed or the picture is blank.
#   tools/window_check.sh BINARY ARTIFACT_DIR [SECONDS] [-- GAME ARGS...]
# Keeps ARTIFACT_DIR/window.png and ARTIFACT_DIR/window.log, and the first screens a
# new player clicks through under ARTIFACT_DIR/screens; with the stallsave helper next to BINARY
# also the selection, a stall at play, its result and a lesson step (log in window-stall.log).
# Needs Xvfb, xwd, ImageMagick and xdotool; fails when one is missing.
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
for tool in Xvfb xwd convert identify xdotool; do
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
start_game() {
    (
        cd "$work" || exit 1
        exec env DISPLAY=":$disp" HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
            SDL_AUDIODRIVER=dummy "$bin" "${game_args[@]}"
    ) >"$1" 2>&1 &
    game_pid=$!
}
stop_game() {
    kill -TERM "$game_pid" 2>/dev/null
    for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
}
game_args=("$@")
start_game "$out/window.log"

shot() { xwd -root -display ":$disp" -silent | convert xwd:- "png:$out/screens/$1.png"; }
click() { DISPLAY=":$disp" xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.7}"; }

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
    if [[ $fail == 0 ]]; then
        mkdir -p "$out/screens"
        click 500 340; click 640 490 2; shot 01-login
        click 640 490 3; shot 02-setup
        click 440 340; click 640 630 1.5; click 890 320 0.5
        DISPLAY=":$disp" xdotool type --delay 60 "Somchai"; sleep 0.5; shot 03-name
        click 890 510 4; shot 04-look
        click 80 60 5; shot 05-map-tutorial
        for _ in 1 2 3 4 5 6; do click 640 610 0.8; done; shot 06-map-tutorial-talk
    fi
    stop_game
fi
game_pid=""

# Then the screens of a stall, from a player's data folder written by the game's own save code:
# two stalls bought, the first khanom chin stages cleared. Each step waits for the game's log
# line of the scene it leads to, so a slow machine only makes it slower.
saver=$(dirname "$bin")/stallsave
if [[ $fail == 0 && -x $saver ]]; then
    rm -rf "$work/data" && mkdir -p "$work/data/StallGame/StallGame"
    if "$saver" "$work/data/StallGame/StallGame" EN; then
        start_game "$out/window-stall.log"
        log=$out/window-stall.log
        # Waits until the log has a line matching $1 after its first $2 lines, at most $3 seconds.
        wait_log() {
            for _ in $(seq $(($3 * 10))); do
                tail -n +$(($2 + 1)) "$log" | grep -q -- "$1" && return 0
                kill -0 "$game_pid" 2>/dev/null || return 1
                sleep 0.1
            done
            echo "window check: no \"$1\" in the game log" >&2
            return 1
        }
        lines() { wc -l <"$log"; }
        # Taps at ($1, $2) until the log shows $3, a few times: a tap made while a screen still
        # loads is lost.
        tap_until() {
            local n try
            n=$(lines)
            for try in 1 2 3 4 5; do
                click "$1" "$2" 0
                wait_log "$3" "$n" 6 2>/dev/null && return 0
            done
            echo "window check: tapping ($1, $2) did not lead to \"$3\"" >&2
            return 1
        }
        stall_screens() {
            local n
            wait_log "Load Save from file" 0 30 || return 1
            tap_until 640 490 "Change scene: MapScene" || return 1
            sleep 2.5
            n=$(lines); tap_until 640 340 "Change scene: SelectScene" || return 1
            wait_log "tutorialName:" "$n" 30 || return 1
            sleep 2.5; shot 07-selection
            click 640 440 1.5; shot 08-stage-panel
            # Stage 6 ends as soon as a customer leaves unserved: the result comes without a dish.
            n=$(lines); tap_until 900 630 "Change scene: GameKanomjeen" || return 1
            wait_log "UpdateGoal: 0" "$n" 30 || return 1
            sleep 13; shot 09-stall-at-play
            wait_log "qID: " "$n" 120 || return 1
            sleep 1.5; shot 10-result
            n=$(lines); tap_until 640 610 "Change scene: SelectScene" || return 1
            wait_log "tutorialName:" "$n" 30 || return 1
            sleep 2.5; click 80 660 1.5
            n=$(lines); tap_until 640 190 "Change scene: GameKanomjeen_Tutorial" || return 1
            wait_log "UpdateGoal: 0" "$n" 30 || return 1
            sleep 9; shot 11-lesson-step
        }
        stall_screens || { echo "window check: the stall screens were not reached" >&2; fail=1; }
        stop_game
        game_pid=""
    else
        echo "window check: no prepared data folder" >&2
        fail=1
    fi
fi
[[ -d $out/screens ]] && echo "window check: screens in $out/screens"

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
