// Russian days of memory and knowledge, and the days of love, women, fools and work.
#include "art_parts.h"

#include <QFont>

#include <cmath>

namespace pelko::art {

namespace {

// A St George ribbon: orange with three black stripes, between two points.
void GeorgeRibbon(QPainter& p, const QPainterPath& centreLine, double width) {
    // The stripes come from four strokes of the same centre line, each narrower one painted over
    // the middle of the last, so their order matters. For width 8 the widths are 8, 5.44, 3.84 and
    // 1.44, which leaves orange edges 1.28 wide, black stripes 0.8, orange 1.2 and a black centre
    // 1.44. Flat caps cut the ends square at the path's endpoints, and the brush is left cleared.
    p.setBrush(Qt::NoBrush);
    p.strokePath(centreLine, QPen(QColor(235, 120, 10), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(centreLine, QPen(QColor(25, 20, 15), width * 0.68, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(centreLine, QPen(QColor(235, 120, 10), width * 0.48, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(centreLine, QPen(QColor(25, 20, 15), width * 0.18, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void Tulip(QPainter& p, QPointF top, double size, QColor colour) {
    p.setPen(QPen(QColor(40, 120, 40), 1.2));
    // The stem runs from 0.6 size below top, inside the cup, to the fixed point (27,62), so every
    // tulip's stem meets the others there. It is drawn first so that the cup covers its top.
    p.drawLine(QPointF(top.x(), top.y() + size * 0.6), QPointF(27, 62));
    p.setPen(Qt::NoPen);
    QPainterPath cup;
    const double w = size * 0.55;
    // The cup's top has three tips: the outer ones 0.25 size above top, the middle one 0.45 above,
    // and notches at 0.05. The sides curve down to a rounded bottom 0.65 size below top. For size
    // 15 the half-width w is 8.25, the tips are 3.75 and 6.75 above, and the bottom is 9.75 below.
    cup.moveTo(top.x() - w, top.y() - size * 0.25);
    cup.lineTo(top.x() - w * 0.4, top.y() - size * 0.05);
    cup.lineTo(top.x(), top.y() - size * 0.45);
    cup.lineTo(top.x() + w * 0.4, top.y() - size * 0.05);
    cup.lineTo(top.x() + w, top.y() - size * 0.25);
    cup.quadTo(top.x() + w * 1.05, top.y() + size * 0.65, top.x(), top.y() + size * 0.65);
    cup.quadTo(top.x() - w * 1.05, top.y() + size * 0.65, top.x() - w, top.y() - size * 0.25);
    // A horizontal gradient, lightest 40% of the way from the left.
    QLinearGradient g(top.x() - w, 0, top.x() + w, 0);
    g.setColorAt(0, colour.darker(130));
    g.setColorAt(0.4, colour.lighter(125));
    g.setColorAt(1, colour.darker(140));
    p.setBrush(g);
    p.drawPath(cup);
}

}  // namespace

void PaintOrder(QPainter& p) {
    // A red star on a gold sunburst over a St George ribbon bow.
    QPainterPath left, right;
    // The ribbon tails are drawn first, so the sunburst covers where they meet at (27,40).
    left.moveTo(27, 40);
    left.lineTo(12, 66);
    right.moveTo(27, 40);
    right.lineTo(42, 66);
    GeorgeRibbon(p, left, 8);
    GeorgeRibbon(p, right, 8);
    p.setPen(QPen(QColor(150, 100, 10), 0.5));
    QRadialGradient gold(QPointF(24, 22), 24);
    gold.setColorAt(0, QColor(255, 238, 150));
    gold.setColorAt(1, QColor(190, 135, 25));
    p.setBrush(gold);
    // Sixteen points at -90 degrees give 32 vertices 11.25 degrees apart, with the first tip
    // straight up. The disc of radius 13 equals the inner radius, so it fills the centre between
    // the notches.
    p.drawPath(StarPath(QPointF(27, 26), 24, 13, 16, -90));
    p.setBrush(QColor(240, 215, 120));
    p.drawEllipse(QPointF(27, 26), 13, 13);
    QLinearGradient red(10, 10, 44, 40);
    red.setColorAt(0, QColor(240, 60, 50));
    red.setColorAt(1, QColor(150, 10, 10));
    p.setPen(QPen(QColor(120, 0, 0), 0.6));
    p.setBrush(red);
    // The red star is centred one unit lower than the sunburst.
    p.drawPath(StarPath(QPointF(27, 27), 17, 6.8, 5));
    // Facets.
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.5));
    // Five faint lines at 72-degree steps from straight up, each as long as the star's outer
    // radius of 17.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * M_PI / 180;
        p.drawLine(QPointF(27, 27), QPointF(27 + 17 * std::cos(a), 27 + 17 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // The gold hub reuses the sunburst gradient.
    p.drawEllipse(QPointF(27, 27), 3.2, 3.2);
}

void PaintGeorgeRibbon(QPainter& p) {
    // The ribbon tied in a loop, a gold medal with a cross at its foot.
    QPainterPath loop;
    // One path of three cubics goes up from (12,66), round a loop near the top and down to
    // (44,66), crossing itself. Each stripe layer in GeorgeRibbon strokes the whole path, so at
    // the crossing the two passes are layered stripe by stripe.
    loop.moveTo(12, 66);
    loop.cubicTo(20, 42, 46, 22, 36, 8);
    loop.cubicTo(28, -2, 12, 10, 22, 24);
    loop.cubicTo(30, 36, 40, 52, 44, 66);
    GeorgeRibbon(p, loop, 9);
    QRadialGradient gold(QPointF(25, 33), 10);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(1, QColor(185, 130, 20));
    p.setPen(QPen(QColor(130, 90, 10), 0.6));
    p.setBrush(gold);
    // The medal is drawn over the ribbon.
    p.drawEllipse(QPointF(27, 36), 8.5, 8.5);
    QPainterPath cross;
    // The cross is two overlapping rectangles, filled first and then outlined on their own.
    cross.addRect(QRectF(25.4, 30.5, 3.2, 11));
    cross.addRect(QRectF(21.5, 34.4, 11, 3.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(cross);
    p.setPen(QPen(QColor(120, 80, 10), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cross);
}

void PaintKnowledge(QPainter& p) {
    // An open book under a graduation cap.
    p.setPen(Qt::NoPen);
    // A faint shadow goes under everything else.
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QPointF(27, 63), 23, 3.5);
    QPainterPath cover;
    // The cover hexagon is larger than the pages, so a blue edge shows around them.
    cover.moveTo(2, 38);
    cover.lineTo(27, 42);
    cover.lineTo(52, 38);
    cover.lineTo(52, 60);
    cover.lineTo(27, 64);
    cover.lineTo(2, 60);
    cover.closeSubpath();
    p.setBrush(QColor(30, 80, 160));
    p.drawPath(cover);
    // side -1 draws the left page and 1 the right, mirrored about the spine at x 27. Each page's
    // top curves from the spine to a corner 23 units out at y 38.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(27, 42);
        page.quadTo(27 + side * 12, 36, 27 + side * 23, 38);
        page.lineTo(27 + side * 23, 58);
        page.quadTo(27 + side * 12, 56, 27, 62);
        page.closeSubpath();
        // The gradient runs from the spine outward: darker at the spine and brightest a quarter of
        // the way across.
        QLinearGradient g(27, 0, 27 + side * 23, 0);
        g.setColorAt(0, QColor(215, 210, 195));
        g.setColorAt(0.25, QColor(255, 255, 250));
        g.setColorAt(1, QColor(245, 242, 230));
        p.setPen(QPen(QColor(150, 140, 120), 0.4));
        p.setBrush(g);
        p.drawPath(page);
        p.setPen(QPen(QColor(120, 120, 140), 0.45));
        // Five lines of text, 3 apart from y 44, each rising 1.3 toward the outer edge.
        for (int i = 0; i < 5; ++i) {
            const double y = 44 + i * 3;
            p.drawLine(QPointF(27 + side * 4, y + 0.5), QPointF(27 + side * 20, y - 0.8));
        }
    }
    // Graduation cap.
    QPainterPath board;
    board.moveTo(27, 6);
    board.lineTo(50, 15);
    board.lineTo(27, 24);
    board.lineTo(4, 15);
    board.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    // The skullcap is drawn before the board so the board covers its top.
    p.drawRoundedRect(QRectF(15, 16, 24, 12), 3, 3);
    p.setBrush(QColor(50, 50, 65));
    p.drawPath(board);
    // The tassel cord runs from the centre to x 44 and then down to the tassel. The button is
    // drawn last, over the start of the cord.
    p.setPen(QPen(QColor(240, 190, 40), 0.9));
    p.drawLine(QPointF(27, 15), QPointF(44, 18));
    p.drawLine(QPointF(44, 18), QPointF(44, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 40));
    p.drawRoundedRect(QRectF(42.6, 27, 2.8, 5), 1, 1);
    p.drawEllipse(QPointF(27, 15), 1.3, 1.3);
}

void PaintLove(QPainter& p) {
    // Two hearts pierced by an arrow.
    auto heart = [&](QPointF c, double s, QColor colour) {
        // The light centre sits up and left, the outline is a darker tone, and a white oval adds a
        // highlight.
        QRadialGradient g(QPointF(c.x() - s * 0.2, c.y() - s * 0.25), s * 0.9);
        g.setColorAt(0, colour.lighter(150));
        g.setColorAt(1, colour.darker(130));
        p.setPen(QPen(colour.darker(170), 0.6));
        p.setBrush(g);
        p.drawPath(HeartPath(c, s));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(c.x() - s * 0.22, c.y() - s * 0.18), s * 0.08, s * 0.12);
    };
    // The smaller pink heart comes first, and the larger red one overlaps it.
    heart(QPointF(19, 26), 28, QColor(240, 100, 150));
    heart(QPointF(33, 40), 32, QColor(225, 25, 45));
    // Arrow.
    p.setPen(QPen(QColor(120, 80, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The shaft is drawn after the hearts, so it lies over both.
    p.drawLine(QPointF(4, 58), QPointF(49, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 40));
    // A triangular head at the shaft's upper end.
    QPainterPath head;
    head.moveTo(51.5, 9.5);
    head.lineTo(44, 12.5);
    head.lineTo(48.5, 17);
    head.closeSubpath();
    p.drawPath(head);
    p.setBrush(QColor(230, 230, 240));
    // Each offset adds a pair of small leaves at the lower end, one pointing left and one pointing
    // down. d moves the second pair by (3,-3), along the shaft, whose slope is close to -1 (45
    // across, 46 up).
    for (double d : {0.0, 3.0}) {
        p.drawPath(LeafPath(QPointF(6 + d, 56 - d), QPointF(1.5 + d, 55 - d), 2.2));
        p.drawPath(LeafPath(QPointF(6 + d, 56 - d), QPointF(7 + d, 60.5 - d), 2.2));
    }
}

void PaintWomensDay(QPainter& p) {
    // A big pink "8" with a sprig of mimosa and a bow.
    QFont font(QStringLiteral("DejaVu Serif"));
    // Bold at 52 px. The gradient is in page coordinates from y 4 to 60, so the shading runs down
    // the glyph.
    font.setPixelSize(52);
    font.setBold(true);
    QLinearGradient g(0, 4, 0, 60);
    g.setColorAt(0, QColor(255, 110, 170));
    g.setColorAt(1, QColor(190, 20, 90));
    OutlinedText(p, QRectF(8, 2, 30, 58), QStringLiteral("8"), font, g, QColor(120, 10, 60), 0.8);
    // Mimosa sprig.
    p.setPen(QPen(QColor(70, 130, 50), 1.1));
    // The main stem, then two twigs.
    p.drawLine(QPointF(30, 66), QPointF(48, 20));
    p.drawLine(QPointF(38, 46), QPointF(50, 38));
    p.drawLine(QPointF(42, 36), QPointF(36, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 70));
    p.drawPath(LeafPath(QPointF(34, 56), QPointF(24, 58), 3));
    p.drawPath(LeafPath(QPointF(40, 42), QPointF(49, 48), 3));
    // Fifteen mimosa balls, drawn after the stems, each with its own offset highlight.
    const QPointF balls[] = {{48, 20}, {46, 24}, {50, 24}, {48, 28}, {44, 28}, {50, 38}, {47, 36}, {51, 34},
                             {36, 26}, {38, 23}, {34, 23}, {39, 29}, {45, 31}, {42, 33}, {52, 30}};
    for (QPointF b : balls) {
        QRadialGradient bg(QPointF(b.x() - 0.5, b.y() - 0.5), 2.2);
        bg.setColorAt(0, QColor(255, 245, 120));
        bg.setColorAt(1, QColor(230, 180, 0));
        p.setBrush(bg);
        p.drawEllipse(b, 2.0, 2.0);
    }
    // Bow on the stem.
    p.setBrush(QColor(230, 40, 110));
    QPainterPath bow;
    // The bow is two triangles meeting at (33,58), which lies on the main stem (at y 58 the stem
    // is at x ≈ 33.1), with a round knot drawn over their join.
    bow.moveTo(33, 58);
    bow.lineTo(26, 54);
    bow.lineTo(26, 62);
    bow.closeSubpath();
    bow.moveTo(33, 58);
    bow.lineTo(40, 54);
    bow.lineTo(40, 62);
    bow.closeSubpath();
    p.drawPath(bow);
    p.drawEllipse(QPointF(33, 58), 1.8, 1.8);
}

void PaintShamrock(QPainter& p) {
    // A shamrock: three heart leaves on a stem, and a little gold coin.
    p.setPen(QPen(QColor(30, 110, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The stem starts at (27,34), just below the leaves' common centre (27,32), and is drawn first
    // so the leaves cover its top.
    QPainterPath stem;
    stem.moveTo(27, 34);
    stem.quadTo(28, 52, 36, 64);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    // Three leaves 120 degrees apart, each drawn in a frame rotated about (27,32).
    for (double angle : {0.0, 120.0, 240.0}) {
        p.save();
        p.translate(27, 32);
        p.rotate(angle);
        QRadialGradient g(QPointF(0, -10), 14);
        g.setColorAt(0, QColor(110, 200, 90));
        g.setColorAt(1, QColor(20, 120, 40));
        p.setPen(QPen(QColor(15, 80, 25), 0.6));
        p.setBrush(g);
        // The heart (width 21, height 18.9) is turned 180 degrees about its own centre (0,-11.5).
        // This moves its point out to about y -21.9 and its notch in to about -7.3.
        QPainterPath leaf = HeartPath(QPointF(0, -11.5), 21);
        QTransform flip;
        flip.translate(0, -11.5);
        flip.rotate(180);
        flip.translate(0, 11.5);
        p.drawPath(flip.map(leaf));
        // A pale vein along each leaf's axis, in the rotated frame.
        p.setPen(QPen(QColor(200, 255, 190, 120), 0.5));
        p.drawLine(QPointF(0, -2), QPointF(0, -15));
        p.restore();
    }
}

void PaintFools(QPainter& p) {
    // A laughing face in a jester's cap with bells.
    const QPointF c(27, 42);
    // The gradient's light centre sits up and left of the face.
    QRadialGradient face(QPointF(23, 37), 20);
    face.setColorAt(0, QColor(255, 240, 130));
    face.setColorAt(1, QColor(235, 170, 20));
    p.setPen(QPen(QColor(170, 110, 10), 0.7));
    p.setBrush(face);
    p.drawEllipse(c, 16, 16);
    // Cap: two horns, red and green, bells at the tips.
    QPainterPath leftHorn, rightHorn;
    // Each horn is a closed shape from the brim out to its tip and back to (27,28) near the top of
    // the face.
    leftHorn.moveTo(12, 34);
    leftHorn.cubicTo(8, 20, 2, 14, 3, 7);
    leftHorn.cubicTo(12, 12, 22, 18, 27, 28);
    leftHorn.closeSubpath();
    rightHorn.moveTo(42, 34);
    rightHorn.cubicTo(46, 20, 52, 14, 51, 7);
    rightHorn.cubicTo(42, 12, 32, 18, 27, 28);
    rightHorn.closeSubpath();
    p.setPen(QPen(QColor(80, 20, 20), 0.6));
    p.setBrush(QColor(220, 35, 40));
    p.drawPath(leftHorn);
    p.setBrush(QColor(40, 150, 60));
    p.drawPath(rightHorn);
    p.setBrush(QColor(60, 60, 170));
    // The band is drawn after the horns, so it covers their bases.
    p.drawRoundedRect(QRectF(10.5, 27, 33, 6.5), 3, 3);
    // The bells sit on the horn tips.
    for (QPointF bell : {QPointF(3, 7), QPointF(51, 7)}) {
        QRadialGradient g(QPointF(bell.x() - 0.8, bell.y() - 0.8), 3);
        g.setColorAt(0, QColor(255, 245, 170));
        g.setColorAt(1, QColor(200, 150, 20));
        p.setBrush(g);
        p.drawEllipse(bell, 2.8, 2.8);
    }
    // Eyes squeezed in laughter, a wide mouth, rosy cheeks.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 40, 10), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Upper arcs from 20 to 160 degrees make closed, laughing eyes.
    p.drawArc(QRectF(17.5, 38, 7, 5), 20 * 16, 140 * 16);
    p.drawArc(QRectF(29.5, 38, 7, 5), 20 * 16, 140 * 16);
    QPainterPath mouth;
    // The mouth has a shallow top curve and a deep lower curve toward 60, which makes an open
    // grin; the tongue is drawn inside it.
    mouth.moveTo(18, 47);
    mouth.quadTo(27, 50, 36, 47);
    mouth.quadTo(27, 60, 18, 47);
    p.setPen(QPen(QColor(110, 30, 20), 0.7));
    p.setBrush(QColor(150, 30, 30));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 100, 100));
    p.drawEllipse(QPointF(27, 53.3), 3.5, 1.6);
    // Translucent rosy cheeks.
    p.setBrush(QColor(255, 120, 90, 110));
    p.drawEllipse(QPointF(15.5, 47), 3, 2);
    p.drawEllipse(QPointF(38.5, 47), 3, 2);
}

void PaintMayDay(QPainter& p) {
    // Three tulips tied with a red ribbon.
    Tulip(p, QPointF(15, 22), 15, QColor(220, 30, 40));
    Tulip(p, QPointF(39, 22), 15, QColor(240, 190, 30));
    // The middle tulip is higher and drawn last, so it covers the two beside it. Every stem ends
    // at (27,62), which is set inside Tulip.
    Tulip(p, QPointF(27, 13), 16, QColor(230, 60, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    // The leaves rise from near the point where the stems meet.
    p.drawPath(LeafPath(QPointF(26, 60), QPointF(12, 40), 6));
    p.drawPath(LeafPath(QPointF(28, 60), QPointF(43, 41), 6));
    p.setBrush(QColor(210, 20, 30));
    // The ribbon is one path of four closed shapes: two loops meeting at the knot (27,53) and two
    // crossing tails that reach y 66. The knot circle is drawn over the join.
    QPainterPath ribbon;
    ribbon.moveTo(27, 53);
    ribbon.lineTo(17, 48);
    ribbon.lineTo(18, 57);
    ribbon.closeSubpath();
    ribbon.moveTo(27, 53);
    ribbon.lineTo(37, 48);
    ribbon.lineTo(36, 57);
    ribbon.closeSubpath();
    ribbon.moveTo(26, 54);
    ribbon.lineTo(21, 66);
    ribbon.lineTo(24, 65);
    ribbon.lineTo(27.5, 55);
    ribbon.closeSubpath();
    ribbon.moveTo(28, 54);
    ribbon.lineTo(33, 66);
    ribbon.lineTo(30, 65);
    ribbon.lineTo(26.5, 55);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    p.drawEllipse(QPointF(27, 53), 2.2, 2.2);
}

}  // namespace pelko::art
