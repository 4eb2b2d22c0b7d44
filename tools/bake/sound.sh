#!/bin/bash
# sound.sh FILE.wav PEAK WORD...: plays one line of assets/Sounds/recipes.txt into a file.
set -euo pipefail

# A voice is its attack in seconds, then its partials as frequency ratio : loudness : seconds until silent.
declare -A voices=(
    [wood]="0.002 1:1:0.13 2.4:0.25:0.07"
    [bubble]="0.008 1:1:0.26 2:0.12:0.16"
    [marimba]="0.004 1:1:0.7 2:0.12:0.4 4:0.2:0.2"
    [bell]="0.004 1:0.8:1.4 2:0.25:0.9 3:0.1:0.5 4.2:0.04:0.25"
    [glint]="0.003 1:0.4:0.45 2.76:0.06:0.18"
    [hum]="0.06 1:1:1.3 2:0.35:1.1 3:0.12:0.8"
)

output=$1 peak=$2
shift 2
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
mix=()

# play VOICE PITCH START adds the partials of one note to the mix.
play() {
    local attack partials partial ratio loudness length
    read -r attack partials <<<"${voices[$1]}"
    for partial in $partials; do
        IFS=: read -r ratio loudness length <<<"$partial"
        local file=$work/${#mix[@]}.sox
        # Speeding a tone up raises it by the ratio; a logarithmic fade is the decay of something struck.
        sox -R -r 44100 -n "$file" synth 2.5 sine "$2" gain -20 speed "$ratio" rate -q 44100 \
            fade l 0 "$length" "$length" fade h "$attack" pad "$3"
        mix+=(-v "$loudness" "$file")
    done
}

voice=marimba
for word in "$@"; do
    if [[ $word == *@* ]]; then
        play "$voice" "${word%@*}" "${word#*@}"
    elif [[ -v voices[$word] ]]; then
        voice=$word
    else
        echo "error: baking ${output##*/}: \"$word\" is neither a voice nor a note" >&2
        exit 1
    fi
done

# The inaudible tail is cut off, and the new end faded so that it does not click.
sox -R -D -m "${mix[@]}" -b 16 "$output" norm "$peak" reverse silence 1 1s -66d fade h 0.01 reverse
