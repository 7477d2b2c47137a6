// The built-in deck: 36 faces at 69x94 and 146x198, suit symbols, seven backs.
#include "drawing.h"

namespace assets {

namespace {

const char* const kSuitCodes[4] = {"Ch", "Bu", "Kr", "Pi"};
const char* const kRankCodes[9] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
const char* const kSymbolNames[4] = {"Cher", "Bubi", "Kres", "Piki"};

}  // namespace

void DrawCards(AssetSink& sink) {
    // The design is fetched once and reused for all 72 faces, 36 at each of the two sizes.
    const DeckDesign& d = DefaultDesign();
    for (int rank = 0; rank < 9; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            // Suit code then rank code. For example, suit 0 and rank 0 give "Ch06". The small face
            // is stored as "CH06" (upper-cased, type BITMAP) and the large one as "Ch06B", with
            // its case kept.
            const QString code = QString(kSuitCodes[suit]) + kRankCodes[rank];
            sink.Png(code.toUpper(), CardFace(rank, suit, 69, 94, d), "BITMAP");
            sink.Png(code + "B", CardFace(rank, suit, 146, 198, d));
        }
    for (int suit = 0; suit < 4; ++suit) {
        for (int big = 0; big < 2; ++big) {
            // Symbols are 20- and 40-pixel squares. The pip spans 92% of the side: 18.4 pixels at
            // 20, 36.8 at 40.
            const int s = big ? 40 : 20;
            QImage image = Canvas(s, s);
            QPainter p;
            Begin(p, image);
            DrawPip(p, suit, QPointF(s / 2.0, s / 2.0), s * 0.92);
            p.end();
            const QString name = QString(kSymbolNames[suit]) + (big ? "B" : "");
            // The small symbol goes out as BITMAP and the large one as RCDATA.
            sink.Png(name, image, big ? "RCDATA" : "BITMAP");
        }
    }
    const char* const backNames[7] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                      "Ob05Fr", "Ob06Su", "Ob07Su"};
    for (int i = 0; i < 7; ++i) {
        // Backs are numbered from 1 (i + 1), and the first argument is always 0. Only the small
        // back's name is upper-cased; the large one appends "B" to the upper-cased name.
        sink.Png(QString(backNames[i]).toUpper(), CardBack(0, i + 1, 69, 94), "BITMAP");
        sink.Png(QString(backNames[i]).toUpper() + "B", CardBack(0, i + 1, 146, 198));
    }
}

}  // namespace assets
