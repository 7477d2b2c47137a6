// Church feasts and the winter holidays: Easter eggs, the Orthodox and the Latin
// cross, the Christmas star with a candle, the New Year tree.
#include "art_parts.h"

#include <QFont>

#include <cmath>

namespace pelko::art {

namespace {

// The egg is drawn centred at c, w wide and h tall, rotated by angle degrees. Its outline is two
// cubic curves; their control points reach 0.62 w out at the top end and 0.55 w at the bottom end,
// so the two ends differ in shape.
void Egg(QPainter& p, QPointF c, double w, double h, double angle, QColor colour, QColor pattern) {
    // The translate, rotate and clip below change painter state; the matching restore keeps
    // callers from inheriting them.
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath egg;
    egg.moveTo(0, -h / 2);
    egg.cubicTo(w * 0.62, -h / 2, w * 0.55, h / 2, 0, h / 2);
    egg.cubicTo(-w * 0.55, h / 2, -w * 0.62, -h / 2, 0, -h / 2);
    QRadialGradient g(QPointF(-w * 0.2, -h * 0.2), h * 0.8);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(200), 0.5));
    p.setBrush(g);
    p.drawPath(egg);
    // The bands are drawn from -w to w, wider than the egg. The clip cuts them at the egg's
    // outline, and the restore at the end lifts the clip.
    p.setClipPath(egg);
    p.setPen(QPen(pattern, 1.1));
    p.drawLine(QPointF(-w, -h * 0.08), QPointF(w, -h * 0.08));
    p.drawLine(QPointF(-w, h * 0.18), QPointF(w, h * 0.18));
    p.setPen(QPen(pattern, 0.7));
    // Each step of 2.2 draws a V between the two bands. For w 15, x takes -7.5, -5.3 ... 5.7,
    // which gives seven Vs.
    for (double x = -w / 2; x < w / 2; x += 2.2) {
        p.drawLine(QPointF(x, -h * 0.08), QPointF(x + 1.1, h * 0.05));
        p.drawLine(QPointF(x + 1.1, h * 0.05), QPointF(x + 2.2, -h * 0.08));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pattern);
    // The dots are 3 apart, starting 1 in from the left side, in a row at 0.3 h.
    for (double x = -w / 2 + 1; x < w / 2; x += 3) p.drawEllipse(QPointF(x, h * 0.3), 0.6, 0.6);
    p.restore();
}

// Glow is followed by 24 rays 15 degrees apart, running from 0.45 r to 0.95 r. The rays use alpha
// 110 whatever the colour's own alpha is.
void Halo(QPainter& p, QPointF c, double r, QColor colour) {
    Glow(p, c, r, colour);
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 110), 0.6));
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        p.drawLine(QPointF(c.x() + std::cos(a) * r * 0.45, c.y() + std::sin(a) * r * 0.45),
                   QPointF(c.x() + std::cos(a) * r * 0.95, c.y() + std::sin(a) * r * 0.95));
    }
}

// The highlight sits at 45 percent of the span, so the bar looks round and lit a little left of
// centre. For (12, 42) the highlight falls at x 25.5.
QBrush GoldBrush(double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(180, 120, 20));
    g.setColorAt(0.45, QColor(255, 230, 130));
    g.setColorAt(1, QColor(170, 110, 15));
    return g;
}

}  // namespace

// The eggs come before the nest, so the nest's front edge, from y 49 down, hides their lower ends.
void PaintEaster(QPainter& p) {
    // A nest of straw with three painted eggs and a green sprig.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(27, 60), 24, 5);
    Egg(p, QPointF(16, 44), 15, 20, -18, QColor(200, 30, 30), QColor(255, 220, 120));
    Egg(p, QPointF(38, 44), 15, 20, 16, QColor(40, 90, 200), QColor(255, 255, 255));
    // The middle egg is larger and drawn last, so it overlaps both side eggs.
    Egg(p, QPointF(27, 38), 17, 23, 0, QColor(235, 180, 30), QColor(170, 30, 30));
    QLinearGradient straw(0, 48, 0, 62);
    straw.setColorAt(0, QColor(210, 160, 80));
    straw.setColorAt(1, QColor(140, 95, 40));
    p.setBrush(straw);
    QPainterPath nest;
    nest.moveTo(3, 49);
    nest.quadTo(27, 56, 51, 49);
    nest.quadTo(48, 63, 27, 63);
    nest.quadTo(6, 63, 3, 49);
    p.drawPath(nest);
    p.setPen(QPen(QColor(240, 200, 120), 0.5));
    // The nine straws are 5 apart from x 6. The (i % 2) and (i % 3) terms vary their end heights
    // so the strokes are not parallel.
    for (int i = 0; i < 9; ++i) {
        const double x = 6 + i * 5;
        p.drawLine(QPointF(x, 52 + (i % 2)), QPointF(x + 6, 58 - (i % 3)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    p.drawPath(LeafPath(QPointF(46, 50), QPointF(52, 40), 3.5));
    p.drawPath(LeafPath(QPointF(8, 50), QPointF(2, 41), 3.5));
}

void PaintOrthodoxCross(QPainter& p) {
    Halo(p, QPointF(27, 26), 24, QColor(255, 220, 120, 200));
    // Cross of eight ends: a short top bar, the long bar, the slanted foot bar.
    QPainterPath cross;
    cross.addRect(QRectF(24.5, 4, 5, 60));
    cross.addRect(QRectF(20, 11, 14, 3.6));
    cross.addRect(QRectF(12, 20, 30, 4.6));
    QPainterPath foot;
    // The foot bar rises on the viewer's left.
    foot.moveTo(17.5, 41);
    foot.lineTo(36.5, 48);
    foot.lineTo(35.7, 51.6);
    foot.lineTo(16.7, 44.6);
    foot.closeSubpath();
    cross = cross.united(foot);
    p.setPen(QPen(QColor(120, 80, 10), 0.7));
    // The gradient spans 12 to 42, the full width of the long bar, so every bar of the cross
    // shares one highlight at x 25.5.
    p.setBrush(GoldBrush(12, 42));
    p.drawPath(cross);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 225, 170));
    // The pale dot sits at the middle of the long bar (y 20 to 24.6) on the upright.
    p.drawEllipse(QPointF(27, 22.3), 2.2, 2.2);
}

void PaintCatholicCross(QPainter& p) {
    Halo(p, QPointF(27, 25), 24, QColor(200, 180, 255, 190));
    QPainterPath cross;
    cross.addRoundedRect(QRectF(24.2, 5, 5.6, 58), 1, 1);
    cross.addRoundedRect(QRectF(12, 18, 30, 5.6), 1, 1);
    p.setPen(QPen(QColor(120, 80, 10), 0.7));
    p.setBrush(GoldBrush(12, 42));
    p.drawPath(cross);
    // Trefoil ends.
    p.setBrush(QColor(255, 225, 120));
    // Each circle sits over a free end of the cross: the top at 4.5 against the upright's start at
    // 5, and the arm ends at 12 and 42. The pen is still set, so the circles are outlined. The
    // foot gets no circle.
    for (QPointF end : {QPointF(27, 4.5), QPointF(11.5, 20.8), QPointF(42.5, 20.8)}) p.drawEllipse(end, 2.4, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 30, 40));
    // The red dot marks the crossing: the arm spans y 18 to 23.6 and the upright is centred on x
    // 27.
    p.drawEllipse(QPointF(27, 20.8), 2.0, 2.0);
}

void PaintChristmas(QPainter& p) {
    // The star of Bethlehem above a candle with holly.
    Glow(p, QPointF(27, 15), 16, QColor(255, 235, 150, 220));
    p.setPen(QPen(QColor(190, 130, 10), 0.5));
    p.setBrush(GoldBrush(15, 39));
    // The second, smaller star is rotated 45 degrees against this one, so its points fall between
    // the points of the first.
    p.drawPath(StarPath(QPointF(27, 15), 12, 3.2, 4));
    p.setBrush(QColor(255, 245, 200));
    p.drawPath(StarPath(QPointF(27, 15), 7, 2.2, 4, -45));
    // Candle.
    Glow(p, QPointF(27, 37), 7, QColor(255, 200, 80, 200));
    QPainterPath flame;
    // Two quadratic curves meet at the tip (27, 32) and the base (27, 40), which gives a pointed
    // flame.
    flame.moveTo(27, 32);
    flame.quadTo(30, 37, 27, 40);
    flame.quadTo(24, 37, 27, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 30));
    p.drawPath(flame);
    p.setBrush(QColor(255, 250, 200));
    p.drawEllipse(QPointF(27, 38), 1.1, 1.6);
    QLinearGradient wax(22, 0, 32, 0);
    wax.setColorAt(0, QColor(170, 20, 25));
    wax.setColorAt(0.4, QColor(235, 60, 55));
    wax.setColorAt(1, QColor(140, 10, 15));
    p.setBrush(wax);
    p.drawRoundedRect(QRectF(22.5, 41, 9, 20), 1.2, 1.2);
    p.setPen(QPen(QColor(40, 30, 20), 0.6));
    // The wick joins the flame base at y 40 to the candle top at y 41.
    p.drawLine(QPointF(27, 40), QPointF(27, 41.5));
    // Holly leaves and berries at its foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 50));
    p.drawPath(LeafPath(QPointF(24, 60), QPointF(9, 56), 5));
    p.drawPath(LeafPath(QPointF(30, 60), QPointF(45, 56), 5));
    p.drawPath(LeafPath(QPointF(27, 61), QPointF(20, 67), 4));
    p.drawPath(LeafPath(QPointF(27, 61), QPointF(35, 67), 4));
    // The berries are painted after the leaves, so they sit on top of them.
    p.setBrush(QColor(210, 20, 30));
    for (QPointF b : {QPointF(25, 61.5), QPointF(28.5, 62), QPointF(27, 59.5)}) p.drawEllipse(b, 1.6, 1.6);
}

void PaintNewYear(QPainter& p) {
    // A fir tree with baubles, garland and a star; snow below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(24.5, 56, 5, 7));
    const QColor greens[] = {QColor(25, 110, 50), QColor(30, 125, 55), QColor(35, 140, 60)};
    // Each row is {base y, half width, top y + 6}. The loop subtracts 6, so the tops are 30, 18
    // and 7. The tiers are painted bottom up, so each higher tier overlaps the one below.
    const double tiers[][3] = {{58, 24, 36}, {45, 19, 24}, {33, 14, 13}};
    for (int i = 0; i < 3; ++i) {
        QPainterPath t;
        const double base = tiers[i][0], half = tiers[i][1], top = tiers[i][2] - 6;
        t.moveTo(27, top);
        t.lineTo(27 + half, base);
        // The control point 3 below the base bows the tier's bottom edge downward. For the lowest
        // tier the edge runs from x 3 to 51.
        t.quadTo(27, base + 3, 27 - half, base);
        t.closeSubpath();
        QLinearGradient g(27 - half, 0, 27 + half, 0);
        g.setColorAt(0, greens[i].darker(130));
        g.setColorAt(0.5, greens[i].lighter(120));
        g.setColorAt(1, greens[i].darker(140));
        p.setBrush(g);
        p.drawPath(t);
    }
    // Garland.
    p.setPen(QPen(QColor(245, 210, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath garland;
    garland.moveTo(17, 27);
    garland.quadTo(27, 33, 36, 25);
    garland.moveTo(12, 40);
    garland.quadTo(27, 47, 41, 38);
    p.drawPath(garland);
    // Baubles.
    const struct {
        double X, Y;
        QColor C;
    } baubles[] = {{20, 31, QColor(220, 30, 40)},  {33, 31, QColor(40, 110, 230)}, {15, 45, QColor(240, 190, 30)},
                   {27, 44, QColor(200, 40, 200)}, {39, 45, QColor(220, 30, 40)},  {21, 55, QColor(40, 110, 230)},
                   {34, 55, QColor(240, 190, 30)}, {27, 23, QColor(230, 90, 30)}};
    for (const auto& b : baubles) {
        // The gradient centre is offset up and left, and its radius of 2.6 is larger than the
        // bauble's 2.2, so each bauble gets a highlight.
        QRadialGradient g(QPointF(b.X - 0.7, b.Y - 0.7), 2.6);
        g.setColorAt(0, b.C.lighter(180));
        g.setColorAt(1, b.C.darker(120));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(b.X, b.Y), 2.2, 2.2);
    }
    // Star on top.
    Glow(p, QPointF(27, 6.5), 7, QColor(255, 220, 100, 200));
    p.setPen(QPen(QColor(170, 20, 20), 0.4));
    p.setBrush(QColor(235, 35, 35));
    p.drawPath(StarPath(QPointF(27, 7), 5.5, 2.3, 5));
    // Snow at the foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 242, 255));
    QPainterPath snow;
    snow.moveTo(2, 67);
    snow.quadTo(14, 59, 27, 63);
    snow.quadTo(40, 59, 52, 67);
    snow.closeSubpath();
    // The snow is filled first and then drawn again with only a pen, so the outline lies over the
    // fill. The closing line along y 67 is outlined too.
    p.drawPath(snow);
    p.setPen(QPen(QColor(170, 190, 230), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(snow);
}

}  // namespace pelko::art
