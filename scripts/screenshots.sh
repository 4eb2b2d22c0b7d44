#!/usr/bin/env bash
# Takes the README's two pictures from stops of the tour, four side by side on the night sky, into docs/screenshots/.
# Build the checked build first (./check does).
# Usage: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
TOUR_PICTURES=$work TOUR_OPTIONS="--size 1080x1920" \
    ctest --preset checked -R '^(Tour\.(MenuAndItsNotices|Map|Rewards)|LevelTour\.(Win|ArcadeAndRanking))$' >/dev/null ||
    { echo "The tour failed; see ctest --preset checked -R Tour" >&2 && exit 1; }

# sheet NAME STOP...: one row of the stops, each a rounded phone screen.
sheet() {
    local name=$1 stop rounded=()
    shift
    for stop; do
        rounded+=("$work/$stop-round.png")
        # A palette for each screen keeps the file small and its whites white.
        convert "$work/EN/$stop.png" -resize 400x +dither -colors 255 \
            \( +clone -alpha extract -draw 'fill black polygon 0,0 0,28 28,0 fill white circle 28,28 28,0' \
            \( +clone -flip \) -compose Multiply -composite \( +clone -flop \) -compose Multiply -composite \) \
            -alpha off -compose CopyOpacity -composite "$work/$stop-round.png"
    done
    montage "${rounded[@]}" -geometry +14+14 -tile "$#x1" -background '#17152E' \
        -bordercolor '#17152E' -border 14 -depth 8 "PNG24:docs/screenshots/$name.png"
}

mkdir -p docs/screenshots
sheet play menu map-1 level level-win
sheet extras arcade gift-second wheel ranking
