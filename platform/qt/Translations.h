// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (file dialogs, standard buttons, dates) in Polish, whatever the system locale:
// the game speaks Polish only.

// Installs Qt's Polish translation ("qtbase_pl" from Qt's translations folder) into the running
// application and makes Polish the default locale. Call once, right after the application object
// exists. False when the translation is not installed; Qt's texts then stay English.
bool InstallPolishQtTranslation();
