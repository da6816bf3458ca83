// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CommandLine.h"

#include <QCommandLineParser>
#include <QTimer>

#include "board/UGlowny.h"

namespace {

constexpr int UsageExitCode = 2;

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
        mainWindow.ContinueGameFromFile(file);
    });
}
