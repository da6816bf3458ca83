// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the help pages and the home page with the desktop's default programs. The requests
// return at once; a desktop that cannot open them is reported, so the player can be told.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

inline constexpr const char* HomePageAddress = "https://example.org/glowolamacz/";

// <folder of the executable>/Pomoc/index.htm as a file URL.
QUrl HelpFileUrl();

// Hand the help file / the home page to the desktop; false when no program took it.
bool OpenHelpFile();
bool OpenHomePageAddress();

// Opens the file and web addresses the program hands to the desktop with a launcher program
// (xdg-open by default) and watches how it ends: Qt itself only learns whether a launcher could
// be started, not whether it found a program for the address, so on a machine without a
// browser nothing at all would happen. While it lives it is the desktop's handler for the
// file, http and https schemes. Where the launcher is not installed, Qt's own way is taken.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    // `refused` runs on the user-interface thread for each address no program opened.
    explicit DesktopOpener(std::function<void(const QUrl&)> refused,
                           QString launcher = QStringLiteral("xdg-open"));
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

public slots:
    void open(const QUrl& url);

private:
    void setHandlers();
    void unsetHandlers();

    std::function<void(const QUrl&)> m_refused;
    QString m_launcher;
};
