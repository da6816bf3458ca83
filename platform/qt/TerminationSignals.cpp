// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A signal handler may do next to nothing: it writes one byte to a pipe whose other end the
// message loop watches.
int wakeWrite = -1;

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!write(wakeWrite, &byte, 1);
    errno = saved;
}

}  // namespace

void EndLoopOnTerminationSignals() {
    int ends[2];
    if (wakeWrite >= 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    wakeWrite = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [readEnd = ends[0]] {
        char bytes[16];
        while (read(readEnd, bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(): quit() may be refused by a window, and a signal is no question.
        QCoreApplication::exit(0);
    });

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}
