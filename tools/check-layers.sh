#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The plain C++ layers must build anywhere: nothing in them may include or link Qt. The sound
# output (glow_audio: the audio thread, OpenAL) is for the game's windows alone: only board/ and
# platform/qt/ use it, so the stored-data layer, its tests and the fuzzers never link it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Where git cannot list the files the check fails rather than pass having read nothing.
listing=$(git ls-files 'core/*' 'persistence/*' 'platform/*')
plain_sources=$(grep -v '^platform/qt/' <<<"$listing" || true)
bad=$(grep -nE '#\s*include\s*[<"](Q[A-Za-z]+|qt[A-Za-z]*/)' $plain_sources /dev/null || true)
links=$(grep -nE 'Qt6?::|Qt6?[A-Z][a-z]+' core/CMakeLists.txt persistence/CMakeLists.txt \
            platform/CMakeLists.txt 2>/dev/null || true)
if [ -n "$bad$links" ]; then
    echo "core/, persistence/ and platform/ (outside platform/qt/) must not use Qt:" >&2
    [ -n "$bad" ] && echo "$bad" >&2
    [ -n "$links" ] && echo "$links" >&2
    exit 1
fi

audio_headers='#\s*include\s*"platform/(AudioThread|OpenAlDevice)\.h"'
others=$(git ls-files 'core/*' 'persistence/*' 'dialogs/*' 'resources/*' 'tools/fuzz/*' \
             'platform/*' | grep -vE '^platform/(qt/|AudioThread\.|OpenAlDevice\.|CMakeLists)' || true)
audio=$(grep -nE "$audio_headers|glow_audio" $others /dev/null || true)
# platform/CMakeLists.txt defines glow_audio; glow_platform itself must not link the output.
audio+=$(grep -HnE 'target_link_libraries\(glow_platform .*(glow_audio|OpenAL|Threads)' \
             platform/CMakeLists.txt || true)
if [ -n "$audio" ]; then
    echo "only board/ and platform/qt/ may use the sound output (glow_audio):" >&2
    echo "$audio" >&2
    exit 1
fi
echo "layer check: core/, persistence/ and platform/ are free of Qt; only board/ and platform/qt/ use audio"
