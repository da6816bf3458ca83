// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board file (".txv"): the running game as a small XML document, one top-level element
// "Plansza" whose children "Pz", "IlK", "Pow", "Il", "Wz", "Pr0".."Pr<n-1>", "Last" and "Code"
// hold the board parameters, the hidden row and the attempt rows as short ANSI texts. Every value
// is stored encrypted (EncryptString) or plain; "Code" tells which: the encrypted form of "True",
// or the literal "NoCode".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameState.h"

class TpkXML;

// Board files larger than this are refused before they are read.
inline constexpr std::size_t MaxBoardFileBytes = 64 * 1024;

// Whether values are encrypted: true at program start, set by every LoadGame from the file's
// "Code" (also when the load then fails), read by every SaveGame.
bool GetEncryptValues();
void SetEncryptValues(bool encrypt);

// Writes settings, hidden row and attempt rows to the file, "Last" holding the local time of day.
// The file is replaced atomically: on any failure the earlier file stays intact and the result
// is false. A game that could not be continued from the file (see LoadGame) is not written.
bool SaveGame(const std::string& fileName, const GameState& state);
// The same with a given "Last" text (ANSI), for repeatable output.
bool SaveGame(const std::string& fileName, const GameState& state, std::string_view lastText);
// The bytes SaveGame would write, for any game (the checks of SaveGame are not made here).
std::string SaveGameToBytes(const GameState& state, std::string_view lastText);

// The bytes of an encrypted board file of the game (every value encrypted, "Code" the encrypted
// "True"), whatever GetEncryptValues says, which stays as it was. Empty when SaveGame would
// refuse the game (it could not be continued from the file) or anything fails.
std::string EncryptedGameBytes(const GameState& state, std::string_view lastText);

// Reads a board file. The game changes only when the whole file was read (its markup accepted,
// end tags that are missing at the very end aside) and is valid: "Pz" and "IlK" in 4..8 (and
// without repeats at least as many colours as fields), "Il" in 1..MaxAttemptRows, hidden-row
// colours 1..colourCount in fields 1..fieldCount, attempt colours 0..colourCount, slots above
// fieldCount empty, every row but the last complete. Then it sets settings, hiddenRow and plansza,
// currentRow to the number of rows, currentField to 1 and every matched mark to 0; inProgress and
// painting are the caller's. Otherwise the result is false and the game is exactly as it was.
// Either way the encryption flag follows the file's "Code"; a missing file (or a folder) reads as
// an empty document, so plain. A file that is there but cannot be read, or is larger than
// MaxBoardFileBytes, fails without touching the flag.
bool LoadGame(const std::string& fileName, GameState& state);
// The same from the bytes of a file.
bool LoadGameFromBytes(std::string_view bytes, GameState& state);

// EncryptString of the text when values are encrypted, the text itself otherwise.
std::string EncodeValue(std::string_view text);
// DecryptString of the text (empty when it does not decrypt) when values are encrypted, the
// text itself otherwise.
std::string DecodeValue(std::string_view text);

// Sets the Text of the element name below "Plansza", creating either when missing.
void PutBoardValue(TpkXML& document, std::string_view name, std::string_view text);
// The Text of the element name below "Plansza" (names match without regard to case); both are
// created when missing, so a missing element reads as the empty text.
std::string GetBoardValue(TpkXML& document, std::string_view name);

// The colours of all eight slots, slot 1 first, in decimal with no separator ("31452000").
std::string RowToText(const PegRow& row);
// Slot k takes the k-th character as one decimal digit, its mark 0; characters after the eighth
// are ignored. False for a text shorter than eight characters or a non-digit among the first
// eight (the slots before it are already overwritten).
bool TextToRow(std::string_view text, PegRow& row);

// A whole text as a signed 32-bit integer: leading spaces, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x" or "0x". False for an empty text, any other
// character, or a value outside the 32-bit range.
bool TextToInt(std::string_view text, std::int32_t& value);
