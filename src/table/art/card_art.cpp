/*
 * Paints card faces and backs by hand in one of two fixed design spaces, then scales the result to
 * any size. CardFace and CardBack make a canvas of the asked size and ratio and scale the painter
 * from design space onto it. They then pass the design width and height on, so every helper draws
 * in 69 x 94 or 146 x 198 units and picks its small or big measures from that width. A face is a
 * paper base and two corner indices, then pips for ranks 0 to 4, a double-headed court figure for
 * 5 to 7, or a wreathed ace from 8. IndexBox gives the area a corner index covers, in the same
 * scaled units.
 */
#include "card_art.h"

#include "art_common.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace pelko::art {

namespace {

// The two designs of a face: small (made for 69 x 94) below a width of 100, big
// (made for 146 x 198) from there; other sizes scale the design.
QSize DesignSize(int w) { return w < 100 ? QSize(69, 94) : QSize(146, 198); }

// Pip positions on a unit grid (x: 0 left column, 0.5 middle, 1 right; y 0..1).
QList<QPointF> PipLayout(int rank) {
    QList<QPointF> pips;
    auto sides = [&](std::initializer_list<qreal> rows) {
        for (qreal y : rows) pips << QPointF(0, y) << QPointF(1, y);
    };
    // Each sides() row puts a pip in both outer columns. Rank 0 has three rows (six pips), rank 1
    // adds one middle pip (seven), and rank 2 adds two (eight). Rank 3 has four rows and a centre
    // pip (nine), and rank 4 or higher has four rows and two middle pips (ten).
    switch (rank) {
    case 0: sides({0, 0.5, 1}); break;
    case 1: sides({0, 0.5, 1}); pips << QPointF(0.5, 0.25); break;
    case 2: sides({0, 0.5, 1}); pips << QPointF(0.5, 0.25) << QPointF(0.5, 0.75); break;
    case 3: sides({0, 1.0 / 3, 2.0 / 3, 1}); pips << QPointF(0.5, 0.5); break;
    default: sides({0, 1.0 / 3, 2.0 / 3, 1}); pips << QPointF(0.5, 1.0 / 6) << QPointF(0.5, 5.0 / 6); break;
    }
    return pips;
}

void DrawCardBase(QPainter& p, int w, int h, const DeckDesign& d) {
    // The corner radius is 7.5% of the width, about 5.2 units on the small design. The rect is
    // inset half a unit so the 1-unit outline lies fully inside the canvas.
    const qreal radius = w * 0.075;
    QRectF r(0.5, 0.5, w - 1, h - 1);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, colour::Paper);
    g.setColorAt(1, QColor(244, 240, 228));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    if (d.Ornament == 1) {  // art deco: a thin inner rule and fans in the free corners
        p.setPen(QPen(d.Rim, std::max(1.0, w / 110.0)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(w * 0.035, w * 0.035, -w * 0.035, -w * 0.035), radius * 0.6,
                          radius * 0.6);
        // The second corner is the first turned 180° about the card's centre, so the fans sit at
        // top right and bottom left.
        for (int corner = 0; corner < 2; ++corner) {
            p.save();
            if (corner) {
                p.translate(w, h);
                p.rotate(180);
            }
            p.translate(w * 0.93, w * 0.07);
            // Five rays 17.5° apart, each 16% of the width long, fan from the corner point toward
            // the card's middle, and a quarter arc of the same radius closes them.
            for (int i = 0; i < 5; ++i) {
                const qreal a = qDegreesToRadians(100.0 + i * 17.5);
                p.drawLine(QPointF(0, 0), QPointF(qCos(a) * w * 0.16, -qSin(a) * w * 0.16 * -1));
            }
            p.drawArc(QRectF(-w * 0.16, -w * 0.16, w * 0.32, w * 0.32), 180 * 16, 90 * 16);
            p.restore();
        }
    } else if (d.Ornament == 2) {  // folk: parchment with a red and gold double border
        QLinearGradient parchment(0, 0, w, h);
        parchment.setColorAt(0, QColor(252, 244, 222));
        parchment.setColorAt(1, QColor(238, 224, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(parchment);
        // The parchment is inset one unit so the grey outline drawn before it stays visible.
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
        // The two borders sit 3% and 6% of the width in: the outer in CourtMain, the inner in
        // CourtTrim, with pen widths floored at 1 and 0.8.
        const qreal m = w * 0.03;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(d.CourtMain, std::max(1.0, w / 90.0)));
        p.drawRoundedRect(r.adjusted(m, m, -m, -m), radius * 0.7, radius * 0.7);
        p.setPen(QPen(d.CourtTrim, std::max(0.8, w / 150.0)));
        p.drawRoundedRect(r.adjusted(2 * m, 2 * m, -2 * m, -2 * m), radius * 0.5, radius * 0.5);
    }
}

void DrawIndex(QPainter& p, int rank, int suit, int w, int h, const DeckDesign& d,
               const IndexLetters& letters) {
    const bool small = w < 100;
    // On the small design the text is 15 units in a 16-unit column with a 9-unit pip; on the big
    // design it is 27 in 28 with 17.
    const qreal fontPx = small ? 15 : 27;
    const qreal pip = small ? 9 : 17;
    QFont f = Font(d.IndexFont, int(fontPx), true);
    // Rank 4's index is set tighter before the squeeze is worked out, so the squeeze only has to
    // cover what spacing alone leaves over.
    if (rank == 4) f.setLetterSpacing(QFont::PercentageSpacing, small ? 80 : 85);
    const qreal colW = small ? 16 : 28;
    const QString text = IndexText(rank, letters);
    // The "10" and the wide letters are narrowed to their column, so that no index
    // reaches the card's edge.
    const qreal advance = QFontMetricsF(f).horizontalAdvance(text);
    // The squeeze is the ratio that fits the text into the column less one unit. A 20-unit advance
    // in the 16-unit small column is scaled by 15/20 = 0.75, and text that already fits keeps 1.
    const qreal squeeze = advance > colW - 1 ? (colW - 1) / advance : 1.0;
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        // The lower index is the upper one turned 180° about the card's centre.
        if (corner == 1) {
            p.translate(w, h);
            p.rotate(180);
        }
        const QRectF textRect(small ? 1 : 3, small ? 1 : 3, colW, fontPx + 1);
        p.setPen(SuitColour(suit));
        p.setFont(f);
        p.save();
        // The squeeze scales about the column's centre line, so narrowed text stays centred over
        // the pip. TextDontClip keeps glyphs that are wider than the rect before scaling.
        p.translate(textRect.center().x(), 0);
        p.scale(squeeze, 1);
        p.translate(-textRect.center().x(), 0);
        p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
        p.restore();
        // The pip hangs just under the text. On the small design the text bottom is 17, so the pip
        // centre is at 21.5 and its foot at 26, the bottom that IndexBox reports.
        DrawPip(p, suit, QPointF(textRect.center().x(), textRect.bottom() + pip / 2 + (small ? 0 : 1)),
                pip);
        p.restore();
    }
}

void DrawPips(QPainter& p, int rank, int suit, int w, int h) {
    const bool small = w < 100;
    // On the big design, pips shrink from 27 to 25 units for ranks 3 and up, the layouts with four
    // rows.
    const qreal pip = small ? 13 : (rank >= 3 ? 25 : 27);
    // The outer columns sit 23.5 or 47 units in from the sides. On the small design the area is 22
    // x 66, so the columns fall at x 23.5, 34.5 and 45.5.
    const QRectF area = small ? QRectF(23.5, 14, w - 47, h - 28) : QRectF(47, 30, w - 94, h - 60);
    for (const QPointF& u : PipLayout(rank)) {
        const QPointF c(area.left() + u.x() * area.width(), area.top() + u.y() * area.height());
        // Pips below the middle are drawn upside down; the 1e-6 margin keeps the middle row at y
        // 0.5 upright.
        DrawPip(p, suit, c, pip, u.y() > 0.5 + 1e-6);
    }
}

void DrawAce(QPainter& p, int suit, int w, int h, const DeckDesign& d) {
    // The pip is 44% of the width tall and the wreath's radius is 34% of it, which gives 64.2 and
    // 49.6 units on the big design.
    const QPointF c(w / 2.0, h / 2.0);
    const qreal s = w * 0.44;
    p.save();
    // Gold wreath of leaves around the pip.
    const qreal ring = w * 0.34;
    p.setPen(QPen(colour::GoldDark, std::max(0.8, w / 140.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, ring, ring);
    const int leaves = 16;
    // Sixteen leaves at 22.5° steps are each set on the ring and tilted 35° off it. Between them,
    // at half steps, berries alternate between d.Rim and red.
    for (int i = 0; i < leaves; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / leaves);
        p.translate(0, -ring);
        p.rotate(35);
        QLinearGradient lg(0, -w * 0.04, 0, w * 0.04);
        lg.setColorAt(0, colour::GoldLight);
        lg.setColorAt(1, colour::GoldDark);
        p.setBrush(lg);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 0), w * 0.018, w * 0.045);
        p.restore();
        p.save();
        p.translate(c);
        p.rotate((i + 0.5) * 360.0 / leaves);
        p.setBrush(i % 2 ? d.Rim : colour::Red);
        p.drawEllipse(QPointF(0, -ring), w * 0.011, w * 0.011);
        p.restore();
    }
    // Soft halo behind the pip.
    QRadialGradient halo(c, ring * 0.95);
    halo.setColorAt(0, QColor(255, 236, 170, 150));
    halo.setColorAt(1, QColor(255, 236, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, ring * 0.95, ring * 0.95);
    // The pip with a gold edge and an inner highlight.
    p.translate(c);
    p.scale(s, s);
    p.translate(-0.5, -0.5);
    const QPainterPath path = SuitPath(suit);
    QLinearGradient g(0, 0, 1, 1);
    g.setColorAt(0, SuitColour(suit).lighter(140));
    g.setColorAt(1, SuitColour(suit).darker(120));
    p.setBrush(g);
    p.setPen(QPen(colour::GoldDark, 2.2 / s));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2 / s));
    // The highlight is the same outline shrunk to 72% about the unit box's centre.
    QTransform inner;
    inner.translate(0.5, 0.5);
    inner.scale(0.72, 0.72);
    inner.translate(-0.5, -0.5);
    p.drawPath(inner.map(path));
    p.restore();
}

// One half of a court figure, in unit coordinates (x 0..1, y 0..1 down to the middle).
void DrawCourtHalf(QPainter& p, int rank, int suit, const DeckDesign& d) {
    // Suits 0 and 1 dress the figure in CourtMain with a CourtSecond front; the other suits swap
    // the two colours.
    const QColor robe = suit < 2 ? d.CourtMain : d.CourtSecond;
    const QColor robe2 = suit < 2 ? d.CourtSecond : d.CourtMain;
    const QColor trim = d.CourtTrim;
    // Pen widths are fractions of the unit box, so they scale with the frame the half is mapped
    // onto.
    const QPen ink(colour::Ink, 0.008);
    p.setPen(ink);
    // Shoulders and robe.
    QPainterPath body;
    body.moveTo(0.04, 1.0);
    body.cubicTo(0.06, 0.72, 0.22, 0.62, 0.5, 0.60);
    body.cubicTo(0.78, 0.62, 0.94, 0.72, 0.96, 1.0);
    body.closeSubpath();
    QLinearGradient rg(0, 0.6, 1, 1);
    rg.setColorAt(0, robe.lighter(120));
    rg.setColorAt(1, robe.darker(115));
    p.setBrush(rg);
    p.drawPath(body);
    // Front panel of the robe in the second colour with trim.
    QPainterPath front;
    front.moveTo(0.38, 1.0);
    front.lineTo(0.42, 0.64);
    front.lineTo(0.58, 0.64);
    front.lineTo(0.62, 1.0);
    front.closeSubpath();
    p.setBrush(robe2);
    p.drawPath(front);
    p.setPen(QPen(trim, 0.022));
    p.drawLine(QPointF(0.40, 0.98), QPointF(0.43, 0.66));
    p.drawLine(QPointF(0.60, 0.98), QPointF(0.57, 0.66));
    // Pattern dots on the robe.
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    for (int i = 0; i < 5; ++i) {
        p.drawEllipse(QPointF(0.16 + i * 0.03, 0.80 + (i % 2) * 0.06), 0.012, 0.012);
        p.drawEllipse(QPointF(0.84 - i * 0.03, 0.80 + (i % 2) * 0.06), 0.012, 0.012);
    }
    // Collar.
    p.setPen(ink);
    // The queen's collar is paper white; the other figures take the trim colour.
    p.setBrush(rank == 6 ? colour::Paper : trim);
    QPainterPath collar;
    collar.moveTo(0.30, 0.64);
    collar.quadTo(0.5, 0.76, 0.70, 0.64);
    collar.quadTo(0.5, 0.66, 0.30, 0.64);
    p.drawPath(collar);
    // Neck and face.
    p.setBrush(colour::Skin);
    p.drawRect(QRectF(0.45, 0.52, 0.10, 0.1));
    if (rank == 6) {  // queen: long golden hair behind the face
        p.setBrush(QColor(196, 140, 40));
        QPainterPath hair;
        hair.moveTo(0.31, 0.66);
        hair.cubicTo(0.26, 0.40, 0.30, 0.20, 0.5, 0.19);
        hair.cubicTo(0.70, 0.20, 0.74, 0.40, 0.69, 0.66);
        hair.closeSubpath();
        p.drawPath(hair);
    }
    // The face is drawn after the queen's hair, so it covers the middle of the hair.
    p.setBrush(colour::Skin);
    p.drawEllipse(QPointF(0.5, 0.40), 0.13, 0.16);
    // Eyes, brows, nose, mouth.
    p.setBrush(colour::Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.45, 0.38), 0.013, 0.011);
    p.drawEllipse(QPointF(0.55, 0.38), 0.013, 0.011);
    p.setPen(QPen(QColor(110, 60, 30), 0.01));
    p.drawLine(QPointF(0.42, 0.35), QPointF(0.47, 0.345));
    p.drawLine(QPointF(0.53, 0.345), QPointF(0.58, 0.35));
    p.drawLine(QPointF(0.5, 0.39), QPointF(0.49, 0.44));
    p.setPen(QPen(colour::Red, 0.014, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(0.46, 0.43, 0.08, 0.04), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 140, 110));
    p.drawEllipse(QPointF(0.43, 0.43), 0.025, 0.015);
    p.drawEllipse(QPointF(0.57, 0.43), 0.025, 0.015);
    p.setPen(ink);
    if (rank == 7) {  // king: full beard and a crown with jewels
        p.setBrush(QColor(150, 150, 160));
        QPainterPath beard;
        beard.moveTo(0.38, 0.42);
        beard.cubicTo(0.38, 0.58, 0.45, 0.64, 0.5, 0.66);
        beard.cubicTo(0.55, 0.64, 0.62, 0.58, 0.62, 0.42);
        beard.cubicTo(0.58, 0.50, 0.42, 0.50, 0.38, 0.42);
        p.drawPath(beard);
        p.drawEllipse(QPointF(0.5, 0.455), 0.05, 0.012);
        QPainterPath crown;
        crown.moveTo(0.36, 0.28);
        crown.lineTo(0.34, 0.10);
        crown.lineTo(0.41, 0.19);
        crown.lineTo(0.5, 0.06);
        crown.lineTo(0.59, 0.19);
        crown.lineTo(0.66, 0.10);
        crown.lineTo(0.64, 0.28);
        crown.closeSubpath();
        QLinearGradient cg(0, 0.06, 0, 0.28);
        cg.setColorAt(0, colour::GoldLight);
        cg.setColorAt(1, colour::GoldDark);
        p.setBrush(cg);
        p.drawPath(crown);
        p.setBrush(colour::Red);
        p.drawEllipse(QPointF(0.5, 0.23), 0.022, 0.022);
        p.setBrush(colour::Sky);
        p.drawEllipse(QPointF(0.42, 0.24), 0.015, 0.015);
        p.drawEllipse(QPointF(0.58, 0.24), 0.015, 0.015);
        // Sword held upright on the left.
        p.setPen(QPen(QColor(90, 90, 100), 0.008));
        p.setBrush(QColor(220, 224, 232));
        p.drawRect(QRectF(0.135, 0.10, 0.03, 0.62));
        p.setBrush(colour::Gold);
        p.drawRect(QRectF(0.07, 0.70, 0.16, 0.03));
        p.drawRect(QRectF(0.135, 0.73, 0.03, 0.12));
    } else if (rank == 6) {  // queen: tiara and a rose
        QPainterPath tiara;
        tiara.moveTo(0.38, 0.27);
        tiara.quadTo(0.5, 0.12, 0.62, 0.27);
        tiara.quadTo(0.5, 0.22, 0.38, 0.27);
        p.setBrush(colour::Gold);
        p.drawPath(tiara);
        p.setBrush(colour::Sky);
        p.drawEllipse(QPointF(0.5, 0.19), 0.02, 0.02);
        p.setPen(QPen(QColor(40, 120, 50), 0.02));
        p.drawLine(QPointF(0.82, 0.95), QPointF(0.80, 0.62));
        p.setPen(ink);
        p.setBrush(colour::Red);
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(0.80 + 0.035 * qCos(i * 1.256), 0.58 + 0.035 * qSin(i * 1.256)),
                          0.03, 0.03);
        p.setBrush(colour::GoldLight);
        p.drawEllipse(QPointF(0.80, 0.58), 0.018, 0.018);
    } else {  // jack: a feathered beret and a halberd
        p.setBrush(QColor(110, 60, 30));
        QPainterPath hair;
        hair.moveTo(0.37, 0.42);
        hair.quadTo(0.36, 0.26, 0.5, 0.25);
        hair.quadTo(0.64, 0.26, 0.63, 0.42);
        hair.quadTo(0.60, 0.32, 0.5, 0.31);
        hair.quadTo(0.40, 0.32, 0.37, 0.42);
        p.drawPath(hair);
        p.setBrush(robe2);
        p.drawEllipse(QRectF(0.33, 0.17, 0.36, 0.13));
        p.setBrush(colour::Paper);
        QPainterPath feather;
        feather.moveTo(0.62, 0.22);
        feather.cubicTo(0.72, 0.10, 0.82, 0.06, 0.88, 0.04);
        feather.cubicTo(0.82, 0.12, 0.74, 0.18, 0.64, 0.25);
        p.drawPath(feather);
        p.setPen(QPen(QColor(120, 80, 40), 0.02));
        p.drawLine(QPointF(0.86, 0.98), QPointF(0.86, 0.14));
        p.setPen(ink);
        p.setBrush(QColor(210, 214, 222));
        QPainterPath blade;
        blade.moveTo(0.86, 0.06);
        blade.lineTo(0.89, 0.16);
        blade.quadTo(0.96, 0.20, 0.95, 0.28);
        blade.quadTo(0.90, 0.22, 0.86, 0.22);
        blade.quadTo(0.80, 0.22, 0.77, 0.27);
        blade.quadTo(0.78, 0.19, 0.83, 0.16);
        blade.closeSubpath();
        p.drawPath(blade);
    }
}

void DrawCourt(QPainter& p, int rank, int suit, int w, int h, const DeckDesign& d) {
    const bool small = w < 100;
    // The frame is inset 15 x 12 units on the small design and 30 x 22 on the big one, so a 69 x
    // 94 card gets a 39 x 70 frame.
    const QRectF frame = small ? QRectF(15, 12, w - 30, h - 24) : QRectF(30, 22, w - 60, h - 44);
    p.save();
    // Frame background.
    QLinearGradient bg(frame.topLeft(), frame.bottomRight());
    bg.setColorAt(0, QColor(255, 250, 230));
    bg.setColorAt(1, QColor(246, 232, 196));
    p.setBrush(bg);
    p.setPen(QPen(d.Rim, small ? 1.0 : 1.6));
    p.drawRect(frame);
    // The clip keeps both halves and their corner pips inside the frame's border line.
    p.setClipRect(frame.adjusted(1, 1, -1, -1));
    for (int half = 0; half < 2; ++half) {
        p.save();
        // The second half is the first turned 180° about the frame's centre, which gives the
        // double-headed figure.
        if (half == 1) {
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.translate(frame.left(), frame.top());
        // The unit width maps to the frame's width and the unit height to half the frame's height,
        // so y = 1 in DrawCourtHalf lands on the middle line.
        p.scale(frame.width(), frame.height() / 2);
        DrawCourtHalf(p, rank, suit, d);
        p.restore();
        // The suit beside the head.
        p.save();
        if (half == 1) {
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        const qreal ps = small ? 8 : 15;
        // Each half's pip sits 0.8 pip sizes in from the frame's top-left corner, so the turned
        // half places its pip at the bottom right.
        DrawPip(p, suit, QPointF(frame.left() + ps * 0.8, frame.top() + ps * 0.8), ps);
        p.restore();
    }
    // Clipping is lifted so the middle rule reaches the frame's edges.
    p.setClipping(false);
    p.setPen(QPen(d.Rim, small ? 0.8 : 1.2));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    p.restore();
}


}  // namespace

const DeckDesign& DefaultDesign() {
    // The design is built once, on the first call, and the returned reference stays valid for the
    // program's life.
    static const DeckDesign design{colour::Navy, colour::Red, colour::Navy, colour::Gold,
                                   "DejaVu Serif", false, 0};
    return design;
}

QImage CardFace(int rank, int suit, int w, int h, const DeckDesign& design, const IndexLetters& letters,
                qreal dpr) {
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    // Widths under 100 use the small design and all others the big one. The painter's scale maps
    // that design onto w x h, so a 90 x 122 face is drawn in 69 x 94 units scaled by about 1.30
    // each way.
    const QSize space = DesignSize(w);
    p.scale(qreal(w) / space.width(), qreal(h) / space.height());
    // From here on, w and h are design units, so every helper's small-or-big test sees the design
    // width, not the asked one.
    w = space.width();
    h = space.height();
    DrawCardBase(p, w, h, design);
    DrawIndex(p, rank, suit, w, h, design, letters);
    // Ranks 0 to 4 get pips, 5 to 7 a court figure, and 8 or higher the ace.
    if (rank < 5)
        DrawPips(p, rank, suit, w, h);
    else if (rank < 8)
        DrawCourt(p, rank, suit, w, h, design);
    else
        DrawAce(p, suit, w, h, design);
    // The painter is ended before the image is returned, so nothing is still drawing on it.
    p.end();
    return image;
}

QImage CardBack(int style, int picture, int w, int h, qreal dpr) {
    // Seven colourways, Monday to Sunday (three more for the ten-picture styles).
    static const QColor tones[10] = {{176, 26, 38},  {30, 66, 150},  {20, 110, 64},  {104, 40, 130},
                                     {18, 118, 128}, {150, 96, 24},  {120, 18, 40},  {60, 60, 70},
                                     {160, 60, 120}, {40, 90, 40}};
    // For example, style 0 with picture 1 takes tones[0], and style 2 with picture 3 takes
    // tones[4].
    const QColor tone = tones[(picture - 1 + style) % 10];
    QImage image = Canvas(w, h, dpr);
    QPainter p;
    Begin(p, image);
    const QSize space = DesignSize(w);
    p.scale(qreal(w) / space.width(), qreal(h) / space.height());
    w = space.width();
    h = space.height();
    const qreal radius = w * 0.075;
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(colour::Paper);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    // The coloured field is inset 7% of the width, about 4.8 units on the small design.
    const qreal m = w * 0.07;
    const QRectF inner(m, m, w - 2 * m, h - 2 * m);
    QLinearGradient g(inner.topLeft(), inner.bottomRight());
    g.setColorAt(0, tone.lighter(125));
    g.setColorAt(1, tone.darker(130));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(inner, radius * 0.5, radius * 0.5);
    p.save();
    p.setClipRect(inner.adjusted(2, 2, -2, -2));
    const QColor line = tone.lighter(165);
    // Odd pictures use a coarser step of a ninth of the width and even ones an eleventh, 7.7 or
    // 6.3 units on the small design.
    const qreal step = w / (picture % 2 ? 9.0 : 11.0);
    p.setPen(QPen(QColor(line.red(), line.green(), line.blue(), 150), std::max(0.7, w / 160.0)));
    // Counting pictures from 1: pictures 1, 5 and 9 get the lattice, 2, 6 and 10 rosettes, 3 and 7
    // waves, and 4 and 8 checks.
    switch ((picture - 1) % 4) {
    case 0:  // lattice
        // The diagonals start h to the left of the field and run to w + h, so their crossings
        // cover the whole clipped field.
        for (qreal k = -h; k < w + h; k += step) {
            p.drawLine(QPointF(k, 0), QPointF(k + h, h));
            p.drawLine(QPointF(k, h), QPointF(k + h, 0));
        }
        break;
    case 1:  // rosettes
        // The loops run one step past the far edge, so the partly clipped last row and column
        // still show.
        for (qreal y = inner.top(); y < inner.bottom() + step; y += step)
            for (qreal x = inner.left(); x < inner.right() + step; x += step)
                p.drawEllipse(QPointF(x, y), step * 0.42, step * 0.42);
        break;
    case 2:  // waves
        for (qreal y = inner.top(); y < inner.bottom() + step; y += step * 0.6) {
            QPainterPath wave;
            wave.moveTo(inner.left() - step, y);
            for (qreal x = inner.left() - step; x < inner.right() + step; x += step)
                wave.quadTo(x + step / 4, y - step * 0.3, x + step / 2, y),
                    wave.quadTo(x + step * 3 / 4, y + step * 0.3, x + step, y);
            p.drawPath(wave);
        }
        break;
    default:  // checks with dots
        for (qreal y = inner.top(); y < inner.bottom(); y += step)
            for (qreal x = inner.left(); x < inner.right(); x += step) {
                p.drawRect(QRectF(x + step * 0.2, y + step * 0.2, step * 0.6, step * 0.6));
                p.drawPoint(QPointF(x, y));
            }
        break;
    }
    p.restore();
    // Gold rules and a central medallion with the four suits.
    p.setBrush(Qt::NoBrush);
    // A gold rule runs 4% of the width inside the coloured field.
    p.setPen(QPen(colour::Gold, std::max(1.0, w / 75.0)));
    p.drawRoundedRect(inner.adjusted(w * 0.04, w * 0.04, -w * 0.04, -w * 0.04), radius * 0.4,
                      radius * 0.4);
    const QPointF c = inner.center();
    const qreal rr = w * 0.2;
    QRadialGradient mg(c, rr);
    mg.setColorAt(0, colour::Ivory);
    mg.setColorAt(1, QColor(236, 222, 186));
    p.setBrush(mg);
    p.setPen(QPen(colour::GoldDark, std::max(1.0, w / 90.0)));
    // The medallion is an upright oval, 15% taller than wide, with a horizontal radius of a fifth
    // of the width (13.8 units on the small design).
    p.drawEllipse(c, rr, rr * 1.15);
    for (int s = 0; s < 4; ++s) {
        // Angles start at -90° and go up in quarter turns, putting suit 0 at the top, 1 on the
        // right, 2 at the bottom and 3 on the left. The vertical offsets are stretched to match
        // the oval.
        const qreal a = s * M_PI / 2 - M_PI / 2;
        DrawPip(p, s, c + QPointF(qCos(a) * rr * 0.5, qSin(a) * rr * 0.58), rr * 0.5);
    }
    p.end();
    return image;
}

QRectF IndexBox(int w, int h) {
    const QSize space = DesignSize(w);
    // The box is the text column plus the pip under it, in design units. The small box is 16 x 25
    // from (1, 1), ending at 26, where the index pip ends; the big one is 28 x 46 from (3, 3),
    // ending where its pip does at 49.
    const QRectF box = space.width() < 100 ? QRectF(1, 1, 16, 25) : QRectF(3, 3, 28, 46);
    const qreal sx = qreal(w) / space.width(), sy = qreal(h) / space.height();
    // The box is scaled by the same factors CardFace uses, so a 292 x 396 card doubles the big
    // design and the box becomes (6, 6, 56, 92).
    return QRectF(box.left() * sx, box.top() * sy, box.width() * sx, box.height() * sy);
}

}  // namespace pelko::art
