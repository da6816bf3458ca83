#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 or 13 packages the game needs, and nothing that is already there. With
# no argument: what building and running the game needs (play.sh); with --tests also what only
# the tests need (test.sh); with --package only the tools that build and check the Debian package
# (./test.sh --package); with --debian13 only what tools/check-debian13.sh needs. As root it
# installs them; otherwise it prints the command to run and stops.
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
    libgtest-dev libbenchmark-dev clang libclang-rt-dev clang-format git
    # a real window under a virtual X server, driven and photographed
    xvfb xauth xdotool x11-utils imagemagick
    # the sound recorded from a private sound server
    pulseaudio pulseaudio-utils sox
    # a game played through the accessibility tree, as a screen reader plays it
    dbus-daemon at-spi2-core python3-pyatspi
    # the plain layers built for Windows (GoogleTest from its sources) and tested under wine
    g++-mingw-w64-x86-64-posix googletest wine64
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
    # the Debian 13 check (tools/check-debian13.sh): a minimal trixie tree to run the tests in
    --debian13) packages=(debootstrap debian-archive-keyring) ;;
    *)
        echo "usage: $0 [--tests | --package | --debian13]" >&2
        exit 2
        ;;
esac

# A name counts as installed when an installed package is it or provides it: Debian 13 renamed
# libraries for 64-bit time (libasound2 is provided by libasound2t64), so an exact-name check
# would reinstall on every run, and stop a normal user for a package they have.
declare -A installed=()
while IFS=$'\t' read -r status name provides; do
    [ "$status" = "installed" ] || continue
    installed[$name]=1
    IFS=',' read -ra provided <<<"$provides"
    for entry in "${provided[@]}"; do
        read -r alias _ <<<"$entry"
        if [ -n "$alias" ]; then installed[$alias]=1; fi
    done
done < <(dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Provides}\n')

missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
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
