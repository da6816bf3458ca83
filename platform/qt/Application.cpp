// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallPolishQtTranslation() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    // Dates and numbers in the file dialogs follow the default locale, not the translation.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(application);  // lives as long as the application
    if (!translator->load(QStringLiteral("qtbase_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void SetUpApplication(const char* title) {
    QCoreApplication::setApplicationName(QString::fromUtf8(title));
    // An empty display name (not an unset one, which falls back to the name) keeps Qt from
    // appending the application's name to window titles.
    QGuiApplication::setApplicationDisplayName(QString());
    InstallPolishQtTranslation();
}
