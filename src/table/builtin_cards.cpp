/*
 * Draws the program's own card faces and backs on demand through the art module. Each result is
 * kept in one process-wide cache keyed by card, logical size, device pixel ratio and corner
 * radius. Cached() returns a stored image, or draws, stores and returns a new one, and empties the
 * whole cache first once it holds kMostKept entries. RoundCorners then masks each drawn image to a
 * rounded rectangle.
 */
#include "builtin_cards.h"

#include "card_art.h"

#include <QHash>
#include <QPainter>

#include <algorithm>

namespace pelko {

namespace {

// A resource code is a suit part followed by a rank part, and the indexes follow these array
// orders: "Pi5A" is suit 3, rank 8.
const char* const kRankParts[9] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
const char* const kSuitParts[4] = {"Ch", "Bu", "Kr", "Pi"};

// A few sizes and languages at most; a full cache starts again rather than grow.
constexpr int kMostKept = 400;

QHash<QString, QImage>& Cache() {
    static QHash<QString, QImage> cache;
    return cache;
}

// Example: Key("back3", QSize(69, 94), 2, 0) gives "back3|69x94|2|0".
QString Key(const QString& what, QSize size, qreal dpr, qreal radius) {
    return QStringLiteral("%1|%2x%3|%4|%5").arg(what).arg(size.width()).arg(size.height()).arg(dpr).arg(radius);
}

QImage RoundCorners(QImage image, qreal radius) {
    if (radius <= 0) return image;
    const QSizeF logical = image.deviceIndependentSize();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // DestinationIn keeps the image only where the rounded rectangle is painted, so the corners
    // become transparent. The rectangle uses the device-independent size because the painter works
    // in logical coordinates on an image that has a device pixel ratio.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(QPointF(0, 0), logical), radius, radius);
    return image;
}

template <typename Draw>
QImage Cached(const QString& key, Draw draw) {
    QHash<QString, QImage>& cache = Cache();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // The cache is cleared rather than trimmed: after 400 entries, the next miss empties
    // everything before it inserts.
    if (cache.size() >= kMostKept) cache.clear();
    return *cache.insert(key, draw());
}

}  // namespace

QImage BuiltinCardFace(const QString& resourceCode, QSize size, qreal dpr, int language, qreal cornerRadius) {
    if (resourceCode.size() != 4 || size.isEmpty()) return {};
    // find_if yields the end of the array for an unknown part, which makes the index 4 for a suit
    // or 9 for a rank; the check below rejects both.
    const int suit = int(std::find_if(std::begin(kSuitParts), std::end(kSuitParts),
                                      [&](const char* s) { return resourceCode.left(2) == QLatin1String(s); }) -
                         std::begin(kSuitParts));
    const int rank = int(std::find_if(std::begin(kRankParts), std::end(kRankParts),
                                      [&](const char* r) { return resourceCode.mid(2) == QLatin1String(r); }) -
                         std::begin(kRankParts));
    if (suit > 3 || rank > 8) return {};
    const art::IndexLetters letters = art::IndexLettersOf(language);
    // Languages with the same letters share their pictures.
    const QString key = Key(resourceCode + letters.Courts[0] + letters.Courts[1] + letters.Courts[2] + letters.Courts[3],
                            size, dpr, cornerRadius);
    // The key holds the four court letters rather than the language number, so two languages with
    // identical letters hit the same entry.
    return Cached(key, [&] {
        return RoundCorners(art::CardFace(rank, suit, size.width(), size.height(), art::DefaultDesign(), letters, dpr),
                            cornerRadius);
    });
}

QImage BuiltinCardBack(int picture, QSize size, qreal dpr, qreal cornerRadius) {
    if (size.isEmpty()) return {};
    // Out-of-range pictures are pulled into 1..7: 0 draws back 1 and 9 draws back 7.
    picture = std::clamp(picture, 1, 7);
    return Cached(Key(QStringLiteral("back%1").arg(picture), size, dpr, cornerRadius), [&] {
        return RoundCorners(art::CardBack(0, picture, size.width(), size.height(), dpr), cornerRadius);
    });
}

}  // namespace pelko
