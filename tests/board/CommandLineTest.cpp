// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what --help, --version and wrong options print and return, and a board
// file named there continued at start (or refused with the notice) by the main window.
#include <QApplication>
#include <QDir>
#include <QTest>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/CommandLine.h"
#include "board/UGlowny.h"
#include "dialogs/UWarning.h"
#include "persistence/UZapis.h"
#include "platform/qt/Sound.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/Rows.h"
#include "tests/support/TempFolder.h"

namespace {

struct ParseCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's own path
    bool exitNow;
    int exitCode;
    bool toStderr;
    std::vector<const char*> outputHas;
    const char* boardFile;
};

const ParseCase ParseCases[] = {
    {"NoArgumentsStartsBare", {}, false, 0, false, {}, ""},
    {"AFileIsContinued", {"plansza.txv"}, false, 0, false, {}, "plansza.txv"},
    {"AFileWithSpacesAndPolishLetters",
     {"/home/gracz/Moje gry/żółw.txv"},
     false,
     0,
     false,
     {},
     "/home/gracz/Moje gry/żółw.txv"},
    {"AFileThatLooksLikeAnOptionAfterDashes",
     {"--", "-dziwna.txv"},
     false,
     0,
     false,
     {},
     "-dziwna.txv"},
    {"QtWindowSystemOptionsPassThrough",
     {"-platform", "xcb", "-style=fusion", "-reverse", "plansza.txv"},
     false,
     0,
     false,
     {},
     "plansza.txv"},
    {"LongHelp",
     {"--help"},
     true,
     0,
     false,
     {"Usage: glowolamacz [options] [file]", "--version", "board file (.txv)"},
     ""},
    {"ShortHelp", {"-h"}, true, 0, false, {"Usage: glowolamacz", "--help"}, ""},
    {"HelpWinsOverAFile", {"plansza.txv", "--help"}, true, 0, false, {"Usage:"}, ""},
    {"LongVersion", {"--version"}, true, 0, false, {"Glowolamacz 2.0\n"}, ""},
    {"ShortVersion", {"-v"}, true, 0, false, {"Glowolamacz 2.0\n"}, ""},
    {"UnknownLongOption",
     {"--fullscreen"},
     true,
     2,
     true,
     {"glowolamacz: ", "fullscreen", "Usage: glowolamacz"},
     ""},
    {"UnknownShortOption", {"-x", "plansza.txv"}, true, 2, true, {"glowolamacz: ", "Usage:"}, ""},
    {"ValueGivenToAFlag", {"--version=3"}, true, 2, true, {"Usage: glowolamacz"}, ""},
    {"TwoFiles",
     {"a.txv", "b.txv"},
     true,
     2,
     true,
     {"Only one board file", "Usage: glowolamacz"},
     ""},
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, PrintsReturnsOrContinues) {
    const ParseCase& c = GetParam();
    QStringList arguments{QStringLiteral("/usr/games/glowolamacz")};
    for (const char* argument : c.arguments) {
        arguments << QString::fromUtf8(argument);
    }
    const CommandLine command = ParseCommandLine(arguments, QStringLiteral("2.0"));
    EXPECT_EQ(command.exitNow, c.exitNow);
    EXPECT_EQ(command.exitCode, c.exitCode);
    EXPECT_EQ(command.toStderr, c.toStderr);
    EXPECT_EQ(command.boardFile, QString::fromUtf8(c.boardFile));
    for (const char* part : c.outputHas) {
        EXPECT_TRUE(command.output.contains(QString::fromUtf8(part)))
            << part << " missing from:\n"
            << command.output.toStdString();
    }
    if (!c.exitNow) {
        EXPECT_TRUE(command.output.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineParse, ::testing::ValuesIn(ParseCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class SilentSound : public SoundPlayer {
public:
    void play(std::string_view) override {}
};

// A game of the default board: one checked row and two pegs in the second.
GameState SavedGame() {
    GameState game;
    const int hidden[] = {3, 1, 4, 6, 5, 2};
    const int first[] = {1, 2, 3, 4, 5, 6};
    for (int field = 1; field <= 6; ++field) {
        game.hiddenRow[field].colour = hidden[field - 1];
    }
    AddAttemptRow(game);
    for (int field = 1; field <= 6; ++field) {
        game.row(1)[field].colour = first[field - 1];
    }
    AddAttemptRow(game);
    game.row(2)[1].colour = 6;
    game.row(2)[2].colour = 5;
    game.currentField = 3;
    game.inProgress = true;
    return game;
}

class CommandLineContinueAtStart : public ::testing::Test {
protected:
    TempFolder home;
    SilentSound sound;
    TFGlowny window{{sound,
                     {home / ".config", home / "Documents", home / ".local/state"},
                     [] { return 1000u; },
                     [](int) {},
                     [] {}}};
    TFWarning warning;
    std::vector<QString> messages;

    // Starts the window as the program does with this argument (bytes, as the system gives
    // them) and lets the message loop run until the start is over (answering a notice with
    // Zamknij).
    void startWith(const std::string& file) {
        const char* const argv[] = {"glowolamacz", file.c_str()};
        const CommandLine command = ParseCommandLine(ArgumentsOf(2, argv), QStringLiteral("2.0"));
        ASSERT_FALSE(command.exitNow);
        ModalWatcher watcher(3000);
        watcher.on("FWarning", [this](QWidget* box) {
            messages.push_back(ModalWatcher::messageText(box));
            QTest::keyClick(box, Qt::Key_Z);
        });
        window.show();
        ContinueAtStart(window, command);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    bool panelShown(const char* name) { return !window.findChild<QWidget*>(name)->isHidden(); }
};

TEST_F(CommandLineContinueAtStart, ABoardFileContinuesThatGame) {
    const GameState saved = SavedGame();
    ASSERT_TRUE(SaveGame(home / "partia.txv", saved));
    startWith(home / "partia.txv");
    EXPECT_TRUE(messages.empty());
    ExpectContinuedFrom(window.state(), saved);
    EXPECT_TRUE(panelShown("PKolory") && panelShown("PKulki") && panelShown("PButtony"));
}

// Names are bytes: one made under a Latin-2 locale is not valid UTF-8 and must still be found.
TEST_F(CommandLineContinueAtStart, ANameThatIsNotUtf8IsContinued) {
    const std::string name = home /
                             "l\xB3"
                             "ad.txv";
    ASSERT_TRUE(SaveGame(name, SavedGame()));
    startWith(name);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
}

TEST_F(CommandLineContinueAtStart, ARelativeNameIsFoundFromTheStartingFolder) {
    ASSERT_TRUE(SaveGame(home / "tutaj.txv", SavedGame()));
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home.path()));
    startWith("tutaj.txv");
    QDir::setCurrent(before);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
}

// Every kind of file that cannot be continued: the notice, and the bare start as without it.
TEST_F(CommandLineContinueAtStart, AFileThatCannotBeContinuedGivesTheNoticeAndNoGame) {
    WriteTestFile(home / "niepelny.txv", "<Plansza>\r\n\t<Pz>6</Pz>\r\n</Plansza>\r\n");
    WriteTestFile(home / "smieci.txv", std::string(100, '\xff'));
    std::filesystem::create_directories(home / "folder.txv");
    for (const char* name : {"brak.txv", "niepelny.txv", "smieci.txv", "folder.txv"}) {
        SCOPED_TRACE(name);
        messages.clear();
        startWith(home / name);
        EXPECT_EQ(messages, std::vector<QString>{QString::fromUtf8(LoadFailedText)});
        EXPECT_FALSE(window.state().inProgress);
        EXPECT_TRUE(window.state().plansza.empty());
        EXPECT_FALSE(panelShown("PKolory") || panelShown("PKulki") || panelShown("PButtony"));
    }
}

}  // namespace
