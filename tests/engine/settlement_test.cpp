/*
 * Tests round and game settlement: the prize for each bid and place, the places and deal results
 * of hand-built tables, the repeated-win bonus across rounds, and game results drawn from final
 * scores. TableWith turns per-seat outcome, total and bid into a table, so each case is one
 * literal.
 */
#include "engine_test_support.h"
#include "hand.h"
#include "seating.h"
#include "settlement.h"

namespace pelko {
namespace {

struct SeatFacts {
    int Outcome;
    int Total;
    int Bid;
};

// Seats are numbered 1 to 3 while the facts array starts at 0, and OrderFrom(first) sets the
// acting order that the cases below use to break ties.
TTable TableWith(int first, const SeatFacts (&seats)[3]) {
    TTable table;
    table.FirstSeat = static_cast<std::uint8_t>(first);
    table.Order = OrderFrom(first);
    for (int s = 1; s <= 3; ++s) {
        table.Seat(s).Outcome = static_cast<std::uint8_t>(seats[s - 1].Outcome);
        table.Seat(s).Total = static_cast<std::uint8_t>(seats[s - 1].Total);
        table.Seat(s).Bid = static_cast<std::uint8_t>(seats[s - 1].Bid);
    }
    return table;
}

TEST(Settlement, PrizeTable) {
    // Rows are bids 1 to 3 and columns are places 1 to 3. Row 3 is Pass, whose first place gives
    // the +40 used in the repeated-win test.
    const int expected[3][3] = {{100, -150, -200}, {80, 60, -100}, {40, 20, 0}};
    for (int bid = 1; bid <= 3; ++bid)
        for (int place = 1; place <= 3; ++place) EXPECT_EQ(PrizeFor(bid, place), expected[bid - 1][place - 1]);
    EXPECT_EQ(PrizeFor(0, 1), 0);  // no bid recorded
}

TEST(Settlement, PlacesAndDealResults) {
    struct Case {
        const char* Name;
        int First;
        SeatFacts Seats[3];
        bool Fine;
        int Places[3];
        int Results[3];
    };
    // All-burnt and tied tables rank by acting order, so first seat 2 gives the order 2, 3, 1 and
    // places 3, 1, 2. The fine takes 20 more from each burnt seat, so 100 becomes 80 and −200
    // becomes −220.
    const Case cases[] = {
        {"all burnt, first seat 2", 2, {{5, 25, 1}, {5, 24, 1}, {5, 23, 1}}, false, {3, 1, 2}, {-200, 100, -150}},
        {"all burnt with the fine", 2, {{5, 25, 1}, {5, 24, 1}, {5, 23, 1}}, true, {3, 1, 2}, {-220, 80, -170}},
        {"20, 20 and The Point", 1, {{4, 20, 2}, {4, 20, 2}, {3, 21, 1}}, false, {2, 3, 1}, {60, -100, 140}},
        {"20, 20 tie goes to the earlier seat", 3, {{4, 20, 2}, {4, 20, 2}, {4, 13, 3}}, false, {1, 2, 3}, {80, 60, 0}},
        {"Moscow bid 1 against a Gallery", 1, {{1, 14, 3}, {4, 18, 3}, {2, 22, 1}}, false, {1, 3, 2}, {140, 0, -80}},
        {"Pass in third place is 0", 1, {{4, 19, 2}, {4, 18, 2}, {4, 15, 3}}, false, {1, 2, 3}, {80, 60, 0}},
    };
    for (const Case& c : cases) {
        TTable table = TableWith(c.First, c.Seats);
        TRuleOptions options;
        options.FineBurned = c.Fine;
        const auto places = Places(table);
        // Phase 1 also sets each seat's Wins, which phase 2 reads back.
        SettleDealResults(table, 1, options);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(places[static_cast<std::size_t>(s)], c.Places[s - 1]) << c.Name << " seat " << s;
            EXPECT_EQ(table.Seat(s).DealResult, c.Results[s - 1]) << c.Name << " seat " << s;
        }
        // Phase 2 computes the same results from the wins phase 1 left.
        SettleDealResults(table, 2, options);
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(table.Seat(s).DealResult, c.Results[s - 1]) << c.Name << " phase 2";
    }
}

TEST(Settlement, RepeatedWinBonusAndItsReset) {
    TRuleOptions options;
    options.RepeatedPrizes = true;
    // Seat 3 wins rounds 1..4 (Pass, +40), loses round 5, wins round 6.
    const bool seat3Wins[] = {true, true, true, true, false, true};
    // The bonus grows by 20 for each win beyond the second (3 wins give 60, 4 give 80). A loss
    // sets Wins to 0, and third place with Pass earns 0.
    const int expected[] = {40, 40, 60, 80, 0, 40};
    const int expectedWins[] = {1, 2, 3, 4, 0, 1};
    TTable table;
    for (int round = 0; round < 6; ++round) {
        table.FirstSeat = 1;
        table.Order = OrderFrom(1);
        for (int s = 1; s <= 3; ++s) {
            table.Seat(s).Outcome = OutcomePlain;
            table.Seat(s).Bid = BidPass;
        }
        // Seat 3 wins with 20 against 15 and 14 and comes last with 12.
        table.Seat(3).Total = seat3Wins[round] ? 20 : 12;
        table.Seat(1).Total = 15;
        table.Seat(2).Total = 14;
        SettleDealResults(table, 1, options);
        EXPECT_EQ(table.Seat(3).Wins, expectedWins[round]) << "round " << round + 1;
        EXPECT_EQ(table.Seat(3).DealResult, expected[round]) << "round " << round + 1;
        SettleDealResults(table, 2, options);
        EXPECT_EQ(table.Seat(3).DealResult, expected[round]) << "phase 2 of round " << round + 1;
    }
}

TEST(Settlement, GameResults) {
    struct Case {
        int Scores[3];
        int Results[3];
    };
    // Each result is twice the seat's score minus the other two, as in 2 × 300 − 100 + 50 = 550,
    // so the three results sum to zero.
    const Case cases[] = {{{300, 100, -50}, {550, -50, -500}}, {{0, 0, 0}, {0, 0, 0}}, {{-40, 60, 20}, {-160, 140, 20}}};
    for (const Case& c : cases) {
        TTable table;
        for (int s = 1; s <= 3; ++s) table.Seat(s).Score = c.Scores[s - 1];
        ComputeGameResults(table);
        int sum = 0;
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(table.Seat(s).GameResult, c.Results[s - 1]);
            sum += table.Seat(s).GameResult;
        }
        EXPECT_EQ(sum, 0);
    }
}

}  // namespace
}  // namespace pelko
