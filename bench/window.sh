#!/usr/bin/env bash
# Runs a bare SDL window and the game in turns under Xvfb, and prints the medians of the time to the first picture, the
# peak memory and the CPU used, each beside its ratio to the bare window's. The game is watched resting on an untouched
# board of 48 cards and on the menu, each with the network read as unreachable (--offline) and as it is.
# Build first: ./play --build-only
# Usage: bench/window.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
rounds=${1:-5}
settle_seconds=6
watch_seconds=5

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11

# For the board, the first level is made a full one, and the splash leads straight to it.
mkdir -p "$work/assets-board/Settings"
sed 's/"1:2;[^"]*"/"1:24"/' assets/Settings/RemoteConfigSettings.json >"$work/assets-board/Settings/RemoteConfigSettings.json"
sed '1s/{/{"AvoidMenuScene": true,/' assets/Settings/GameBehaviour.json >"$work/assets-board/Settings/GameBehaviour.json"
mkdir -p "$work/assets-menu"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure COMMAND...: prints the milliseconds to the first picture, the peak MiB and the percent of one core.
measure() {
    local started=${EPOCHREALTIME//[.,]/} pid before used peak
    LD_PRELOAD=$PWD/build/libfirst-frame.so "$@" >"$work/shown" &
    pid=$!
    sleep $settle_seconds
    before=$(cpu_ticks $pid)
    sleep $watch_seconds
    used=$(($(cpu_ticks $pid) - before))
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    kill $pid
    wait $pid || true
    awk -v shown=$(($(<"$work/shown") - started)) -v peak="$peak" -v used=$used \
        -v ticks=$(($(getconf CLK_TCK) * watch_seconds)) 'BEGIN { print shown / 1000, peak / 1024, 100 * used / ticks }'
}

# game SCREEN [OPTION...]: the command of the game on a new data folder, resting on SCREEN.
game() { echo build/zorvan-pairs --data-dir "$(mktemp -d -p "$work")" --assets "$work/assets-$1" --eu no "${@:2}"; }

runs=(bare board-offline board menu-offline menu)
for ((round = 0; round < rounds; ++round)); do
    measure build/bare-window >>"$work/bare"
    measure $(game board --offline) >>"$work/board-offline"
    measure $(game board) >>"$work/board"
    measure $(game menu --offline) >>"$work/menu-offline"
    measure $(game menu) >>"$work/menu"
done

median() { cut -d' ' -f"$2" "$work/$1" | sort -g | sed -n "$(((rounds + 1) / 2))p"; }
printf '%-20s' ''
printf ' %-14s' "${runs[@]}"
column=0
for name in 'first picture (ms)' 'peak memory (MiB)' 'CPU (% of a core)'; do
    column=$((column + 1))
    printf '\n%-20s' "$name"
    for run in "${runs[@]}"; do
        awk -v bare="$(median bare $column)" -v game="$(median "$run" $column)" -v ratio=$([[ $run == bare ]]; echo $?) \
            'BEGIN { printf " %7.1f%s", game, ratio ? sprintf(" %5.2fx", game / bare) : "       " }'
    done
done
echo
