// The card pictures the table draws: faces by card code, the current back, and
// the picture class and shape group they were made for.
#pragma once

#include "deck_pictures.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace pelko {

struct CardPictures {
    int PictureClass = 1;  // 1 small, 0 big scaled to the cell, 2 big at native size
    bool WideDeck = true;
    QHash<QString, QImage> Faces;  // by card resource code ("Ch06" ... "Pi5A")
    QImage Back;
    // The program's own deck and backs are drawn at the cell's size, for the screen
    // and in the corner letters of the language they are shown in.
    bool BuiltinFaces = false;
    bool BuiltinBack = false;
    int BackPicture = 1;
};

// "Ch06" ... "Pi5A" for a card code as text ("6ч", "1б", "Тп"); empty for
// anything that is not one of the 36 cards.
QString CardResourceCodeOfText(const QString& code);
// The card code as text for its two Windows-1251 bytes ("##" stays "##").
QString CardTextOfBytes(char rank, char suit);

// The faces and this deal's back of a loaded deck, for the table.
CardPictures CardPicturesOf(const DeckPictures& deck);

// The built-in deck and back `backPicture` (1..7) at a picture class: small
// bitmaps at class 1, the big PNGs otherwise. Missing pictures stay absent.
CardPictures LoadBuiltinCardPictures(int pictureClass, int backPicture);

}  // namespace pelko
