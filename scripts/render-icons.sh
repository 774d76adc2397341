#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (data/icons/com.grillora.Setup.svg), for the
# hicolor icon theme and the window icon. Run it after changing the SVG and commit the results.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
svg=data/icons/com.grillora.Setup.svg
for size in 16 24 32 48 64 128 256 512; do
    mkdir -p "data/icons/hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "data/icons/hicolor/${size}x${size}/com.grillora.Setup.png"
done
