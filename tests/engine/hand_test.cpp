#include "engine_test_support.h"
#include "hand.h"

namespace pelko {
namespace {

using test::SeatWith;

// A hand dealt two cards, then drawn card by card with UpdateOutcome after each.
TSeat Played(const std::vector<std::string>& codes) {
    TTable table;
    table.Seat(1) = SeatWith({codes[0], codes[1]});
    OpeningOutcomes(table);
    TSeat seat = table.Seat(1);
    for (std::size_t i = 2; i < codes.size(); ++i) {
        ++seat.Count;
        seat.Cards[seat.Count] = test::Card(codes[i]);
        seat.Total = static_cast<std::uint8_t>(seat.Total + seat.Cards[seat.Count].Points);
        UpdateOutcome(seat);
    }
    return seat;
}

TEST(Hand, OutcomesAndRankValues) {
    struct Case {
        std::vector<std::string> Cards;
        int Total;
        int Outcome;
        int Rank;
    };
    const Case cases[] = {
        {{"Тч", "1п"}, 21, OutcomePoint, 21},                        // ace and ten: The Point at once
        {{"Тч", "Тп"}, 22, OutcomeMoscow, 22},                       // two aces: Moscow
        {{"Тч", "Тп", "9ч"}, 31, OutcomeMoscow, 22},                 // Moscow is never burnt
        {{"Вч", "Вп", "Дч", "Дп", "Кч"}, 14, OutcomeGallery, 23},    // five pictures
        {{"Вч", "Вп", "Дч", "Дп", "6ч"}, 16, OutcomePlain, 16},      // four pictures and a six
        {{"Кч", "Дп", "6ч", "7п"}, 20, OutcomePlain, 20},            // plain 20
        {{"1ч", "9п", "6б"}, 25, OutcomeBurnt, 0},                   // burnt
        {{"Вч", "Вп", "Дч", "Дп", "Кч", "Тп"}, 25, OutcomeBurnt, 0}, // a sixth card burns a Gallery
        {{"9ч", "Кп", "8б"}, 21, OutcomePoint, 21},                  // The Point by drawing
        {{"6ч", "7п"}, 13, OutcomePlain, 13},
    };
    for (const Case& c : cases) {
        const TSeat seat = Played(c.Cards);
        EXPECT_EQ(seat.Total, c.Total) << c.Cards.size() << " cards from " << c.Cards[0];
        EXPECT_EQ(seat.Outcome, c.Outcome) << c.Cards[0] << c.Cards[1];
        EXPECT_EQ(RankValue(seat), c.Rank) << c.Cards[0] << c.Cards[1];
    }
}

}  // namespace
}  // namespace pelko
