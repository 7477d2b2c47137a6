// The menu screen's card fans (GifMenu1, GifMenu2 and their still PngMenu forms),
// drawn by make-assets for the resources and by the menu at the size it shows them.
#pragma once

#include "card_index_letters.h"

#include <QImage>

namespace pelko::art {

// Frame f of n of a fan of four cards (aces to jacks from suit `firstSuit` on) on a
// felt panel, designed at 160 x 200 and drawn at logical w x h for ratio `dpr`.
QImage MenuFan(int f, int n, int firstSuit, int w, int h, qreal dpr, const IndexLetters& letters);

}  // namespace pelko::art
