// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: the command line first (--help and --version need no display), then
// the program, continuing a board file named on the command line.
#include <QString>
#include <QStringList>

#include <cstdio>

#include "board/CommandLine.h"
#include "board/Program.h"
#include "persistence/StatisticsFile.h"
#include "platform/UserFolders.h"

namespace {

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
    if (command.listStatistics) {
        return PrintStatisticsListing(StatisticsFilePath(FindUserFolders()), stdout, stderr);
    }
    if (command.exitNow) {
        return PrintAndExit(command);
    }
    return RunProgram(argc, argv,
                      [&command](TFGlowny& mainWindow) { ContinueAtStart(mainWindow, command); });
}
