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
#include "persistence/Autosave.h"
#include "persistence/UZapis.h"
#include "platform/qt/Sound.h"
#include "tests/support/Autosaved.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/Rows.h"
#include "tests/support/TempFolder.h"

namespace {

// One row of the parse table: the arguments that follow the program path, and what
// ParseCommandLine must give back for them. exitNow, exitCode and toStderr say whether the run
// stops at once and where its text goes. outputHas lists pieces the output must contain anywhere,
// in any order. boardFile is the file to continue, with "" for none.
struct ParseCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's own path
    bool exitNow;
    int exitCode;
    bool toStderr;
    std::vector<const char*> outputHas;
    // Given as UTF-8 and compared with command.boardFile after QString::fromUtf8, so "" means no
    // board file was picked up.
    const char* boardFile;
    // Defaulted so the rows that leave it out expect false; only the two --statistics rows set it
    // to true.
    bool listStatistics = false;
};

// How the rows read. No arguments or a single file go on to the window. After "--" even
// "-dziwna.txv" is a file. Qt's own window-system options such as "-platform xcb" pass through,
// and the file after them is still found. Help, version and statistics stop with code 0 on stdout
// and win over a file given beside them. An unknown option, a value given to a flag, or a second
// file stop with code 2 on stderr, with the usage appended.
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
     {"Usage: glowolamacz [options] [file]", "--version", "--statistics", "board file (.txv)"},
     ""},
    {"StatisticsAreListed", {"--statistics"}, true, 0, false, {}, "", true},
    {"StatisticsWinOverAFile", {"plansza.txv", "--statistics"}, true, 0, false, {}, "", true},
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

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages, so
// a failing instance is named by its row instead of a byte dump of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, PrintsReturnsOrContinues) {
    const ParseCase& c = GetParam();
    // The first element plays the role of argv[0]. ParseCommandLine gets the whole list, so the
    // table's own arguments begin at index 1.
    QStringList arguments{QStringLiteral("/usr/games/glowolamacz")};
    for (const char* argument : c.arguments) {
        arguments << QString::fromUtf8(argument);
    }
    // "2.0" is the version passed in. The version rows expect it back exactly as "Glowolamacz
    // 2.0\n", trailing newline included.
    const CommandLine command = ParseCommandLine(arguments, QStringLiteral("2.0"));
    EXPECT_EQ(command.exitNow, c.exitNow);
    EXPECT_EQ(command.exitCode, c.exitCode);
    EXPECT_EQ(command.toStderr, c.toStderr);
    EXPECT_EQ(command.boardFile, QString::fromUtf8(c.boardFile));
    EXPECT_EQ(command.listStatistics, c.listStatistics);
    // Containment rather than equality: each listed piece must appear somewhere in the output, so
    // the wording around it can change without breaking the row.
    for (const char* part : c.outputHas) {
        EXPECT_TRUE(command.output.contains(QString::fromUtf8(part)))
            << part << " missing from:\n"
            << command.output.toStdString();
    }
    // A run that goes on to the window must print nothing. A --statistics run must also leave
    // output empty even though it stops, so its listing does not come through this field.
    if (!c.exitNow || c.listStatistics) {
        EXPECT_TRUE(command.output.isEmpty());
    }
}

// The generator names each instance after its row, e.g. ".../TwoFiles". GoogleTest requires these
// names to be unique and made only of letters, digits and underscores, which is why the row names
// are written in CamelCase without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineParse, ::testing::ValuesIn(ParseCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Under a Polish locale our texts and Qt's own parts of the help and the errors are Polish; the
// options keep their names. Otherwise the English above.
TEST(CommandLinePolish, HelpAndErrorsSpeakPolish) {
    // A Polish row: the arguments after the program path, the exit code expected, and the pieces
    // the translated output must contain.
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        std::vector<const char*> outputHas;
    };
    // Help, an unknown option, two files and version. The version text is the same in both
    // languages, and the unknown option's name is echoed back untranslated.
    const Case cases[] = {
        {"help",
         {QStringLiteral("--help")},
         0,
         {"Użycie: glowolamacz [opcje] [plik]", "gra planszowa", "Opcje:", "--version",
          "Pokaż tę pomoc i zakończ.", "Plik planszy (.txv)"}},
        {"an unknown option",
         {QStringLiteral("--pelny-ekran")},
         2,
         {"glowolamacz: Nieznana opcja", "pelny-ekran", "Użycie: glowolamacz"}},
        {"two files",
         {QStringLiteral("a.txv"), QStringLiteral("b.txv")},
         2,
         {"glowolamacz: Można kontynuować tylko jeden plik planszy.", "Użycie:"}},
        {"version", {QStringLiteral("-v")}, 0, {"Glowolamacz 2.0\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument, true, asks for Polish messages directly, so this test does not
        // depend on the locale of the machine it runs on.
        const CommandLine command = ParseCommandLine(
            QStringList{QStringLiteral("glowolamacz")} + c.arguments, QStringLiteral("2.0"), true);
        EXPECT_EQ(command.exitCode, c.exitCode);
        for (const char* part : c.outputHas) {
            EXPECT_TRUE(command.output.contains(QString::fromUtf8(part)))
                << part << " missing from:\n"
                << command.output.toStdString();
        }
        // Checked for every row, version included: any "Usage" left over means some part of the
        // text was not translated.
        EXPECT_FALSE(command.output.contains(QStringLiteral("Usage"))) << "English left in it";
    }
}

// PolishMessages is given a lookup function instead of reading the real environment. Each row
// therefore controls exactly LC_ALL, LC_MESSAGES and LANG, and every other name reads as unset.
TEST(CommandLinePolish, TheLocaleVariablesDecideInTheirOrder) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool polish;
    };
    // The rule the rows pin down: the first of LC_ALL, LC_MESSAGES and LANG that is set and
    // non-empty decides. It counts as Polish when it starts with "pl". So "C" in LC_ALL beats a
    // Polish LANG, an empty LC_ALL is skipped in favour of "pl_PL", "plt_XX" counts, and with
    // nothing set the answer is English.
    const Case cases[] = {
        {nullptr, nullptr, "pl_PL.UTF-8", true},
        {nullptr, nullptr, "en_GB.UTF-8", false},
        {nullptr, nullptr, nullptr, false},
        {"C", nullptr, "pl_PL.UTF-8", false},      // LC_ALL first
        {"", "pl_PL", "en_US", true},              // an empty one does not count
        {nullptr, "en_US.UTF-8", "pl_PL", false},  // LC_MESSAGES before LANG
        {"pl", nullptr, nullptr, true},
        {nullptr, nullptr, "plt_XX", true},  // "starting with pl"
        {nullptr, nullptr, "C.UTF-8", false},
    };
    for (const Case& c : cases) {
        // Returns nullptr for any name not in the row, as getenv does for an unset variable.
        const bool polish = PolishMessages([&c](const char* name) -> const char* {
            const std::string_view n(name);
            return n == "LC_ALL"        ? c.lcAll
                   : n == "LC_MESSAGES" ? c.lcMessages
                   : n == "LANG"        ? c.lang
                                        : nullptr;
        });
        // On failure the three values are printed, with "-" for unset, so the failing row can be
        // told apart from the others.
        EXPECT_EQ(polish, c.polish)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
    // NoDisplayText takes the variable to name and the Polish flag. Both languages start with
    // "glowolamacz: ", put the variable in parentheses and end with a newline.
    EXPECT_EQ(NoDisplayText(QStringLiteral("DISPLAY"), true),
              QStringLiteral("glowolamacz: nie można otworzyć okna — brak działającego ekranu "
                             "graficznego (DISPLAY).\n"));
    EXPECT_EQ(NoDisplayText(QStringLiteral("WAYLAND_DISPLAY"), false),
              QStringLiteral("glowolamacz: cannot open a window — no working graphical display "
                             "(WAYLAND_DISPLAY).\n"));
}

// Qt's own -platform and -display are passed through rather than rejected, but their values are
// still read: here "offscreen" and ":3" land in platform and display, where a check of the display
// can use them.
TEST(CommandLineQtOptions, PlatformAndDisplayAreKeptForTheDisplayCheck) {
    const CommandLine command = ParseCommandLine(
        {QStringLiteral("glowolamacz"), QStringLiteral("-platform"), QStringLiteral("offscreen"),
         QStringLiteral("-display"), QStringLiteral(":3")},
        QStringLiteral("2.0"));
    EXPECT_EQ(command.platform, QStringLiteral("offscreen"));
    EXPECT_EQ(command.display, QStringLiteral(":3"));
}

// play ignores every name, so the windows in these tests can play sounds without any audio output.
class SilentSound : public SoundPlayer {
public:
    void play(std::string_view) override {}
};

// A game of the default board: one checked row and two pegs in the second.
GameState SavedGame() {
    // The game has hidden row 3 1 4 6 5 2. Row 1 holds colours 1 to 6 and was closed by opening
    // row 2. Row 2 has colours 6 and 5 in fields 1 and 2, with the cursor on field 3, the first
    // empty field. Fields are numbered from 1, so the arrays are read at field - 1.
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

// Each test gets a temporary home. The window is built with silent sound, the config, documents
// and state folders under that home, a clock fixed at 1000, and pause and end services that do
// nothing.
class CommandLineContinueAtStart : public ::testing::Test {
protected:
    TempFolder home;
    SilentSound sound;
    // All three folders sit inside the temporary home, so whatever the window writes there stays
    // within this test.
    TFGlowny window{{sound,
                     {home / ".config", home / "Documents", home / ".local/state"},
                     [] { return 1000u; },
                     [](int) {},
                     [] {}}};
    TFWarning warning;
    // The text of every notice shown during a start, in the order the notices appeared.
    std::vector<QString> messages;

    // Starts the window as the program does with these arguments (bytes, as the system gives
    // them) and lets the message loop run until the start is over (answering a notice with
    // Zamknij).
    void startWith(const std::string& file) { startWith({file}, window); }
    // The arguments are built as a byte argv and go through ArgumentsOf and ParseCommandLine, as
    // in a real start. Then the window is shown and ContinueAtStart runs with the parsed command.
    void startWith(const std::vector<std::string>& files, TFGlowny& mainWindow) {
        // The pointers refer into `files`, which outlives argv and the parse, so c_str() stays
        // valid throughout.
        std::vector<const char*> argv{"glowolamacz"};
        for (const std::string& file : files) {
            argv.push_back(file.c_str());
        }
        const CommandLine command = ParseCommandLine(
            ArgumentsOf(static_cast<int>(argv.size()), argv.data()), QStringLiteral("2.0"));
        // Every case here names at most one file, so parsing must go on to the window.
        // ASSERT_FALSE leaves startWith at once if it does not.
        ASSERT_FALSE(command.exitNow);
        ModalWatcher watcher(3000);
        // Each FWarning that opens is recorded and closed with Z, so a notice shown during the
        // start cannot block it.
        watcher.on("FWarning", [this](QWidget* box) {
            messages.push_back(ModalWatcher::messageText(box));
            QTest::keyClick(box, Qt::Key_Z);
        });
        mainWindow.show();
        ContinueAtStart(mainWindow, command);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        // The 50 ms wait lets events queued by the start run before the check that no modal box is
        // still open.
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Looks the panel up by object name and reports whether it is visible. The name must exist,
    // since the result of findChild is dereferenced without a check.
    bool panelShown(const char* name) { return !window.findChild<QWidget*>(name)->isHidden(); }
};

TEST_F(CommandLineContinueAtStart, ABoardFileContinuesThatGame) {
    const GameState saved = SavedGame();
    ASSERT_TRUE(SaveGame(home / "partia.txv", saved));
    startWith(home / "partia.txv");
    EXPECT_TRUE(messages.empty());
    // ExpectContinuedFrom compares the window's state with the saved game. Together with the empty
    // message list this shows the file was continued without any notice.
    ExpectContinuedFrom(window.state(), saved);
    // All three play panels are visible, as in a game started with F2.
    EXPECT_TRUE(panelShown("PKolory") && panelShown("PKulki") && panelShown("PButtony"));
}

// Names are bytes: one made under a Latin-2 locale is not valid UTF-8 and must still be found.
TEST_F(CommandLineContinueAtStart, ANameThatIsNotUtf8IsContinued) {
    // The literal is split because a hex escape swallows every hex digit that follows it. Written
    // as one string, "\xB3ad" would be read as a single three-digit escape, not one byte followed
    // by "ad".
    const std::string name = home /
                             "l\xB3"
                             "ad.txv";
    // SaveGame receives a std::string, so the file gets exactly these bytes as its name.
    ASSERT_TRUE(SaveGame(name, SavedGame()));
    startWith(name);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
}

TEST_F(CommandLineContinueAtStart, ARelativeNameIsFoundFromTheStartingFolder) {
    ASSERT_TRUE(SaveGame(home / "tutaj.txv", SavedGame()));
    // The current folder is remembered and put back after the start, so the relative name is
    // resolved from `home` only during this start.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home.path()));
    startWith("tutaj.txv");
    QDir::setCurrent(before);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
}

// Every kind of file that cannot be continued: the notice, and the bare start as without it.
TEST_F(CommandLineContinueAtStart, AFileThatCannotBeContinuedGivesTheNoticeAndNoGame) {
    // Four kinds of file that cannot be continued: brak.txv is never created, niepelny.txv holds
    // only a Pz entry, smieci.txv is 100 bytes of 0xFF, and folder.txv is a directory.
    WriteTestFile(home / "niepelny.txv", "<Plansza>\r\n\t<Pz>6</Pz>\r\n</Plansza>\r\n");
    WriteTestFile(home / "smieci.txv", std::string(100, '\xff'));
    std::filesystem::create_directories(home / "folder.txv");
    for (const char* name : {"brak.txv", "niepelny.txv", "smieci.txv", "folder.txv"}) {
        SCOPED_TRACE(name);
        // Cleared for every name, so each pass must produce exactly one notice of its own.
        messages.clear();
        startWith(home / name);
        // Every kind gives the same single LoadFailedText notice; the kinds are not told apart to
        // the player.
        EXPECT_EQ(messages, std::vector<QString>{QString::fromUtf8(LoadFailedText)});
        EXPECT_FALSE(window.state().inProgress);
        // An empty board and hidden panels: the same state as a start with no file at all.
        EXPECT_TRUE(window.state().plansza.empty());
        EXPECT_FALSE(panelShown("PKolory") || panelShown("PKulki") || panelShown("PButtony"));
    }
}

// The unfinished game of an earlier run comes back at start, unless a board file named on the
// command line can be continued: that game wins and becomes the unfinished game. A file that
// cannot be continued does not cost the unfinished game.
TEST_F(CommandLineContinueAtStart, TheUnfinishedGameComesBackUnlessAFileWins) {
    // The same folders the window is given, so Autosave and the window use one and the same
    // autosave file.
    const UserFolders folders{home / ".config", home / "Documents", home / ".local/state"};
    // The path where the unfinished game is expected, under the state folder.
    const std::string autosave = home / ".local/state/Tervik/Zgadulator/Przerwana.txv";
    // The unfinished game differs from fileGame in its hidden row (6 5 4 3 2 1) and in a third peg
    // of colour 1 in row 2. That difference is how the cases tell which game came back.
    GameState unfinished = SavedGame();
    unfinished.hiddenRow = MakeRow({6, 5, 4, 3, 2, 1});
    unfinished.row(2)[3].colour = 1;
    {
        // This Autosave lives only inside the block. The autosave file is checked and read after
        // the object is gone.
        Autosave earlier(folders);
        earlier.save(unfinished);
    }
    const GameState fileGame = SavedGame();
    ASSERT_TRUE(SaveGame(home / "partia.txv", fileGame));
    WriteTestFile(home / "niepelny.txv", "<Plansza>\r\n\t<Pz>6</Pz>\r\n</Plansza>\r\n");
    // Before any case runs, the autosave must already exist and read back as a board file.
    ASSERT_TRUE(BoardFileGame(autosave));
    // The bytes are kept so each case can put back the very same autosave, since a start may
    // rewrite it.
    const std::optional<std::string> autosaveBytes = ReadTestFile(autosave);

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const GameState* expected;
        std::vector<QString> messages;
    };
    // With no file, the unfinished game returns with no notice. A file that cannot be continued
    // gives one notice and still brings the unfinished game back. A good file wins and no notice
    // is shown.
    const Case cases[] = {
        {"no file", {}, &unfinished, {}},
        {"a file that cannot be continued",
         {home / "niepelny.txv"},
         &unfinished,
         {QString::fromUtf8(LoadFailedText)}},
        {"a good file", {home / "partia.txv"}, &fileGame, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The autosave is restored before each case, so one case's start cannot change what the
        // next one finds.
        WriteTestFile(autosave, *autosaveBytes);
        messages.clear();
        // A fresh window for each case, built after the autosave is restored. It uses the same
        // folders as the autosave written above.
        TFGlowny started{{sound, folders, [] { return 1000u; }, [](int) {}, [] {}}};
        startWith(c.arguments, started);
        EXPECT_EQ(messages, c.messages);
        ExpectContinuedFrom(started.state(), *c.expected);
        // Polls for up to 5000 ms, so an autosave written after startWith returns is still seen.
        // Only colours are compared, board rows and hidden row: after a good file the autosave
        // must hold the file's game, otherwise still the unfinished one.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<GameState> kept = BoardFileGame(autosave);
                return kept && Colours(kept->plansza) == Colours(c.expected->plansza) &&
                       Colours({kept->hiddenRow}) == Colours({c.expected->hiddenRow});
            },
            5000))
            << "the autosave holds the game on the board";
    }
}

}  // namespace
