// One step of this machine as the other machines must repeat it, in this
// machine's seat numbering. The engine turns it into a state message body for
// each receiver (its seat numbering, its buttons).
#pragma once

#include <array>

namespace pelko {

struct StepNotice {
    std::array<char, 4> SeatCodes{'#', 'i', 'i', 'i'};  // seats 1..3: d n 1 2 3 a o, or i
    int CardSeat = 0;      // the seat that took the next card
    int OutcomeSeat = 0;   // the seat whose hand is opened
    char Settlement = 'i'; // '1' or '2'
    bool WithTurn = true;  // carry the current turn state
    char MainCaption = 'i';
    char SecondCaption = 'i';
};

}  // namespace pelko
