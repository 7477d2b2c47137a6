// Cards: the two-character code (Windows-1251 bytes, as on the wire), the rank
// index and the points, and the numbering 1..36 used by the shuffle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelko {

// One card of a deck or a hand. `Code` holds the two Windows-1251 bytes of the
// card code (rank then suit), "##" for an empty slot.
struct TCardSlot {
    std::array<char, 2> Code{'#', '#'};
    std::uint8_t RankIndex = 99;
    std::uint8_t Points = 99;

    bool IsEmpty() const { return Code[0] == '#'; }
    bool operator==(const TCardSlot&) const = default;
};

inline constexpr int CardsInDeck = 36;

// The empty slot "##" (rank index 99, points 99).
TCardSlot EmptySlot();

// Card number 1..36: 4 x (rank position - 1) + suit position, six of hearts = 1,
// ace of spades = 36. Out-of-range numbers give the empty slot.
TCardSlot CardFromNumber(int number);

// The number 1..36 of a card code, or 0 when the two bytes are no card.
int CardNumberOf(std::array<char, 2> code);

// The card code as UTF-8 text ("6ч", "1б", "Тп"); "##" for an empty slot.
std::string CardCodeUtf8(const TCardSlot& card);

// The card code as its two Windows-1251 bytes.
inline std::string CardCodeBytes(const TCardSlot& card) { return std::string(card.Code.data(), 2); }

}  // namespace pelko
