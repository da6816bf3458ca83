// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/UZapis.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "persistence/PKXML.h"
#include "persistence/UKodowanie.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Time.h"

namespace {

bool encryptValues = true;

constexpr std::u16string_view BoardElement = u"Plansza";

std::string AttemptRowName(std::size_t index) {
    return "Pr" + std::to_string(index);
}

// Everything a continued game relies on: parameters the board can show, a hidden row of real
// colours, one to twelve attempt rows of known colours, all checked but the last, and nothing
// beyond the fields in play (the file keeps one digit per slot).
bool IsContinuable(const GameSettings& settings, const PegRow& hiddenRow,
                   const std::vector<PegRow>& rows) {
    if (!IsValidSettings(settings)) {
        return false;
    }
    if (rows.empty() || rows.size() > static_cast<std::size_t>(MaxAttemptRows)) {
        return false;
    }
    const auto colourIn = [](std::int32_t colour, std::int32_t low, std::int32_t high) {
        return colour >= low && colour <= high;
    };
    for (int slot = 1; slot <= SlotsPerRow; ++slot) {
        const bool inPlay = slot <= settings.fieldCount;
        const std::int32_t colour = hiddenRow[slot].colour;
        if (inPlay ? !colourIn(colour, 1, settings.colourCount) : colour != 0) {
            return false;
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool mustBeComplete = r + 1 < rows.size();
        for (int slot = 1; slot <= SlotsPerRow; ++slot) {
            const bool inPlay = slot <= settings.fieldCount;
            const std::int32_t colour = rows[r][slot].colour;
            const std::int32_t lowest = mustBeComplete ? 1 : 0;
            if (inPlay ? !colourIn(colour, lowest, settings.colourCount) : colour != 0) {
                return false;
            }
        }
    }
    return true;
}

// `encrypt` rather than the flag, so the autosave can be encrypted whatever the player's saves
// are.
void BuildDocument(TpkXML& document, const GameState& state, std::string_view lastText,
                   bool encrypt) {
    const auto encode = [encrypt](std::string_view text) {
        return encrypt ? EncryptString(text) : std::string(text);
    };
    const std::size_t rowCount = state.plansza.size();
    PutBoardValue(document, "Pz", encode(std::to_string(state.settings.fieldCount)));
    PutBoardValue(document, "IlK", encode(std::to_string(state.settings.colourCount)));
    PutBoardValue(document, "Pow", encode(state.settings.repeatsAllowed ? "1" : "0"));
    PutBoardValue(document, "Il", encode(std::to_string(rowCount)));
    PutBoardValue(document, "Wz", encode(RowToText(state.hiddenRow)));
    for (std::size_t i = 0; i < rowCount; ++i) {
        PutBoardValue(document, AttemptRowName(i), encode(RowToText(state.plansza[i])));
    }
    PutBoardValue(document, "Last", encode(lastText));
    PutBoardValue(document, "Code", encode(encrypt ? "True" : "NoCode"));
    document.Unicode = false;
}

// "Code" alone tells whether the values are encrypted: it must decrypt to exactly "True".
void ReadEncryptionFlag(TpkXML& document) {
    encryptValues = true;
    const std::string code = GetBoardValue(document, "Code");
    if (code.empty()) {
        encryptValues = false;
        return;
    }
    encryptValues = DecodeValue(code) == "True";
}

std::optional<std::int32_t> ReadInt(TpkXML& document, std::string_view name) {
    std::int32_t value = 0;
    if (!TextToInt(DecodeValue(GetBoardValue(document, name)), value)) {
        return std::nullopt;
    }
    return value;
}

bool ReadGame(std::string_view bytes, GameState& state) {
    TpkXML document;
    const bool parsed = document.LoadFromBuffer(bytes);
    // The flag follows whatever "Code" the document holds, even one that is then refused.
    ReadEncryptionFlag(document);
    // A file cut short or damaged in its markup is refused as a whole, even where the values
    // read so far would make a game.
    if (!parsed) {
        return false;
    }

    // Everything is read into a staged copy; the game changes only when all of it is valid.
    GameSettings settings;
    const std::optional<std::int32_t> fieldCount = ReadInt(document, "Pz");
    const std::optional<std::int32_t> colourCount = ReadInt(document, "IlK");
    const std::optional<std::int32_t> repeats = ReadInt(document, "Pow");
    const std::optional<std::int32_t> rowCount = ReadInt(document, "Il");
    if (!fieldCount || !colourCount || !repeats || !rowCount) {
        return false;
    }
    settings.fieldCount = *fieldCount;
    settings.colourCount = *colourCount;
    settings.repeatsAllowed = *repeats == 1;
    // Checked before any row is made, so a huge count costs nothing.
    if (*rowCount < 1 || *rowCount > MaxAttemptRows) {
        return false;
    }

    PegRow hiddenRow;
    if (!TextToRow(DecodeValue(GetBoardValue(document, "Wz")), hiddenRow)) {
        return false;
    }
    std::vector<PegRow> rows(static_cast<std::size_t>(*rowCount));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!TextToRow(DecodeValue(GetBoardValue(document, AttemptRowName(i))), rows[i])) {
            return false;
        }
    }
    if (!IsContinuable(settings, hiddenRow, rows)) {
        return false;
    }

    state.settings = settings;
    state.hiddenRow = hiddenRow;
    state.plansza = std::move(rows);
    state.currentRow = state.rowCount();
    state.currentField = 1;
    return true;
}

}  // namespace

bool GetEncryptValues() {
    return encryptValues;
}

void SetEncryptValues(bool encrypt) {
    encryptValues = encrypt;
}

std::string EncodeValue(std::string_view text) {
    return encryptValues ? EncryptString(text) : std::string(text);
}

std::string DecodeValue(std::string_view text) {
    return encryptValues ? DecryptString(text) : std::string(text);
}

void PutBoardValue(TpkXML& document, std::string_view name, std::string_view text) {
    TpkXMLNode* board = document.FindNode(BoardElement, true);
    board->FindChild(AnsiToWide(name), true)->Text = AnsiToWide(text);
}

std::string GetBoardValue(TpkXML& document, std::string_view name) {
    TpkXMLNode* board = document.FindNode(BoardElement, true);
    return WideToAnsi(board->FindChild(AnsiToWide(name), true)->Text);
}

std::string RowToText(const PegRow& row) {
    std::string text;
    for (int slot = 1; slot <= SlotsPerRow; ++slot) {
        text += std::to_string(row[slot].colour);
    }
    return text;
}

bool TextToRow(std::string_view text, PegRow& row) {
    for (int slot = 1; slot <= SlotsPerRow; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        if (index >= text.size() || text[index] < '0' || text[index] > '9') {
            return false;
        }
        row[slot].colour = text[index] - '0';
        row[slot].matched = 0;
    }
    return true;
}

bool TextToInt(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) {
        return false;
    }
    constexpr std::int64_t limit = std::int64_t{1} << 31;  // the magnitude of INT32_MIN
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return false;
        }
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX) {
        return false;
    }
    value = static_cast<std::int32_t>(result);
    return true;
}

namespace {

bool WriteGame(const std::string& fileName, const GameState& state, std::string_view lastText) {
    // A file the game could not be continued from would be a save that silently failed.
    if (!IsContinuable(state.settings, state.hiddenRow, state.plansza)) {
        return false;
    }
    TpkXML document;
    BuildDocument(document, state, lastText, encryptValues);
    return document.SaveToFile(fileName);
}

}  // namespace

std::string SaveGameToBytes(const GameState& state, std::string_view lastText) {
    TpkXML document;
    BuildDocument(document, state, lastText, encryptValues);
    return document.AsBytes();
}

std::string EncryptedGameBytes(const GameState& state, std::string_view lastText) {
    try {
        if (!IsContinuable(state.settings, state.hiddenRow, state.plansza)) {
            return {};
        }
        TpkXML document;
        BuildDocument(document, state, lastText, true);
        return document.AsBytes();
    } catch (const std::exception&) {
        return {};
    }
}

// Each public entry point below catches every failure once; what it calls may throw.
bool SaveGame(const std::string& fileName, const GameState& state, std::string_view lastText) {
    try {
        return WriteGame(fileName, state, lastText);
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveGame(const std::string& fileName, const GameState& state) {
    try {
        return WriteGame(fileName, state, LocalTimeOfDayText());
    } catch (const std::exception&) {
        return false;
    }
}

bool LoadGame(const std::string& fileName, GameState& state) {
    try {
        // Nothing there (or a folder): an empty document, whose missing "Code" makes later
        // saves plain. A file that is there but cannot be read, or is too large, fails before
        // anything is looked at, so it leaves the flag alone too.
        if (!FileExists(fileName)) {
            return ReadGame(std::string_view(), state);
        }
        const std::optional<std::string> bytes = ReadWholeFile(fileName, MaxBoardFileBytes);
        return bytes && ReadGame(*bytes, state);
    } catch (const std::exception&) {
        return false;
    }
}

bool LoadGameFromBytes(std::string_view bytes, GameState& state) {
    try {
        return ReadGame(bytes, state);
    } catch (const std::exception&) {
        return false;
    }
}
