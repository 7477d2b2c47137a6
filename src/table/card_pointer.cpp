/*
 * Maps a pointer x inside a hand area to a card index and decides which card code, if any, is to
 * be spoken. The overload that takes an area width first lays the cards out with HandFan.
 */
#include "card_pointer.h"

#include "table_layout.h"
#include "voice.h"

namespace pelko {

int CardUnderPointer(const std::vector<int>& cardLefts, int cellWidth, int pointerX) {
    const int n = int(cardLefts.size());
    for (int i = 0; i < n; ++i) {
        const int left = cardLefts[i];
        // Example: lefts {0, 20, 40} with width 71 give card 0 the pixels 0..19, card 1 20..39 and
        // card 2 40..110, so each overlapped card owns only its visible strip.
        const int right = i + 1 < n ? cardLefts[i + 1] - 1 : left + cellWidth - 1;
        if (pointerX >= left && pointerX <= right) return i;
    }
    return -1;
}

bool HandCanSpeak(int seat, int dealState) { return seat == 3 || ((seat == 1 || seat == 2) && dealState > 14); }

std::string CardToSpeak(int seat, int dealState, const std::vector<std::string>& handCodes,
                        const std::vector<int>& cardLefts, int cellWidth, int pointerX) {
    if (!HandCanSpeak(seat, dealState)) return {};
    const int i = CardUnderPointer(cardLefts, cellWidth, pointerX);
    if (i < 0 || i >= int(handCodes.size())) return {};
    // A code with no card resource, such as the empty slot "##", is not spoken.
    if (CardResourceCode(handCodes[size_t(i)]).isEmpty()) return {};
    return handCodes[size_t(i)];
}

std::string CardToSpeak(int seat, int dealState, const std::vector<std::string>& handCodes,
                        int areaWidth, int cellWidth, int pointerX) {
    // An empty hand has no fan to lay out.
    if (handCodes.empty()) return {};
    return CardToSpeak(seat, dealState, handCodes, HandFan(areaWidth, int(handCodes.size()), cellWidth),
                       cellWidth, pointerX);
}

}  // namespace pelko
