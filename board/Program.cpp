// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Program.h"

#include <QApplication>

#include <memory>

#include "board/BoardAccessible.h"
#include "board/UGlowny.h"
#include "dialogs/UAbout.h"
#include "dialogs/UGratulacje.h"
#include "dialogs/UKondolencje.h"
#include "dialogs/UMenu.h"
#include "dialogs/UStatystyka.h"
#include "dialogs/UUstawienia.h"
#include "dialogs/UWarning.h"
#include "platform/OpenAlDevice.h"
#include "platform/Time.h"
#include "platform/UserFolders.h"
#include "platform/qt/Application.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Sound.h"
#include "platform/qt/TerminationSignals.h"

namespace {

// On a Wayland session a client cannot place its windows; under XWayland every placement
// rule of the game holds.
void PreferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qgetenv("XDG_SESSION_TYPE") == "wayland") {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void(TFGlowny&)>& atStart) {
    PreferX11OnWayland();
    QuietAudioLibraries();
    QApplication application(argc, argv);
    SetUpApplication(ApplicationTitle);
    InstallBoardAccessibility();
    // A shutdown or kill ends the program as its close request does: the running game is kept.
    EndLoopOnTerminationSignals();

    EmbeddedSoundPlayer sound(std::make_unique<OpenAlDevice>());
    // Created once, in this order; all live until the program ends. The environment is read
    // here, once: everything below gets its folders and clock passed in.
    TFGlowny mainWindow({sound, FindUserFolders(), UtcMillisOfDay});
    TFWarning warning;
    TFUstawienia ustawienia;
    TFMenu menu(mainWindow);
    TFAbout about;
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;
    TFStatystyka statystyka;
    // The help and the home page: a desktop without a browser is reported to the player.
    DesktopOpener desktop([&mainWindow](const QUrl& url) { mainWindow.desktopRefused(url); });

    mainWindow.show();
    if (atStart) {
        atStart(mainWindow);
    }
    return QApplication::exec();
}
