// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: the command line first (--help and --version need no display), then
// the program, continuing a board file named on the command line.
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "board/CommandLine.h"
#include "board/Program.h"

namespace {

// Reads the command line before any window exists: --help and --version need no display.
CommandLine ReadCommandLine(int argc, char** argv) {
    return ParseCommandLine(ArgumentsOf(argc, argv), QStringLiteral(GLOW_VERSION));
}

// Like the core utilities, a help or version text that could not be written (a full disk, a
// closed standard output) is a failure, reported in one line on the standard error.
int PrintAndExit(const CommandLine& command) {
    std::FILE* stream = command.toStderr ? stderr : stdout;
    errno = 0;
    const bool written = std::fputs(command.output.toLocal8Bit().constData(), stream) >= 0 &&
                         std::fflush(stream) == 0;
    if (!written && stream == stdout) {
        const int error = errno;
        std::fprintf(stderr, "%s: cannot write to standard output%s%s\n", ProgramName,
                     error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
        return 1;
    }
    return command.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exitNow) {
        return PrintAndExit(command);
    }
    return RunProgram(argc, argv,
                      [&command](TFGlowny& mainWindow) { ContinueAtStart(mainWindow, command); });
}
