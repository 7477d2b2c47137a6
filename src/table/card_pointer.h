// Which card of a hand the pointer is over, for the spoken card names.
#pragma once

#include <string>
#include <vector>

namespace pelko {

// The index (0-based) of the card under the pointer's x within a hand area, given the
// left edges of the fan's cards and the card cell width: a card other than the last
// covers the pixels from its own left edge up to one before the next card's left edge;
// the last card covers its whole cell. -1 when the pointer is over none of them.
int CardUnderPointer(const std::vector<int>& cardLefts, int cellWidth, int pointerX);

// Whether the cards of a seat may be spoken: the local player's hand (seat 3) always,
// the other two hands only once the cards have been opened (deal state above 14).
bool HandCanSpeak(int seat, int dealState);

// The card code to speak when the left button is released at `pointerX` over a seat's
// hand area (the caller checks that a game is on the table); empty when nothing is to
// be spoken (a closed opponent hand, no card there, an empty slot "##").
std::string CardToSpeak(int seat, int dealState, const std::vector<std::string>& handCodes,
                        const std::vector<int>& cardLefts, int cellWidth, int pointerX);
// The same with the cards laid out by the hand fan of a hand area `areaWidth` wide.
std::string CardToSpeak(int seat, int dealState, const std::vector<std::string>& handCodes,
                        int areaWidth, int cellWidth, int pointerX);

}  // namespace pelko
