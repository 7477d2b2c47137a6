// The table record: deck, seats, round counters and turn state. One per program;
// a new game resets it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "card.h"

namespace pelko {

// Bids of a round.
inline constexpr int BidFirst = 1;       // "I`ll be I"
inline constexpr int BidFirstSecond = 2; // "I`ll be I, II"
inline constexpr int BidPass = 3;        // "Pass"

// Outcome codes of a hand.
inline constexpr int OutcomeGallery = 1;  // "Picture Gallery"
inline constexpr int OutcomeMoscow = 2;   // "Moscow"
inline constexpr int OutcomePoint = 3;    // "The Point"
inline constexpr int OutcomePlain = 4;    // plain total
inline constexpr int OutcomeBurnt = 5;    // "I Wore Out"

struct TDeck {
    std::array<TCardSlot, 37> Cards{};  // positions 1..36 (index 0 unused)
    std::uint8_t NextPosition = 1;      // 1..37
};

struct TSeat {
    std::array<TCardSlot, 65> Cards{};  // slots 1..64 (index 0 unused)
    std::uint8_t Count = 0;
    std::uint8_t NextSlot = 1;
    std::uint8_t Total = 0;
    std::uint8_t Outcome = OutcomePlain;
    std::uint8_t Bid = 0;
    std::int32_t DealResult = 0;
    std::uint8_t Wins = 0;
    std::int32_t Score = 0;
    std::int32_t GameResult = 0;
    std::string Name;  // UTF-8
};

struct TTable {
    TDeck Deck;
    std::array<TSeat, 4> Seats{};  // seats 1..3 (index 0 unused)
    std::uint8_t RoundNo = 0;
    std::int32_t RoundsPerGame = 21;
    std::uint8_t FirstSeat = 1;
    std::array<std::uint8_t, 4> Order{0, 1, 2, 3};  // Order[1..3]
    std::uint8_t TurnState = 0;
    std::uint8_t Phase = 1;
    bool TableActive = false;
    bool GameOver = false;
    bool GameFinished = false;

    TSeat& Seat(int seat) { return Seats[static_cast<std::size_t>(seat)]; }
    const TSeat& Seat(int seat) const { return Seats[static_cast<std::size_t>(seat)]; }
};

// The three rule options, all off by default.
struct TRuleOptions {
    bool FineBurned = false;      // "To fine, which has "burned down""
    bool RepeatedPrizes = false;  // "To encourage repeated prizes"
    bool ShortGame = false;       // "Short Pelko"
    bool operator==(const TRuleOptions&) const = default;
};

}  // namespace pelko
