/*
 * Maps between card numbers 1..36, two-byte card codes and rank index and points through two fixed
 * tables: the rank row is (number - 1) / 4 and the suit column is (number - 1) % 4. CardNumberOf
 * searches the same tables backwards, so the two functions invert each other.
 */
#include "card.h"

#include "cp1251.h"

namespace pelko {
namespace {

// One rank row: the first code byte, the rank index stored on the card and the points it adds to a
// hand total.
struct RankInfo {
    char Byte;
    std::uint8_t Index;
    std::uint8_t Points;
};

// Rank positions 1..9: six, seven, eight, nine, ten, jack, queen, king, ace.
constexpr RankInfo Ranks[9] = {
    {'6', 4, 6},  {'7', 5, 7},  {'8', 6, 8},  {'9', 7, 9},  {'1', 8, 10},
    {static_cast<char>(0xC2), 1, 2}, {static_cast<char>(0xC4), 2, 3},
    {static_cast<char>(0xCA), 3, 4}, {static_cast<char>(0xD2), 9, 11},
};
// Suit positions 1..4: hearts, diamonds, clubs, spades.
constexpr char Suits[4] = {static_cast<char>(0xF7), static_cast<char>(0xE1),
                           static_cast<char>(0xEA), static_cast<char>(0xEF)};

}  // namespace

TCardSlot EmptySlot() { return TCardSlot{}; }

TCardSlot CardFromNumber(int number) {
    if (number < 1 || number > CardsInDeck) return EmptySlot();
    // Example: number 21 gives row 5 (jack, index 1, 2 points) and suit 0 (hearts); number 36
    // gives row 8 and suit 3.
    const RankInfo& rank = Ranks[(number - 1) / 4];
    TCardSlot card;
    card.Code = {rank.Byte, Suits[(number - 1) % 4]};
    card.RankIndex = rank.Index;
    card.Points = rank.Points;
    return card;
}

int CardNumberOf(std::array<char, 2> code) {
    // Inverse of CardFromNumber: row r and suit s give 4r + s + 1.
    for (int r = 0; r < 9; ++r) {
        if (Ranks[r].Byte != code[0]) continue;
        for (int s = 0; s < 4; ++s)
            if (Suits[s] == code[1]) return 4 * r + s + 1;
    }
    // The empty slot "##" ends here, since '#' is no rank byte.
    return 0;
}

std::string CardCodeUtf8(const TCardSlot& card) { return Cp1251ToUtf8(CardCodeBytes(card)); }

}  // namespace pelko
