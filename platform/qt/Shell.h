// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the help pages and the home page with the desktop's default programs. The requests
// return at once; whether a program could be found is not reported to the player.

#include <QUrl>

inline constexpr const char* HomePageAddress = "https://example.org/glowolamacz/";

// <folder of the executable>/Pomoc/index.htm as a file URL.
QUrl HelpFileUrl();

// Hand the help file / the home page to the desktop; false when no program took it.
bool OpenHelpFile();
bool OpenHomePageAddress();
