#!/usr/bin/env bash
# Renders the application icon's PNG sizes for the hicolor icon theme and the window icon: 16 and 24 px
# from their own SVGs drawn on those pixel grids (data/icons/com.grillora.Setup-16.svg and -24.svg, a
# simplified glyph that stays sharp), every larger size from data/icons/com.grillora.Setup.svg. Run it
# after changing an SVG and commit the results.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
svg=data/icons/com.grillora.Setup.svg
for size in 16 24 32 48 64 128 256 512; do
    source_svg=$svg
    [[ -f "data/icons/com.grillora.Setup-${size}.svg" ]] && source_svg="data/icons/com.grillora.Setup-${size}.svg"
    mkdir -p "data/icons/hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$source_svg" -o "data/icons/hicolor/${size}x${size}/com.grillora.Setup.png"
done
