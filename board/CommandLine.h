// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --help, --version, --statistics and an optional board file to
// continue. Read before any window exists, so the informative options work without a display.

#include <QString>
#include <QStringList>

#include <string>
#include "platform/UserFolders.h"

class TFGlowny;

inline constexpr const char* ProgramName = "glowolamacz";

struct CommandLine {
    // True when the program only prints `output` and ends with `exitCode`.
    bool exitNow = false;
    int exitCode = 0;
    QString output;
    bool toStderr = false;
    // --statistics: print StatisticsListing of the statistics file and exit 0 (`output` is
    // empty; the listing is made where the folders are known).
    bool listStatistics = false;
    // The board file to continue once the main window is up (FileNameBytes gives its bytes);
    // empty for the bare start.
    QString boardFile;
    // The values of Qt's own -platform and -display options, empty when not given.
    QString platform;
    QString display;
};

// True when the command line speaks Polish: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty starts with "pl". The windows are Polish whatever this says.
bool PolishMessages(const Environment& environment);

// The program's arguments as the system gave them; a file name that is not valid UTF-8 keeps
// every byte (see FileNameFromBytes).
QStringList ArgumentsOf(int argc, const char* const* argv);

// `arguments` as the program received them, the program's own path first. Help and version
// go to standard output with exit code 0; an unknown option, a value given to an option or more
// than one file give the error and the help for standard error, with exit code 2.
// `polish`: the help and the errors in Polish (Qt's own parts from its Polish translation),
// otherwise in English.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& version,
                             bool polish = false);

// The one line (with its line end) that says no window can be opened because the display named
// by `variable` ("DISPLAY", "WAYLAND_DISPLAY") cannot be reached.
QString NoDisplayText(const QString& variable, bool polish);

// --statistics: the listing of the statistics in `file` (the header alone when there is no
// file). A file that cannot be used lists nothing and is left as it is; `warning` then gets a
// line for standard error, in Polish with `polish`.
QString StatisticsOutput(const std::string& file, bool polish, QString& warning);

// Continues the command line's board file, if it names one, as soon as the message loop runs:
// after the main window has been shown and has read the settings, as "Kontynuacja gry" would
// at that moment (no game runs yet, so nothing is asked). Without a file, or when the file cannot
// be continued, the unfinished game of an earlier run is restored (at once, without a file).
void ContinueAtStart(TFGlowny& mainWindow, const CommandLine& command);
