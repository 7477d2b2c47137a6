/*
 * Shared drawing helpers for the calendar pictures: an offscreen renderer that paints at four
 * times the size and scales down, builders for star, heart and leaf outlines, a pole whose cloth
 * is bent into a wave, a soft radial glow, and text centred by its ink and given an outline. The
 * path builders only return closed QPainterPaths and leave the painter alone. DrawFlagOnPole, Glow
 * and OutlinedText draw into the QPainter they are given, and the first two leave its pen and
 * brush changed, so callers set their own before drawing again.
 */
#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace pelko::art {

QImage Supersampled(int width, int height, const std::function<void(QPainter&)>& draw) {
    // Drawing happens in a 4x image with the painter scaled by the same factor, so callers work in
    // output-pixel coordinates. For example, 54 by 68 becomes a 216 by 272 buffer, and the smooth
    // downscale blends the extra samples into soft edges.
    constexpr int kFactor = 4;
    QImage big(width * kFactor, height * kFactor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.scale(kFactor, kFactor);
        draw(p);
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double rotationDegrees) {
    QPainterPath path;
    // Vertices alternate between the outer and inner radius, 180/points degrees apart, 2*points in
    // all: 5 points give 10 vertices 36 degrees apart. With y pointing down, growing angles turn
    // clockwise on screen, and an angle of -90 puts the first tip straight up.
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (rotationDegrees + i * 180.0 / points) * M_PI / 180.0;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath HeartPath(QPointF c, double s) {
    // s is the width; the point at the bottom, two lobes on top.
    QPainterPath path;
    // The height is 0.9 of the width. The point sits 0.55h below the centre and the notch between
    // the lobes sits 0.22h above it, so s = 6 gives h = 5.4, the point at y + 2.97 and the notch
    // at y - 1.19. Each cubic runs from the point to the notch round one lobe.
    const double h = s * 0.9;
    path.moveTo(c.x(), c.y() + h * 0.55);
    path.cubicTo(c.x() - s * 0.62, c.y() + h * 0.05, c.x() - s * 0.5, c.y() - h * 0.6, c.x(), c.y() - h * 0.22);
    path.cubicTo(c.x() + s * 0.5, c.y() - h * 0.6, c.x() + s * 0.62, c.y() + h * 0.05, c.x(), c.y() + h * 0.55);
    path.closeSubpath();
    return path;
}

QPainterPath LeafPath(QPointF base, QPointF tip, double width) {
    // base and tip must differ, since len divides. n is the axis normal scaled to half the width.
    const QPointF d = tip - base;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    // The control points lie 35% along the axis, 1.4 half-widths to each side. A quadratic curve
    // gets only half way to its control point, so the leaf is at most 0.7*width across, for
    // example 3.5 units for width 5.
    const QPointF m1 = base + d * 0.35 + n * 1.4;
    const QPointF m2 = base + d * 0.35 - n * 1.4;
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(m1, tip);
    path.quadTo(m2, base);
    path.closeSubpath();
    return path;
}

void DrawFlagOnPole(QPainter& p, const std::function<void(QPainter&, double, double)>& cloth) {
    // Pole with a gold knob and a small stand.
    QLinearGradient pole(5, 0, 9, 0);
    pole.setColorAt(0, QColor(120, 80, 40));
    pole.setColorAt(0.5, QColor(200, 150, 90));
    pole.setColorAt(1, QColor(100, 65, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(pole);
    p.drawRect(QRectF(5.5, 5, 3, 58));
    QRadialGradient knob(QPointF(6.3, 3.3), 3);
    knob.setColorAt(0, QColor(255, 240, 160));
    knob.setColorAt(1, QColor(190, 140, 20));
    p.setBrush(knob);
    p.drawEllipse(QPointF(7, 4), 2.8, 2.8);
    p.setBrush(QColor(90, 60, 30));
    p.drawRoundedRect(QRectF(1.5, 62, 11, 4), 1.5, 1.5);

    // The cloth: drawn flat, then laid on the pole in thin vertical slices that follow a wave.
    constexpr double w = 42, h = 28;
    // The cloth callback paints a flat 42 by 28 unit cloth into an 8x image (336 by 224 pixels),
    // which is then laid on in strips.
    constexpr int kScale = 8;
    QImage flat(int(w * kScale), int(h * kScale), QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::transparent);
    {
        QPainter fp(&flat);
        fp.setRenderHint(QPainter::Antialiasing);
        fp.scale(kScale, kScale);
        cloth(fp, w, h);
    }
    // The cloth starts at x 8.5, the pole's right edge (5.5 + 3), and 2 units below the pole's
    // top.
    const double left = 8.5, top = 7;
    const int slices = flat.width();
    // Each step takes a two-pixel column, a quarter unit wide, and draws it 0.02 wider than its
    // step so that neighbours overlap and no hairline gaps show. dy grows with phase, so the edge
    // at the pole stays put and the wave grows toward the free end: at phase 1, dy = 2.2*sin(2.2π)
    // ≈ 1.29.
    for (int i = 0; i < slices; i += 2) {
        const double x = i / double(kScale);
        const double phase = x / w;
        const double dy = 2.2 * std::sin(phase * 2 * M_PI * 1.1) * phase;
        // A shade below 1 darkens the strip with black and a shade above 1 lightens it with white.
        // At phase 1 the shade is about 0.886, which gives black at alpha int(0.114*255) = 28.
        const double shade = 1.0 - 0.22 * std::cos(phase * 2 * M_PI * 1.1 + 0.4) * phase;
        QImage slice = flat.copy(i, 0, 2, flat.height());
        p.drawImage(QRectF(left + x, top + dy, 2.0 / kScale + 0.02, h), slice);
        // Light and shade of the folds.
        QColor tint = shade < 1 ? QColor(0, 0, 0, int((1 - shade) * 255)) : QColor(255, 255, 255, int((shade - 1) * 255));
        p.fillRect(QRectF(left + x, top + dy, 2.0 / kScale + 0.02, h), tint);
    }
    // A thin outline keeps light cloths apart from the paper.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.4));
    QPainterPath edge;
    // The outline samples the same wave at 41 points along the top edge and then back along the
    // bottom edge, so it follows the displaced strips.
    for (int i = 0; i <= 40; ++i) {
        const double x = w * i / 40.0, phase = x / w;
        const QPointF pt(left + x, top + 2.2 * std::sin(phase * 2 * M_PI * 1.1) * phase);
        i == 0 ? edge.moveTo(pt) : edge.lineTo(pt);
    }
    for (int i = 40; i >= 0; --i) {
        const double x = w * i / 40.0, phase = x / w;
        edge.lineTo(QPointF(left + x, top + h + 2.2 * std::sin(phase * 2 * M_PI * 1.1) * phase));
    }
    edge.closeSubpath();
    p.drawPath(edge);
}

void Glow(QPainter& p, QPointF centre, double radius, QColor colour) {
    // The colour fades from full at the centre to the same colour at zero alpha at the radius. The
    // pen is left cleared and the brush left set to this gradient.
    QRadialGradient g(centre, radius);
    QColor c0 = colour, c1 = colour;
    c1.setAlpha(0);
    g.setColorAt(0, c0);
    g.setColorAt(1, c1);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void OutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
                  QColor outline, double outlineWidth) {
    QPainterPath path;
    // The text is laid out at the origin and then moved so that its ink bounding box is centred on
    // the box. The box only supplies a centre; it does not scale or clip the text.
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    path.translate(box.center() - r.center());
    if (outlineWidth > 0)
        p.strokePath(path, QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
}

}  // namespace pelko::art
