// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game with a start-up probe: at the main window's first paint it prints the wall clock in
// ms since the epoch (the caller knows when it started the process) and the peak resident
// memory, then ends the program. tools/startup-time.sh runs it.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <memory>

#include "board/Program.h"
#include "board/UGlowny.h"

namespace {

class StartupProbe final : public QObject {
public:
    explicit StartupProbe(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }

protected:
    // The skin picture covers the whole window, so the first paint is one of its controls'.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            qApp->removeEventFilter(this);
            // Queued: runs once this paint has been handled and flushed to the screen.
            QTimer::singleShot(0, this, [] { Report(); });
        }
        return false;
    }

private:
    static void Report() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const double ms = std::chrono::duration<double, std::milli>(now).count();
        QByteArray peak = "?";
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:")) {
                    peak = line.mid(6).trimmed();
                }
            }
        }
        std::printf("painted_at_ms=%.3f vmhwm=%s\n", ms, peak.constData());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget& m_window;
};

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<StartupProbe> probe;
    return RunProgram(argc, argv, [&probe](TFGlowny& mainWindow) {
        probe = std::make_unique<StartupProbe>(mainWindow);
    });
}
