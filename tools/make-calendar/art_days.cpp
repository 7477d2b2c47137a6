// Children, music, fireworks, Elvis, remembrance, programmers, older persons,
// teachers, Halloween and Thanksgiving.
#include "art_parts.h"

#include <QFont>

#include <cmath>

namespace pelko::art {

void PaintChildren(QPainter& p) {
    // A smiling sun and three balloons.
    Glow(p, QPointF(14, 14), 13, QColor(255, 220, 80, 200));
    // Glow, drawn just above, leaves the pen cleared, so a pen is set here. Drawing the glow first
    // lets the rays and the disc cover it.
    p.setPen(QPen(QColor(250, 180, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Ten rays, one every 36 degrees (π/5), run from radius 8.5 to 12, starting just outside the
    // disc of radius 7.
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        p.drawLine(QPointF(14 + 8.5 * std::cos(a), 14 + 8.5 * std::sin(a)),
                   QPointF(14 + 12 * std::cos(a), 14 + 12 * std::sin(a)));
    }
    // The gradient's centre sits up and left of the disc centre ((12,12) against (14,14)), which
    // puts the highlight at the upper left.
    QRadialGradient sun(QPointF(12, 12), 8);
    sun.setColorAt(0, QColor(255, 245, 140));
    sun.setColorAt(1, QColor(250, 190, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(14, 14), 7, 7);
    p.setPen(QPen(QColor(160, 90, 10), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from three o'clock.
    // The span from 200 to 340 degrees passes through the bottom, which gives a smile.
    p.drawArc(QRectF(10.5, 12, 7, 5), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 90, 10));
    p.drawEllipse(QPointF(11.8, 12.3), 0.8, 0.8);
    p.drawEllipse(QPointF(16.2, 12.3), 0.8, 0.8);
    // Centre and colour of one balloon; later entries in the list paint over earlier ones.
    struct Balloon {
        QPointF C;
        QColor Colour;
    };
    const Balloon balloons[] = {{{36, 14}, QColor(230, 40, 50)}, {{45, 27}, QColor(40, 120, 230)},
                                {{29, 31}, QColor(60, 180, 70)}};
    for (const Balloon& b : balloons) {
        // The string is drawn before the balloon so that the body hides its top. It starts 8.5
        // below the centre, inside the knot, and every string ends at (30,66), so they all gather
        // at one point.
        p.setPen(QPen(QColor(110, 110, 110), 0.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath string;
        string.moveTo(b.C.x(), b.C.y() + 8.5);
        string.cubicTo(b.C.x() - 3, b.C.y() + 18, b.C.x() + 3, 55, 30, 66);
        p.drawPath(string);
        // The light centre is shifted up and left of the body; the gradient goes lighter there and
        // darker at the rim.
        QRadialGradient g(QPointF(b.C.x() - 2, b.C.y() - 2.5), 9);
        g.setColorAt(0, b.Colour.lighter(170));
        g.setColorAt(1, b.Colour.darker(120));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(b.C, 6.2, 7.8);
        // The knot begins 7.2 below the centre, inside the 7.8 vertical radius, so it joins the
        // body with no gap.
        p.setBrush(b.Colour.darker(120));
        QPainterPath knot;
        knot.moveTo(b.C.x(), b.C.y() + 7.2);
        knot.lineTo(b.C.x() - 1.3, b.C.y() + 9.3);
        knot.lineTo(b.C.x() + 1.3, b.C.y() + 9.3);
        knot.closeSubpath();
        p.drawPath(knot);
        // A translucent white spot, drawn last, for shine.
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(b.C.x() - 2.2, b.C.y() - 3), 1.3, 2);
    }
}

void PaintMusic(QPainter& p) {
    // Two beamed notes over a staff, a tricolour ribbon below.
    p.setPen(QPen(QColor(90, 90, 110), 0.5));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(2, 22 + i * 4), QPointF(52, 22 + i * 4));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(42);
    // OutlinedText centres the glyph's ink in the box. The 0.6 white outline keeps the dark glyph
    // readable where it crosses the staff lines.
    OutlinedText(p, QRectF(6, 4, 42, 46), QString(QChar(0x266B)), font, QColor(25, 35, 110), QColor(255, 255, 255), 0.6);
    // Each band is a 4.2-wide stroke of the same curve, with centres 4 apart, so neighbouring
    // bands overlap by 0.2 and no paper shows between them.
    const QColor colours[] = {QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath band;
        const double y = 52 + i * 4;
        band.moveTo(2, y + 2);
        band.cubicTo(18, y - 3, 36, y + 7, 52, y);
        p.setBrush(Qt::NoBrush);
        p.strokePath(band, QPen(colours[i], 4.2, Qt::SolidLine, Qt::FlatCap));
    }
    QPainterPath edge;
    // This is the first band's curve moved up by 2.1, half its width (54 becomes 51.9 at the
    // start), so the faint line lies on the ribbon's top edge.
    edge.moveTo(2, 51.9);
    edge.cubicTo(18, 46.9, 36, 56.9, 52, 49.9);
    p.strokePath(edge, QPen(QColor(0, 0, 0, 60), 0.4));
}

void PaintFireworks(QPainter& p) {
    // A night sky with bursts in red, white and blue.
    QLinearGradient sky(0, 0, 0, 68);
    // The sky gradient spans the full 68-unit height of the framed rounded rectangle.
    sky.setColorAt(0, QColor(10, 15, 50));
    sky.setColorAt(1, QColor(30, 45, 110));
    p.setPen(QPen(QColor(200, 170, 90), 0.8));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0.5, 0.5, 53, 67), 4, 4);
    struct Burst {
        QPointF C;
        double R;
        QColor Colour;
        int Rays;
    };
    // Each burst has a centre, radius, colour and ray count, and later bursts paint over earlier
    // ones.
    const Burst bursts[] = {{{17, 18}, 12, QColor(255, 70, 70), 14},
                            {{39, 26}, 11, QColor(120, 180, 255), 12},
                            {{22, 42}, 8, QColor(255, 255, 255), 10},
                            {{42, 48}, 6, QColor(255, 210, 80), 9}};
    for (const Burst& b : bursts) {
        QColor glow = b.Colour;
        glow.setAlpha(90);
        // A glow at 0.9 of the radius and alpha 90 lies under the rays.
        Glow(p, b.C, b.R * 0.9, glow);
        for (int i = 0; i < b.Rays; ++i) {
            // The rays are spaced evenly; 14 rays give one about every 25.7 degrees.
            const double a = i * 2 * M_PI / b.Rays;
            const QPointF end(b.C.x() + b.R * std::cos(a), b.C.y() + b.R * std::sin(a));
            // The gradient runs from the centre to the ray's end, so each ray brightens outward.
            // Rays start at a quarter of the radius, which leaves the core empty.
            QLinearGradient ray(b.C, end);
            QColor clear = b.Colour;
            clear.setAlpha(40);
            ray.setColorAt(0, clear);
            ray.setColorAt(1, b.Colour);
            p.setPen(QPen(QBrush(ray), 0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(b.C.x() + b.R * 0.25 * std::cos(a), b.C.y() + b.R * 0.25 * std::sin(a)), end);
            // A brighter dot marks each ray tip. The pen is cleared here, and the next ray sets
            // its own pen.
            p.setPen(Qt::NoPen);
            p.setBrush(b.Colour.lighter(130));
            p.drawEllipse(end, 0.9, 0.9);
        }
    }
    // Trails of the rockets and the lights of a town.
    p.setPen(QPen(QColor(255, 220, 150, 120), 0.6, Qt::DotLine));
    // The trails start just below the first two bursts: 18 + 13 = 31 and 26 + 12 = 38.
    p.drawLine(QPointF(17, 31), QPointF(20, 62));
    p.drawLine(QPointF(39, 38), QPointF(35, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 8, 25));
    QPainterPath town;
    town.moveTo(1, 67.5);
    town.lineTo(1, 60);
    for (double x : {6.0, 11.0, 16.0, 22.0, 29.0, 34.0, 41.0, 47.0}) {
        // The roof height is 58 plus 7x mod 6, a fixed spread from 58 to 63: x = 6 gives 42 mod 6
        // = 0, so 58, and x = 11 gives 77 mod 6 = 5, so 63. Each x adds a flat roof from x-4 to x,
        // joined to the previous roof by a wall.
        const double h = 58 + std::fmod(x * 7, 6);
        town.lineTo(x - 4, h);
        town.lineTo(x, h);
    }
    town.lineTo(53, 60);
    town.lineTo(53, 67.5);
    town.closeSubpath();
    p.drawPath(town);
    p.setBrush(QColor(255, 220, 120));
    // The windows are drawn after the silhouette so they show on it.
    for (double x : {4.0, 9.5, 18.0, 26.0, 31.5, 44.0, 49.0}) p.drawRect(QRectF(x, 63, 1.2, 1.2));
}

void PaintGuitar(QPainter& p) {
    // An acoustic guitar, slanted, with a note beside it.
    p.save();
    p.translate(27, 36);
    p.rotate(-30);
    // Neck and head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 45, 20));
    p.drawRect(QRectF(-2.2, -33, 4.4, 24));
    p.setBrush(QColor(50, 25, 10));
    p.drawRoundedRect(QRectF(-3.2, -40, 6.4, 8), 1.5, 1.5);
    p.setBrush(QColor(230, 230, 230));
    for (int i = 0; i < 3; ++i) {
        // Three tuning pegs on each side of the head, 2.6 units apart.
        p.drawEllipse(QPointF(-4, -38.5 + i * 2.6), 0.9, 0.9);
        p.drawEllipse(QPointF(4, -38.5 + i * 2.6), 0.9, 0.9);
    }
    // Body.
    QPainterPath body;
    // simplified() merges the two overlapping ellipses under the winding rule into one outline, so
    // the stroke does not draw the arcs inside the overlap.
    body.addEllipse(QPointF(0, -4), 9, 8.5);
    body.addEllipse(QPointF(0, 9), 12, 11.5);
    body.setFillRule(Qt::WindingFill);
    QRadialGradient wood(QPointF(-3, 4), 16);
    wood.setColorAt(0, QColor(245, 180, 90));
    wood.setColorAt(0.7, QColor(205, 120, 40));
    wood.setColorAt(1, QColor(130, 60, 20));
    p.setPen(QPen(QColor(90, 40, 10), 0.8));
    p.setBrush(wood);
    p.drawPath(body.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 10));
    // The dark sound hole comes first, then the bridge across y 11 to 13.
    p.drawEllipse(QPointF(0, 0), 3.6, 3.6);
    p.setBrush(QColor(60, 30, 10));
    p.drawRect(QRectF(-5, 11, 10, 2));
    p.setPen(QPen(QColor(235, 235, 235), 0.3));
    // Six strings 0.64 apart span x from -1.6 to 1.6 on the 4.4-wide neck, running from -32 near
    // the head down to the bridge.
    for (int i = 0; i < 6; ++i) {
        const double x = -1.6 + i * 0.64;
        p.drawLine(QPointF(x, -32), QPointF(x, 12));
    }
    p.restore();
    // A star, for the king.
    p.setPen(QPen(QColor(170, 120, 10), 0.5));
    p.setBrush(QColor(250, 205, 50));
    p.drawPath(StarPath(QPointF(43, 12), 7, 3, 5));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    OutlinedText(p, QRectF(36, 44, 16, 20), QString(QChar(0x266A)), font, QColor(40, 40, 60), Qt::white, 0.4);
}

void PaintPoppy(QPainter& p) {
    // Remembrance: two red poppies with a dove-grey ribbon of peace.
    auto poppy = [&](QPointF c, double r) {
        p.setPen(Qt::NoPen);
        // Four petals sit at 45, 135, 225 and 315 degrees, each offset 0.45r from the centre with
        // radius 0.62r, so they overlap over the middle: r = 13 gives an offset of 5.85 and a
        // radius of about 8.06. Each petal's gradient is centred on the flower rather than the
        // petal, so every petal darkens toward the middle.
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2 + M_PI / 4;
            QRadialGradient g(c, r * 1.3);
            g.setColorAt(0, QColor(150, 0, 10));
            g.setColorAt(0.5, QColor(225, 25, 30));
            g.setColorAt(1, QColor(245, 70, 60));
            p.setBrush(g);
            p.drawEllipse(QPointF(c.x() + std::cos(a) * r * 0.45, c.y() + std::sin(a) * r * 0.45), r * 0.62, r * 0.62);
        }
        // A black centre of 0.26r, with a green seed head of 0.1r on top.
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(c, r * 0.26, r * 0.26);
        p.setBrush(QColor(70, 110, 40));
        p.drawEllipse(c, r * 0.1, r * 0.1);
    };
    // The stems and leaves come first so the flowers cover their tops; both stems end at y 66.
    p.setPen(QPen(QColor(60, 120, 50), 1.4));
    p.drawLine(QPointF(19, 30), QPointF(24, 66));
    p.drawLine(QPointF(37, 40), QPointF(29, 66));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 55));
    p.drawPath(LeafPath(QPointF(22, 52), QPointF(10, 44), 5));
    p.drawPath(LeafPath(QPointF(31, 56), QPointF(44, 52), 5));
    poppy(QPointF(18, 22), 13);
    poppy(QPointF(38, 37), 11);
}

void PaintProgrammer(QPainter& p) {
    // A monitor with code, a keyboard below.
    p.setPen(QPen(QColor(40, 40, 50), 0.8));
    // The frame is shaded top to bottom, and the screen below is inset 3 units inside it.
    QLinearGradient frame(0, 6, 0, 44);
    frame.setColorAt(0, QColor(90, 95, 110));
    frame.setColorAt(1, QColor(50, 52, 62));
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(2, 6, 50, 36), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 25, 30));
    p.drawRect(QRectF(5, 9, 44, 29));
    p.setBrush(QColor(70, 75, 90));
    // The neck is drawn under the frame, then the foot.
    p.drawRect(QRectF(23, 42, 8, 5));
    p.drawRoundedRect(QRectF(16, 46.5, 22, 2.5), 1, 1);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(11);
    mono.setBold(true);
    p.setFont(mono);
    p.setPen(QColor(90, 230, 120));
    // The font is set on the painter, so drawText uses it. The large tag fills the upper 15 units
    // of the screen, and two smaller left-aligned rows follow below it.
    p.drawText(QRectF(5, 9, 44, 15), Qt::AlignCenter, QStringLiteral("</>"));
    mono.setPixelSize(6);
    mono.setBold(false);
    p.setFont(mono);
    p.setPen(QColor(120, 200, 255));
    p.drawText(QRectF(7, 23, 42, 7), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0x100"));
    p.setPen(QColor(250, 210, 90));
    p.drawText(QRectF(7, 29.5, 42, 7), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("i++;"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 230, 120));
    // A solid green block on the last text row.
    p.drawRect(QRectF(26, 31, 3.5, 5));
    // Keyboard.
    QLinearGradient kb(0, 52, 0, 66);
    kb.setColorAt(0, QColor(215, 218, 225));
    kb.setColorAt(1, QColor(160, 163, 172));
    p.setPen(QPen(QColor(100, 100, 110), 0.6));
    p.setBrush(kb);
    QPainterPath board;
    // The keyboard is a trapezoid, 42 units across at the top and 50 at the bottom.
    board.moveTo(6, 52);
    board.lineTo(48, 52);
    board.lineTo(52, 66);
    board.lineTo(2, 66);
    board.closeSubpath();
    p.drawPath(board);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 92, 100));
    for (int row = 0; row < 3; ++row) {
        // Each lower row starts 1.2 further left, and its key pitch, (43 - 2*inset + 7)/10, grows
        // to follow the widening board. Row 0 has inset 5.5 and pitch 3.9, so its keys run from x
        // 5.9 to 44.2; row 2 has inset 3.1 and pitch 4.38, so its keys run from 3.5 to about 46.1.
        const double y = 54 + row * 3.8, inset = 5.5 - row * 1.2;
        for (int k = 0; k < 10; ++k) p.drawRect(QRectF(inset + k * (43 - 2 * inset + 7) / 10.0 + 0.4, y, 3.2, 2.4));
    }
}

void PaintOlder(QPainter& p) {
    // Autumn leaves, a cup of tea and round spectacles.
    // Falling autumn leaves, each with its midrib and veins.
    auto leaf = [&](QPointF base, QPointF tip, double width, QColor colour) {
        // The leaf is shaded darker at the base and lighter at the tip. The midrib sticks out 15%
        // of the axis past the base as a stalk and stops 10% short of the tip. Veins leave the
        // midrib at 30, 50 and 70% along, each reaching 12% further along and sideways by n, which
        // is 0.18 of the axis length. For the first leaf d = (12,-13), so n = (2.34, 2.16).
        QLinearGradient g(base, tip);
        g.setColorAt(0, colour.darker(125));
        g.setColorAt(1, colour.lighter(125));
        p.setPen(QPen(colour.darker(170), 0.4));
        p.setBrush(g);
        p.drawPath(LeafPath(base, tip, width));
        p.setPen(QPen(colour.darker(170), 0.5));
        p.drawLine(base - (tip - base) * 0.15, tip - (tip - base) * 0.1);
        const QPointF d = tip - base;
        const QPointF n(-d.y() * 0.18, d.x() * 0.18);
        p.setPen(QPen(colour.darker(150), 0.3));
        for (double t : {0.3, 0.5, 0.7}) {
            const QPointF m = base + d * t;
            p.drawLine(m, m + d * 0.12 + n);
            p.drawLine(m, m + d * 0.12 - n);
        }
    };
    leaf(QPointF(6, 18), QPointF(18, 5), 8, QColor(225, 95, 20));
    leaf(QPointF(38, 4), QPointF(49, 15), 7, QColor(235, 180, 30));
    leaf(QPointF(42, 30), QPointF(50, 21), 5, QColor(190, 45, 30));
    // Cup of tea with steam.
    p.setPen(QPen(QColor(200, 200, 210), 0.8));
    p.setBrush(Qt::NoBrush);
    // Two S-shaped wisps above the cup, stroked with no fill.
    QPainterPath steam;
    steam.moveTo(22, 26);
    steam.cubicTo(19, 22, 25, 20, 22, 15);
    steam.moveTo(28, 26);
    steam.cubicTo(25, 22, 31, 20, 28, 15);
    p.drawPath(steam);
    // One horizontal gradient, lightest 40% of the way across, shades both the saucer and the cup.
    QLinearGradient china(13, 0, 38, 0);
    china.setColorAt(0, QColor(200, 205, 220));
    china.setColorAt(0.4, QColor(255, 255, 255));
    china.setColorAt(1, QColor(185, 190, 205));
    p.setPen(QPen(QColor(120, 125, 140), 0.6));
    p.setBrush(china);
    // The saucer is drawn before the cup so the cup sits on it.
    p.drawEllipse(QPointF(25, 44), 17, 3);  // saucer
    QPainterPath cup;
    // The rim is flat at y 29 from x 14 to 36, and two quadratic curves round the bottom down to
    // (25,43).
    cup.moveTo(14, 29);
    cup.lineTo(36, 29);
    cup.quadTo(36, 43, 25, 43);
    cup.quadTo(14, 43, 14, 29);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 155, 170), 1.6));
    // The arc from -90 through 0 to 90 degrees is the right half of a circle, so the handle bulges
    // out from the cup's right side.
    p.drawArc(QRectF(33, 31, 7, 7), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 80, 30));
    // A thin brown ellipse at the rim shows the tea.
    p.drawEllipse(QPointF(25, 29.3), 10.5, 1.4);
    p.setBrush(QColor(200, 40, 60));
    p.drawPath(HeartPath(QPointF(25, 35.5), 6));
    // Spectacles.
    p.setPen(QPen(QColor(60, 40, 20), 1.3));
    p.setBrush(QColor(200, 230, 255, 90));
    // The lenses get a translucent pale fill.
    p.drawEllipse(QPointF(17, 58), 6.5, 5.5);
    p.drawEllipse(QPointF(37, 58), 6.5, 5.5);
    p.setBrush(Qt::NoBrush);
    // The bridge is the upper arc from 20 to 160 degrees between the lenses, and the two lines are
    // the temples running up and out.
    p.drawArc(QRectF(23.5, 55, 7, 5), 20 * 16, 140 * 16);
    p.drawLine(QPointF(10.5, 57), QPointF(4, 53));
    p.drawLine(QPointF(43.5, 57), QPointF(50, 53));
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    // Short white arcs at the upper left of each lens act as glints.
    p.drawArc(QRectF(13, 54.5, 5, 4), 90 * 16, 70 * 16);
    p.drawArc(QRectF(33, 54.5, 5, 4), 90 * 16, 70 * 16);
}

void PaintTeacher(QPainter& p) {
    // A school board with chalk letters and an apple on the ledge.
    p.setPen(Qt::NoPen);
    // A brown board fills the frame, and the green board is inset 3 units on each side.
    p.setBrush(QColor(140, 90, 45));
    p.drawRoundedRect(QRectF(1, 4, 52, 42), 2, 2);
    QLinearGradient board(0, 7, 0, 43);
    board.setColorAt(0, QColor(40, 90, 60));
    board.setColorAt(1, QColor(25, 65, 45));
    p.setBrush(board);
    p.drawRect(QRectF(4, 7, 46, 36));
    QFont chalk(QStringLiteral("Comic Neue"));
    chalk.setPixelSize(12);
    chalk.setBold(true);
    p.setFont(chalk);
    p.setPen(QColor(240, 240, 230));
    p.drawText(QRectF(4, 8, 46, 16), Qt::AlignCenter, QStringLiteral("A B C"));
    p.drawText(QRectF(4, 23, 46, 16), Qt::AlignCenter, QStringLiteral("2+2=4"));
    p.setPen(QPen(QColor(240, 240, 230, 120), 0.5));
    // A faint chalk smear below the text.
    p.drawLine(QPointF(9, 40), QPointF(20, 38.5));
    // Ledge with chalk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 35));
    p.drawRect(QRectF(1, 46, 52, 3));
    p.setBrush(QColor(250, 250, 245));
    // The chalk stick overlaps the top of the ledge (44.5 to 46.3 against 46), so it sits on it.
    p.drawRoundedRect(QRectF(8, 44.5, 7, 1.8), 0.8, 0.8);
    // Legs.
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(6, 49, 2.5, 18));
    p.drawRect(QRectF(45.5, 49, 2.5, 18));
    // Apple.
    QRadialGradient apple(QPointF(33, 52), 9);
    // The apple is four cubic curves, with a notch at the top at (36,47.5) and a dimple at the
    // bottom near (36,61.5) between two lobes. The gradient's light centre is up and left.
    apple.setColorAt(0, QColor(255, 110, 90));
    apple.setColorAt(0.6, QColor(210, 20, 25));
    apple.setColorAt(1, QColor(130, 0, 10));
    p.setBrush(apple);
    QPainterPath a;
    a.moveTo(36, 47.5);
    a.cubicTo(43, 44, 46, 54, 41, 60);
    a.cubicTo(39, 63, 37, 62, 36, 61.5);
    a.cubicTo(35, 62, 33, 63, 31, 60);
    a.cubicTo(26, 54, 29, 44, 36, 47.5);
    p.drawPath(a);
    p.setPen(QPen(QColor(90, 50, 20), 1));
    // The stem rises from the notch, and the leaf grows from its top.
    p.drawLine(QPointF(36, 48), QPointF(37, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 50));
    p.drawPath(LeafPath(QPointF(37, 45), QPointF(43, 42), 3));
}

void PaintPumpkin(QPainter& p) {
    // A glowing jack-o'-lantern under the moon, with a bat.
    p.setPen(Qt::NoPen);
    // The moon comes first. The bat is one closed outline of eight quadratic curves from (14,12),
    // with wing tips at (3,8) and (25,8) and scalloped lower edges.
    p.setBrush(QColor(255, 245, 200));
    p.drawEllipse(QPointF(41, 11), 8, 8);
    p.setBrush(QColor(30, 20, 40));
    QPainterPath bat;
    bat.moveTo(14, 12);
    bat.quadTo(10, 6, 3, 8);
    bat.quadTo(6, 10, 5, 13);
    bat.quadTo(9, 11, 11, 15);
    bat.quadTo(14, 13, 14, 16);
    bat.quadTo(14, 13, 17, 15);
    bat.quadTo(19, 11, 23, 13);
    bat.quadTo(22, 10, 25, 8);
    bat.quadTo(18, 6, 14, 12);
    p.drawPath(bat);
    // Pumpkin.
    const QPointF c(27, 47);
    // Five overlapping segments, 6.8 apart, are drawn left to right, so each later one covers the
    // right side of the one before. Their widths are 11 - 1.2|i|: 11 in the middle and 9.8 and 8.6
    // further out, all 17 high.
    for (int i = -2; i <= 2; ++i) {
        // Each segment's light centre is moved left of the segment and 5 units up.
        QRadialGradient g(QPointF(c.x() + i * 6 - 2, c.y() - 5), 18);
        g.setColorAt(0, QColor(255, 170, 50));
        g.setColorAt(1, QColor(200, 80, 0));
        p.setPen(QPen(QColor(150, 60, 0), 0.5));
        p.setBrush(g);
        const double w = 11 - std::abs(i) * 1.2;
        p.drawEllipse(QPointF(c.x() + i * 6.8, c.y()), w, 17);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 110, 30));
    // The stem spans y 26 to 33 and the pumpkin top is at 47 - 17 = 30, so the two overlap.
    p.drawRoundedRect(QRectF(25, 26, 4.5, 7), 1.2, 1.2);
    // Face, lit from inside.
    QRadialGradient light(QPointF(27, 48), 12);
    // All the holes (two eye triangles, the nose and the mouth) are one path filled with one
    // gradient centred near the middle, so the light seems to come from inside.
    light.setColorAt(0, QColor(255, 250, 170));
    light.setColorAt(1, QColor(255, 190, 30));
    p.setBrush(light);
    QPainterPath face;
    face.moveTo(15, 44);
    face.lineTo(19, 37);
    face.lineTo(23, 44);
    face.closeSubpath();
    face.moveTo(31, 44);
    face.lineTo(35, 37);
    face.lineTo(39, 44);
    face.closeSubpath();
    face.moveTo(25, 48);
    face.lineTo(27, 45);
    face.lineTo(29, 48);
    face.closeSubpath();
    // The mouth's top edge curves from (13,51) to (41,51). The lower edge zigzags back, and its
    // upward points at 55 form the teeth.
    face.moveTo(13, 51);
    face.quadTo(27, 58, 41, 51);
    face.lineTo(39, 57);
    face.lineTo(35, 55);
    face.lineTo(31, 59);
    face.lineTo(27, 56);
    face.lineTo(23, 59);
    face.lineTo(19, 55);
    face.lineTo(15, 57);
    face.closeSubpath();
    p.drawPath(face);
}

void PaintTurkey(QPainter& p) {
    // A turkey with its tail spread like a fan.
    const QPointF c(27, 42);
    // One colour for each of the seven feathers, in drawing order.
    const QColor feathers[] = {QColor(180, 40, 30), QColor(230, 120, 30), QColor(240, 190, 50),
                               QColor(140, 80, 40), QColor(230, 120, 30), QColor(180, 40, 30),
                               QColor(240, 190, 50)};
    // The seven feathers run from -160 to -20 degrees in steps of 140/6 ≈ 23.3, so the fourth is
    // at -90, straight up. Each feather is drawn pointing along -y in a frame rotated by angle +
    // 90, which turns -y into the direction of angle. Each ellipse spans 3 to 29 units from c.
    for (int i = 0; i < 7; ++i) {
        const double angle = -160 + i * (140.0 / 6);
        p.save();
        p.translate(c);
        p.rotate(angle + 90);
        QLinearGradient g(0, 0, 0, -26);
        g.setColorAt(0, feathers[i].darker(140));
        g.setColorAt(1, feathers[i]);
        p.setPen(QPen(feathers[i].darker(170), 0.4));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, -16), 5.2, 13);
        p.setPen(QPen(QColor(255, 255, 255, 80), 0.4));
        p.drawLine(QPointF(0, -4), QPointF(0, -27));
        p.restore();
    }
    // Body and head.
    QRadialGradient body(QPointF(24, 42), 14);
    // The body is centred 5 units below the fan centre, so it covers the feather roots; the head
    // sits above it.
    body.setColorAt(0, QColor(150, 95, 55));
    body.setColorAt(1, QColor(90, 50, 25));
    p.setPen(QPen(QColor(60, 30, 10), 0.5));
    p.setBrush(body);
    p.drawEllipse(QPointF(27, 47), 11, 12);
    p.setBrush(QColor(130, 85, 50));
    p.drawEllipse(QPointF(27, 33), 5.5, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(25, 31.5), 1.6, 1.6);
    p.drawEllipse(QPointF(29, 31.5), 1.6, 1.6);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(25.3, 31.8), 0.8, 0.8);
    p.drawEllipse(QPointF(28.7, 31.8), 0.8, 0.8);
    p.setBrush(QColor(245, 180, 30));
    QPainterPath beak;
    beak.moveTo(25.5, 34);
    beak.lineTo(28.5, 34);
    beak.lineTo(27, 37);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(QColor(220, 30, 40));
    // A red wattle beside the beak.
    p.drawEllipse(QPointF(28.3, 38.3), 1.3, 2.3);
    // Feet.
    p.setPen(QPen(QColor(230, 150, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Each foot is a leg from y 58 to 64 with two toes.
    for (double x : {23.0, 31.0}) {
        p.drawLine(QPointF(x, 58), QPointF(x, 64));
        p.drawLine(QPointF(x, 64), QPointF(x - 2.5, 66));
        p.drawLine(QPointF(x, 64), QPointF(x + 2.5, 66));
    }
}

}  // namespace pelko::art
