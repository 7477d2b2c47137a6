/*
 * Draws each piece of table furniture at a requested size by painting a fixed design onto a Canvas
 * of that logical size and device pixel ratio, scaled to fit. FurniturePicture lower-cases the
 * resource name, picks one of the private painters and its colours, and returns a null image for
 * an unknown name or a non-positive size. Hands are painted pointing up and then rotated, frames
 * get a border width proportional to their width, and speech strips come in five tones, each also
 * matched with a trailing 'b'.
 */
#include "furniture_art.h"

#include "art_common.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace pelko::art {

namespace {

QImage Plate(int w, int h, qreal dpr) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    // Only the width sets k, so a 310-wide plate gets k = 2, a 24-unit corner radius and a 4-unit
    // rim whatever its height.
    const qreal k = w / 155.0;
    // Carved wooden plate with a gold rim and a light ivory inlay, so the blue,
    // maroon and magenta figures painted on it read clearly.
    Panel(p, QRectF(0, 0, w, h), 12 * k, QColor(120, 70, 34), QColor(70, 36, 14), colour::GoldDark, 2 * k);
    const QRectF inlay(7 * k, 7 * k, w - 14 * k, h - 14 * k);
    QLinearGradient g(inlay.topLeft(), inlay.bottomLeft());
    g.setColorAt(0, colour::Ivory);
    g.setColorAt(1, colour::Parchment);
    p.setBrush(g);
    p.setPen(QPen(colour::Gold, 1.4 * k));
    p.drawRoundedRect(inlay, 8 * k, 8 * k);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 118, 60, 90), 1 * k));
    p.drawRoundedRect(inlay.adjusted(2 * k, 2 * k, -2 * k, -2 * k), 6.5 * k, 6.5 * k);
    p.setPen(QPen(QColor(150, 118, 60, 70), 1 * k));
    p.drawLine(QPointF(inlay.left() + 10 * k, inlay.center().y()), QPointF(inlay.right() - 10 * k, inlay.center().y()));
    // Rivets in the corners.
    for (QPointF c : {QPointF(4, 4), QPointF(w / k - 4, 4), QPointF(4, h / k - 4), QPointF(w / k - 4, h / k - 4)}) {
        // The gradient centre sits up and left of the rivet centre, giving each rivet an
        // off-centre highlight.
        QRadialGradient r(c * k - QPointF(0.6, 0.6) * k, 2.5 * k);
        r.setColorAt(0, colour::GoldLight);
        r.setColorAt(1, colour::GoldDark);
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        p.drawEllipse(c * k, 2.2 * k, 2.2 * k);
    }
    p.end();
    return image;
}

// A gloved hand pointing up, designed in a 40 x 60 box and drawn into w x h.
QImage HandUp(int w, int h, qreal dpr) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    // The scale is not uniform: a 20 x 60 target squeezes the hand to half its design width at
    // full height.
    p.scale(w / 40.0, h / 60.0);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(15, 2, 10, 30), 5, 5);           // index finger
    hand.addRoundedRect(QRectF(8, 24, 25, 22), 7, 7);           // palm and folded fingers
    hand.addRoundedRect(QRectF(3, 26, 10, 14), 5, 5);           // thumb
    // Merging the three overlapping rectangles into one outline keeps the pen from drawing seams
    // inside the hand.
    hand = hand.simplified();
    QLinearGradient g(0, 0, 40, 0);
    g.setColorAt(0, colour::Paper);
    g.setColorAt(1, QColor(214, 208, 196));
    p.setBrush(g);
    p.setPen(QPen(colour::Ink, 1.6));
    p.drawPath(hand);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // Two crease lines, at x 17 and 24, mark the folded fingers across the palm.
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(17 + i * 7, 32), QPointF(17 + i * 7, 44));
    // Red cuff.
    QLinearGradient c(0, 46, 0, 58);
    c.setColorAt(0, colour::Red);
    c.setColorAt(1, colour::RedDark);
    p.setBrush(c);
    p.setPen(QPen(colour::Ink, 1.4));
    p.drawRoundedRect(QRectF(7, 46, 27, 12), 3, 3);
    p.setPen(QPen(colour::Gold, 1.5));
    p.drawLine(QPointF(9, 50), QPointF(32, 50));
    p.end();
    return image;
}

// A clock face whose middle is left plain for the seconds painted over it:
// the ticks stay on the rim and there are no hands to cross the figures.
QImage SeatTimer(const QColor& tone, const QColor& middle, int w, int h, qreal dpr) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    p.scale(w / 50.0, h / 50.0);
    QRadialGradient g(QPointF(20, 18), 30);
    g.setColorAt(0, tone.lighter(160));
    g.setColorAt(0.7, tone);
    g.setColorAt(1, tone.darker(150));
    p.setBrush(g);
    p.setPen(QPen(colour::GoldDark, 3));
    p.drawEllipse(QPointF(25, 25), 22, 22);
    QRadialGradient m(QPointF(22, 21), 19);
    m.setColorAt(0, middle.lighter(112));
    m.setColorAt(1, middle);
    p.setBrush(m);
    p.setPen(QPen(tone.darker(170), 1));
    p.drawEllipse(QPointF(25, 25), 17, 17);
    p.setPen(QPen(tone.darker(220), 1.3));
    // Twelve ticks, one every 30 degrees, run from radius 18 to 21: outside the 17-radius middle
    // and inside the 22-radius rim.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(25 + 18 * qCos(a), 25 + 18 * qSin(a)), QPointF(25 + 21 * qCos(a), 25 + 21 * qSin(a)));
    }
    p.end();
    return image;
}

// A gilded frame; with a paper middle the dark and green text written inside
// reads on the green felt, without one the middle stays see-through.
QImage Frame(int w, int h, qreal border, const QColor& inner, bool paperMiddle, qreal dpr) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    QPainterPath outer, hole;
    // Inset by half a unit so the 1-wide outline pen stays inside the image.
    outer.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), border * 0.8, border * 0.8);
    // The hole is inset by the full border, so subtracting it from the outer shape leaves a gilded
    // ring exactly one border wide.
    hole.addRoundedRect(QRectF(border, border, w - 2 * border, h - 2 * border), border * 0.4, border * 0.4);
    if (paperMiddle) {
        QLinearGradient paper(0, border, 0, h - border);
        paper.setColorAt(0, colour::Ivory);
        paper.setColorAt(1, colour::Parchment);
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        // The paper goes down before the ring and reaches half-way under it, so no gap shows
        // between paper and gilt.
        p.drawRoundedRect(QRectF(border / 2, border / 2, w - border, h - border), border * 0.6, border * 0.6);
    }
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, colour::GoldLight);
    g.setColorAt(0.5, colour::Gold);
    g.setColorAt(1, colour::GoldDark);
    p.setPen(QPen(colour::GoldDark.darker(130), 1));
    p.setBrush(g);
    p.drawPath(outer.subtracted(hole));
    // The inner line is a quarter of the border but at least 1 wide; a border of 6 gives a
    // 1.5-wide line.
    p.setPen(QPen(inner, std::max(1.0, border / 4)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(border / 2, border / 2, w - border, h - border), border * 0.6, border * 0.6);
    p.end();
    return image;
}

QImage SpeechStrip(const QColor& tone, int w, int h, qreal dpr) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, tone.lighter(150));
    g.setColorAt(0.45, tone);
    g.setColorAt(1, tone.darker(140));
    p.setBrush(g);
    p.setPen(QPen(tone.darker(200), h / 20.0));
    // A radius of half the height makes both ends fully round.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h / 2.0 - 0.5, h / 2.0 - 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // A translucent white highlight over the upper part, from 0.1h to 0.45h, inset by h/3 from
    // each end.
    p.drawRoundedRect(QRectF(h / 3.0, h * 0.1, w - h / 1.5, h * 0.35), h * 0.17, h * 0.17);
    p.end();
    return image;
}

}  // namespace

QImage FurniturePicture(const QString& name, int w, int h, qreal dpr) {
    // Non-positive sizes give a null image before any canvas is made.
    if (w <= 0 || h <= 0) return {};
    // Lower-casing makes matching ignore case, so "TabloSm" and "tablosm" both give the plate.
    const QString n = name.toLower();
    if (n == QLatin1String("tablosm") || n == QLatin1String("tablobg")) return Plate(w, h, dpr);
    if (n.startsWith(QLatin1String("hand_"))) {
        // The hand is drawn upright and turned; sideways hands swap the box's sides.
        const bool sideways = n == QLatin1String("hand_left") || n == QLatin1String("hand_right");
        // A sideways hand is drawn with the box's sides swapped; for a 60 x 40 Hand_Left the
        // upright hand is 40 x 60, and the quarter turn makes it 60 x 40.
        const QImage up = HandUp(sideways ? h : w, sideways ? w : h, dpr);
        const int turn = n == QLatin1String("hand_down") ? 180 : n == QLatin1String("hand_left") ? -90
                       : n == QLatin1String("hand_right") ? 90 : 0;
        if (turn == 0) return up;
        QImage turned = up.transformed(QTransform().rotate(turn));
        // The ratio is set on the turned image so it keeps the requested logical size.
        turned.setDevicePixelRatio(dpr);
        return turned;
    }
    if (n == QLatin1String("gtimery")) return SeatTimer(QColor(240, 196, 40), colour::Ivory, w, h, dpr);
    if (n == QLatin1String("gtimerr")) return SeatTimer(colour::Red, QColor(96, 10, 16), w, h, dpr);
    // Frames keep the proportion of their border: 6 on the small ones, 12 on the big.
    if (n.startsWith(QLatin1String("ramkaer"))) return Frame(w, h, 6.0 * w / 130, colour::RedDark, true, dpr);
    if (n.startsWith(QLatin1String("ramkabb"))) return Frame(w, h, 6.0 * w / 120, colour::Navy, true, dpr);
    // Matched only exactly, and drawn without paper so the felt shows through; a 330-wide frame
    // gets a border of 5.
    if (n == QLatin1String("ramkaac")) return Frame(w, h, 5.0 * w / 330, colour::FeltDark, false, dpr);
    const std::pair<const char*, QColor> strips[] = {{"spblue", QColor(40, 96, 200)},
                                                     {"spgreen", QColor(30, 150, 70)},
                                                     {"spred", QColor(200, 30, 36)},
                                                     {"spyellow", QColor(236, 190, 30)},
                                                     {"spfiolet", QColor(130, 60, 170)}};
    for (const auto& [strip, tone] : strips)
        if (n == QLatin1String(strip) || n == QLatin1String(strip) + QLatin1Char('b')) return SpeechStrip(tone, w, h, dpr);
    // Any other name yields a null image.
    return {};
}

}  // namespace pelko::art
