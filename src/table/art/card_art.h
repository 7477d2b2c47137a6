// The program's own deck: faces and backs drawn with QPainter. make-assets draws
// them into the resources; the table draws them at run time at the exact size
// and device pixel ratio they are shown at, with the corner letters of the
// player's language.
#pragma once

#include "card_index_letters.h"

#include <QColor>
#include <QImage>
#include <QRectF>

namespace pelko::art {

struct DeckDesign {
    QColor Rim, CourtMain, CourtSecond, CourtTrim;
    const char* IndexFont;
    bool Narrow;
    int Ornament;  // 0 classic, 1 art deco, 2 folk
};
const DeckDesign& DefaultDesign();

// A face: rank 0..8 (six ... ace), suit 0..3 (hearts, diamonds, clubs, spades), of
// logical size w x h for a screen of device pixel ratio `dpr`. Faces narrower than
// 100 take the small design (made for 69 x 94), the others the big design (made
// for 146 x 198) scaled to the size.
QImage CardFace(int rank, int suit, int w, int h, const DeckDesign& design, const IndexLetters& letters,
                qreal dpr = 1);
// A back of a back style, picture 1..10, in the same way.
QImage CardBack(int style, int picture, int w, int h, qreal dpr = 1);

// The box of the upper-left corner index (text and pip) of a face of logical
// size w x h, in the face's logical coordinates.
QRectF IndexBox(int w, int h);

}  // namespace pelko::art
