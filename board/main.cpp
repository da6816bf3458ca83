// The game's entry point: creates every window once and runs the message loop.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "board/CommandLine.h"
#include "board/UGlowny.h"
#include "dialogs/UAbout.h"
#include "dialogs/UGratulacje.h"
#include "dialogs/UKondolencje.h"
#include "dialogs/UMenu.h"
#include "dialogs/UUstawienia.h"
#include "dialogs/UWarning.h"
#include "platform/OpenAlDevice.h"
#include "platform/Time.h"
#include "platform/qt/Application.h"
#include "platform/qt/Sound.h"

namespace {

// On a Wayland session a client cannot place its windows; under XWayland every placement
// rule of the game holds.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qgetenv("XDG_SESSION_TYPE") == "wayland") {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// GLOW_STARTUP_PROBE=1 measures the start: at the main window's first paint it prints the wall
// clock in ms since the epoch (the caller knows when it started the process) and the peak
// resident memory, then ends the program.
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
            QTimer::singleShot(0, this, [] { report(); });
        }
        return false;
    }

private:
    static void report() {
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

// Reads the command line before any window exists: --help and --version need no display.
CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return ParseCommandLine(arguments, QStringLiteral(GLOW_VERSION));
}

int PrintAndExit(const CommandLine& command) {
    std::FILE* stream = command.toStderr ? stderr : stdout;
    std::fputs(command.output.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return command.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exitNow) {
        return PrintAndExit(command);
    }
    preferX11OnWayland();
    QApplication application(argc, argv);
    SetUpApplication(ApplicationTitle);

    EmbeddedSoundPlayer sound(std::make_unique<OpenAlDevice>());
    // Created once, in this order; all live until the program ends.
    TFGlowny mainWindow({sound, UtcMillisOfDay});
    TFWarning warning;
    TFUstawienia ustawienia;
    TFMenu menu(mainWindow);
    TFAbout about;
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;

    std::unique_ptr<StartupProbe> probe;
    if (qgetenv("GLOW_STARTUP_PROBE") == "1") {
        probe = std::make_unique<StartupProbe>(mainWindow);
    }
    mainWindow.show();
    ContinueAtStart(mainWindow, command);
    return QApplication::exec();
}
