// Column arithmetic on UTF-8 text, counted in characters (the club line and the
// rating texts are fixed-column texts).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelko {

std::size_t Utf8Length(std::string_view text);
// Pads with spaces on the right (or cuts) to exactly `width` characters.
std::string PadRight(std::string_view text, std::size_t width);
// Pads with spaces on the left to at least `width` characters.
std::string PadLeft(std::string_view text, std::size_t width);
// Characters [first, first + count) counted from 0; shorter when the text ends.
std::string Utf8Mid(std::string_view text, std::size_t first, std::size_t count);

}  // namespace pelko
