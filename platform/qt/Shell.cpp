// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

QUrl HelpFileUrl() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(programFolder.filePath(QStringLiteral("Pomoc/index.htm")));
}

bool OpenHelpFile() {
    return QDesktopServices::openUrl(HelpFileUrl());
}

bool OpenHomePageAddress() {
    return QDesktopServices::openUrl(QUrl(QString::fromLatin1(HomePageAddress)));
}
