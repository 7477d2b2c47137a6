// Settlement of a round: places, the prize table, the bonuses, and each seat's
// standing against the other two.
#pragma once

#include <array>

#include "records.h"

namespace pelko {

inline constexpr int PrizeGallery = 100;
inline constexpr int PrizeMoscow = 70;
inline constexpr int PrizePoint = 40;
inline constexpr int FineBurnt = -20;
inline constexpr int RepeatedWinBonus = 20;

// Win or loss for a bid (1..3) and a place (1..3); 0 for anything else.
int PrizeFor(int bid, int place);

// Places 1..3 of seats 1..3 (index 0 unused): higher rank value first, ties to the
// seat that acted earlier.
std::array<int, 4> Places(const TTable& table);

// Steps 1 to 5 of a settlement for every seat: DealResult, and in phase 1 the
// first place's Wins. Scores are not touched.
void SettleDealResults(TTable& table, int phase, const TRuleOptions& options);

// GameResult of every seat: 2 x own Score - the other two Scores.
void ComputeGameResults(TTable& table);

}  // namespace pelko
