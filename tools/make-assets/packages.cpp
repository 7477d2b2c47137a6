// The sample deck package: two more deck designs of our own, stored as card
// packages store their faces (with the elliptical area inverted).
#include "drawing.h"
#include "face_ellipse.h"

namespace assets {

void DrawDeckPackage(AssetSink& sink) {
    const char* const suits[4] = {"Ch", "Bu", "Kr", "Pi"};
    const char* const ranks[9] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
    const char* const symbols[4] = {"Cher", "Bubi", "Kres", "Piki"};
    // A package keeps its own pictures: these print the letters of the card codes.
    // Style 1 "Med": folk parchment, green and gold courts; style 2 "Mod": art deco.
    const std::pair<const char*, DeckDesign> decks[] = {
        {"Med", DeckDesign{QColor(20, 90, 50), QColor(150, 30, 40), QColor(30, 100, 60), QColor(236, 196, 90), "C059", false, 2}},
        {"Mod", DeckDesign{QColor(20, 20, 24), QColor(210, 40, 60), QColor(30, 30, 40), QColor(190, 200, 210), "DejaVu Sans", false, 1}},
    };
    for (const auto& [code, design] : decks) {
        for (int r = 0; r < 9; ++r)
            for (int s = 0; s < 4; ++s) {
                const QString name = QString(suits[s]) + ranks[r] + code;
                QImage small = pelko::art::CardFace(r, s, 69, 94, design, CodeLetters()).convertToFormat(QImage::Format_ARGB32);
                pelko::InvertEllipse(small, pelko::FaceEllipse(1, true));
                sink.Png(name, small);
                QImage big = pelko::art::CardFace(r, s, 146, 198, design, CodeLetters()).convertToFormat(QImage::Format_ARGB32);
                pelko::InvertEllipse(big, pelko::FaceEllipse(0, true));
                sink.Png(name + "B", big);
            }
        for (int s = 0; s < 4; ++s)
            for (int big = 0; big < 2; ++big) {
                const int size = big ? 40 : 20;
                QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
                image.fill(big ? QColor(Qt::transparent) : QColor(192, 192, 192));
                QPainter p;
                Begin(p, image);
                DrawPip(p, s, QPointF(size / 2.0, size / 2.0), size * 0.92);
                p.end();
                sink.Png(QString(symbols[s]) + code + (big ? "B" : ""), image);
            }
    }
}

}  // namespace assets
