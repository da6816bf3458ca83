// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

const char* const Schemes[] = {"file", "http", "https"};

}  // namespace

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

DesktopOpener::DesktopOpener(std::function<void(const QUrl&)> refused, QString launcher)
    : m_refused(std::move(refused)), m_launcher(std::move(launcher)) {
    setHandlers();
}

DesktopOpener::~DesktopOpener() {
    unsetHandlers();
    // xdg-open waits for some browsers until they close, and destroying its QProcess would end
    // it with the browser: a launcher still running is let go, to outlive the game.
    for (QProcess* running : findChildren<QProcess*>()) {
        running->disconnect(this);
        running->setParent(nullptr);
    }
}

void DesktopOpener::setHandlers() {
    for (const char* scheme : Schemes) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
}

void DesktopOpener::unsetHandlers() {
    for (const char* scheme : Schemes) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

void DesktopOpener::open(const QUrl& url) {
    const QString program = QStandardPaths::findExecutable(m_launcher);
    if (program.isEmpty()) {
        // Qt knows other launchers and browsers to try; it reports only whether one started.
        unsetHandlers();
        const bool started = QDesktopServices::openUrl(url);
        setHandlers();
        if (!started) {
            m_refused(url);
        }
        return;
    }
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // The launcher's complaints are for the player's notice, not for a terminal.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, url](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                if (status != QProcess::NormalExit || exitCode != 0) {
                    m_refused(url);
                }
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, url](QProcess::ProcessError e) {
                if (e == QProcess::FailedToStart) {
                    process->deleteLater();
                    m_refused(url);
                }
            });
    process->start();
}
