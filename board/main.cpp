// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: the command line first (--help and --version need no display), then
// a look for a display to open windows on, then the program, continuing a board file named on
// the command line.
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "board/CommandLine.h"
#include "board/DisplayCheck.h"
#include "board/Program.h"
#include "persistence/StatisticsFile.h"
#include "platform/UserFolders.h"

namespace {

// Reads the command line before any window exists: --help and --version need no display.
CommandLine ReadCommandLine(int argc, char** argv, bool polish) {
    return ParseCommandLine(ArgumentsOf(argc, argv), QStringLiteral(GLOW_VERSION), polish);
}

// Like the core utilities, a help or version text that could not be written (a full disk, a
// closed standard output) is a failure, reported in one line on the standard error.
int PrintAndExit(const CommandLine& command, bool polish) {
    std::FILE* stream = command.toStderr ? stderr : stdout;
    errno = 0;
    const bool written = std::fputs(command.output.toLocal8Bit().constData(), stream) >= 0 &&
                         std::fflush(stream) == 0;
    if (!written && stream == stdout) {
        const int error = errno;
        std::fprintf(
            stderr, "%s: %s%s%s\n", ProgramName,
            polish ? "nie można pisać na standardowe wyjście" : "cannot write to standard output",
            error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
        return 1;
    }
    return command.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const bool polish = PolishMessages(ProcessEnvironment);
    CommandLine command = ReadCommandLine(argc, argv, polish);
    if (command.listStatistics) {
        QString warning;
        command.output = StatisticsOutput(StatisticsFilePath(FindUserFolders()), polish, warning);
        std::fputs(warning.toLocal8Bit().constData(), stderr);
    }
    if (command.exitNow) {
        return PrintAndExit(command, polish);
    }
    // Without a display Qt would abort with its plugin text and a core dump.
    DisplayCheck display(command.platform.toStdString(), command.display.toStdString(),
                         ProcessEnvironment);
    if (const std::optional<std::string>& variable = display.problem()) {
        CommandLine refusal;
        refusal.exitCode = 1;
        refusal.toStderr = true;
        refusal.output = NoDisplayText(QString::fromStdString(*variable), polish);
        return PrintAndExit(refusal, polish);
    }
    return RunProgram(argc, argv, [&command, &display](TFGlowny& mainWindow) {
        display.release();  // Qt is connected by now
        ContinueAtStart(mainWindow, command);
    });
}
