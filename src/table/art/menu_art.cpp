/*
 * Paints one frame of the menu's card fan: a felt panel in a 160 x 200 design box, four face cards
 * rotated about a point near its bottom and swinging with the frame number, then a gold glint
 * sweeping across.
 */
#include "menu_art.h"

#include "art_common.h"
#include "card_art.h"

#include <QLinearGradient>
#include <QtMath>

namespace pelko::art {

QImage MenuFan(int f, int n, int firstSuit, int w, int h, qreal dpr, const IndexLetters& letters) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    const qreal k = w / 160.0;
    p.scale(k, h / 200.0);
    Panel(p, QRectF(2, 2, 156, 196), 14, colour::FeltLight, colour::FeltDark, colour::Gold, 3);
    // The swing follows one sine cycle over the n frames, peaking at 8 at f = n/4 and back to 0 at
    // f = n/2; n must not be zero.
    const qreal swing = 8 * qSin(2 * M_PI * f / n);
    const int ranks[4] = {8, 7, 6, 5};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(80, 176);
        // Base angles run from -22 to about 22 degrees; the swing moves the outer cards by its
        // full amount and the inner ones by a third, in opposite directions on the two sides.
        p.rotate(-22 + i * 14.7 + swing * (i - 1.5) / 1.5);
        // Each card is drawn for the size it takes in the fan.
        const QImage face =
            CardFace(ranks[i], (firstSuit + i) % 4, 69, 94, DefaultDesign(), letters, dpr * k * 52.0 / 69.0);
        p.drawImage(QRectF(-26, -128, 52, 71), face);
        p.restore();
    }
    // A gold glint running across.
    const qreal gx = -40 + 240.0 * f / n;
    QLinearGradient glint(gx - 20, 0, gx + 20, 0);
    glint.setColorAt(0, QColor(255, 240, 180, 0));
    glint.setColorAt(0.5, QColor(255, 240, 180, 90));
    glint.setColorAt(1, QColor(255, 240, 180, 0));
    // SourceAtop puts the glint only on pixels already painted, so the clear corners outside the
    // panel stay clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(QRectF(0, 0, 160, 200), glint);
    p.end();
    return image;
}

}  // namespace pelko::art
