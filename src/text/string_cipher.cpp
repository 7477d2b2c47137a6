/*
 * Enciphers text by XOR-ing each byte with a key byte that depends on its position, then writing
 * the result as two upper-case hex digits. Deciphering reverses both steps with the same key
 * sequence.
 */
#include "string_cipher.h"

namespace pelko {

namespace {

constexpr std::string_view kKey = "Kav0225Pelko";

unsigned char KeyByte(size_t i) {
    // Position-dependent so that repeated characters do not repeat in the output.
    return static_cast<unsigned char>(kKey[i % kKey.size()] + 7 * i);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // Lower-case digits are rejected, matching the upper-case output.
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EncipherString(std::string_view plain) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(plain.size() * 2);
    for (size_t i = 0; i < plain.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(plain[i]) ^ KeyByte(i);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::optional<std::string> DecipherString(std::string_view text) {
    // An odd length cannot be whole digit pairs, so it is rejected, like any non-hex digit below.
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const int hi = HexValue(text[2 * i]);
        const int lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // XOR-ing with the same key byte restores the original byte.
        out += static_cast<char>(static_cast<unsigned char>(hi * 16 + lo) ^ KeyByte(i));
    }
    return out;
}

}  // namespace pelko
