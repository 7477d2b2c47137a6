// The one place where text changes between UTF-8 (inside the program) and
// Windows-1251 (card codes and messages on the wire, form bodies for the service,
// and the settings, club and history files).
#pragma once

#include <string>
#include <string_view>

namespace pelko {

// UTF-8 to Windows-1251. A character that has no Windows-1251 byte becomes
// `replacement`; malformed UTF-8 bytes are replaced the same way.
std::string Utf8ToCp1251(std::string_view utf8, char replacement = '?');

// Windows-1251 to UTF-8. Every byte maps to a character (0x98, unassigned in the
// code page, becomes U+FFFD).
std::string Cp1251ToUtf8(std::string_view cp1251);

// The Windows-1251 byte of one Unicode code point, or -1 when it has none.
int Cp1251ByteOf(char32_t codePoint);

// The Unicode code point of one Windows-1251 byte.
char32_t Cp1251CodePoint(unsigned char byte);

}  // namespace pelko
