// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application-wide set-up shared by the game and its widget tests: the title, and Qt's own
// texts (file dialogs, standard buttons, dates) in Polish, whatever the system locale, as the
// game speaks Polish only.

// Names the application `title` and leaves every window's title as the window gives it (Qt would
// otherwise append " — <title>" to each), then installs the Polish translation.
void SetUpApplication(const char* title);

// Installs Qt's Polish translation ("qtbase_pl" from Qt's translations folder) into the running
// application and makes Polish the default locale. Call once, right after the application object
// exists. False when the translation is not installed; Qt's texts then stay English.
bool InstallPolishQtTranslation();
