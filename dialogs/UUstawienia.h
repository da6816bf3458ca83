// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: the number of fields, the number of colours and whether colours may
// repeat. It writes the choice into the settings in force only when it ends accepted, and asks
// itself whether a running game may be abandoned.

#include <QDialog>

#include "core/GameState.h"
#include "dialogs/SkinControls.h"

class QComboBox;
class TFUstawienia;

enum SettingsOutcome { SettingsCancelled = 0, SettingsApplied = 1 };

namespace ustawienia {

// How the dialog last ended: SettingsApplied with the settings applied, SettingsCancelled
// otherwise (ANULUJ, the answer Nie, or a close by the window system, and at program start).
extern SettingsOutcome settingsOutcome;
// The program's settings dialog while one exists (the last created), else nullptr.
extern TFUstawienia* FUstawienia;

// FUstawienia->ShowSettingsDialog; without a dialog nothing is shown and the outcome is
// SettingsCancelled.
void ShowSettingsDialog(GameState& state, const QWidget* mainWindow);

}  // namespace ustawienia

inline constexpr const char* RefusedSettingsText =
    "Jeśli kolory nie mogą się powtarzać, to ilość kolorów musi być równa lub większa od "
    "ilości pól.\rPopraw ustawienia.";
inline constexpr const char* AbandonGameText = "Czy chcesz porzucić trwającą rozgrywkę?";

class TFUstawienia : public QDialog {
    Q_OBJECT

public:
    // The program's settings dialog; it becomes the window ShowSettingsDialog acts on.
    explicit TFUstawienia(QWidget* parent = nullptr);

    // Fills the lists from state.settings (valid settings, 4..8 each), places the dialog at the
    // main window's position + (162, 162) (moved no more than needed to stay on the screen; the
    // screen's corner without a main window) and shows it modally; returns when it has closed.
    // On acceptance state.settings holds the choice; state.inProgress decides whether to ask.
    void ShowSettingsDialog(GameState& state, const QWidget* mainWindow);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void LWprowadzClick();
    void LAnulujClick();
    // Loads the picture and sets up the lists the first time the dialog is shown.
    void prepareOnce();
    void LIlePolClick();
    void LIleKolorowClick();
    void LPowtarzaClick();
    void ConfirmSettings();
    void ApplySettings();
    // Moves the keyboard to the next (step 1) or previous (-1) list, round the ends.
    void moveListFocus(int step);

    GameState* m_state = nullptr;
    bool m_prepared = false;

    SkinControl* ImUstawienia;
    SkinControl* LWprowadz;
    SkinControl* LAnuluj;
    SkinControl* LIlePol;
    SkinControl* LIleKolorow;
    SkinControl* LPowtarza;
    QWidget* pCombo1;
    QComboBox* CIloscPol;
    QWidget* PIloscKolorow;
    QComboBox* CIloscKolorow;
    QWidget* PPowtarza;
    QComboBox* CPowtarza;

    Registration<TFUstawienia> m_registration{ustawienia::FUstawienia, this};
};
