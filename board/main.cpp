// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: the command line first (--help and --version need no display), then
// a look for a display to open windows on, then the program, continuing a board file named on
// the command line.
#include <QString>
#include <QStringList>

#include <cstdio>

#include "board/CommandLine.h"
#include "board/DisplayCheck.h"
#include "board/Program.h"
#include "platform/UserFolders.h"

namespace {

// Reads the command line before any window exists: --help and --version need no display.
CommandLine ReadCommandLine(int argc, char** argv, bool polish) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return ParseCommandLine(arguments, QStringLiteral(GLOW_VERSION), polish);
}

int PrintAndExit(const CommandLine& command) {
    std::FILE* stream = command.toStderr ? stderr : stdout;
    std::fputs(command.output.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return command.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const bool polish = PolishMessages(ProcessEnvironment);
    const CommandLine command = ReadCommandLine(argc, argv, polish);
    if (command.exitNow) {
        return PrintAndExit(command);
    }
    // Without a display Qt would abort with its plugin text and a core dump.
    if (const auto variable = UnreachableDisplay(
            command.platform.toStdString(), command.display.toStdString(), ProcessEnvironment)) {
        CommandLine refusal;
        refusal.exitCode = 1;
        refusal.toStderr = true;
        refusal.output = NoDisplayText(QString::fromStdString(*variable), polish);
        return PrintAndExit(refusal);
    }
    return RunProgram(argc, argv,
                      [&command](TFGlowny& mainWindow) { ContinueAtStart(mainWindow, command); });
}
