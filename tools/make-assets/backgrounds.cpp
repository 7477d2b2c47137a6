// Table backgrounds: generated textures (felt, cloth, wood ...) in seven colours.
#include "drawing.h"

#include <QRandomGenerator>
#include <QRadialGradient>
#include <QtMath>

namespace assets {

namespace {

// Colour codes Gr Re Or Ye B1 B2 Fi: green, red, orange, yellow, blue, deep blue, violet.
const QColor kBase[7] = {{26, 104, 60}, {128, 26, 32}, {170, 88, 24}, {170, 140, 40},
                         {32, 84, 150}, {22, 42, 100}, {86, 40, 120}};

// Adds fine grain: deterministic per picture so builds are repeatable.
void Grain(QImage& image, quint32 seed, int amount) {
    // A generator seeded per picture gives the same noise on every build; n is drawn from -amount
    // to amount, so amount 4 gives bounded(9) - 4, that is -4 to 4.
    QRandomGenerator rng(seed);
    for (int y = 0; y < image.height(); ++y) {
        // The image must be 32-bit for its scanlines to be read as QRgb; Background creates RGB32.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(rng.bounded(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            // One offset applied to all three channels lightens or darkens without tinting,
            // clamped to 0..255.
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

void Vignette(QPainter& p, int w, int h) {
    // The radius is the diagonal divided by 1.6, so the corners sit at 0.8 of it, between stops
    // 0.65 and 1, and get about alpha 57; the stop at 1 is never reached inside the rectangle.
    QRadialGradient v(QPointF(w / 2.0, h / 2.0), std::hypot(w, h) / 1.6);
    v.setColorAt(0, QColor(0, 0, 0, 0));
    v.setColorAt(0.65, QColor(0, 0, 0, 10));
    v.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRect(0, 0, w, h), v);
}

}  // namespace

// Pictures 1..10: 1 velvet, 2 felt, 3 cloth weave, 4 wood, 5 leather, 6 marble,
// 7 damask, 8 diamonds, 9 linen stripes, 10 tiles.
QImage Background(int picture, int colourCode, int w, int h) {
    // Codes 0 to 6 pick their colour directly; 7 wraps round to green.
    const QColor base = kBase[colourCode % 7];
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(base);
    // The seed mixes picture, colour and width, so the 760- and 1024-wide versions differ; for
    // example, picture 3, colour 1, width 760 gives 393 + 17 + 760 = 1170.
    const quint32 seed = quint32(picture * 131 + colourCode * 17 + w);
    QRandomGenerator rng(seed);
    {
        QPainter p;
        Begin(p, image);
        // All sizes scale against a 760-wide picture; at 1024 wide, k is about 1.35.
        const qreal k = w / 760.0;
        switch (picture) {
        // Seven full-width gradients, each with a faint bright band at a random fraction x0 that
        // fades out 0.1 to either side; the clamp keeps every stop inside 0..1.
        case 1: {  // velvet: broad soft folds
            for (int i = 0; i < 7; ++i) {
                QLinearGradient g(0, 0, w, 0);
                const qreal x0 = rng.bounded(1.0);
                g.setColorAt(std::clamp(x0 - 0.1, 0.0, 1.0), QColor(255, 255, 255, 0));
                g.setColorAt(x0, QColor(255, 255, 255, 18));
                g.setColorAt(std::clamp(x0 + 0.1, 0.0, 1.0), QColor(0, 0, 0, 0));
                p.fillRect(QRect(0, 0, w, h), g);
            }
            break;
        }
        // Nothing is drawn here; felt gets stronger grain (amount 7 instead of 4) at the Grain
        // call.
        case 2:  // felt: just grain and light
            break;
        case 3: {  // woven cloth
            // Lighter horizontal threads go down first, then darker vertical ones cross them,
            // every 4k pixels.
            p.setPen(QPen(base.lighter(118), 1.2 * k));
            for (qreal y = 0; y < h; y += 4 * k) p.drawLine(QPointF(0, y), QPointF(w, y));
            p.setPen(QPen(base.darker(112), 1.2 * k));
            for (qreal x = 0; x < w; x += 4 * k) p.drawLine(QPointF(x, 0), QPointF(x, h));
            break;
        }
        case 4: {  // wood planks with grain
            // Planks are 95k high; darker(100..129) gives each plank its own tone, and 100 leaves
            // the base unchanged.
            const qreal plank = 95 * k;
            for (qreal y = 0; y < h; y += plank) {
                const QColor tone = base.darker(100 + int(rng.bounded(30)));
                p.fillRect(QRectF(0, y, w, plank), tone);
                p.setPen(QPen(tone.darker(125), 1.0 * k));
                // Fourteen grain lines per plank, each a chain of quadratic curves every 60k, with
                // the control point jittered by up to 5k up or down.
                for (int i = 0; i < 14; ++i) {
                    QPainterPath grain;
                    const qreal gy = y + rng.bounded(plank);
                    grain.moveTo(0, gy);
                    for (qreal x = 0; x < w; x += 60 * k)
                        grain.quadTo(x + 30 * k, gy + (rng.bounded(10.0) - 5) * k, x + 60 * k, gy);
                    p.drawPath(grain);
                }
                // The seam is drawn after the grain, so it sits on top at each plank's upper edge.
                p.setPen(QPen(base.darker(200), 2 * k));
                p.drawLine(QPointF(0, y), QPointF(w, y));
            }
            break;
        }
        case 5: {  // leather: mottled cells
            // 900 ellipses with random centres and radii of 4 to 14k, 0.8 as high as they are
            // wide; about half are light (alpha 10) and half dark (alpha 16).
            for (int i = 0; i < 900; ++i) {
                const QPointF c(rng.bounded(double(w)), rng.bounded(double(h)));
                const qreal r = (4 + rng.bounded(10.0)) * k;
                p.setPen(Qt::NoPen);
                p.setBrush(rng.bounded(2) ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 16));
                p.drawEllipse(c, r, r * 0.8);
            }
            break;
        }
        case 6: {  // marble veins
            p.setBrush(Qt::NoBrush);
            // Sixteen veins start at random x on the top edge and step down 30 to 70k, drifting up
            // to 40k sideways each step, until they pass the bottom.
            for (int i = 0; i < 16; ++i) {
                QPainterPath vein;
                QPointF at(rng.bounded(double(w)), 0);
                vein.moveTo(at);
                while (at.y() < h) {
                    const QPointF next = at + QPointF((rng.bounded(80.0) - 40) * k, (30 + rng.bounded(40.0)) * k);
                    vein.quadTo(at + QPointF((rng.bounded(40.0) - 20) * k, 15 * k), next);
                    at = next;
                }
                // Pen alpha runs from 20 to 49 and width from 0.8 to 2.8k.
                p.setPen(QPen(QColor(255, 255, 255, 20 + int(rng.bounded(30))), (0.8 + rng.bounded(2.0)) * k));
                p.drawPath(vein);
            }
            break;
        }
        case 7: {  // damask: repeated lilies
            // The grid step is 70k and odd rows shift half a step; the loops run one step past
            // each edge so motifs cut by the border are still drawn.
            const qreal step = 70 * k;
            for (qreal y = 0; y < h + step; y += step)
                for (qreal x = ((int(y / step) % 2) ? step / 2 : 0); x < w + step; x += step) {
                    p.save();
                    p.translate(x, y);
                    p.setPen(Qt::NoPen);
                    p.setBrush(base.lighter(112));
                    for (int a = 0; a < 4; ++a) {
                        // Four petals at 90-degree turns plus a centre dot; save and restore undo
                        // the translate and the rotations.
                        p.rotate(90);
                        p.drawEllipse(QPointF(0, -12 * k), 5 * k, 12 * k);
                    }
                    p.drawEllipse(QPointF(0, 0), 4 * k, 4 * k);
                    p.restore();
                }
            break;
        }
        case 8: {  // harlequin diamonds
            // Diamonds with diagonal s are centred on each grid point; the parity of int(x/s +
            // y/s) alternates the tone, so x = s, y = 0 gives 1 and the lighter shade.
            const qreal s = 48 * k;
            for (qreal y = 0; y < h + s; y += s)
                for (qreal x = 0; x < w + s; x += s) {
                    QPainterPath d;
                    d.moveTo(x, y - s / 2);
                    d.lineTo(x + s / 2, y);
                    d.lineTo(x, y + s / 2);
                    d.lineTo(x - s / 2, y);
                    d.closeSubpath();
                    p.fillPath(d, (int(x / s + y / s) % 2) ? base.lighter(110) : base.darker(108));
                }
            break;
        }
        case 9: {  // linen stripes
            // Each 26k period has a 9k light band, then a 2k dark line starting at 12k.
            for (qreal x = 0; x < w; x += 26 * k) {
                p.fillRect(QRectF(x, 0, 9 * k, h), base.lighter(109));
                p.fillRect(QRectF(x + 12 * k, 0, 2 * k, h), base.darker(110));
            }
            break;
        }
        // Covers picture 10 and any other number; each tile is inset by k and gets
        // darker(95..109), where values below 100 lighten, then a dark outline.
        default: {  // tiles
            const qreal s = 64 * k;
            for (qreal y = 0; y < h; y += s)
                for (qreal x = 0; x < w; x += s) {
                    p.fillRect(QRectF(x + k, y + k, s - 2 * k, s - 2 * k),
                               base.darker(95 + int(rng.bounded(15))));
                    p.setPen(QPen(base.darker(160), 2 * k));
                    p.drawRect(QRectF(x, y, s, s));
                }
            break;
        }
        }
        p.end();
    }
    // Grain is added after the pattern and before the lighting, so the light and vignette lie
    // smoothly over it; it reuses the pattern's seed.
    Grain(image, seed, picture == 2 ? 7 : 4);
    QPainter p;
    Begin(p, image);
    // A light from above, then the dark edge of the table.
    QRadialGradient light(QPointF(w / 2.0, h * 0.4), w * 0.6);
    light.setColorAt(0, QColor(255, 255, 255, 34));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, w, h), light);
    Vignette(p, w, h);
    p.end();
    return image;
}

// Ten pictures times seven colours, less one, gives 69 names, each drawn at two sizes: 138 JPEG
// files.
void DrawBackgroundPackage(AssetSink& sink) {
    const char* const codes[7] = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
    for (int picture = 1; picture <= 10; ++picture)
        for (int c = 0; c < 7; ++c) {
            if (picture == 2 && c == 0) continue;  // built into the program
            // Picture numbers are padded to two digits, so picture 3 in red is "Fon03Re", and its
            // large version "Fon03ReB".
            const QString name = QString("Fon%1%2").arg(picture, 2, 10, QChar('0')).arg(codes[c]);
            sink.Jpeg(name, Background(picture, c, 760, 500), 85);
            sink.Jpeg(name + "B", Background(picture, c, 1024, 674), 85);
        }
}

}  // namespace assets
