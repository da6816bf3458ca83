// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three one-picture screens (win, loss, about): a frameless modal window of 404 x 228
// filled by its picture, closed by the hot spot over the X painted in its top right corner and,
// so a keyboard player need not reach for the mouse, by Esc, Enter or Space pressed while it is
// open.

#include <QDialog>
#include <QPoint>
#include <QRect>

class SkinControl;

inline constexpr int ScreenOffset = 162;  // from the main window's top left corner, both axes
inline constexpr QSize ScreenSize{404, 228};

// Where a screen opens: the main window's position plus ScreenOffset on both axes, moved no
// more than needed to keep the whole screen inside `available` (a screen that cannot be
// reached cannot be closed).
QPoint ScreenPosition(QPoint mainWindowPos, const QRect& available);

class SkinScreen : public QDialog {
    Q_OBJECT
public:
    // `pictureName` is the embedded picture, decoded the first time the screen is shown.
    SkinScreen(const char* objectName, const char* pictureName, QWidget* parent);

    // Shows the screen modally relative to `mainWindow`'s current position (the primary
    // screen's top left corner without one); returns when the player has closed it.
    void showOver(const QWidget* mainWindow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LCloseClick();

    SkinControl* ImAbout = nullptr;
    SkinControl* LClose = nullptr;
    const char* m_pictureName;
    int m_closingKey = 0;  // a closing key pressed since the screen opened, not yet released
};
