/*
 * Converts card codes between their text, byte and resource forms, and builds CardPictures either
 * from a loaded deck or from the program's built-in resources. In both cases faces are stored
 * under resource codes, the same keys the painter looks them up by.
 */
#include "table_paint_cards.h"

#include "asset_package.h"
#include "cp1251.h"
#include "picture_names.h"
#include "table_pictures.h"

#include <algorithm>
#include <string>

namespace pelko {
namespace {

// Resource codes are a suit part followed by a rank part, giving 36 codes. Small bitmaps are
// looked up under the upper-cased code, big pictures under the code with "B" appended.
const char* const kRankParts[9] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
const char* const kSuitParts[4] = {"Ch", "Bu", "Kr", "Pi"};

QImage LoadPicture(bool bitmap, const QString& name) {
    QImage image;
    if (const auto bytes = BuiltinResource(bitmap ? ResourceType::Bitmap : ResourceType::RcData, name))
        image.loadFromData(*bytes);
    // A failed lookup or decode gives a null image, which callers leave out; decoded pictures are
    // converted to ARGB32.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QString CardResourceCodeOfText(const QString& code) {
    // Only two-character codes can be cards. The rank is upper-cased and the suit lower-cased
    // before mapping, so "тП" and "Тп" resolve alike.
    if (code.size() != 2) return {};
    // Rank letters may come in either case, suits in either case too.
    return CardResourceCode((code.left(1).toUpper() + code.mid(1).toLower()).toStdString());
}

QString CardTextOfBytes(char rank, char suit) { return QString::fromStdString(Cp1251ToUtf8(std::string{rank, suit})); }

CardPictures CardPicturesOf(const DeckPictures& deck) {
    CardPictures cards;
    cards.PictureClass = deck.PictureClass;
    cards.WideDeck = deck.Wide;
    // Deck numbers 1..36 are stored under their resource codes. Null faces are left out, so the
    // painter falls back to a plain face for them.
    for (int n = 1; n <= 36; ++n)
        if (!deck.Face(n).isNull()) cards.Faces.insert(CardResourceCodeOfNumber(n), deck.Face(n));
    cards.Back = deck.Back();
    cards.BuiltinFaces = deck.BuiltinFaces;
    cards.BuiltinBack = deck.BuiltinBacks;
    cards.BackPicture = deck.BackPicture;
    return cards;
}

CardPictures LoadBuiltinCardPictures(int pictureClass, int backPicture) {
    CardPictures cards;
    cards.PictureClass = pictureClass;
    cards.WideDeck = true;
    const bool small = pictureClass == 1;
    for (const char* suit : kSuitParts)
        for (const char* rank : kRankParts) {
            const QString code = QString::fromLatin1(suit) + QString::fromLatin1(rank);
            const QImage face = small ? LoadPicture(true, code.toUpper()) : LoadPicture(false, code + "B");
            if (!face.isNull()) cards.Faces.insert(code, face);
        }
    static const char* const kBacks[7] = {"OB01MO", "OB02TU", "OB03WE", "OB04TH", "OB05FR", "OB06SU", "OB07SU"};
    // Back numbers outside 1..7 are clamped, so 0 gives the first back and 9 the last.
    const QString back = QString::fromLatin1(kBacks[std::clamp(backPicture, 1, 7) - 1]);
    cards.Back = small ? LoadPicture(true, back) : LoadPicture(false, back + "B");
    return cards;
}

}  // namespace pelko
