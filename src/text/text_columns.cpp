/*
 * Measures, cuts and pads UTF-8 text by character count rather than byte count, by skipping
 * continuation bytes; PadRight and Utf8Mid turn character positions into byte offsets through
 * ByteOffset.
 */
#include "text_columns.h"

namespace pelko {
namespace {

// Continuation bytes have the bit pattern 10xxxxxx, so every other byte starts a new character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index` (or the text's size).
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        if (chars == index) return i;
        ++chars;
    }
    return text.size();
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string PadRight(std::string_view text, std::size_t width) {
    // Cutting at the byte offset of character `width` keeps whole characters: "aé" cut to width 1
    // keeps just "a", and "ab" at width 4 becomes "ab" plus two spaces.
    std::string out(text.substr(0, ByteOffset(text, width)));
    const std::size_t length = Utf8Length(out);
    if (length < width) out.append(width - length, ' ');
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t length = Utf8Length(text);
    std::string out;
    if (length < width) out.assign(width - length, ' ');
    out.append(text);
    return out;
}

std::string Utf8Mid(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = ByteOffset(text, first);
    const std::size_t end = ByteOffset(text, first + count);
    return std::string(text.substr(begin, end - begin));
}

}  // namespace pelko
