// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CommandLine.h"

#include <QCommandLineParser>
#include <QTimer>

#include "board/UGlowny.h"
#include "platform/qt/FileNames.h"

namespace {

constexpr int UsageExitCode = 2;

// Qt's own window-system options, which QApplication takes out of the command line after this
// parser has seen it: accepted here so they keep working, and left out of the help.
constexpr const char* QtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AcceptQtOptions(QCommandLineParser& parser) {
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString HelpOf(const QCommandLineParser& parser) {
    // The parser names the program by the path it was started with (or by a placeholder before
    // the application object exists); the help names it as the manual page and the menu do.
    QString text = parser.helpText();
    const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, usageEnd,
                 QStringLiteral("Usage: %1 [options] [file]").arg(QString::fromUtf8(ProgramName)));
    return text;
}

}  // namespace

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << FileNameFromBytes(argv[i]);
    }
    return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Glowolamacz %1: a code-breaking board game. Find the hidden row of "
                       "coloured pegs in twelve tries.")
            .arg(version));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(versionOption);
    // Qt's options are single words after one dash ("-platform xcb"), so every single-dash
    // word is read as one option, not as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AcceptQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A board file (.txv) to continue at start."),
                                 QStringLiteral("[file]"));

    CommandLine result;
    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (parser.isSet(help)) {
        result.exitNow = true;
        result.output = HelpOf(parser);
        return result;
    } else if (parser.isSet(versionOption)) {
        result.exitNow = true;
        result.output = QStringLiteral("Glowolamacz %1\n").arg(version);
        return result;
    } else if (parser.positionalArguments().size() > 1) {
        error = QStringLiteral("Only one board file can be continued.");
    } else {
        const QStringList files = parser.positionalArguments();
        result.boardFile = files.isEmpty() ? QString() : files.constFirst();
        return result;
    }
    result.exitNow = true;
    result.exitCode = UsageExitCode;
    result.toStderr = true;
    result.output =
        QStringLiteral("%1: %2\n\n").arg(QString::fromUtf8(ProgramName), error) + HelpOf(parser);
    return result;
}

void ContinueAtStart(TFGlowny& mainWindow, const CommandLine& command) {
    if (command.boardFile.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, &mainWindow, [&mainWindow, file = command.boardFile] {
        mainWindow.continueGameFromFile(file);
    });
}
