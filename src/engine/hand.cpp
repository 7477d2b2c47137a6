/*
 * Works out each seat's hand outcome: from the two opening cards, again after every drawn card,
 * and as a single rank value for comparing seats.
 */
#include "hand.h"

namespace pelko {

void OpeningOutcomes(TTable& table) {
    for (int s = 1; s <= 3; ++s) {
        TSeat& seat = table.Seat(s);
        seat.Outcome = OutcomePlain;
        // Example: two cards of 11 points total 22, which is Moscow. A total of 21 is The Point.
        seat.Total = static_cast<std::uint8_t>(seat.Cards[1].Points + seat.Cards[2].Points);
        if (seat.Total == 22) seat.Outcome = OutcomeMoscow;
        if (seat.Total == 21) seat.Outcome = OutcomePoint;
    }
}

void UpdateOutcome(TSeat& seat) {
    // The early return keeps Moscow, so a further card can neither burn it nor change it.
    if (seat.Outcome == OutcomeMoscow) return;
    if (seat.Total > 21) seat.Outcome = OutcomeBurnt;
    if (seat.Total == 21) seat.Outcome = OutcomePoint;
    // Five cards of at most 4 points each make the gallery. This check runs last, so it overrides
    // burnt or The Point.
    if (seat.Count == 5) {
        bool pictures = true;
        for (int i = 1; i <= 5; ++i) pictures = pictures && seat.Cards[static_cast<std::size_t>(i)].Points <= 4;
        if (pictures) seat.Outcome = OutcomeGallery;
    }
}

int RankValue(const TSeat& seat) {
    switch (seat.Outcome) {
    case OutcomeGallery: return 23;
    case OutcomeMoscow: return 22;
    case OutcomePoint: return 21;
    case OutcomeBurnt: return 0;
    default: return seat.Total;
    }
}

}  // namespace pelko
