// The menu screen: menu pictures and animations, clock digits, lamps, flags,
// the recording backdrop, the logo, the felt and the blank canvas.
#include "drawing.h"
#include "menu_art.h"

#include <QRadialGradient>
#include <QtMath>

namespace assets {

namespace {

// Renders the glyph as a path in a bold monospaced font at 95% of the height; h = 34 gives size
// 32. The glyph is centred horizontally by its advance width.
QImage Digit(const QString& glyph, const QColor& tone, int w, int h) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    QFont f = Font("DejaVu Sans Mono", int(h * 0.95), true);
    QFontMetricsF fm(f);
    QPainterPath path;
    const qreal tw = fm.horizontalAdvance(glyph);
    // Putting the baseline at (h + ascent - descent) / 2 centres the box from ascent to descent
    // vertically.
    path.addText(QPointF((w - tw) / 2, (h + fm.ascent() - fm.descent()) / 2), f, glyph);
    // Glow behind, then the lit segments.
    p.setPen(QPen(QColor(tone.red(), tone.green(), tone.blue(), 70), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The translucent 4-pixel stroke is drawn first, so the fill drawn next covers its inner half
    // and leaves a halo outside.
    p.drawPath(path);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, tone.lighter(150));
    g.setColorAt(1, tone);
    p.setPen(Qt::NoPen);
    // The gradient runs down the whole canvas height, from a lighter tone at the top to the plain
    // tone at the bottom.
    p.setBrush(g);
    p.drawPath(path);
    p.end();
    return image;
}

// A 24x24 bulb: a disc of radius 10.5 centred at (12,12), lit from a highlight offset up and left
// at (9,8).
QImage Lamp(const QColor& tone) {
    QImage image = Canvas(24, 24);
    QPainter p;
    Begin(p, image);
    QRadialGradient g(QPointF(9, 8), 13);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.35, tone.lighter(130));
    g.setColorAt(1, tone.darker(170));
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    p.end();
    return image;
}

// Ten flags by language: Eng Rus Deu Fra Spa Chi Ita Cze Jap Kor.
QImage Flag(int language) {
    // The flag is first painted on an opaque white 60x40 image, then copied column by column onto
    // the final canvas.
    const int w = 60, h = 40;
    QImage flat(w, h, QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::white);
    QPainter p;
    Begin(p, flat);
    // Splits the width or height into n equal stripes, each 0.5 pixel wider so that neighbours
    // overlap. Three horizontal bands in h = 40 start at 0, 13.33 and 26.67 and are each 13.83
    // high.
    auto bands = [&](std::initializer_list<QColor> colours, bool vertical) {
        const int n = int(colours.size());
        int i = 0;
        for (const QColor& c : colours) {
            if (vertical) p.fillRect(QRectF(w * i / qreal(n), 0, w / qreal(n) + 0.5, h), c);
            else p.fillRect(QRectF(0, h * i / qreal(n), w, h / qreal(n) + 0.5), c);
            ++i;
        }
    };
    const QColor red(206, 17, 38), blue(0, 57, 166), navy(1, 33, 105);
    // A ten-vertex path alternating between radius r and 0.4r. It starts pointing straight up and
    // is turned by `turn` radians.
    auto star = [&](QPointF c, qreal r, qreal turn) {
        QPainterPath s;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5 + turn;
            const qreal rr = i % 2 ? r * 0.4 : r;
            const QPointF pt = c + QPointF(qCos(a) * rr, qSin(a) * rr);
            i ? s.lineTo(pt) : s.moveTo(pt);
        }
        s.closeSubpath();
        p.fillPath(s, QColor(255, 222, 0));
    };
    // Indexes 0 to 8 pick their own cases; any other value falls to the default drawing.
    switch (language) {
    case 0: {  // Union flag
        p.fillRect(flat.rect(), navy);
        p.setPen(QPen(Qt::white, 8));
        // White diagonals 8 wide, then red ones 3 wide on top, then a white cross 12 wide under a
        // red cross 7 wide.
        p.drawLine(0, 0, w, h);
        p.drawLine(0, h, w, 0);
        p.setPen(QPen(red, 3));
        p.drawLine(0, 0, w, h);
        p.drawLine(0, h, w, 0);
        p.fillRect(QRectF(w / 2.0 - 6, 0, 12, h), Qt::white);
        p.fillRect(QRectF(0, h / 2.0 - 6, w, 12), Qt::white);
        p.fillRect(QRectF(w / 2.0 - 3.5, 0, 7, h), red);
        p.fillRect(QRectF(0, h / 2.0 - 3.5, w, 7), red);
        break;
    }
    case 1: bands({Qt::white, blue, red}, false); break;
    case 2: bands({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false); break;
    case 3: bands({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true); break;
    case 4:
        p.fillRect(flat.rect(), QColor(170, 21, 27));
        p.fillRect(QRectF(0, h / 4.0, w, h / 2.0), QColor(241, 191, 0));
        break;
    case 5:
        p.fillRect(flat.rect(), QColor(222, 41, 16));
        star(QPointF(10, 10), 6, 0);
        // Four small stars at x 20 or 23 and y 4, 8, 12, 16, each turned half a radian more than
        // the last.
        for (int i = 0; i < 4; ++i) star(QPointF(20 + (i % 2) * 3, 4 + i * 4), 1.8, i * 0.5);
        break;
    case 6: bands({QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true); break;
    case 7: {
        // Two horizontal bands, then a triangle from the left edge to the centre point.
        bands({Qt::white, QColor(215, 20, 26)}, false);
        QPainterPath tri;
        tri.moveTo(0, 0);
        tri.lineTo(w / 2.0, h / 2.0);
        tri.lineTo(0, h);
        tri.closeSubpath();
        p.fillPath(tri, QColor(17, 69, 126));
        break;
    }
    case 8:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(188, 0, 45));
        // A single disc of radius 0.3 x 40 = 12 on the white ground.
        p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.3, h * 0.3);
        break;
    default: {  // taegeuk and the four trigrams
        const QPointF c(w / 2.0, h / 2.0);
        const qreal r = h / 4.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(205, 46, 58));
        // Angles are in sixteenths of a degree, counterclockwise from three o'clock, so this pie
        // is the upper half and the next one the lower half; r = 10.
        p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
        p.setBrush(QColor(0, 71, 160));
        p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
        // Small discs of radius r/2 go blue on the right and red on the left, each overlapping
        // both halves.
        p.drawEllipse(c + QPointF(r / 2, 0), r / 2, r / 2);
        p.setBrush(QColor(205, 46, 58));
        p.drawEllipse(c - QPointF(r / 2, 0), r / 2, r / 2);
        p.setPen(QPen(Qt::black, 1.6));
        for (int q = 0; q < 4; ++q) {
            p.save();
            p.translate(c);
            // Each group of three bars is turned 90 degrees from the last, starting at 56 degrees.
            // The bars sit at radii 17, 19.6 and 22.2.
            p.rotate(q * 90 + 56);
            for (int bar = 0; bar < 3; ++bar) p.drawLine(QPointF(-4, -17 - bar * 2.6), QPointF(4, -17 - bar * 2.6));
            p.restore();
        }
        break;
    }
    }
    p.end();
    // Wave it gently and add shading.
    QImage image = Canvas(w + 4, h + 8);
    Begin(p, image);
    for (int x = 0; x < w; ++x) {
        // One sine period spans the width. For example, x = 15 gives dy = 2.5 and x = 45 gives
        // -2.5.
        const qreal dy = 2.5 * qSin(x / qreal(w) * 2 * M_PI);
        p.drawImage(QRectF(x + 2, 4 + dy, 1, h), flat, QRectF(x, 0, 1, h));
        // The cosine shade lightens with white where it is positive and darkens with black where
        // it is negative. x = 0 gets white at alpha 30; x = 30 gets black at alpha 30.
        const int shade = int(30 * qCos(x / qreal(w) * 2 * M_PI));
        p.fillRect(QRectF(x + 2, 4 + dy, 1, h), shade > 0 ? QColor(255, 255, 255, shade) : QColor(0, 0, 0, -shade));
    }
    p.end();
    return image;
}

// Drawn in a 64-unit design space scaled by k = size / 64; Logo(48) gives k = 0.75.
QImage Logo(int size) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    const qreal k = size / 64.0;
    // The gradient and plate are scaled by k by hand because the painter is not scaled until
    // later.
    QRadialGradient g(QPointF(24, 20) * k, 44 * k);
    g.setColorAt(0, colour::FeltLight.lighter(120));
    g.setColorAt(1, colour::FeltDark);
    p.setBrush(g);
    p.setPen(QPen(colour::Gold, 3 * k));
    p.drawRoundedRect(QRectF(2 * k, 2 * k, 60 * k, 60 * k), 14 * k, 14 * k);
    p.save();
    // From here on coordinates are in 64-unit space, so the pen width of 1 scales too.
    p.scale(k, k);
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(32, 36);
        // Two cards tilted -14 and +14 degrees about (32,36). The second, with suit 0, is drawn
        // over the first, with suit 3.
        p.rotate(i ? 14 : -14);
        p.setBrush(colour::Paper);
        p.setPen(QPen(colour::Ink, 1));
        p.drawRoundedRect(QRectF(-13, -20, 26, 36), 3, 3);
        DrawPip(p, i ? 0 : 3, QPointF(0, -2), 16);
        p.restore();
    }
    p.restore();
    p.end();
    return image;
}

// The options window's small turning gear; 40 frames, one tooth step every 5.
QImage OptionsGear(int frame, int frames) {
    QImage image = Canvas(32, 32);
    QPainter p;
    Begin(p, image);
    p.translate(16, 16);
    p.save();
    // Eight teeth sit 45 degrees apart, and each frame turns 360/40 = 9 degrees. After 5 frames
    // the gear has moved exactly one tooth.
    p.rotate(360.0 * frame / frames);
    p.setPen(QPen(colour::GoldDark, 1));
    p.setBrush(colour::Gold);
    for (int t = 0; t < 8; ++t) {
        // Each tooth is a 6x6 square spanning radius 9 to 15. The body of radius 11, drawn after,
        // covers the teeth's inner edge.
        p.drawRect(QRectF(-3, -15, 6, 6));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 11, 11);
    p.restore();
    // Comes after restore(), so the paper centre and pip are not rotated.
    p.setBrush(colour::Paper);
    p.drawEllipse(QPointF(0, 0), 6.5, 6.5);
    DrawPip(p, 0, QPointF(0, 0.5), 8);
    p.end();
    return image;
}

}  // namespace

void DrawMenu(AssetSink& sink) {
    QList<GifFrame> gear;
    // 40 frames at 6 cs each make one full turn in 2.4 s.
    for (int f = 0; f < 40; ++f) gear << GifFrame{OptionsGear(f, 40), 6};
    sink.Gif("GOpt", gear);
    for (int m = 0; m < 2; ++m) {
        QList<GifFrame> frames;
        // Two sets with 0 and 2 passed as the third argument, 16 frames of 8 cs each. PngMenu is
        // frame 0 of the same sequence.
        for (int f = 0; f < 16; ++f) frames << GifFrame{MenuFan(f, 16, m * 2, 160, 200, 1, IndexLettersOf(0)), 8};
        sink.Gif(QString("GifMenu%1").arg(m + 1), frames);
        sink.Png(QString("PngMenu%1").arg(m + 1), MenuFan(0, 16, m * 2, 160, 200, 1, IndexLettersOf(0)));
    }
    // Clock: the face and the digit families (B: the time of day).
    QImage face = Canvas(115, 64);
    {
        QPainter p;
        Begin(p, face);
        Panel(p, QRectF(0, 0, 115, 64), 10, QColor(40, 44, 52), QColor(10, 12, 16), colour::GoldDark, 2.5);
        p.setBrush(QColor(0, 0, 0, 150));
        p.setPen(QPen(QColor(90, 90, 100), 1));
        p.drawRoundedRect(QRectF(6, 6, 103, 52), 6, 6);
        p.end();
    }
    sink.Png("GClockBG", face);
    // Eight families, each with digits 0 to 9 plus M and P, give 12 pictures per family (96 in
    // all), named like "GBClock7".
    const std::pair<char, QColor> families[] = {{'A', QColor(255, 150, 40)}, {'B', QColor(90, 230, 255)},
                                                {'G', QColor(80, 240, 90)},  {'L', QColor(190, 190, 255)},
                                                {'N', QColor(240, 240, 240)}, {'R', QColor(255, 70, 70)},
                                                {'V', QColor(220, 110, 255)}, {'Y', QColor(255, 230, 60)}};
    for (const auto& [letter, tone] : families) {
        const QString family = QString("G%1Clock").arg(letter);
        for (int d = 0; d < 10; ++d) sink.Png(family + QString::number(d), Digit(QString::number(d), tone, 20, 34));
        sink.Png(family + "M", Digit("-", tone, 20, 34));
        // The P glyph, a colon, is half as wide as the digits: 10 pixels against 20.
        sink.Png(family + "P", Digit(":", tone, 10, 34));
    }
    sink.Png("LampG24", Lamp(QColor(40, 200, 60)));
    sink.Png("LampR24", Lamp(QColor(220, 30, 30)));
    sink.Png("LampY24", Lamp(QColor(250, 200, 30)));
    const char* const flagNames[10] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};
    // Names run FlagOEng to FlagOKor; index i is passed straight to Flag's switch.
    for (int i = 0; i < 10; ++i) sink.Png(QString("FlagO") + flagNames[i], Flag(i));
    // The recording backdrop: plain felt so that frames compress well.
    QImage plain(760, 500, QImage::Format_RGB32);
    // RGB32 carries no alpha channel, so the backdrop is fully opaque.
    plain.fill(colour::Felt);
    sink.Png("GIFBackGr", plain);
    sink.Png("Logo", Logo(64));
    sink.Png("GIcon48", Logo(48));
    sink.Png("GFree", Canvas(10, 10));
    // FonG and FonGB are the same Background arguments at 760x500 and 1024x674, both written at
    // JPEG quality 90.
    sink.Jpeg("FonG", Background(2, 0, 760, 500), 90);
    sink.Jpeg("FonGB", Background(2, 0, 1024, 674), 90);
}

}  // namespace assets
