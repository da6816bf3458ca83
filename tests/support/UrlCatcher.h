// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catches what the program hands to the desktop (QDesktopServices::openUrl) for the schemes
// given, for the lifetime of the catcher: the handlers are unset before it dies.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <vector>

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(QStringList schemes = {"file", "http", "https"})
        : m_schemes(std::move(schemes)) {
        for (const QString& scheme : m_schemes) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~UrlCatcher() override {
        for (const QString& scheme : m_schemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }

private:
    QStringList m_schemes;
};
