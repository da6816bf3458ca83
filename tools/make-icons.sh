#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the desktop icons from the emblem of the about picture: the 128 x 128 square around the
# ring of balls, with rounded corners, at the sizes installed under share/icons/hicolor.
# Run it after the about picture changes and commit the results (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."

out=resources/desktop
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert resources/images/ABOUT.jpg -crop 128x128+34+68 +repage "$work/emblem.png"
for size in 48 256; do
    radius=$((size / 8))
    convert -size "${size}x${size}" xc:none -fill white \
        -draw "roundrectangle 0,0,$((size - 1)),$((size - 1)),$radius,$radius" "$work/mask.png"
    convert "$work/emblem.png" -filter Lanczos -resize "${size}x${size}" \
        "$work/mask.png" -alpha off -compose CopyOpacity -composite \
        -strip -define png:exclude-chunks=date,time "$out/glowolamacz-$size.png"
done
echo "icons written to $out"
