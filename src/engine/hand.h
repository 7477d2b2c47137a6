// Hand value and outcome of a seat.
#pragma once

#include "records.h"

namespace pelko {

// Outcome and total of every seat from its two opening cards.
void OpeningOutcomes(TTable& table);
// Re-evaluates a seat's outcome after a card (Moscow stays Moscow; a plain
// outcome is never written here, it stays from the opening deal).
void UpdateOutcome(TSeat& seat);
// Rank value: 23 Picture Gallery, 22 Moscow, 21 The Point, the total, 0 burnt.
int RankValue(const TSeat& seat);

}  // namespace pelko
