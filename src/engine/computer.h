// The decisions of a computer seat: its bid on the opening cards and whether to
// take another card. They look only at the seat's own hand.
#pragma once

#include "random_source.h"
#include "records.h"

namespace pelko {

// 1 "I`ll be I", 2 "I`ll be I, II" or 3 "Pass".
int ChooseBid(const TSeat& seat, RandomSource& random);

// True to take a card. Re-evaluates the outcome of the hand as it stands in every
// case (also when it stops at five cards), so the previous card is always scored.
bool DrawDecision(TSeat& seat, RandomSource& random);

}  // namespace pelko
