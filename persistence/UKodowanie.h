// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// String encryption of stored values: 8-bit text in, Base64 text out, and back. Deterministic
// for the cipher type in force; any failure gives the empty text, never an exception.
//
// The keys are derived from the pass phrase on every call (no key is cached); a call on a short
// text takes about a microsecond.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The cipher type and pass phrase of every stored value. Files written earlier are read with
// them, so they never change.
inline constexpr std::uint8_t CipherType = 0;
inline constexpr std::string_view PassPhrase = "Ckklvstkoy 7382 Luhetv";

// EncryptWithType / DecryptWithType with CipherType and PassPhrase.
std::string EncryptString(std::string_view plain);
std::string DecryptString(std::string_view encrypted);

// Cipher types: 0 MaskTransform in ECB framing (the type in force), 1 MaskTransform in CBC
// framing. Types 2 to 7 (DES, two-key triple DES and Rijndael-128, each in ECB and CBC framing)
// are not built: like any type above 7 they give the empty text in both directions.
// Encryption of any text succeeds for types 0 and 1; type 0 gives 8 * (n / 8 + 1) bytes, i.e.
// 12 Base64 characters for 0..7 characters of text, 24 for 8..15 and so on. Type 1 starts with
// a block made from the millisecond timer, so its output differs from call to call.
// Decryption gives the empty text for anything but the Base64 of a whole framed message:
// characters outside the Base64 alphabet, '=' in the first two places of a group, a length that
// is not a multiple of four, fewer than one block of bytes, or a count byte above 7. Bytes after
// the final block are ignored.
std::string EncryptWithType(std::string_view plain, std::uint8_t type, std::string_view passPhrase);
std::string DecryptWithType(std::string_view encrypted, std::uint8_t type,
                            std::string_view passPhrase);

// ---- Building blocks, for tests and tools ----------------------------------------------------

// The first 256 bytes of the hexadecimal fraction of pi (0x24 0x3F 0x6A 0x88 ...), two hex
// digits a byte; the first 72 of them are Blowfish's initial P-array.
extern const std::array<std::uint8_t, 256> PiFractionBytes;

// The key digest of a pass phrase: fills out with the first min(out.size(), 256) bytes of the
// 256-byte digest of input and returns that count. A shorter digest is a prefix of a longer one.
std::size_t PhraseDigest(std::string_view input, std::span<std::uint8_t> out);

// Four passes of the digest's word mix over K0..K3 (k[0] = K0); the words come back in reverse
// order, as the digest expects.
void MixWords(std::array<std::uint32_t, 4>& k);

// The 128-bit block cipher that finishes the digest: a Feistel network of 4..16 rounds whose
// subkeys come from an eight-word mix of the key.
class DigestCipher {
public:
    static constexpr std::size_t BlockSize = 16;
    enum class Direction : std::uint8_t { Encrypt, Decrypt };

    // rounds is clamped to 4..16; Decrypt uses the same subkeys in reverse order, undoing
    // Encrypt with the same key and round count.
    DigestCipher(std::span<const std::uint8_t, 16> key, int rounds, Direction direction);

    int rounds() const { return m_rounds; }
    void transformBlock(std::span<std::uint8_t, BlockSize> block) const;

private:
    Direction m_direction;
    int m_rounds;
    std::array<std::uint32_t, 32> m_z{};
};

// A block transform for the framings below.
class BlockTransform {
public:
    virtual ~BlockTransform() = default;
    virtual std::size_t blockSize() const = 0;
    // Each transforms blockSize() bytes in place.
    virtual void encryptBlock(std::uint8_t* block) const = 0;
    virtual void decryptBlock(std::uint8_t* block) const = 0;
};

// Types 0 and 1: Blowfish's key schedule reduced to two 32-bit masks, XORed into the two
// little-endian halves of each 8-byte block. Not compatible with standard Blowfish (the round
// function cancels out), which is what the stored files hold. Its own inverse.
class MaskTransform final : public BlockTransform {
public:
    static constexpr std::size_t BlockSize = 8;

    explicit MaskTransform(std::span<const std::uint8_t, 16> key);

    std::uint32_t maskLeft() const { return m_maskLeft; }
    std::uint32_t maskRight() const { return m_maskRight; }
    std::size_t blockSize() const override { return BlockSize; }
    void encryptBlock(std::uint8_t* block) const override;
    void decryptBlock(std::uint8_t* block) const override { encryptBlock(block); }

private:
    std::uint32_t m_maskLeft = 0;
    std::uint32_t m_maskRight = 0;
};

// ECB framing: the whole blocks, then a final block of the remaining bytes padded with zeros
// whose last byte holds their count (so n bytes give (n / B + 1) * B bytes).
std::string EcbEncrypt(std::string_view plain, const BlockTransform& transform);
// Nothing when there is not one whole block or the final block's count exceeds B - 1.
std::optional<std::string> EcbDecrypt(std::string_view cipher, const BlockTransform& transform);

// CBC framing: the transformed seed block (B bytes) is the first output block and the first
// chaining value; then the blocks of ECB framing, each XORed with the chaining value before it
// is transformed.
std::string CbcEncrypt(std::string_view plain, const BlockTransform& transform,
                       std::span<const std::uint8_t> seedBlock);
// Nothing when there are fewer than two whole blocks or the final count exceeds B - 1.
std::optional<std::string> CbcDecrypt(std::string_view cipher, const BlockTransform& transform);

// Standard Base64 (RFC 4648 alphabet, '=' padding), no line breaks.
std::string EncodeBase64(std::string_view bytes);
// Groups of four characters; a padded group may be followed by more groups. Nothing for a
// character outside the alphabet, '=' in the first two places of a group, or a length that is
// not a multiple of four. A third character '=' ends the group after one byte.
std::optional<std::string> DecodeBase64(std::string_view text);
