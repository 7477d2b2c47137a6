#include "computer.h"
#include "engine_test_support.h"
#include "hand.h"

namespace pelko {
namespace {

using test::ScriptedRandom;
using test::SeatWith;

TEST(Computer, BidsByOpeningTotalAndCoin) {
    struct Case {
        std::vector<std::string> Cards;
        int BidOnCoin1;  // r = 1
        int BidOnCoin2;  // r = 2
    };
    const Case cases[] = {
        {{"Тч", "Тп"}, 1, 1},  // Moscow
        {{"Тч", "1п"}, 1, 1},  // 21
        {{"1ч", "1п"}, 1, 2},  // 20
        {{"1ч", "9п"}, 2, 2},  // 19
        {{"1ч", "8п"}, 2, 3},  // 18: never "I`ll be I"
        {{"1ч", "7п"}, 3, 3},  // 17
        {{"Вч", "Дп"}, 3, 3},
    };
    for (const Case& c : cases) {
        TSeat seat = SeatWith(c.Cards);
        TTable table;
        table.Seat(1) = seat;
        OpeningOutcomes(table);
        ScriptedRandom coin1({0}), coin2({1});
        EXPECT_EQ(ChooseBid(table.Seat(1), coin1), c.BidOnCoin1) << c.Cards[0] << c.Cards[1];
        EXPECT_EQ(ChooseBid(table.Seat(1), coin2), c.BidOnCoin2) << c.Cards[0] << c.Cards[1];
    }
}

TEST(Computer, DrawDecisions) {
    struct Case {
        std::vector<std::string> Cards;
        bool TakeOnCoin1;
        bool TakeOnCoin2;
    };
    const Case cases[] = {
        {{"1ч", "6п"}, false, true},                 // 16: half the time
        {{"9ч", "6п"}, true, true},                  // 15: always
        {{"1ч", "7п"}, false, false},                // 17: never
        {{"Вч", "Вп", "Дч", "6п", "Вб"}, false, false},  // five cards worth 15
        {{"Тч", "1п"}, false, false},                // The Point
        {{"Тч", "Тп"}, false, false},                // Moscow
        {{"1ч", "6п", "9б"}, false, false},          // burnt
    };
    for (const Case& c : cases) {
        TSeat seat = SeatWith(c.Cards);
        ScriptedRandom coin1({0}), coin2({1});
        TSeat a = seat, b = seat;
        EXPECT_EQ(DrawDecision(a, coin1), c.TakeOnCoin1) << c.Cards.size() << " cards, total " << int(seat.Total);
        EXPECT_EQ(DrawDecision(b, coin2), c.TakeOnCoin2) << c.Cards.size() << " cards, total " << int(seat.Total);
    }
}

TEST(Computer, TheFifthCardIsAlwaysScored) {
    // Five pictures reached by the last draw: the decision to stop at five cards
    // still evaluates the hand, so the Gallery is not lost.
    TSeat seat = SeatWith({"Вч", "Вп", "Дч", "Дп", "Кч"});
    seat.Outcome = OutcomePlain;
    ScriptedRandom random({1});
    EXPECT_FALSE(DrawDecision(seat, random));
    EXPECT_EQ(seat.Outcome, OutcomeGallery);
    // A burning card is scored at the next decision too.
    TSeat burnt = SeatWith({"1ч", "6п", "9б"});
    burnt.Outcome = OutcomePlain;
    EXPECT_FALSE(DrawDecision(burnt, random));
    EXPECT_EQ(burnt.Outcome, OutcomeBurnt);
}

}  // namespace
}  // namespace pelko
