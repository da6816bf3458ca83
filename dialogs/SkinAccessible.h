// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skinned windows as a screen reader sees them. Their words and buttons are painted in
// pictures, so Qt alone publishes nameless fillers; this gives each window its title, each hot
// spot over a painted button a push button with the button's words and the button's click as
// its action, each drop-down entry a menu item with its text, and each end screen its painted
// words.

// Installs the accessibility factory of the skinned windows. Call once, before the first window
// is shown; calling it again does nothing.
void InstallSkinAccessibility();
