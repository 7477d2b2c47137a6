// The program's own deck, drawn for the exact size and screen it is shown on and
// in the corner letters of a language (the same drawing code make-assets uses).
// Drawn when first asked for and kept per size, screen and language, so that the
// start-up draws nothing and a deal draws only the cards it shows.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pelko {

// The face of a card resource code ("Ch06" ... "Pi5A") at a logical size on a
// screen of device pixel ratio `dpr`; `cornerRadius` > 0 cuts the corners round
// (the big cells). A null image for an unknown code.
QImage BuiltinCardFace(const QString& resourceCode, QSize size, qreal dpr, int language, qreal cornerRadius = 0);
// Back picture 1..7 of the built-in back style in the same way.
QImage BuiltinCardBack(int picture, QSize size, qreal dpr, qreal cornerRadius = 0);

}  // namespace pelko
