/*
 * Settles a round. Places ranks the three seats by RankValue and breaks ties by acting priority.
 * SettleDealResults gives each seat the prize for its bid and place, plus combination prizes and
 * option bonuses, and keeps the winning streaks. ComputeGameResults turns the final scores into
 * results of the game.
 */
#include "settlement.h"

#include "hand.h"
#include "seating.h"

namespace pelko {

int PrizeFor(int bid, int place) {
    // Rows are the bids First, FirstSecond and Pass, and columns are places 1..3; bid 1 at place 2
    // gives -150. A bid of 0 gets 0.
    static constexpr int Table[3][3] = {{100, -150, -200}, {80, 60, -100}, {40, 20, 0}};
    if (bid < 1 || bid > 3 || place < 1 || place > 3) return 0;
    return Table[bid - 1][place - 1];
}

std::array<int, 4> Places(const TTable& table) {
    int value[4] = {0, 0, 0, 0};
    int priority[4] = {0, 0, 0, 0};
    for (int s = 1; s <= 3; ++s) {
        value[s] = RankValue(table.Seat(s));
        priority[s] = ActingPriority(s, table.FirstSeat);
    }
    std::array<int, 4> places{0, 1, 1, 1};
    // A seat's place is 1 plus the number of seats above it. Priorities always differ, so the
    // places are 1, 2 and 3 once each. For example values 10, 10, 5 with FirstSeat 2 give
    // priorities 1, 3, 2 and places 2, 1, 3.
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            if (b != a && (value[b] > value[a] || (value[b] == value[a] && priority[b] > priority[a])))
                ++places[static_cast<std::size_t>(a)];
    return places;
}

void SettleDealResults(TTable& table, int phase, const TRuleOptions& options) {
    const std::array<int, 4> places = Places(table);
    for (int s = 1; s <= 3; ++s) {
        TSeat& seat = table.Seat(s);
        const int place = places[static_cast<std::size_t>(s)];
        seat.DealResult = PrizeFor(seat.Bid, place);
        // Streaks count only in phase 1: the winner adds one and both other seats fall back to 0.
        if (phase == 1 && place == 1) {
            ++seat.Wins;
            for (int o = 1; o <= 3; ++o)
                if (o != s) table.Seat(o).Wins = 0;
        }
        const int rank = RankValue(seat);
        if (rank == 23) seat.DealResult += PrizeGallery;
        if (rank == 22) seat.DealResult += PrizeMoscow;
        if (rank == 21) seat.DealResult += PrizePoint;
        if (options.FineBurned && rank == 0) seat.DealResult += FineBurnt;
        // The bonus grows with the streak: 3 wins give it once, 4 wins twice.
        if (options.RepeatedPrizes && place == 1 && seat.Wins >= 3) seat.DealResult += RepeatedWinBonus * (seat.Wins - 2);
    }
}

void ComputeGameResults(TTable& table) {
    // Each result is the seat's score minus each other score, so the three results sum to zero.
    // For example scores 100, 50 and 0 give 150, 0 and -150.
    const std::int32_t s1 = table.Seat(1).Score, s2 = table.Seat(2).Score, s3 = table.Seat(3).Score;
    table.Seat(1).GameResult = 2 * s1 - s2 - s3;
    table.Seat(2).GameResult = 2 * s2 - s1 - s3;
    table.Seat(3).GameResult = 2 * s3 - s1 - s2;
}

}  // namespace pelko
