// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SkinScreen.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "dialogs/SkinControls.h"

namespace {

constexpr QRect ImAboutRect{QPoint(0, 0), ScreenSize};
constexpr QRect LCloseRect{372, 13, 17, 17};

}  // namespace

QPoint ScreenPosition(QPoint mainWindowPos, const QRect& available) {
    return KeepOnScreen(mainWindowPos + QPoint(ScreenOffset, ScreenOffset), ScreenSize, available);
}

SkinScreen::SkinScreen(const char* objectName, const char* pictureName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_pictureName(pictureName) {
    setObjectName(QString::fromLatin1(objectName));
    setFixedSize(ScreenSize);
    setModal(true);
    ImAbout = new SkinControl(this, "ImAbout", ImAboutRect);
    LClose = new SkinControl(this, "LClose", LCloseRect);
    LClose->setHandCursor();
    connect(LClose, &SkinControl::clicked, this, &SkinScreen::LCloseClick);
}

void SkinScreen::showOver(const QWidget* mainWindow) {
    if (ImAbout->picture().isNull()) {
        LoadJpegIntoImage(m_pictureName, *ImAbout);
    }
    const QPoint origin =
        mainWindow != nullptr ? mainWindow->pos() : AvailableScreenGeometry(nullptr).topLeft();
    move(ScreenPosition(origin, AvailableScreenGeometry(mainWindow)));
    m_closingKey = 0;
    exec();
}

namespace {

bool IsClosingKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Space;
}

}  // namespace

void SkinScreen::keyPressEvent(QKeyEvent* event) {
    // Only a key pressed while the screen is open closes it: the Enter or Space that checked the
    // winning row may still be held, and its repeats must not close the screen at once.
    if (IsClosingKey(event->key()) && !event->isAutoRepeat()) {
        m_closingKey = event->key();
    }
    // Nothing else happens on a key: not even the dialog's own close on Esc.
    event->accept();
}

void SkinScreen::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (event->isAutoRepeat() || event->key() != m_closingKey) {
        return;
    }
    // Closed when the key comes up, so its release does not reach the main window either.
    m_closingKey = 0;
    done(0);
}

void SkinScreen::closeEvent(QCloseEvent* event) {
    // Any close request is refused: the X in the picture is the only way out, and it hides
    // the screen without one.
    event->ignore();
}

void SkinScreen::LCloseClick() {
    done(0);
}
