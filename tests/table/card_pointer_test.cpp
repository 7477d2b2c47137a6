#include "card_pointer.h"
#include "table_layout.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The small window's fans: seat 3 with twelve cards overlaps them 44 pixels apart; seat 1
// with three cards centres them 74 pixels apart starting at 34. Cells are 71 wide.
std::vector<int> TwelveOverlapping() {
    std::vector<int> lefts;
    for (int i = 0; i < 12; ++i) lefts.push_back(i * 44);
    return lefts;
}
const std::vector<int> kThreeCentred = {34, 108, 182};

TEST(CardUnderPointer, EachCardReachesToTheNextOneAndTheLastCoversItsCell) {
    struct Case { std::vector<int> Lefts; int X; int Card; };
    const Case cases[] = {
        {TwelveOverlapping(), 0, 0},   {TwelveOverlapping(), 43, 0},  {TwelveOverlapping(), 44, 1},
        {TwelveOverlapping(), 483, 10}, {TwelveOverlapping(), 484, 11}, {TwelveOverlapping(), 554, 11},
        {TwelveOverlapping(), 555, -1}, {TwelveOverlapping(), -1, -1},
        // Centred cards: the 3-pixel gaps belong to the card on their left.
        {kThreeCentred, 33, -1}, {kThreeCentred, 34, 0}, {kThreeCentred, 107, 0}, {kThreeCentred, 105, 0},
        {kThreeCentred, 108, 1}, {kThreeCentred, 182, 2}, {kThreeCentred, 252, 2}, {kThreeCentred, 253, -1},
        {{}, 10, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(CardUnderPointer(c.Lefts, 71, c.X), c.Card) << "x = " << c.X;
}

TEST(CardToSpeak, OpponentsSpeakOnlyOnceTheCardsAreOpen) {
    const std::vector<std::string> hand = {"6ч", "##", "Тп"};
    struct Case { int Seat; int DealState; int X; const char* Spoken; };
    const Case cases[] = {
        {3, 1, 40, "6ч"},   {3, 12, 190, "Тп"},  {3, 20, 120, ""},    // own hand at any time; "##" is silent
        {1, 14, 40, ""},    {2, 12, 190, ""},                        // closed opponent hands
        {1, 15, 40, "6ч"},  {2, 20, 190, "Тп"},                      // opened
        {3, 1, 300, ""},    {4, 20, 40, ""},                         // past the last card; no such seat
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardToSpeak(c.Seat, c.DealState, hand, kThreeCentred, 71, c.X), c.Spoken)
            << "seat " << c.Seat << " state " << c.DealState << " x " << c.X;
}

TEST(CardToSpeak, FindsTheCardOnTheTablesOwnHandFan) {
    ASSERT_EQ(HandFan(560, 12, 71), TwelveOverlapping());
    ASSERT_EQ(HandFan(290, 3, 71), kThreeCentred);
    std::vector<std::string> twelve = {"6ч", "7ч", "8ч", "9ч", "1ч", "Вч", "Дч", "Кч", "Тч", "6б", "7б", "8б"};
    EXPECT_EQ(CardToSpeak(3, 11, twelve, 560, 71, 44), "7ч");
    EXPECT_EQ(CardToSpeak(3, 11, twelve, 560, 71, 554), "8б");
    EXPECT_EQ(CardToSpeak(1, 20, {"Тп", "6ч", "Кб"}, 290, 71, 200), "Кб");
    EXPECT_EQ(CardToSpeak(3, 11, {}, 560, 71, 10), "");
}

}  // namespace
}  // namespace pelko
