#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, and nothing that is
# already there. As root it installs them; otherwise it prints the command to run and stops.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config
    qt6-base-dev qt6-multimedia-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev
    # run
    fonts-dejavu-core libpulse0
    qt6-translations-l10n  # Qt's own Polish texts for the file dialogs
    # tests: a real window under a virtual X server, driven and photographed
    xvfb xauth xdotool x11-utils imagemagick
)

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
