#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the asset generator and rewrites every picture and sound under resources/ (and the
# pictures of the help pages). The output is the same byte for byte on every run.
#   tools/assetgen/regenerate.sh            write resources/
#   tools/assetgen/regenerate.sh --sheet    also write build/assetgen/contact-*.png to look at
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/assetgen
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLOW_ASSETGEN=ON \
      -DGLOW_TESTS=OFF -DGLOW_GUI=OFF >/dev/null
cmake --build "$build" --target glow_assetgen

args=(resources)
if [ "${1:-}" = "--sheet" ]; then
    args+=(--contact-sheet "$build/contact")
fi
"$build/tools/assetgen/glow_assetgen" "${args[@]}"
echo "resources regenerated${1:+; contact sheets in $build/}"
