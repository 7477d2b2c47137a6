// The program's string cipher for the service addresses it keeps in the settings
// file and that the service's bootstrap page announces.
//
// This is obfuscation, not security: it only keeps the addresses from being read
// or edited at a glance. Anybody with the program can decipher them.
//
// The enciphered form is upper-case hexadecimal, so it never contains "#", a
// space, a line break or a byte outside ASCII, and it travels unchanged through
// the settings file and the bootstrap page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelko {

std::string EncipherString(std::string_view plain);

// Nothing when `enciphered` is not a valid enciphered text.
std::optional<std::string> DecipherString(std::string_view enciphered);

}  // namespace pelko
