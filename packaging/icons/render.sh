#!/usr/bin/env bash
# Renders the PNG icons from the scalable one; run after changing the SVG and check the PNGs in.
# Needs rsvg-convert (Debian: librsvg2-bin); ImageMagick's own SVG reader draws it wrongly.
set -euo pipefail
cd "$(dirname "$0")"
svg=hicolor/scalable/apps/mirvak.svg
for size in 16 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "hicolor/${size}x${size}/apps/mirvak.png" "$svg"
done
