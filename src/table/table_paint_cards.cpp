#include "table_paint_cards.h"

#include "table_pictures.h"

#include <QFile>

#include <algorithm>

#if __has_include("asset_package.h")
#include "asset_package.h"
#define PELKO_HAVE_ASSET_LOOKUP 1
#endif

namespace pelko {
namespace {

const QString kRanks = QStringLiteral("6789" "1" "\u0412\u0414\u041A\u0422");  // 6 7 8 9 1 В Д К Т
const QString kSuits = QStringLiteral("\u0447\u0431\u043A\u043F");             // ч б к п
const char* const kRankParts[9] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
const char* const kSuitParts[4] = {"Ch", "Bu", "Kr", "Pi"};

QChar FromCp1251(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) return QChar(u);
    if (u >= 0xC0) return QChar(0x0410 + (u - 0xC0));  // А..я are contiguous in 1251
    return QChar(0xFFFD);
}

QImage LoadPicture(bool bitmap, const QString& name) {
    QImage image;
#ifdef PELKO_HAVE_ASSET_LOOKUP
    if (const auto bytes = BuiltinResource(bitmap ? ResourceType::Bitmap : ResourceType::RcData, name))
        image.loadFromData(*bytes);
#else
    QFile file(QStringLiteral(":/pelko/") + (bitmap ? "BITMAP/" : "RCDATA/") + name);
    if (file.open(QIODevice::ReadOnly)) image.loadFromData(file.readAll());
#endif
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QString CardResourceCodeOfText(const QString& code) {
    if (code.size() != 2) return {};
    const qsizetype r = kRanks.indexOf(code[0].toUpper());
    const qsizetype s = kSuits.indexOf(code[1].toLower());
    if (r < 0 || s < 0) return {};
    return QString::fromLatin1(kSuitParts[s]) + QString::fromLatin1(kRankParts[r]);
}

QString CardTextOfBytes(char rank, char suit) { return QString(FromCp1251(rank)) + FromCp1251(suit); }

QString CardResourceCodeOfBytes(char rank, char suit) { return CardResourceCodeOfText(CardTextOfBytes(rank, suit)); }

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
    const QString back = QString::fromLatin1(kBacks[std::clamp(backPicture, 1, 7) - 1]);
    cards.Back = small ? LoadPicture(true, back) : LoadPicture(false, back + "B");
    return cards;
}

}  // namespace pelko
