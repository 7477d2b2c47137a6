#include "computer.h"

#include "hand.h"

namespace pelko {

// The second test runs after the first and overrides it: total 20 bids first alone when r is 1 and
// first and second when r is 2; a Moscow hand with total 19 ends on first and second; any total
// not named passes.
int ChooseBid(const TSeat& seat, RandomSource& random) {
    const int r = random.Uniform(2) + 1;
    int bid = BidPass;
    if (seat.Outcome == OutcomeMoscow || seat.Total == 21 || (seat.Total == 20 && r == 1)) bid = BidFirst;
    if ((seat.Total == 20 && r == 2) || seat.Total == 19 || (seat.Total == 18 && r == 1)) bid = BidFirstSecond;
    return bid;
}

bool DrawDecision(TSeat& seat, RandomSource& random) {
    bool take = false;
    // A five-card hand never takes another card; otherwise it takes below 16, and at exactly 16
    // only when r is 2.
    if (seat.Count != 5) {
        const int r = random.Uniform(2) + 1;
        take = seat.Total < 16 || (seat.Total == 16 && r == 2);
    }
    UpdateOutcome(seat);
    return take;
}

}  // namespace pelko
