// The figures of a game on the global rating. With n games (Kon, counting the
// current one) and S the sum of their scores the rating is S / n + n / 25. A game is
// counted at its start as a game scored -1000 (so a game abandoned after its start
// stays counted so) and at its end the -1000 is replaced by the game's result.
#pragma once

#include <QtGlobal>

#include "account_records.h"

namespace pelko {

// The record written before a rated game starts: Kon + 1 and the rating with the
// new game scored -1000; KonL and Score travel as 0.
TKavGame StartRecord(const TKavGame& read);

// The record written after a rated game: `read` is the record read back from the
// service (its Kon counts this game), `local` the copy kept from before the start
// record (its KonL and Score are the cycle's, which the start record sent as 0),
// `result` the game's result and `totalAfter` the cycle's total after the game.
// A record read back with Kon 0 is gone from the service: the game becomes its
// first, and its cycle's first, whatever the local copy says.
TKavGame EndRecord(const TKavGame& read, const TKavGame& local, qint64 result, qint64 totalAfter);

// The Kavs a place of the rated cycles' table earns: 25 for the first, 10 for 2..10.
qint64 AwardKavsForPlace(qint64 place);

}  // namespace pelko
