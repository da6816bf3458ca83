// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The persistence layer's costs: one string encryption or decryption (a board file needs a few
// dozen), saving and continuing a full encrypted game, and parsing large XML documents.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/PKXML.h"
#include "persistence/UKodowanie.h"
#include "persistence/UZapis.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string RowText = "12345678";

void BM_EncryptString(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncryptString(RowText));
    }
}
BENCHMARK(BM_EncryptString);

void BM_DecryptString(benchmark::State& state) {
    const std::string encrypted = EncryptString(RowText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecryptString(encrypted));
    }
}
BENCHMARK(BM_DecryptString);

GameState FullGame() {
    GameState game;
    game.settings = {8, 8, true};
    for (int slot = 1; slot <= SlotsPerRow; ++slot) {
        game.hiddenRow[slot].colour = 1 + (slot * 3) % 8;
    }
    game.plansza.resize(MaxAttemptRows);
    for (int r = 1; r <= MaxAttemptRows; ++r) {
        for (int slot = 1; slot <= SlotsPerRow; ++slot) {
            game.row(r)[slot].colour = r < MaxAttemptRows ? 1 + (r + slot) % 8 : 0;
        }
    }
    return game;
}

// Save and continue a twelve-row game with encrypted values, as the game menu does.
void BM_SaveAndLoadEncrypted12Rows(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.path() + "/game.txv";
    const GameState game = FullGame();
    GameState loaded;
    SetEncryptValues(true);
    for (auto _ : state) {
        if (!SaveGame(path, game) || !LoadGame(path, loaded)) {
            state.SkipWithError("save or load failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveAndLoadEncrypted12Rows)->Unit(benchmark::kMicrosecond);

// The same without the file system: building and reading the document only.
void BM_SaveAndLoadEncrypted12RowsInMemory(benchmark::State& state) {
    const GameState game = FullGame();
    GameState loaded;
    SetEncryptValues(true);
    for (auto _ : state) {
        const std::string bytes = SaveGameToBytes(game, "21:07:45");
        if (!LoadGameFromBytes(bytes, loaded)) {
            state.SkipWithError("load failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveAndLoadEncrypted12RowsInMemory)->Unit(benchmark::kMicrosecond);

// A document of the writer's layout: records with attributes, escaped text, comments and CDATA.
std::string XmlDocument(std::size_t bytes) {
    std::string text = "<?xml version=\"1.0\"?>\r\n<Archiwum>\r\n";
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        text += "\t<Plansza nr=\"" + n + "\" opis=\"gra &quot;" + n + "&quot;\">\r\n";
        text += "\t\t<Pz>4</Pz>\r\n\t\t<IlK>6</IlK>\r\n\t\t<Wz>31620000</Wz>\r\n";
        text += "\t\t<Uwagi>ruch " + n + " &amp; odpowied\xBC &lt;dobra&gt;</Uwagi>\r\n";
        text += "\t\t<!-- zapisano " + n + " -->\r\n";
        text += "\t\t<Dane>\r\n\t\t\t<![CDATA[" + n + " <surowe> & dane]]>\r\n\t\t</Dane>\r\n";
        text += "\t</Plansza>\r\n";
    }
    return text + "</Archiwum>\r\n";
}

// Parsing alone: each document is released outside the timed region.
void BM_ParseXml(benchmark::State& state) {
    const std::string text = XmlDocument(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        auto document = std::make_unique<TpkXML>();
        if (!document->LoadFromBuffer(text)) {
            state.SkipWithError("parse failed");
            break;
        }
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseXml)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Parsing and releasing the tree, as a caller pays for it.
void BM_ParseAndReleaseXml(benchmark::State& state) {
    const std::string text = XmlDocument(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        TpkXML document;
        if (!document.LoadFromBuffer(text)) {
            state.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(document.Root->ChildCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseAndReleaseXml)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
