// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include <optional>
#include <string_view>

#include <optional>

#include "board/UGlowny.h"
#include "persistence/StatisticsFile.h"
#include "platform/Files.h"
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

// Our texts, in the player's language.
struct Texts {
    const char* description;
    const char* help;
    const char* version;
    const char* file;
    const char* fileSyntax;
    const char* usage;
    const char* twoFiles;
    const char* noDisplay;
    const char* statistics;
    const char* unreadableStatistics;
};
constexpr Texts English{
    "Glowolamacz %1: a code-breaking board game. Find the hidden row of coloured pegs in twelve "
    "tries.",
    "Show this help and exit.",
    "Show the version and exit.",
    "A board file (.txv) to continue at start.",
    "[file]",
    "Usage: %1 [options] [file]",
    "Only one board file can be continued.",
    "%1: cannot open a window — no working graphical display (%2).",
    "Print the statistics of every setting played, tab-separated, and exit.",
    "%1: %2 cannot be read; the game sets it aside at its next start.",
};
constexpr Texts Polish{
    "Glowolamacz %1: gra planszowa w łamanie kodu. Odgadnij ukryty rząd kolorowych kulek w "
    "dwunastu próbach.",
    "Pokaż tę pomoc i zakończ.",
    "Pokaż wersję i zakończ.",
    "Plik planszy (.txv) do kontynuowania na starcie.",
    "[plik]",
    "Użycie: %1 [opcje] [plik]",
    "Można kontynuować tylko jeden plik planszy.",
    "%1: nie można otworzyć okna — brak działającego ekranu graficznego (%2).",
    "Wypisz statystykę każdego rozegranego ustawienia (pola oddzielone tabulatorem) i zakończ.",
    "%1: nie można odczytać %2; gra odłoży ten plik na bok przy następnym starcie.",
};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// Qt's own words in the parser's help and errors ("Opcje:", "Nieznana opcja..."), in Polish for
// as long as this lives. The command line is read before the application exists, so a plain
// core application is made for the while if there is none: translations need one.
class QtPolishTexts {
public:
    QtPolishTexts() {
        if (QCoreApplication::instance() == nullptr) {
            m_application.emplace(m_argc, m_argv);
        }
        if (m_translator.load(QStringLiteral("qtbase_pl"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            m_installed = QCoreApplication::installTranslator(&m_translator);
        }
    }
    ~QtPolishTexts() {
        if (m_installed) {
            QCoreApplication::removeTranslator(&m_translator);
        }
    }
    QtPolishTexts(const QtPolishTexts&) = delete;
    QtPolishTexts& operator=(const QtPolishTexts&) = delete;

private:
    int m_argc = 1;
    char m_name[12] = "glowolamacz";
    char* m_argv[2] = {m_name, nullptr};
    std::optional<QCoreApplication> m_application;  // before the translator, gone after it
    QTranslator m_translator;
    bool m_installed = false;
};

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

QString HelpOf(const QCommandLineParser& parser, const Texts& texts) {
    // The parser names the program by the path it was started with (or by a placeholder before
    // the application object exists); the help names it as the manual page and the menu do.
    QString text = parser.helpText();
    const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, usageEnd, Text(texts.usage).arg(QString::fromUtf8(ProgramName)));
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

bool PolishMessages(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value != nullptr && *value != '\0') {
            return std::string_view(value).starts_with("pl");
        }
    }
    return false;
}

QString NoDisplayText(const QString& variable, bool polish) {
    return Text((polish ? Polish : English).noDisplay)
               .arg(QString::fromUtf8(ProgramName), variable) +
           QLatin1Char('\n');
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& version, bool polish) {
    const Texts& texts = polish ? Polish : English;
    std::optional<QtPolishTexts> qtTexts;
    if (polish) {
        qtTexts.emplace();
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(Text(texts.description).arg(version));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Text(texts.help));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           Text(texts.version));
    const QCommandLineOption statistics(QStringLiteral("statistics"), Text(texts.statistics));
    parser.addOption(help);
    parser.addOption(versionOption);
    parser.addOption(statistics);
    // Qt's options are single words after one dash ("-platform xcb"), so every single-dash
    // word is read as one option, not as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AcceptQtOptions(parser);
    parser.addPositionalArgument(polish ? QStringLiteral("plik") : QStringLiteral("file"),
                                 Text(texts.file), Text(texts.fileSyntax));

    CommandLine result;
    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (parser.isSet(help)) {
        result.exitNow = true;
        result.output = HelpOf(parser, texts);
        return result;
    } else if (parser.isSet(versionOption)) {
        result.exitNow = true;
        result.output = QStringLiteral("Glowolamacz %1\n").arg(version);
        return result;
    } else if (parser.isSet(statistics)) {
        result.exitNow = true;
        result.listStatistics = true;
        return result;
    } else if (parser.positionalArguments().size() > 1) {
        error = Text(texts.twoFiles);
    } else {
        const QStringList files = parser.positionalArguments();
        result.boardFile = files.isEmpty() ? QString() : files.constFirst();
        result.platform = parser.value(QStringLiteral("platform"));
        result.display = parser.value(QStringLiteral("display"));
        return result;
    }
    result.exitNow = true;
    result.exitCode = UsageExitCode;
    result.toStderr = true;
    result.output = QStringLiteral("%1: %2\n\n").arg(QString::fromUtf8(ProgramName), error) +
                    HelpOf(parser, texts);
    return result;
}

QString StatisticsOutput(const std::string& file, bool polish, QString& warning) {
    std::optional<PlayStatistics> statistics = ReadStatistics(file);
    if (!statistics) {
        // Only the game sets a damaged file aside: a listing changes nothing.
        if (FileExists(file) || DirectoryExists(file)) {
            warning = Text((polish ? Polish : English).unreadableStatistics)
                          .arg(QString::fromUtf8(ProgramName), QString::fromStdString(file)) +
                      QLatin1Char('\n');
        }
        statistics.emplace();
    }
    return QString::fromStdString(StatisticsListing(*statistics));
}

void ContinueAtStart(TFGlowny& mainWindow, const CommandLine& command) {
    if (command.boardFile.isEmpty()) {
        // Before the message loop runs, so the first paint already shows the restored board.
        mainWindow.restoreUnfinishedGame();
        return;
    }
    QTimer::singleShot(0, &mainWindow, [&mainWindow, file = command.boardFile] {
        // The file named on the command line wins; when it cannot be continued, the unfinished
        // game is not lost for it.
        if (!mainWindow.continueGameFromFile(file)) {
            mainWindow.restoreUnfinishedGame();
        }
    });
}
