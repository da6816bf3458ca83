// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/UKodowanie.h"

#include <algorithm>
#include <utility>

#include "platform/Time.h"

// Pi's hexadecimal fraction, as Blowfish's constants are.
const std::array<std::uint8_t, 256> PiFractionBytes = {
    0x24, 0x3F, 0x6A, 0x88, 0x85, 0xA3, 0x08, 0xD3, 0x13, 0x19, 0x8A, 0x2E, 0x03, 0x70, 0x73, 0x44,
    0xA4, 0x09, 0x38, 0x22, 0x29, 0x9F, 0x31, 0xD0, 0x08, 0x2E, 0xFA, 0x98, 0xEC, 0x4E, 0x6C, 0x89,
    0x45, 0x28, 0x21, 0xE6, 0x38, 0xD0, 0x13, 0x77, 0xBE, 0x54, 0x66, 0xCF, 0x34, 0xE9, 0x0C, 0x6C,
    0xC0, 0xAC, 0x29, 0xB7, 0xC9, 0x7C, 0x50, 0xDD, 0x3F, 0x84, 0xD5, 0xB5, 0xB5, 0x47, 0x09, 0x17,
    0x92, 0x16, 0xD5, 0xD9, 0x89, 0x79, 0xFB, 0x1B, 0xD1, 0x31, 0x0B, 0xA6, 0x98, 0xDF, 0xB5, 0xAC,
    0x2F, 0xFD, 0x72, 0xDB, 0xD0, 0x1A, 0xDF, 0xB7, 0xB8, 0xE1, 0xAF, 0xED, 0x6A, 0x26, 0x7E, 0x96,
    0xBA, 0x7C, 0x90, 0x45, 0xF1, 0x2C, 0x7F, 0x99, 0x24, 0xA1, 0x99, 0x47, 0xB3, 0x91, 0x6C, 0xF7,
    0x08, 0x01, 0xF2, 0xE2, 0x85, 0x8E, 0xFC, 0x16, 0x63, 0x69, 0x20, 0xD8, 0x71, 0x57, 0x4E, 0x69,
    0xA4, 0x58, 0xFE, 0xA3, 0xF4, 0x93, 0x3D, 0x7E, 0x0D, 0x95, 0x74, 0x8F, 0x72, 0x8E, 0xB6, 0x58,
    0x71, 0x8B, 0xCD, 0x58, 0x82, 0x15, 0x4A, 0xEE, 0x7B, 0x54, 0xA4, 0x1D, 0xC2, 0x5A, 0x59, 0xB5,
    0x9C, 0x30, 0xD5, 0x39, 0x2A, 0xF2, 0x60, 0x13, 0xC5, 0xD1, 0xB0, 0x23, 0x28, 0x60, 0x85, 0xF0,
    0xCA, 0x41, 0x79, 0x18, 0xB8, 0xDB, 0x38, 0xEF, 0x8E, 0x79, 0xDC, 0xB0, 0x60, 0x3A, 0x18, 0x0E,
    0x6C, 0x9E, 0x0E, 0x8B, 0xB0, 0x1E, 0x8A, 0x3E, 0xD7, 0x15, 0x77, 0xC1, 0xBD, 0x31, 0x4B, 0x27,
    0x78, 0xAF, 0x2F, 0xDA, 0x55, 0x60, 0x5C, 0x60, 0xE6, 0x55, 0x25, 0xF3, 0xAA, 0x55, 0xAB, 0x94,
    0x57, 0x48, 0x98, 0x62, 0x63, 0xE8, 0x14, 0x40, 0x55, 0xCA, 0x39, 0x6A, 0x2A, 0xAB, 0x10, 0xB6,
    0xB4, 0xCC, 0x5C, 0x34, 0x11, 0x41, 0xE8, 0xCE, 0xA1, 0x54, 0x86, 0xAF, 0x7C, 0x72, 0xE9, 0x93,
};

namespace {

// Size of state.digest and the upper bound of what PhraseDigest copies out.
constexpr std::size_t DigestSize = 256;
constexpr std::size_t FoldedKeyBytes = 8;  // only K0 and K1 take input
// Rounds of the DigestCipher that finishes PhraseDigest; within the 4..16 its constructor allows.
constexpr int DigestRounds = 8;
constexpr std::uint32_t MixKeyStart = 0x55555555;
constexpr std::array<std::uint32_t, 4> ScheduleSeeds = {0x55555555, 0xAAAAAAAA, 0x33333333,
                                                        0xCCCCCCCC};

// p[0] is the lowest byte, so the bytes {0x01, 0x00, 0x00, 0x00} read as 1.
std::uint32_t LoadLittle(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void StoreLittle(std::uint8_t* p, std::uint32_t w) {
    p[0] = static_cast<std::uint8_t>(w);
    p[1] = static_cast<std::uint8_t>(w >> 8);
    p[2] = static_cast<std::uint8_t>(w >> 16);
    p[3] = static_cast<std::uint8_t>(w >> 24);
}

// Used only in MaskTransform's constructor; the same bytes {0x01, 0x00, 0x00, 0x00} read as
// 0x01000000 here.
std::uint32_t LoadBig(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// One pass of the four-word mix (eight steps).
void MixPass(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d) {
    // All arithmetic wraps modulo 2^32 because the words are uint32_t; each step adds one word
    // into the next, adds back, then XORs a word with a shift of itself.
    a += d, d += a, a ^= a >> 7;
    b += a, a += b, b ^= b << 13;
    c += b, b += c, c ^= c >> 17;
    d += c, c += d, d ^= d << 9;
    a += d, d += a, a ^= a >> 3;
    b += a, a += b, b ^= b << 7;
    c += b, b += c, c ^= d >> 15;  // d, not c: stored values depend on it
    d += c, c += d, d ^= d << 11;
}

// One pass of the eight-word mix of the subkey schedule.
void MixEight(std::array<std::uint32_t, 8>& w) {
    // The binding gives references, so every step changes w in place and later steps see the
    // earlier results.
    auto& [a, b, c, d, e, f, g, h] = w;
    a ^= b << 11, d += a, b += c;
    b ^= c >> 2, e += b, c += d;
    c ^= d << 8, f += c, d += e;
    d ^= e >> 16, g += d, e += f;
    e ^= f << 10, h += e, f += g;
    f ^= g >> 4, a += f, g += h;
    g ^= h << 8, b += g, h += a;
    h ^= a >> 9, c += h, a += b;
}

// Folding state of the digest; lives on the caller's stack.
struct DigestState {
    std::size_t digestIndex = 0;
    std::array<std::uint8_t, DigestSize> digest = PiFractionBytes;
    std::size_t keyIndex = 0;
    std::array<std::uint32_t, 4> mixKey = {MixKeyStart, MixKeyStart, MixKeyStart, MixKeyStart};

    // Each byte goes two ways: into the digest at a cycling position, so a phrase longer than 256
    // bytes wraps onto the start, and into mixKey's words 0 and 1, little-endian, keyIndex 0..7
    // choosing word and byte; after every eighth byte all four words are mixed and filling starts
    // again at word 0.
    void fold(std::uint8_t x) {
        digest[digestIndex] ^= x;
        digestIndex = (digestIndex + 1) % DigestSize;
        mixKey[keyIndex / 4] ^= static_cast<std::uint32_t>(x) << (8 * (keyIndex % 4));
        if (++keyIndex == FoldedKeyBytes) {
            MixWords(mixKey);
            keyIndex = 0;
        }
    }
};

// Two readings of the millisecond timer: the first block of CBC framing.
std::array<std::uint8_t, MaskTransform::BlockSize> TimerSeedBlock() {
    // The two readings may be equal; bytes past the eighth stay zero.
    std::array<std::uint8_t, MaskTransform::BlockSize> seed{};
    StoreLittle(seed.data(), MillisecondTimer());
    StoreLittle(seed.data() + 4, MillisecondTimer());
    return seed;
}

std::array<std::uint8_t, 16> SixteenByteKey(std::string_view passPhrase) {
    // The 8-byte key of the DES types would be the first 8 bytes of this same digest.
    std::array<std::uint8_t, 16> key{};
    PhraseDigest(passPhrase, key);
    return key;
}

}  // namespace

// The words are loaded in reverse (a from k[3]) and stored forward, so each call also reverses the
// word order around its four passes.
void MixWords(std::array<std::uint32_t, 4>& k) {
    std::uint32_t a = k[3];
    std::uint32_t b = k[2];
    std::uint32_t c = k[1];
    std::uint32_t d = k[0];
    for (int pass = 0; pass < 4; ++pass) {
        MixPass(a, b, c, d);
    }
    k = {a, b, c, d};
}

// Returns min(out.size(), 256), the number of bytes written; an empty phrase still gets the
// padding and a full digest.
std::size_t PhraseDigest(std::string_view input, std::span<std::uint8_t> out) {
    DigestState state;
    for (const char c : input) {
        state.fold(static_cast<std::uint8_t>(c));
    }
    // Padding 0x01 0x00 ... up to the next MixWords (one to eight bytes).
    state.fold(0x01);
    // Tracing a 3-byte phrase: 0x01 is the fourth byte and four zeros bring keyIndex to 8. Tracing
    // an 8-byte phrase: the mix already ran, so 0x01 and seven zeros follow.
    while (state.keyIndex != 0) {
        state.fold(0x00);
    }

    // The mixed key, as 16 little-endian bytes, keys the cipher, so each output byte depends on
    // the whole phrase and not only on the bytes XORed into its digest position.
    std::array<std::uint8_t, 16> key{};
    for (std::size_t i = 0; i < 4; ++i) {
        StoreLittle(key.data() + 4 * i, state.mixKey[i]);
    }
    const DigestCipher cipher(key, DigestRounds, DigestCipher::Direction::Encrypt);
    const std::size_t n = std::min(out.size(), DigestSize);
    // The blocks are encrypted each on its own, so only those that reach the output are needed.
    for (std::size_t offset = 0; offset < n; offset += DigestCipher::BlockSize) {
        // offset is a multiple of 16 below n, and n is at most 256, so offset is at most 240 and
        // every block lies inside the digest; for n = 20 the blocks at 0 and 16 are encrypted and
        // four bytes of the second are copied.
        cipher.transformBlock(
            std::span<std::uint8_t, DigestCipher::BlockSize>(state.digest.data() + offset, 16));
    }
    std::copy_n(state.digest.begin(), n, out.begin());
    return n;
}

DigestCipher::DigestCipher(std::span<const std::uint8_t, 16> key, int rounds, Direction direction)
    : m_direction(direction), m_rounds(std::clamp(rounds, 4, 16)) {
    const std::uint8_t* k = key.data();
    // Each of the four seeds gives eight words, the key's four little-endian words interleaved
    // with the seed, mixed eight times and stored at 8 * i; only the seed differs between the four
    // groups.
    for (std::size_t i = 0; i < ScheduleSeeds.size(); ++i) {
        const std::uint32_t s = ScheduleSeeds[i];
        std::array<std::uint32_t, 8> w = {LoadLittle(k),     s, LoadLittle(k + 4),  s,
                                          LoadLittle(k + 8), s, LoadLittle(k + 12), s};
        for (int pass = 0; pass < 8; ++pass) {
            MixEight(w);
        }
        std::copy(w.begin(), w.end(), m_z.begin() + static_cast<std::ptrdiff_t>(8 * i));
    }
}

void DigestCipher::transformBlock(std::span<std::uint8_t, BlockSize> block) const {
    std::uint8_t* p = block.data();
    std::uint32_t right0 = LoadLittle(p);
    std::uint32_t right1 = LoadLittle(p + 4);
    std::uint32_t left0 = LoadLittle(p + 8);
    std::uint32_t left1 = LoadLittle(p + 12);
    for (int r = 0; r < m_rounds; ++r) {
        // Decrypt walks the subkeys backward; together with the swapped halves written at the end,
        // a Decrypt cipher with the same key and rounds undoes an Encrypt one.
        const int subkey = m_direction == Direction::Encrypt ? r : m_rounds - 1 - r;
        std::uint32_t aa = right0;
        std::uint32_t bb = m_z[static_cast<std::size_t>(2 * subkey)];
        std::uint32_t cc = right1;
        std::uint32_t dd = m_z[static_cast<std::size_t>(2 * subkey + 1)];
        // The round function mixes the right half with two subkey words, crossing the pairs
        // between two passes; it is only XORed into the left half, so it need not be invertible
        // itself.
        MixPass(aa, bb, cc, dd);
        std::swap(aa, cc);
        std::swap(bb, dd);
        MixPass(aa, bb, cc, dd);
        const std::uint32_t newRight0 = left0 ^ aa ^ bb;
        const std::uint32_t newRight1 = left1 ^ cc ^ dd;
        left0 = right0;
        left1 = right1;
        right0 = newRight0;
        right1 = newRight1;
    }
    // Left is written where right was read; this final exchange is what makes the reversed subkey
    // order invert the block.
    StoreLittle(p, left0);
    StoreLittle(p + 4, left1);
    StoreLittle(p + 8, right0);
    StoreLittle(p + 12, right1);
}

MaskTransform::MaskTransform(std::span<const std::uint8_t, 16> key) {
    // Eighteen words use the table's first 72 bytes; the key word index cycles 0, 1, 2, 3 over the
    // 16 key bytes.
    std::array<std::uint32_t, 18> p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Blowfish's P-array, each word XORed with the next four key bytes, taken cyclically.
        p[i] = LoadBig(PiFractionBytes.data() + 4 * i) ^ LoadBig(key.data() + 4 * (i % 4));
    }
    const auto evenXor = [&p] {
        std::uint32_t x = 0;
        for (std::size_t i = 0; i < p.size(); i += 2) {
            x ^= p[i];
        }
        return x;
    };
    const auto oddXor = [&p] {
        std::uint32_t x = 0;
        for (std::size_t i = 1; i < p.size(); i += 2) {
            x ^= p[i];
        }
        return x;
    };
    // Blowfish's schedule encrypts (L, R) from zero and stores the result pair by pair; with the
    // round function cancelling, each encryption is an XOR with the parities of the array as it
    // stands at that moment.
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    // Nine pairs are replaced in order, and each parity is taken over the array including the
    // pairs already replaced.
    for (std::size_t i = 0; i < p.size(); i += 2) {
        left ^= evenXor();
        right ^= oddXor();
        p[i] = left;
        p[i + 1] = right;
    }
    // The masks are the parities of the finished array, fixed for the object's life.
    m_maskLeft = evenXor();
    m_maskRight = oddXor();
}

void MaskTransform::encryptBlock(std::uint8_t* block) const {
    // Encrypting is an XOR of the first four bytes with m_maskLeft and the next four with
    // m_maskRight, little-endian; applying it twice gives back the bytes.
    StoreLittle(block, LoadLittle(block) ^ m_maskLeft);
    StoreLittle(block + 4, LoadLittle(block + 4) ^ m_maskRight);
}

namespace {

// The framing both modes share: the text is filled up to whole blocks of `b` bytes with zero
// bytes, and the last byte says how many bytes of the last block are text (0..b-1; a block of
// its own when the text fills its blocks exactly).
void AppendPadding(std::string& out, std::size_t textSize, std::size_t b) {
    // With b = 8, 13 bytes of text give rest 5: three bytes are added and the last is 5, making
    // 16; 16 bytes of text give rest 0, so a whole block ending in 0 is added, making 24.
    const std::size_t rest = textSize % b;
    out.append(b - rest, '\0');
    out.back() = static_cast<char>(rest);
}

// The text of decrypted blocks. A count above b - 1 never comes from the encryption: a damaged
// or foreign value gives nothing.
std::optional<std::string> WithoutPadding(std::string blocks, std::size_t b) {
    // The count is the last byte read as unsigned, so values 128..255 are not taken as negative.
    const std::size_t count = static_cast<std::uint8_t>(blocks.back());
    if (count > b - 1) {
        return std::nullopt;
    }
    // Keeps the full blocks before the last one plus count bytes of it: 16 bytes ending in 5 with
    // b = 8 give 8 + 5 = 13.
    blocks.resize(blocks.size() - b + count);
    return blocks;
}

}  // namespace

// Each block is encrypted alone under the same transform, so equal text blocks give equal output
// blocks; an empty text still gives one padding block.
std::string EcbEncrypt(std::string_view plain, const BlockTransform& transform) {
    const std::size_t b = transform.blockSize();
    std::string out;
    out.reserve(plain.size() + b);
    out.append(plain);
    AppendPadding(out, plain.size(), b);
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    for (std::size_t offset = 0; offset < out.size(); offset += b) {
        transform.encryptBlock(bytes + offset);
    }
    return out;
}

std::optional<std::string> EcbDecrypt(std::string_view cipher, const BlockTransform& transform) {
    const std::size_t b = transform.blockSize();
    // Bytes past the last whole block are ignored; less than one block is refused.
    const std::size_t blocks = cipher.size() / b;
    if (blocks == 0) {
        return std::nullopt;
    }
    std::string out(cipher.substr(0, blocks * b));
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    for (std::size_t offset = 0; offset < out.size(); offset += b) {
        transform.decryptBlock(bytes + offset);
    }
    return WithoutPadding(std::move(out), b);
}

std::string CbcEncrypt(std::string_view plain, const BlockTransform& transform,
                       std::span<const std::uint8_t> seedBlock) {
    const std::size_t b = transform.blockSize();
    // The first block carries the seed: a shorter seed leaves zeros after it, and a longer one is
    // cut to b bytes.
    std::string out(b, '\0');
    std::copy_n(seedBlock.begin(), std::min(b, seedBlock.size()), out.begin());
    out += plain;
    AppendPadding(out, plain.size(), b);
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    // The seed block is encrypted before the loop, so each later block is XORed with the previous
    // block already encrypted and only then encrypted itself.
    transform.encryptBlock(bytes);
    for (std::size_t offset = b; offset < out.size(); offset += b) {
        for (std::size_t i = 0; i < b; ++i) {
            bytes[offset + i] ^= bytes[offset - b + i];
        }
        transform.encryptBlock(bytes + offset);
    }
    return out;
}

std::optional<std::string> CbcDecrypt(std::string_view cipher, const BlockTransform& transform) {
    const std::size_t b = transform.blockSize();
    const std::size_t blocks = cipher.size() / b;
    // The seed block plus at least one block, since the padding always adds one.
    if (blocks < 2) {
        return std::nullopt;
    }
    const auto* in = reinterpret_cast<const std::uint8_t*>(cipher.data());
    // out leaves out the seed, so out[offset] came from cipher[offset + b], and in[offset] below
    // is the block before it, the encrypted seed for the first block.
    std::string out(cipher.substr(b, (blocks - 1) * b));
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    for (std::size_t offset = 0; offset < out.size(); offset += b) {
        transform.decryptBlock(bytes + offset);
        for (std::size_t i = 0; i < b; ++i) {
            bytes[offset + i] ^= in[offset + i];  // the previous input block
        }
    }
    return WithoutPadding(std::move(out), b);
}

namespace {

constexpr std::string_view Base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NotBase64 = -1;

// Built at compile time: every byte value maps to its alphabet index, or to NotBase64, which '='
// also gets.
constexpr std::array<std::int8_t, 256> Base64Values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(NotBase64);
    for (std::size_t i = 0; i < Base64Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    // Five input bytes give one full group of four characters and three characters plus '=', and
    // (5 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto at = [&bytes](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += Base64Alphabet[group >> 18];
        out += Base64Alphabet[(group >> 12) & 63];
        out += Base64Alphabet[(group >> 6) & 63];
        out += Base64Alphabet[group & 63];
    }
    // One leftover byte gives two characters and "=="; two leftover bytes give three characters
    // and '='.
    if (bytes.size() - i == 1) {
        const std::uint32_t group = at(i) << 16;
        out += Base64Alphabet[group >> 18];
        out += Base64Alphabet[(group >> 12) & 63];
        out += "==";
    } else if (bytes.size() - i == 2) {
        const std::uint32_t group = at(i) << 16 | at(i + 1) << 8;
        out += Base64Alphabet[group >> 18];
        out += Base64Alphabet[(group >> 12) & 63];
        out += Base64Alphabet[(group >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Unpadded text whose length is not a multiple of four is refused; an empty text decodes to an
    // empty string.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::array<std::int32_t, 4> d{};
        std::array<bool, 4> pad{};
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            pad[k] = c == '=';
            d[k] = Base64Values[static_cast<unsigned char>(c)];
            // '=' is accepted only as a group's third or fourth character; anywhere else, like any
            // character outside the alphabet, it refuses the whole text.
            if (d[k] == NotBase64 && !(pad[k] && k >= 2)) {
                return std::nullopt;
            }
        }
        // d[0] is at most 63, so d[0] << 2 plus the top two bits of d[1] fits in a byte; the later
        // bytes are masked because d[1] << 4 keeps d[1]'s high bits above bit 7.
        out += static_cast<char>(d[0] << 2 | d[1] >> 4);
        if (!pad[2]) {
            out += static_cast<char>((d[1] << 4 | d[2] >> 2) & 0xFF);
            if (!pad[3]) {
                out += static_cast<char>((d[2] << 6 | d[3]) & 0xFF);
            }
        }
    }
    return out;
}

std::string EncryptWithType(std::string_view plain, std::uint8_t type,
                            std::string_view passPhrase) {
    // Type 0 always gives the same text for the same input; type 1 puts the timer seed in front,
    // so the output changes with time while still decrypting to the same text.
    switch (type) {
        case 0:
            return EncodeBase64(EcbEncrypt(plain, MaskTransform(SixteenByteKey(passPhrase))));
        case 1:
            return EncodeBase64(
                CbcEncrypt(plain, MaskTransform(SixteenByteKey(passPhrase)), TimerSeedBlock()));
        default:
            return {};
    }
}

std::string DecryptWithType(std::string_view encrypted, std::uint8_t type,
                            std::string_view passPhrase) {
    // Every failure (unknown type, bad Base64, too short, bad padding count) ends as an empty
    // string, which cannot be told from an empty plaintext.
    if (type > 1) {
        return {};
    }
    const std::optional<std::string> bytes = DecodeBase64(encrypted);
    if (!bytes) {
        return {};
    }
    const MaskTransform transform(SixteenByteKey(passPhrase));
    std::optional<std::string> plain =
        type == 0 ? EcbDecrypt(*bytes, transform) : CbcDecrypt(*bytes, transform);
    return plain ? std::move(*plain) : std::string();
}

std::string EncryptString(std::string_view plain) {
    // Both wrappers use the same CipherType and PassPhrase, so DecryptString reads back what
    // EncryptString wrote.
    return EncryptWithType(plain, CipherType, PassPhrase);
}

std::string DecryptString(std::string_view encrypted) {
    return DecryptWithType(encrypted, CipherType, PassPhrase);
}
