// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one skinned message box: a notice with a Zamknij button, or a question with Tak,
// Nie and Anuluj. Created once at start-up; while it exists, Tab moves the focus nowhere in the
// program's skinned windows (in the box it selects the next button instead). Qt's file dialogs
// keep Tab, so they can be used from the keyboard.

#include <QDialog>
#include <QString>

#include "core/GameEffects.h"
#include "dialogs/SkinControls.h"

class QLabel;

// Tab and Shift+Tab never move the focus in the program's skinned windows; a window whose
// property of this name is true keeps them (the settings dialog moves between its lists).
inline constexpr const char* KeepsTabProperty = "glowKeepsTab";

// A box's answer, and the button that gives it.
enum MessageAnswer { AnswerZamknij = 0, AnswerTak = 1, AnswerNie = 2, AnswerAnuluj = 3 };

class TFWarning;

namespace warning {

// The answer of the last box. Set to AnswerNie as each box opens, so a box closed by the
// system (no button) answers Nie.
extern MessageAnswer messageResult;
// The program's message box while one exists (the last created), else nullptr.
extern TFWarning* FWarning;

// Shows the box modally and returns when it has closed; read messageResult then. An icon
// outside the three keeps the previous icon; "\r" in `text` starts a new line, long lines wrap.
// Without a TFWarning nothing is shown and messageResult is AnswerNie.
void ShowMessageBox(MessageKind kind, MessageIcon icon, const QString& text);

}  // namespace warning

class TFWarning : public QDialog {
    Q_OBJECT
public:
    // Becomes the box ShowMessageBox uses and installs the Tab rule on the application; both
    // end with the object.
    explicit TFWarning(QWidget* parent = nullptr);
    ~TFWarning() override;

    void ShowMessageBox(MessageKind kind, MessageIcon icon, const QString& text);
    // Tak -> Nie -> Anuluj -> Tak; nothing in a notice box.
    void SelectNextButton();
    // Tak -> Anuluj -> Nie -> Tak; nothing in a notice box.
    void SelectPreviousButton();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormKeyDown(int key);
    void ImButTakClick();
    void ImButNieClick();
    void ImButAnulujClick();
    void ImButZamknijClick();
    void LCloseClick();

    void closeWith(MessageAnswer answer);
    // Moves the highlight from the highlighted button to `button`.
    void highlightButton(MessageAnswer button);
    SkinControl* buttonImage(MessageAnswer button) const;

    SkinControl* ImWarning = nullptr;
    QWidget* PIkona = nullptr;
    SkinControl* ImIkona = nullptr;
    SkinControl* LListwa = nullptr;
    SkinControl* LClose = nullptr;
    QLabel* LTekstWarning = nullptr;
    QWidget* PButTak = nullptr;
    SkinControl* ImButTak = nullptr;
    QWidget* PButNie = nullptr;
    SkinControl* ImButNie = nullptr;
    QWidget* PButAnuluj = nullptr;
    SkinControl* ImButAnuluj = nullptr;
    QWidget* pButZamknij = nullptr;
    SkinControl* ImButZamknij = nullptr;

    MessageAnswer m_highlightedButton = AnswerZamknij;
    bool m_placed = false;
    Registration<TFWarning> m_registration{warning::FWarning, this};
    TitleStripDrag m_drag{*this};
    QObject* m_tabRule = nullptr;
};
