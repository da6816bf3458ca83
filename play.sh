#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/board/glowolamacz "$@"
