// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Review sheets: every picture as the program will decode it, and the windows assembled as a
// player sees them. Written as PNG for looking at; never committed.

#include <QString>

#include <vector>

#include "tools/assetgen/Pictures.h"

namespace assetgen {

// Writes <prefix>-windows.png, <prefix>-hotspots.png (the program's click areas drawn over
// the pictures) and <prefix>-catalogue.png; pictures must already be the decoded
// JPEGs. False when a file cannot be written.
bool WriteContactSheets(const std::vector<Picture>& decoded, const QString& prefix);

}  // namespace assetgen
