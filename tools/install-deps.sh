#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the game needs, and nothing that is already there. With no
# argument: what building and running the game needs (play.sh); with --tests also what only the
# tests need (test.sh); with --package only the tools that build and check the Debian package
# (./test.sh --package). As root it installs them; otherwise it prints the command to run and
# stops.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev libjpeg62-turbo-dev libopenal-dev
    # run: OpenAL loads the PulseAudio (also PipeWire's) or ALSA client library when it opens
    # the output; Debian only recommends them
    fonts-dejavu-core libpulse0 libasound2
    qt6-translations-l10n  # Qt's own Polish texts for the file dialogs
)
test_packages=(
    # the test and benchmark builds, the fuzzers, the format, layer and licence checks (they list
    # the files with git)
    libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format git
    # a real window under a virtual X server, driven and photographed
    xvfb xauth xdotool x11-utils imagemagick
    # the sound recorded from a private sound server
    pulseaudio pulseaudio-utils sox
    # a game played through the accessibility tree, as a screen reader plays it
    dbus-daemon at-spi2-core python3-pyatspi
)

case "${1:-}" in
    "") ;;
    --tests) packages+=("${test_packages[@]}") ;;
    # the packaging tools (build-essential: dpkg-buildpackage insists on it), and libjpeg-dev: the
    # package names the JPEG library as Debian asks
    --package)
        packages=(build-essential dpkg-dev debhelper fakeroot lintian appstream desktop-file-utils
            shared-mime-info libjpeg-dev)
        ;;
    *)
        echo "usage: $0 [--tests | --package]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run as root (or with sudo), then start this script again:" >&2
    echo "    apt-get update && $cmd" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
