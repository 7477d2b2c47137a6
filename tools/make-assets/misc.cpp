// Medals and places, the news/chat/radio corner, account and tournament icons,
// the small animations of the windows, and the cursors.
#include "cursor_files.h"
#include "drawing.h"

#include <QRadialGradient>
#include <QtMath>

namespace assets {

namespace {

QImage Medal(int size, const QColor& metal, const QString& text) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    // Every coordinate is multiplied by k = size / 64 by hand; the painter itself is not scaled.
    const qreal k = size / 64.0;
    // Ribbon.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Red);
    QPainterPath ribbon;
    ribbon.moveTo(18 * k, 0);
    ribbon.lineTo(30 * k, 0);
    ribbon.lineTo(36 * k, 26 * k);
    ribbon.lineTo(26 * k, 30 * k);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    p.setBrush(colour::Navy);
    // Translating by 64k and scaling x by -1 maps x to 64k - x. The left ribbon's point (18k,0)
    // becomes (46k,0) on the mirrored navy ribbon.
    p.drawPath(QTransform().translate(64 * k, 0).scale(-1, 1).map(ribbon));
    // The highlight sits up and left of the disc centre (32,40).
    QRadialGradient g(QPointF(26, 34) * k, 26 * k);
    g.setColorAt(0, metal.lighter(160));
    g.setColorAt(0.6, metal);
    g.setColorAt(1, metal.darker(160));
    p.setBrush(g);
    p.setPen(QPen(metal.darker(200), 1.2 * k));
    // An outer disc of radius 21 with a dark rim, then a lighter ring of radius 16 inside it.
    p.drawEllipse(QPointF(32, 40) * k, 21 * k, 21 * k);
    p.setPen(QPen(metal.lighter(130), 1.2 * k));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 40) * k, 16 * k, 16 * k);
    // An empty text draws the suit-0 pip instead of a number.
    if (!text.isEmpty())
        OutlinedText(p, QRectF(12 * k, 24 * k, 40 * k, 32 * k), text, Font("C059", int(22 * k), true),
                     colour::Ivory, metal.darker(220), 1.2 * k);
    else
        DrawPip(p, 0, QPointF(32, 41) * k, 18 * k);
    p.end();
    return image;
}

QImage PlaceBadge(int place) {
    QImage image = Canvas(48, 48);
    QPainter p;
    Begin(p, image);
    // Place 0, 1, 2 and 3 each get their own tone; every place from 4 up is navy.
    const QColor tone = place == 0 ? QColor(120, 120, 120) : place == 1 ? colour::Gold : place == 2 ? QColor(192, 192, 200)
                                     : place == 3 ? QColor(200, 120, 60) : colour::Navy;
    QPainterPath star;
    // Sixteen vertices alternate between radius 23 and 18 around (24,24), giving an eight-pointed
    // star.
    for (int i = 0; i < 16; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 8;
        const qreal r = i % 2 ? 18 : 23;
        const QPointF pt(24 + qCos(a) * r, 24 + qSin(a) * r);
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    QRadialGradient g(QPointF(20, 18), 26);
    g.setColorAt(0, tone.lighter(160));
    g.setColorAt(1, tone.darker(130));
    p.setBrush(g);
    p.setPen(QPen(tone.darker(200), 1.2));
    p.drawPath(star);
    // Place 0 shows "-". From 10 up the font drops from 22 to 17 so that two digits fit; DrawMisc
    // draws places 0 to 10.
    OutlinedText(p, QRectF(0, 0, 48, 48), place == 0 ? "-" : QString::number(place), Font("C059", place >= 10 ? 17 : 22, true),
                 colour::Ivory, colour::Ink, 1.3);
    p.end();
    return image;
}

// Siren: a dome that flashes, 30 x 33.
QList<GifFrame> Siren(const QColor& tone) {
    QList<GifFrame> frames;
    for (int f = 0; f < 8; ++f) {
        QImage image = Canvas(30, 33);
        QPainter p;
        Begin(p, image);
        // `on` follows one cosine period over the 8 frames: f = 0 gives 1, f = 2 gives 0.5 and f =
        // 4 gives 0.
        const qreal on = 0.5 + 0.5 * qCos(f * M_PI / 4);
        QRadialGradient glow(QPointF(15, 14), 15);
        // The glow's alpha peaks at 140 when on = 1 and fades to 0 at its rim.
        glow.setColorAt(0, QColor(tone.red(), tone.green(), tone.blue(), int(140 * on)));
        glow.setColorAt(1, QColor(tone.red(), tone.green(), tone.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(15, 14), 15, 14);
        QLinearGradient dome(0, 4, 0, 26);
        // The top of the dome is lightened by a factor of 120 to 180, and the bottom darkened by
        // 160 down to 120, as on rises.
        dome.setColorAt(0, tone.lighter(int(120 + 60 * on)));
        dome.setColorAt(1, tone.darker(int(160 - 40 * on)));
        p.setBrush(dome);
        p.setPen(QPen(tone.darker(220), 1));
        // The upper half of an 18x40 ellipse centred at y = 25 gives a dome from y = 5 down to the
        // base at 25.
        p.drawChord(QRectF(6, 5, 18, 40), 0, 180 * 16);
        p.setBrush(QColor(70, 70, 80));
        p.drawRoundedRect(QRectF(4, 25, 22, 6), 2, 2);
        p.setBrush(QColor(255, 255, 255, int(200 * on)));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 12), 2.5, 4);
        p.end();
        // 8 frames at 12 cs give a flash cycle of 0.96 s.
        frames << GifFrame{image, 12};
    }
    return frames;
}

QImage Shelf() {
    QImage image = Canvas(220, 54);
    QPainter p;
    Begin(p, image);
    QLinearGradient top(0, 0, 0, 16);
    top.setColorAt(0, QColor(170, 110, 60));
    top.setColorAt(1, QColor(120, 70, 34));
    p.setBrush(top);
    p.setPen(QPen(QColor(70, 36, 14), 1));
    p.drawRoundedRect(QRectF(4, 0, 212, 16), 3, 3);
    p.setBrush(QColor(90, 50, 22));
    // The darker front lip starts at y = 14, overlapping the bottom of the 16-high top board.
    p.drawRoundedRect(QRectF(0, 14, 220, 10), 3, 3);
    // Brackets hang from the lip at x = 40 and x = 180, each tapering to a point at y = 52.
    for (int side = 0; side < 2; ++side) {
        QPainterPath bracket;
        const qreal x = side ? 180 : 40;
        bracket.moveTo(x - 6, 24);
        bracket.lineTo(x + 6, 24);
        bracket.quadTo(x + 6, 44, x, 52);
        bracket.quadTo(x - 6, 44, x - 6, 24);
        p.setBrush(colour::GoldDark);
        p.drawPath(bracket);
    }
    p.end();
    return image;
}

QImage Radio(int lamp) {  // lamp: -1 set only, 0 grey, 1 red, 2 green
    QImage image = Canvas(146, 66);
    QPainter p;
    Begin(p, image);
    // lamp < 0 draws the whole set. Any other value draws only the lamp, on an otherwise empty
    // canvas of the same size, at the set's upper-right corner.
    if (lamp < 0) {
        Panel(p, QRectF(2, 6, 142, 58), 10, QColor(150, 90, 40), QColor(90, 50, 20), colour::GoldDark, 2);
        p.setPen(QPen(colour::Ink, 1.5));
        // The antenna runs past the top edge, so only its lower part appears on the image.
        p.drawLine(QPointF(30, 6), QPointF(14, -8));
        p.setBrush(QColor(60, 40, 20));
        p.setPen(QPen(QColor(40, 20, 10), 1));
        p.drawRoundedRect(QRectF(12, 16, 62, 40), 6, 6);
        p.setPen(QPen(QColor(150, 110, 60), 1.2));
        for (int i = 0; i < 6; ++i) p.drawLine(QPointF(16, 21 + i * 6), QPointF(70, 21 + i * 6));
        p.setBrush(colour::Ivory);
        p.setPen(QPen(colour::Ink, 1));
        p.drawRoundedRect(QRectF(82, 16, 52, 18), 3, 3);
        p.setPen(QPen(colour::Red, 1.5));
        p.drawLine(QPointF(104, 18), QPointF(104, 32));
        p.setBrush(QColor(230, 200, 140));
        p.setPen(QPen(colour::Ink, 1));
        p.drawEllipse(QPointF(96, 46), 8, 8);
        p.drawEllipse(QPointF(122, 46), 8, 8);
    } else {
        // 0 is grey and 1 is red; any other non-negative value is green.
        const QColor tone = lamp == 0 ? QColor(120, 120, 120) : lamp == 1 ? QColor(230, 30, 30) : QColor(40, 220, 60);
        QRadialGradient g(QPointF(132, 12), 7);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.4, tone);
        g.setColorAt(1, tone.darker(180));
        p.setBrush(g);
        p.setPen(QPen(colour::Ink, 1));
        p.drawEllipse(QPointF(133, 13), 6, 6);
    }
    p.end();
    return image;
}

QImage Newspaper(int size) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    // Drawn in a 72-unit space, then tilted -6 degrees and shifted so that the rotated page stays
    // on the canvas.
    const qreal k = size / 72.0;
    p.scale(k, k);
    p.rotate(-6);
    p.translate(-4, 6);
    p.setBrush(colour::Paper);
    p.setPen(QPen(QColor(100, 100, 100), 1.2));
    p.drawRect(QRectF(10, 12, 54, 50));
    OutlinedText(p, QRectF(12, 13, 50, 14), "NEWS", Font("C059", 13, true), colour::Ink, colour::Ink, 0);
    p.setPen(QPen(QColor(140, 140, 140), 1.5));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(14, 32 + i * 5), QPointF(35, 32 + i * 5));
        p.drawLine(QPointF(39, 32 + i * 5), QPointF(60, 32 + i * 5));
    }
    p.end();
    return image;
}

QImage ChatBubbles(int size) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    const qreal k = size / 72.0;
    p.scale(k, k);
    // Each bubble is a rounded rectangle with a triangular tail 12 units in from its left or right
    // corner, pointing outward.
    auto bubble = [&](QRectF r, const QColor& c, bool tailLeft) {
        QPainterPath b;
        b.addRoundedRect(r, 10, 10);
        QPainterPath tail;
        const qreal x = tailLeft ? r.left() + 12 : r.right() - 12;
        tail.moveTo(x - 5, r.bottom() - 2);
        tail.lineTo(x + (tailLeft ? -8 : 8), r.bottom() + 10);
        tail.lineTo(x + 5, r.bottom() - 2);
        // The tail is united with the body, so the outline runs around both as one shape.
        b = b.united(tail);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(140));
        g.setColorAt(1, c);
        p.setBrush(g);
        p.setPen(QPen(c.darker(180), 1.3));
        p.drawPath(b);
    };
    // The second bubble, drawn later, overlaps the lower right of the first.
    bubble(QRectF(4, 6, 46, 30), colour::Sky, true);
    bubble(QRectF(24, 30, 44, 28), QColor(250, 200, 60), false);
    p.setBrush(colour::Ink);
    p.setPen(Qt::NoPen);
    // Three dots at x = 36, 46 and 56 on y = 44, inside the second bubble (y 30 to 58).
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(36 + i * 10, 44), 2.5, 2.5);
    p.end();
    return image;
}

QImage Person(int size, bool woman, const QColor& shirt) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    // Drawn in a 16-unit space. The shoulders are the upper half of a 12-unit circle whose flat
    // edge lies at y = 15.
    const qreal k = size / 16.0;
    p.scale(k, k);
    p.setPen(QPen(colour::Ink, 0.6));
    p.setBrush(shirt);
    p.drawChord(QRectF(2, 9, 12, 12), 0, 180 * 16);
    // The woman's hair is drawn before the face, so the face covers its middle and leaves a rim
    // around the head.
    if (woman) {
        p.setBrush(QColor(160, 90, 30));
        p.drawEllipse(QRectF(3.5, 1.5, 9, 10));
    }
    p.setBrush(colour::Skin);
    p.drawEllipse(QRectF(5, 2.5, 6, 7));
    // The man's hair is drawn after the face, as the upper half of a 6x5 ellipse over the top of
    // the head.
    if (!woman) {
        p.setBrush(QColor(90, 60, 30));
        p.drawChord(QRectF(5, 2, 6, 5), 0, 180 * 16);
    }
    p.end();
    return image;
}

QImage Coin(int size, bool stack) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    const qreal k = size / 128.0;
    p.scale(k, k);
    auto coin = [&](QPointF c, qreal r) {
        // The highlight sits r/3 up and left of the centre and spreads over 1.3r.
        QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
        g.setColorAt(0, colour::GoldLight);
        g.setColorAt(0.7, colour::Gold);
        g.setColorAt(1, colour::GoldDark);
        p.setBrush(g);
        p.setPen(QPen(colour::GoldDark.darker(130), 2));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(colour::GoldDark, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.8, r * 0.8);
        // The letter is sized at 1.1r and centred in the coin's bounding square.
        OutlinedText(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), "K", Font("C059", int(r * 1.1), true),
                     colour::GoldLight, colour::GoldDark, 2);
    };
    // The stack is five flat ellipses rising 12 units each from y = 96, topped by a coin of radius
    // 36. The single coin has radius 58 in the 128-unit space.
    if (stack) {
        for (int i = 0; i < 5; ++i) {
            p.setBrush(colour::Gold);
            p.setPen(QPen(colour::GoldDark, 2));
            p.drawEllipse(QRectF(24, 96 - i * 12, 80, 26));
        }
        coin(QPointF(64, 44), 36);
    } else {
        coin(QPointF(64, 64), 58);
    }
    p.end();
    return image;
}

QImage AccountIcon(int size) {
    QImage image = Canvas(size, size);
    QPainter p;
    Begin(p, image);
    const qreal k = size / 48.0;
    p.scale(k, k);
    // Drawn in a 48-unit space; the figure is a head disc plus the upper half of a 28x26 ellipse
    // cut off at y = 41.
    Panel(p, QRectF(2, 2, 44, 44), 10, colour::Sky, colour::Navy, colour::Gold, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Ivory);
    p.drawEllipse(QPointF(24, 18), 8, 8);
    p.drawChord(QRectF(10, 28, 28, 26), 0, 180 * 16);
    p.end();
    return image;
}

QImage SystemIcon(bool android) {
    QImage image = Canvas(48, 48);
    QPainter p;
    Begin(p, image);
    if (android) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 194, 87));
        p.drawChord(QRectF(8, 6, 32, 30), 0, 180 * 16);
        p.drawRoundedRect(QRectF(8, 22, 32, 20), 4, 4);
        p.drawRoundedRect(QRectF(2, 22, 5, 15), 2.5, 2.5);
        p.drawRoundedRect(QRectF(41, 22, 5, 15), 2.5, 2.5);
        p.drawRoundedRect(QRectF(14, 38, 6, 9), 3, 3);
        p.drawRoundedRect(QRectF(28, 38, 6, 9), 3, 3);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(18, 14), 2, 2);
        p.drawEllipse(QPointF(30, 14), 2, 2);
    } else {
        const QColor tiles[4] = {QColor(242, 80, 34), QColor(127, 186, 0), QColor(0, 164, 239), QColor(255, 185, 0)};
        // A 2x2 grid: i % 2 picks the column and i / 2 the row. The squares are 19 units with a
        // 2-unit gap, from (4,4) to (42,42).
        for (int i = 0; i < 4; ++i) p.fillRect(QRectF(4 + (i % 2) * 21, 4 + (i / 2) * 21, 19, 19), tiles[i]);
    }
    p.end();
    return image;
}

QImage Server(bool on) {
    QImage image = Canvas(48, 48);
    QPainter p;
    Begin(p, image);
    for (int i = 0; i < 3; ++i) {
        Panel(p, QRectF(6, 4 + i * 14, 36, 12), 3, QColor(120, 126, 140), QColor(60, 64, 74), QColor(30, 30, 36), 1);
        // Each of the three stacked panels gets one lamp, green when on and red when off.
        p.setBrush(on ? QColor(60, 230, 80) : QColor(200, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(36, 10 + i * 14), 2.2, 2.2);
    }
    p.end();
    return image;
}

QList<GifFrame> Star(const QColor& tone) {
    QList<GifFrame> frames;
    for (int f = 0; f < 12; ++f) {
        QImage image = Canvas(24, 24);
        QPainter p;
        Begin(p, image);
        p.translate(12, 12);
        // Each frame turns 6 degrees more. Twelve frames cover 72 degrees, the five-pointed star's
        // own symmetry, so the frame after the last would match the first.
        p.rotate(f * 6);
        QPainterPath s;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            // Outer points at radius 10.5 and inner corners at 4.5.
            const qreal r = i % 2 ? 4.5 : 10.5;
            i ? s.lineTo(qCos(a) * r, qSin(a) * r) : s.moveTo(qCos(a) * r, qSin(a) * r);
        }
        s.closeSubpath();
        QRadialGradient g(QPointF(-2, -2), 11);
        g.setColorAt(0, Qt::white);
        // The factor swings 120 + 40·sin over one period of 12 frames: f = 3 gives 160 and f = 9
        // gives 80. A factor under 100 makes lighter() return a darker colour.
        g.setColorAt(0.5, tone.lighter(120 + int(40 * qSin(f * M_PI / 6))));
        g.setColorAt(1, tone.darker(150));
        p.setBrush(g);
        p.setPen(QPen(tone.darker(200), 0.8));
        p.drawPath(s);
        p.end();
        // 12 frames at 10 cs give a loop of 1.2 s.
        frames << GifFrame{image, 10};
    }
    return frames;
}

// Cards falling into a stack, or the medal turning: the small window animations.
QList<GifFrame> CardShower(int w, int h, int frames, int seed, bool trophy) {
    QList<GifFrame> out;
    for (int f = 0; f < frames; ++f) {
        QImage image = Canvas(w, h);
        QPainter p;
        Begin(p, image);
        // t runs from 0 up to (frames - 1) / frames, so it never reaches 1 and the loop does not
        // repeat a frame.
        const qreal t = f / qreal(frames);
        if (trophy) {
            // The horizontal squash |cos(2πt)| reaches zero twice per loop and is held at 0.08 or
            // more. With 28 frames, f = 7 gives t = 0.25 and so a scale of 0.08.
            const qreal scaleX = qAbs(qCos(t * 2 * M_PI));
            p.translate(w / 2.0, h / 2.0);
            p.scale(std::max(0.08, scaleX), 1);
            const int size = std::min(w, h) - 8;
            // Seed 0 gives the medal with a pip; any other seed prints the seed as its number.
            // GEndGood passes 0 and GEndBest passes 1.
            p.drawImage(QPointF(-size / 2.0, -size / 2.0), Medal(size, colour::Gold, seed ? QString::number(seed) : QString()));
        } else {
            const int cards = 4;
            for (int i = 0; i < cards; ++i) {
                // The four cards are offset by a quarter of the loop each, so one enters as
                // another leaves.
                const qreal phase = std::fmod(t + i / qreal(cards), 1.0);
                // The card width is min(0.42w, 0.32h), and its height is 1.36 times that. At 60x75
                // this gives min(25.2, 24) = 24.
                const qreal cw = std::min(w * 0.42, h * 0.32);
                const qreal x = w / 2.0 + (w / 3.0) * qSin((i + seed) * 1.7 + phase * 3);
                // y runs from -cw at phase 0 to h + 0.4cw at phase 1, so each card starts above
                // the canvas and ends below it.
                const qreal y = -cw + phase * (h + cw * 1.4);
                p.save();
                p.translate(x, y);
                // Even-numbered cards spin one way and odd ones the other, one full turn per fall.
                p.rotate(phase * 360 * (i % 2 ? 1 : -1));
                p.drawImage(QRectF(-cw / 2, -cw * 0.68, cw, cw * 1.36),
                            CardFace((seed + i * 2) % 9, (seed + i) % 4, 69, 94, DefaultDesign()));
                p.restore();
            }
        }
        p.end();
        out << GifFrame{image, 9};
    }
    return out;
}

// Cursors: arrow, hand (3 frames), hourglass (8 frames), pen (4 frames); 32 x 32.
QImage ArrowCursor() {
    // The arrow's tip is at (1,1), the hot spot DrawMisc gives this cursor.
    QImage image = Canvas(32, 32);
    QPainter p;
    Begin(p, image);
    QPainterPath a;
    a.moveTo(1, 1);
    a.lineTo(1, 24);
    a.lineTo(7, 18);
    a.lineTo(11, 28);
    a.lineTo(15, 26);
    a.lineTo(11, 17);
    a.lineTo(19, 17);
    a.closeSubpath();
    QLinearGradient g(0, 0, 16, 28);
    g.setColorAt(0, QColor(255, 90, 80));
    g.setColorAt(1, colour::RedDark);
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 1.4));
    p.drawPath(a);
    p.end();
    return image;
}

QList<GifFrame> HandCursor() {
    QList<GifFrame> frames;
    for (int f = 0; f < 4; ++f) {
        QImage image = Canvas(32, 32);
        QPainter p;
        Begin(p, image);
        // Frames 1 and 2 are shifted down 1.5 pixels, so the hand bobs once per four frames.
        p.translate(0, f == 1 || f == 2 ? 1.5 : 0);
        QPainterPath h;
        h.addRoundedRect(QRectF(8, 1, 6, 17), 3, 3);
        h.addRoundedRect(QRectF(6, 12, 18, 15), 5, 5);
        h.addRoundedRect(QRectF(2, 13, 6, 9), 3, 3);
        // Simplifying merges the three overlapping rounded rectangles, so the white pen traces
        // only their outer edge.
        h = h.simplified();
        QLinearGradient g(0, 0, 0, 28);
        g.setColorAt(0, QColor(255, 110, 100));
        g.setColorAt(1, colour::RedDark);
        p.setBrush(g);
        p.setPen(QPen(Qt::white, 1.3));
        p.drawPath(h);
        p.end();
        frames << GifFrame{image, 15};
    }
    return frames;
}

QList<GifFrame> WaitCursor() {
    QList<GifFrame> frames;
    for (int f = 0; f < 8; ++f) {
        QImage image = Canvas(32, 32);
        QPainter p;
        Begin(p, image);
        p.translate(16, 16);
        // Each frame turns the ring 45 degrees, moving every dot on one position.
        p.rotate(f * 45);
        for (int i = 0; i < 8; ++i) {
            p.rotate(45);
            p.setPen(Qt::NoPen);
            // Alpha rises by 27 per dot, from 67 for the first to 256 for the last, because
            // rotate() runs before each dot is drawn.
            p.setBrush(QColor(200, 20, 30, 40 + i * 27));
            p.drawEllipse(QPointF(0, -10), 3, 3);
        }
        p.end();
        frames << GifFrame{image, 10};
    }
    return frames;
}

QList<GifFrame> EditCursor() {
    QList<GifFrame> frames;
    for (int f = 0; f < 2; ++f) {
        QImage image = Canvas(32, 32);
        QPainter p;
        Begin(p, image);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.setPen(QPen(f ? colour::Red : colour::RedDark, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.drawLine(QPointF(12, 4), QPointF(20, 4));
        p.drawLine(QPointF(12, 28), QPointF(20, 28));
        p.end();
        frames << GifFrame{image, 50};
    }
    return frames;
}

QImage Button(const QColor& tone, int w, int h) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    Panel(p, QRectF(0, 0, w, h), h / 2.5, tone.lighter(130), tone.darker(130), colour::GoldDark, 1.5);
    p.setPen(QPen(colour::Ivory, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A circle of diameter 0.56h, centred horizontally.
    const QRectF arc(w / 2.0 - h * 0.28, h * 0.22, h * 0.56, h * 0.56);
    // The arc runs 280 degrees from 60, leaving open the 80 degrees between 340 and 60
    // (counterclockwise from three o'clock).
    p.drawArc(arc, 60 * 16, 280 * 16);
    p.end();
    return image;
}

}  // namespace

void DrawMisc(AssetSink& sink) {
    sink.Png("GMedal", Medal(64, colour::Gold, QString()));
    sink.Png("GMEDAL01", Medal(64, colour::Gold, "1"));
    sink.Png("GMEDAL02", Medal(64, QColor(190, 190, 200), "2"));
    sink.Png("GMEDAL03", Medal(64, QColor(196, 118, 58), "3"));
    // Names are zero-padded to two digits, GPlace00 to GPlace10.
    for (int place = 0; place <= 10; ++place) sink.Png(QString("GPlace%1").arg(place, 2, 10, QChar('0')), PlaceBadge(place));
    sink.Gif("GSirenaB", Siren(QColor(40, 110, 255)));
    sink.Gif("GSirenaR", Siren(QColor(240, 30, 30)));
    sink.Png("GPolkaNw", Shelf());
    sink.Png("GRadioA", Radio(-1));
    sink.Png("GRadioB", Radio(0));
    sink.Png("GRadioR", Radio(1));
    sink.Png("GRadioG", Radio(2));
    sink.Png("GNews072", Newspaper(72));
    sink.Png("GChat072", ChatBubbles(72));
    sink.Png("GChat048", ChatBubbles(48));
    {
        QImage mark = Canvas(28, 14);
        QPainter p;
        Begin(p, mark);
        Panel(p, QRectF(0, 0, 28, 14), 5, QColor(255, 90, 80), colour::RedDark, colour::Gold, 1);
        OutlinedText(p, QRectF(0, 0, 28, 14), "NEW", Font("DejaVu Sans", 9, true), Qt::white, colour::RedDark, 0);
        p.end();
        sink.Png("GNew", mark);
    }
    sink.Png("AdvButG", Button(QColor(40, 160, 70), 32, 32));
    sink.Png("AdvButR", Button(colour::Red, 32, 32));
    {
        QImage bar = Canvas(175, 40);
        QPainter p;
        Begin(p, bar);
        Panel(p, QRectF(0, 0, 175, 40), 12, colour::Ivory, QColor(226, 214, 180), colour::Gold, 2);
        p.end();
        sink.Png("AdvBar3", bar);
    }
    {
        QImage frame = Canvas(110, 130);
        QPainter p;
        Begin(p, frame);
        QPainterPath outer, hole;
        outer.addRoundedRect(QRectF(0.5, 0.5, 109, 129), 8, 8);
        hole.addRect(QRectF(8, 8, 94, 114));
        QLinearGradient g(0, 0, 110, 130);
        g.setColorAt(0, colour::GoldLight);
        g.setColorAt(1, colour::GoldDark);
        p.setBrush(g);
        p.setPen(QPen(colour::GoldDark, 1));
        // Subtracting the 94x114 hole from the rounded outer shape leaves a gold border 8 units
        // wide.
        p.drawPath(outer.subtracted(hole));
        p.end();
        sink.Png("GAcFrame", frame);
    }
    sink.Png("Account48", AccountIcon(48));
    sink.Png("GKavs128", Coin(128, false));
    sink.Png("GKavsT128", Coin(128, true));
    sink.Png("FaceMan16", Person(16, false, colour::Navy));
    sink.Png("FaceWoman16", Person(16, true, colour::Red));
    sink.Png("Windows", SystemIcon(false));
    sink.Png("Android", SystemIcon(true));
    sink.Png("GTourOn", Server(true));
    sink.Png("GTourOff", Server(false));
    sink.Gif("StarR0", Star(QColor(230, 40, 40)));
    sink.Gif("StarY0", Star(QColor(250, 200, 30)));
    sink.Gif("StarG0", Star(QColor(40, 200, 60)));
    // The seed changes which ranks and suits fall and where they sway, so each club animation
    // differs.
    sink.Gif("GTopTen", CardShower(240, 120, 24, 1, false));
    const char* const clubs[] = {"GClubA", "GClubB", "GClubC", "GClubE", "GClubF", "GClubG"};
    for (int i = 0; i < 6; ++i) sink.Gif(clubs[i], CardShower(60, 75, 20, i + 2, false));
    sink.Gif("GGenCount", CardShower(100, 120, 20, 5, false));
    sink.Gif("GEndBest", CardShower(100, 200, 28, 1, true));
    sink.Gif("GEndGood", CardShower(100, 200, 28, 0, true));
    sink.Gif("GEndBads", CardShower(100, 200, 28, 3, false));
    // Hot spots: the arrow tip (1,1), the top of the hand's raised finger (11,1), and the centres
    // (16,16) of the wait ring and the edit bar.
    sink.Raw("CURSOR", "CURARROW", EncodeCur(ArrowCursor(), 1, 1));
    sink.Raw("ANICURSOR", "CURHAND", EncodeAni(HandCursor(), 11, 1));
    sink.Raw("ANICURSOR", "CURWAIT", EncodeAni(WaitCursor(), 16, 16));
    sink.Raw("ANICURSOR", "CUREDIT", EncodeAni(EditCursor(), 16, 16));
}

}  // namespace assets
