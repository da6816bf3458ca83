// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/UKodowanie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/Text.h"

namespace {

// PhraseDigest fills at most the buffer and returns how many bytes it wrote; shrinking to that
// count lets a request for 300 come back as 256.
std::vector<std::uint8_t> Digest(std::string_view input, std::size_t n) {
    std::vector<std::uint8_t> out(n);
    out.resize(PhraseDigest(input, out));
    return out;
}

// Turns a refused decode into the text "<failed>", so accepted and refused cases share one
// expectation column.
std::string DecodedOrFail(std::string_view base64) {
    const auto bytes = DecodeBase64(base64);
    return bytes ? *bytes : "<failed>";
}

// Hex digit `position` (0 = first after the point) of pi's fraction by the Bailey-Borwein-Plouffe
// formula, computed here independently of the table under test.
int PiHexDigit(int position) {
    // Returns the fractional part of the sum over k of 16^(position - k) / (8k + j).
    const auto series = [position](int j) {
        double sum = 0;
        for (int k = 0; k <= position; ++k) {
            const std::uint64_t modulus =
                8u * static_cast<std::uint64_t>(k) + static_cast<std::uint64_t>(j);
            // While k is at most position, the power of 16 is a whole number, so it is reduced
            // modulo 8k + j by square and multiply; starting from 1 % modulus makes the modulus-1
            // case, k = 0 and j = 1, give 0.
            std::uint64_t power = 1 % modulus;
            std::uint64_t base = 16 % modulus;
            for (int e = position - k; e > 0; e >>= 1) {
                if ((e & 1) != 0) {
                    power = power * base % modulus;
                }
                base = base * base % modulus;
            }
            sum += static_cast<double>(power) / static_cast<double>(modulus);
            // Dropping the whole part after each term keeps the double small and its fraction
            // precise.
            sum -= std::floor(sum);
        }
        // Twenty terms with negative powers of 16 add the tail, each at least 16 times smaller
        // than the one before.
        for (int k = position + 1; k <= position + 20; ++k) {
            sum += std::pow(16.0, position - k) / (8.0 * k + j);
        }
        return sum - std::floor(sum);
    };
    // The fractional part of this combination times 16 is the wanted digit: for position 0 the
    // fraction is about 0.14159, and 16 times that is about 2.27, which gives 2.
    double x = 4 * series(1) - 2 * series(4) - series(5) - series(6);
    x -= std::floor(x);
    return static_cast<int>(16 * x);
}

// Fixed outputs for two inputs at two lengths; any change to PhraseDigest alters them.
TEST(UKodowaniePhraseDigest, KnownVectors) {
    EXPECT_EQ(Digest("abc", 16),
              (std::vector<std::uint8_t>{0x2A, 0xA1, 0x7B, 0xAA, 0x76, 0xA4, 0xC4, 0xCD, 0x4B, 0x73,
                                         0xA5, 0xF9, 0x34, 0xB4, 0xCC, 0x1A}));
    EXPECT_EQ(Digest("abcdefgh", 8),
              (std::vector<std::uint8_t>{0x0C, 0xB7, 0x4F, 0xF7, 0x3A, 0x8F, 0x99, 0xB2}));
}

TEST(UKodowaniePhraseDigest, ShorterDigestsArePrefixesAndLengthIsCapped) {
    const std::vector<std::uint8_t> full = Digest(PassPhrase, 256);
    ASSERT_EQ(full.size(), 256u);
    // Lengths on both sides of 16, the key size used elsewhere in this file.
    for (const std::size_t n : {1u, 8u, 15u, 16u, 17u, 100u}) {
        EXPECT_EQ(
            Digest(PassPhrase, n),
            std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)))
            << n;
    }
    EXPECT_EQ(Digest(PassPhrase, 300), full) << "more than 256 gives 256";
    EXPECT_NE(Digest("abc", 256), full);
    // Inputs reaching past the 256-byte buffer and of every padding length.
    for (const std::size_t length : {0u, 7u, 8u, 9u, 255u, 256u, 600u}) {
        EXPECT_EQ(Digest(std::string(length, 'x'), 16).size(), 16u);
        // Inputs one byte apart must differ, so the length itself affects the result.
        EXPECT_NE(Digest(std::string(length, 'x'), 16), Digest(std::string(length + 1, 'x'), 16))
            << length;
    }
}

TEST(UKodowaniePhraseDigest, StartsFromPisHexadecimalFraction) {
    for (int i = 0; i < 256; ++i) {
        // Byte i packs hex digit 2i as its high nibble and digit 2i + 1 as its low one, so byte 0
        // is digits 0 and 1.
        const int expected = PiHexDigit(2 * i) << 4 | PiHexDigit(2 * i + 1);
        ASSERT_EQ(PiFractionBytes[static_cast<std::size_t>(i)], expected) << "byte " << i;
    }
}

TEST(UKodowanieDigestCipher, DecryptionUndoesEncryptionAndRoundsAreClamped) {
    std::array<std::uint8_t, 16> key{};
    std::array<std::uint8_t, 16> plain{};
    for (std::uint8_t i = 0; i < 16; ++i) {
        key[i] = static_cast<std::uint8_t>(i * 17 + 3);
        plain[i] = static_cast<std::uint8_t>(255 - i * 7);
    }
    struct Case {
        int requested;
        int used;
    };
    // Requested round counts are clamped to 4..16: -1 runs 4 and 99 runs 16, while 4, 8 and 16
    // pass unchanged.
    for (const Case c : {Case{-1, 4}, Case{4, 4}, Case{8, 8}, Case{16, 16}, Case{99, 16}}) {
        const DigestCipher encrypt(key, c.requested, DigestCipher::Direction::Encrypt);
        const DigestCipher decrypt(key, c.requested, DigestCipher::Direction::Decrypt);
        EXPECT_EQ(encrypt.rounds(), c.used);
        auto block = plain;
        encrypt.transformBlock(block);
        EXPECT_NE(block, plain);
        // Encrypting with the clamped count must give the same block, so the clamp changes the
        // work done and not only the reported count.
        const DigestCipher exact(key, c.used, DigestCipher::Direction::Encrypt);
        auto same = plain;
        exact.transformBlock(same);
        EXPECT_EQ(block, same) << "clamped to " << c.used;
        // Decrypting with the same requested count is clamped the same way and restores the text.
        decrypt.transformBlock(block);
        EXPECT_EQ(block, plain) << c.requested;
    }
}

TEST(UKodowanieMaskTransform, IsItsOwnInverseAndXorsLittleEndianHalves) {
    const std::array<std::uint8_t, 16> key = {1, 2,  3,  4,  5,  6,  7,  8,
                                              9, 10, 11, 12, 13, 14, 15, 16};
    const MaskTransform mask(key);
    std::array<std::uint8_t, 8> block{};
    // Encrypting zeros exposes the masks: byte j of each half is bits 8j to 8j + 7 of maskLeft or
    // maskRight, least significant byte first.
    mask.encryptBlock(block.data());
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(block[j], static_cast<std::uint8_t>(mask.maskLeft() >> (8 * j)));
        EXPECT_EQ(block[4 + j], static_cast<std::uint8_t>(mask.maskRight() >> (8 * j)));
    }
    std::array<std::uint8_t, 8> text = {'G', 'l', 'o', 'w', 'o', 'l', 'a', 'm'};
    auto copy = text;
    mask.encryptBlock(copy.data());
    EXPECT_NE(copy, text);
    // A second pass restores the text, as XOR with the same mask undoes itself.
    mask.encryptBlock(copy.data());
    EXPECT_EQ(copy, text);

    std::array<std::uint8_t, 16> otherKey = key;
    // Flipping one key bit must change the left mask.
    otherKey[0] ^= 1;
    const MaskTransform other(otherKey);
    EXPECT_NE(other.maskLeft(), mask.maskLeft());
}

TEST(UKodowanieBase64, EncodesTheStandardVectors) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeBase64(c.bytes), c.text);
        EXPECT_EQ(DecodedOrFail(c.text), c.bytes) << c.text;
    }
    // Every byte value twice over, long enough to show that no line breaks are inserted.
    const std::string bytes = AllBytes() + AllBytes();
    const std::string text = EncodeBase64(bytes);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "no line breaks however long";
    EXPECT_EQ(DecodedOrFail(text), bytes);
}

TEST(UKodowanieBase64, DecodingAcceptsAndRefuses) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // "<failed>" when refused
    };
    // Only the Base64 alphabet and padding are taken: each ASCII symbol between '+' and 'z' that
    // lies outside the alphabet is refused, so a range check alone would not pass. A '=' in third
    // place ends the group and decoding goes on with the next one, and unused low bits of the last
    // character are dropped, so "Zh==" gives "f".
    const Case cases[] = {
        {"padded group followed by more", "Zg==Zm8=Zm9v", "ffofoo"},
        {"third '=' ends the group", "Zg=A", "f"},
        {"unused low bits are dropped", "Zh==", "f"},
        {"space", "Zm9v Zg==", "<failed>"},
        {"line break", "Zm9v\r\nZg==", "<failed>"},
        {"below '+'", "Zm9*", "<failed>"},
        {"above 'z'", "Zm9{", "<failed>"},
        {"',' between '+' and 'z'", "Zm,v", "<failed>"},
        {"'-' between '+' and 'z'", "Zm9-", "<failed>"},
        {"':' between '+' and 'z'", "Z:9v", "<failed>"},
        {"'@' between '+' and 'z'", "@m9v", "<failed>"},
        {"'_' between '+' and 'z'", "Zm_v", "<failed>"},
        {"'=' first", "=m9v", "<failed>"},
        {"'=' second", "Z=9v", "<failed>"},
        {"all padding", "====", "<failed>"},
        {"one trailing character", "Zm9vZ", "<failed>"},
        {"three trailing characters", "Zm9vZm8", "<failed>"},
        {"non-ASCII byte", "Zm9\xB9", "<failed>"},
        {"NUL byte", std::string("Zm9\0", 4), "<failed>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodedOrFail(c.text), c.expected) << c.name;
    }
}

TEST(UKodowanieEncryptString, LengthsAndPadding) {
    struct Case {
        std::size_t textLength;
        std::size_t encryptedLength;
        const char* ending;
    };
    // The text is padded to whole 8-byte blocks plus one more: 0 to 7 bytes give 8, 8 to 15 give
    // 16, 16 to 23 give 24, 24 gives 32, and 100 gives 104. Base64 makes 8 bytes into 12
    // characters ending "=", 16 into 24 ending "==", 24 into 32 without padding, and 104 into 140
    // ending "=".
    const Case cases[] = {
        {0, 12, "="},   {1, 12, "="}, {7, 12, "="}, {8, 24, "=="}, {10, 24, "=="},
        {15, 24, "=="}, {16, 32, ""}, {23, 32, ""}, {24, 44, "="}, {100, 140, "="},
    };
    for (const Case& c : cases) {
        const std::string text(c.textLength, 'q');
        const std::string encrypted = EncryptString(text);
        EXPECT_EQ(encrypted.size(), c.encryptedLength) << c.textLength;
        const std::string ending = c.ending;
        // Takes the last ending length plus one characters: the first '=' must sit at index 1, so
        // the ending is all '=' and the character before it is not; with no ending, the last
        // character must not be '='.
        EXPECT_EQ(encrypted.substr(encrypted.size() - ending.size() - 1).find_first_of('='),
                  ending.empty() ? std::string::npos : 1)
            << c.textLength << ": " << encrypted;
        EXPECT_EQ(DecryptString(encrypted), text) << c.textLength;
    }
    // Both fit in one block, so every settings line except the ten-byte marker takes 12
    // characters.
    EXPECT_EQ(EncryptString("True").size(), 12u);
    EXPECT_EQ(EncryptString("False").size(), 12u);
}

TEST(UKodowanieEncryptString, DeterministicRoundTripOfEveryByte) {
    const std::string bytes = AllBytes();
    // The same text always encrypts to the same characters, with nothing random mixed in.
    EXPECT_EQ(EncryptString(bytes), EncryptString(bytes));
    EXPECT_EQ(DecryptString(EncryptString(bytes)), bytes);
    // Lengths 0 to 40 cover every remainder modulo 8 several times.
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string text = bytes.substr(200, n);
        EXPECT_EQ(DecryptString(EncryptString(text)), text) << n;
    }
    for (const char* text : {"Zgadulator", "6", "8", "True", "False", ""}) {
        const std::string encrypted = EncryptString(text);
        // Re-encrypting a decrypted line gives the same characters, so reading and rewriting a
        // settings line does not change it.
        EXPECT_EQ(EncryptString(DecryptString(encrypted)), encrypted) << text;
    }
}

// The stored files hold these characters; a change here makes every existing file unreadable.
TEST(UKodowanieEncryptString, StoredFormatIsStable) {
    const std::string zeros(8, '\0');
    const MaskTransform mask([] {
        std::array<std::uint8_t, 16> key{};
        PhraseDigest(PassPhrase, key);
        return key;
    }());
    // The expected bytes are built from their parts: an 8-byte text block of zeros and an all-zero
    // final block, each masked on its own with the first 16 digest bytes of PassPhrase, then
    // encoded as Base64.
    std::string expected = zeros + zeros;
    mask.encryptBlock(reinterpret_cast<std::uint8_t*>(expected.data()));
    mask.encryptBlock(reinterpret_cast<std::uint8_t*>(expected.data() + 8));
    EXPECT_EQ(EncryptString(zeros), EncodeBase64(expected));
    // These fixed strings pin the stored form of "True" and of the marker.
    EXPECT_EQ(EncryptString("True"), "QJOPA+wbhvo=");
    EXPECT_EQ(EncryptString("Zgadulator"), "ToabApl354p7k/pm7BuG/A==");
}

TEST(UKodowanieEncryptString, EachEncryptedByteDependsOnlyOnItsTextByte) {
    const std::string a = "Glowolamacz 2.0!";  // two whole blocks and an empty final block
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::string b = a;
        b[i] = static_cast<char>(b[i] ^ 0x5A);
        const std::string ea = *DecodeBase64(EncryptString(a));
        const std::string eb = *DecodeBase64(EncryptString(b));
        ASSERT_EQ(ea.size(), eb.size());
        for (std::size_t j = 0; j < ea.size(); ++j) {
            // Only the flipped position may change, in the final block too, so no output byte
            // depends on another text byte.
            EXPECT_EQ(ea[j] == eb[j], j != i) << "changed " << i << ", byte " << j;
        }
    }
}

TEST(UKodowanieDecryptString, FailuresGiveTheEmptyText) {
    const std::string good = EncryptString("Zgadulator");
    const MaskTransform mask([] {
        std::array<std::uint8_t, 16> key{};
        PhraseDigest(PassPhrase, key);
        return key;
    }());
    // A lone final block: seven zero text bytes with the count in the last byte, masked like
    // EncryptString's blocks.
    const auto finalBlockWithCount = [&mask](std::uint8_t count) {
        std::string block(8, '\0');
        block[7] = static_cast<char>(count);
        mask.encryptBlock(reinterpret_cast<std::uint8_t*>(block.data()));
        return EncodeBase64(block);
    };
    // Count 7 keeps all seven text bytes; 8 and 255 below ask for more than the block holds.
    ASSERT_EQ(DecryptString(finalBlockWithCount(7)), std::string(7, '\0')) << "largest count";

    struct Case {
        const char* name;
        std::string text;
    };
    // "AAAA" decodes to 3 bytes and "AAAAAAAAAA==" to 7, both short of one block; a space, a
    // trailing line break or a wrong length makes the Base64 step itself fail.
    const Case cases[] = {
        {"empty text", ""},
        {"fewer than 8 bytes", "AAAA"},
        {"seven bytes", "AAAAAAAAAA=="},
        {"count 8", finalBlockWithCount(8)},
        {"count 255", finalBlockWithCount(255)},
        {"space inside", good.substr(0, 4) + " " + good.substr(5)},
        {"line break after", good + "\n"},
        {"CR LF after", good + "\r\n"},
        {"not a multiple of four", good.substr(0, good.size() - 1)},
        {"character outside the alphabet", "ToabApl354p7k/pm7BuG.A=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecryptString(c.text), "") << c.name;
    }
}

TEST(UKodowanieDecryptString, BytesAfterTheFinalBlockAreIgnored) {
    const std::string encrypted = EncryptString("6");
    // "6" fills one block, and the 3 or 5 decoded bytes after it are not read; the marker's two
    // blocks likewise ignore what follows them.
    EXPECT_EQ(DecryptString(encrypted + "AAAA"), "6");
    EXPECT_EQ(DecryptString(encrypted + "AAAAAAA="), "6");
    EXPECT_EQ(DecryptString(EncryptString("Zgadulator") + "QUJD"), "Zgadulator");
}

TEST(UKodowanieEncryptWithType, OtherTypes) {
    // Types 2 to 255 give the empty text in both directions.
    for (int type = 2; type <= 255; ++type) {
        const auto t = static_cast<std::uint8_t>(type);
        EXPECT_EQ(EncryptWithType("text", t, PassPhrase), "") << type;
        EXPECT_EQ(DecryptWithType(EncryptString("text"), t, PassPhrase), "") << type;
    }
    // Type 1 chains the blocks from a timer block: its own round trip, a block longer.
    for (const std::size_t n : {0u, 5u, 8u, 17u}) {
        const std::string text(n, 'k');
        const std::string encrypted = EncryptWithType(text, 1, PassPhrase);
        // Type 1 puts the timer block in front of type 0's layout: 0 and 5 bytes give 16, 8 give
        // 24, and 17 give 32.
        EXPECT_EQ(DecodeBase64(encrypted)->size(), 8 * (n / 8 + 2));
        EXPECT_EQ(DecryptWithType(encrypted, 1, PassPhrase), text);
    }
    // Type 0's "abc" is a single block, too short to hold both a timer block and a final block.
    EXPECT_EQ(DecryptWithType(EncryptString("abc"), 1, PassPhrase), "") << "one block only";
    // Another pass phrase gives other characters, and reads its own.
    EXPECT_NE(EncryptWithType("abc", 0, "other"), EncryptString("abc"));
    EXPECT_EQ(DecryptWithType(EncryptWithType("abc", 0, "other"), 0, "other"), "abc");
}

TEST(UKodowanieCbcFraming, ChainsTheBlocks) {
    const std::array<std::uint8_t, 16> key{};
    const MaskTransform mask(key);
    const std::array<std::uint8_t, 8> seed = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string text =
        "abcdefgh"
        "abcdefgh";
    // Sixteen bytes made of two equal text blocks come out as 32.
    const std::string out = CbcEncrypt(text, mask, seed);
    ASSERT_EQ(out.size(), 32u);
    // The blocks at offsets 8 and 16 carry the two equal text blocks, and chaining must make them
    // differ.
    EXPECT_NE(out.substr(8, 8), out.substr(16, 8)) << "equal blocks differ once chained";
    EXPECT_EQ(CbcDecrypt(out, mask), text);
    // Bytes past the last block are ignored, as in DecryptString.
    EXPECT_EQ(CbcDecrypt(out + "xyz", mask), text);
    // Fifteen bytes are less than two whole blocks, so decryption gives no value.
    EXPECT_FALSE(CbcDecrypt(out.substr(0, 15), mask));
}

}  // namespace
