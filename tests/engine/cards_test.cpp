/*
 * Checks the engine's card identity, deck shuffle, seat arithmetic and seeded random source
 * against fixed expected values. Cards are numbered 1 to 36, and each number maps to one code,
 * rank index and points value; 0 and numbers past 36 give the empty slot. The seat functions turn
 * a round, role and table position into seats, bidding order and opening deck pairs, and the tests
 * require every machine at a table to agree on them. SeededRandom makes the shuffle and the
 * uniform draws repeatable.
 */
#include <set>

#include "engine_test_support.h"
#include "random_source.h"
#include "seating.h"

namespace pelko {
namespace {

using test::CardNo;

TEST(Cards, NumbersCodesRankIndexesAndPoints) {
    struct Case {
        int Number;
        const char* Code;
        int RankIndex;
        int Points;
    };
    // The cases fit four consecutive numbers per rank, with suits in the order ч, б, к, п. Numbers
    // 1 and 4 are the first and fourth sixes, 26 is the second of 25–28, and 31 is the third of
    // 29–32.
    const Case cases[] = {
        {1, "6ч", 4, 6},  {4, "6п", 4, 6},  {17, "1ч", 8, 10}, {21, "Вч", 1, 2},
        {26, "Дб", 2, 3}, {31, "Кк", 3, 4}, {33, "Тч", 9, 11}, {36, "Тп", 9, 11},
    };
    for (const Case& c : cases) {
        const TCardSlot card = CardFromNumber(c.Number);
        EXPECT_EQ(CardCodeUtf8(card), c.Code) << c.Number;
        EXPECT_EQ(card.RankIndex, c.RankIndex) << c.Code;
        EXPECT_EQ(card.Points, c.Points) << c.Code;
        EXPECT_EQ(CardNo(c.Code), c.Number);
    }
    // The empty slot has code "##" and 99 points. Numbers 0 and 37 fall outside 1–36 and give it,
    // and its code maps back to 0.
    EXPECT_EQ(CardCodeUtf8(EmptySlot()), "##");
    EXPECT_EQ(EmptySlot().Points, 99);
    EXPECT_TRUE(CardFromNumber(0).IsEmpty());
    EXPECT_TRUE(CardFromNumber(37).IsEmpty());
    EXPECT_EQ(CardNumberOf({'#', '#'}), 0);
}

TEST(Cards, ShuffleYieldsEveryCardOnce) {
    test::RecordingView view;
    // A fixed seed keeps the twenty shuffles repeatable; only deck places 1 to 36 are read.
    SeededRandom random(7);
    EnglishWords words;
    Engine engine(view, random, words);
    for (int round = 0; round < 20; ++round) {
        engine.ShuffleDeck();
        std::set<int> numbers;
        for (int i = 1; i <= 36; ++i) {
            const TCardSlot& card = engine.Table().Deck.Cards[static_cast<std::size_t>(i)];
            const int n = CardNumberOf(card.Code);
            numbers.insert(n);
            // Each place must hold the whole canonical card of its number, not just the right
            // code.
            EXPECT_EQ(card, CardFromNumber(n));
        }
        EXPECT_EQ(numbers.size(), 36u);
    }
}

// Rounds cycle with period 3, so round 4 repeats round 1. Roles 0 and 1 agree at position 0, and
// roles 2 and 3 at position 0 match role 0 at positions 2 and 3.
TEST(Seating, FirstSeatByRoundAndRole) {
    struct Case {
        int Role;
        int Position;
        int Expected[4];  // rounds 1..4
    };
    const Case cases[] = {
        {0, 0, {1, 2, 3, 1}}, {1, 0, {1, 2, 3, 1}}, {2, 0, {3, 1, 2, 3}}, {3, 0, {2, 3, 1, 2}},
        {0, 1, {1, 2, 3, 1}}, {0, 2, {3, 1, 2, 3}}, {0, 3, {2, 3, 1, 2}},
    };
    for (const Case& c : cases)
        for (int round = 1; round <= 4; ++round)
            EXPECT_EQ(FirstSeatOf(round, c.Role, c.Position), c.Expected[round - 1])
                << "role " << c.Role << " position " << c.Position << " round " << round;
}

TEST(Seating, TournamentPositionsActInTurn) {
    // Table position 2 acts first in round 1, position 3 in round 2, position 1 in round 3,
    // as every machine at the table sees it.
    const int expectedPosition[3] = {2, 3, 1};
    for (int round = 1; round <= 3; ++round)
        for (int position = 1; position <= 3; ++position) {
            // Converts the first seat, as seen from this position, into a ring role, then finds
            // which table position holds that ring role.
            const int seat = FirstSeatOf(round, 0, position);
            const int ringRole = RoleOfSeat(seat, RingRoleOfPosition(position));
            int actingPosition = 0;
            for (int p = 1; p <= 3; ++p)
                if (RingRoleOfPosition(p) == ringRole) actingPosition = p;
            EXPECT_EQ(actingPosition, expectedPosition[round - 1]) << "round " << round << " at position " << position;
        }
}

TEST(Seating, OrderAndTurnSuccessor) {
    // The row index is the first seat. Each row lists the three seats in bidding order, followed
    // by 4, the state that comes after the third seat.
    const int bidding[4][4] = {{}, {1, 2, 3, 4}, {2, 3, 1, 4}, {3, 1, 2, 4}};
    for (int first = 1; first <= 3; ++first) {
        const auto order = OrderFrom(first);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], bidding[first][i - 1]);
        int state = first;
        for (int i = 1; i <= 3; ++i) {
            state = NextSeatState(state, first);
            EXPECT_EQ(state, bidding[first][i]) << "first " << first;
        }
        // A state carrying an extra 10 follows the same sequence with the 10 kept.
        state = first + 10;
        for (int i = 1; i <= 3; ++i) {
            state = NextSeatState(state, first);
            EXPECT_EQ(state, bidding[first][i] + 10) << "first " << first;
        }
        // Priority counts down along the order, from 3 for the first seat to 1 for the last.
        EXPECT_EQ(ActingPriority(order[1], first), 3);
        EXPECT_EQ(ActingPriority(order[2], first), 2);
        EXPECT_EQ(ActingPriority(order[3], first), 1);
    }
}

TEST(Seating, OpeningCardsFollowTheSeatMapping) {
    // Deck pair (1: positions 1-2, 2: 3-4, 3: 5-6) of seats 1, 2, 3.
    struct Case {
        int Role;
        int Position;
        int Pairs[3];
    };
    const Case cases[] = {
        {0, 0, {1, 2, 3}}, {1, 0, {1, 2, 3}}, {2, 0, {2, 3, 1}}, {3, 0, {3, 1, 2}},
        {0, 3, {1, 2, 3}}, {0, 1, {2, 3, 1}}, {0, 2, {3, 1, 2}},
    };
    // Changing the role or the position rotates which deck pair each seat receives.
    for (const Case& c : cases)
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(OpeningPairOf(seat, c.Role, c.Position), c.Pairs[seat - 1]) << "role " << c.Role << " seat " << seat;
    // Every machine names the same human with its own seat numbers.
    for (int role = 1; role <= 3; ++role)
        for (int other = 1; other <= 3; ++other) EXPECT_EQ(RoleOfSeat(SeatOfRole(other, role), role), other);
}

TEST(Random, UniformStaysInRangeAndCoversIt) {
    SeededRandom random(42);
    int counts[3] = {};
    // 3000 draws of Uniform(3) give about 1000 per value, and each count must exceed 850.
    for (int i = 0; i < 3000; ++i) {
        const int v = random.Uniform(3);
        ASSERT_GE(v, 0);
        // The range asserts stop the test before counts[v] could be indexed out of range.
        ASSERT_LT(v, 3);
        ++counts[v];
    }
    for (int c : counts) EXPECT_GT(c, 850);
    // Uniform(1) has only 0 to return.
    EXPECT_EQ(random.Uniform(1), 0);
}

}  // namespace
}  // namespace pelko
