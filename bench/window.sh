#!/usr/bin/env bash
# Runs a bare SDL window and the game, on an untouched board of 48 cards, in turns under Xvfb, and prints the medians
# of the time to the first picture, the peak memory and the CPU used. Build first: ./play --build-only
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

# The first level is made a full board, and the splash leads straight to it.
mkdir -p "$work/assets/Settings"
sed 's/"1:2;[^"]*"/"1:24"/' assets/Settings/RemoteConfigSettings.json >"$work/assets/Settings/RemoteConfigSettings.json"
sed '1s/{/{"AvoidMenuScene": true,/' assets/Settings/GameBehaviour.json >"$work/assets/Settings/GameBehaviour.json"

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

for ((round = 0; round < rounds; ++round)); do
    measure build/bare-window >>"$work/bare"
    measure build/zorvan-pairs --data-dir "$work/data$round" --assets "$work/assets" --eu no --offline >>"$work/game"
done

median() { cut -d' ' -f"$2" "$work/$1" | sort -g | sed -n "$(((rounds + 1) / 2))p"; }
printf '%-24s %8s %8s %8s\n' '' bare game ratio
column=0
for name in 'first picture (ms)' 'peak memory (MiB)' 'CPU (% of a core)'; do
    column=$((column + 1))
    awk -v name="$name" -v bare="$(median bare $column)" -v game="$(median game $column)" \
        'BEGIN { printf "%-24s %8.1f %8.1f %8.2f\n", name, bare, game, game / bare }'
done
