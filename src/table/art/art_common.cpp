/*
 * Small drawing routines that the picture code builds on: transparent canvases sized for a device
 * pixel ratio, an antialiased painter start, fonts by pixel height, outlined text, gradient
 * panels, and the four suit shapes with their pips. Each suit shape is a path in a unit box that
 * DrawPip scales and places, so every picture shares one outline per suit. Outlined text, panels
 * and pips save and restore the painter around their work, while Begin leaves the painter active
 * for the caller to end.
 */
#include "art_common.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

#include <algorithm>

namespace pelko::art {

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Canvas(int w, int h, qreal dpr) {
    // A ratio of zero or below falls back to 1, and each side is at least one pixel. For example,
    // 69 x 94 at 1.5 gives 104 x 141 pixels, since 103.5 rounds up.
    if (dpr <= 0) dpr = 1;
    QImage image = Canvas(std::max(1, qRound(w * dpr)), std::max(1, qRound(h * dpr)));
    // Marking the ratio lets painters draw in logical units of w x h while the image keeps its
    // full pixel count.
    image.setDevicePixelRatio(dpr);
    return image;
}

void Begin(QPainter& p, QImage& image) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont Font(const char* family, int pixelHeight, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void OutlinedText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth, int flags) {
    QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    qreal x = rect.left() + (rect.width() - w) / 2;
    // Text is centred by default; AlignLeft or AlignRight override this, but only horizontally,
    // and the vertical position is always centred.
    if (flags & Qt::AlignLeft) x = rect.left();
    if (flags & Qt::AlignRight) x = rect.right() - w;
    // The baseline is placed so that the span from ascent to descent sits centred in rect.
    const qreal y = rect.top() + (rect.height() + fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, y), font, text);
    p.save();
    if (outlineWidth > 0) {
        // The outline stroke is twice the width and centred on the glyph edges. The fill drawn
        // over it afterwards hides the inner half, leaving outlineWidth visible outside. Round
        // joins keep sharp glyph corners from spiking.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void Panel(QPainter& p, const QRectF& rect, qreal radius, const QColor& top, const QColor& bottom,
           const QColor& rim, qreal rimWidth) {
    p.save();
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // The rect is inset by half the rim so the rim stroke, centred on the edge, stays inside rect.
    const QRectF r = rect.adjusted(rimWidth / 2, rimWidth / 2, -rimWidth / 2, -rimWidth / 2);
    p.setBrush(g);
    p.setPen(rimWidth > 0 ? QPen(rim, rimWidth) : Qt::NoPen);
    p.drawRoundedRect(r, radius, radius);
    // A soft sheen on the upper half.
    QLinearGradient sheen(rect.topLeft(), QPointF(rect.left(), rect.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The sheen stays one rim width inside the panel and covers only its upper half.
    p.drawRoundedRect(r.adjusted(rimWidth, rimWidth, -rimWidth, -r.height() / 2), radius * 0.8,
                      radius * 0.8);
    p.restore();
}

QPainterPath SuitPath(int suit) {
    QPainterPath path;
    switch (suit) {
    case 0: {  // heart
        path.moveTo(0.5, 0.98);
        path.cubicTo(0.30, 0.78, 0.0, 0.58, 0.02, 0.30);
        path.cubicTo(0.04, 0.06, 0.40, -0.04, 0.5, 0.24);
        path.cubicTo(0.60, -0.04, 0.96, 0.06, 0.98, 0.30);
        path.cubicTo(1.0, 0.58, 0.70, 0.78, 0.5, 0.98);
        break;
    }
    case 1: {  // diamond with slightly curved sides
        path.moveTo(0.5, 0.0);
        path.quadTo(0.68, 0.28, 0.90, 0.5);
        path.quadTo(0.68, 0.72, 0.5, 1.0);
        path.quadTo(0.32, 0.72, 0.10, 0.5);
        path.quadTo(0.32, 0.28, 0.5, 0.0);
        break;
    }
    case 2: {  // club: three leaves and a flared stem
        path.addEllipse(QPointF(0.5, 0.26), 0.22, 0.22);
        path.addEllipse(QPointF(0.25, 0.58), 0.22, 0.22);
        path.addEllipse(QPointF(0.75, 0.58), 0.22, 0.22);
        path.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
        QPainterPath stem;
        stem.moveTo(0.46, 0.55);
        stem.quadTo(0.46, 0.86, 0.28, 1.0);
        stem.lineTo(0.72, 1.0);
        stem.quadTo(0.54, 0.86, 0.54, 0.55);
        stem.closeSubpath();
        // The leaves and the stem overlap; uniting them makes a single outline.
        path = path.united(stem);
        break;
    }
    // Any suit number other than 0, 1 or 2 draws this spade.
    default: {  // spade
        path.moveTo(0.5, 0.0);
        path.cubicTo(0.62, 0.20, 1.0, 0.38, 0.98, 0.62);
        path.cubicTo(0.96, 0.84, 0.66, 0.86, 0.53, 0.70);
        path.quadTo(0.56, 0.88, 0.72, 1.0);
        path.lineTo(0.28, 1.0);
        path.quadTo(0.44, 0.88, 0.47, 0.70);
        path.cubicTo(0.34, 0.86, 0.04, 0.84, 0.02, 0.62);
        path.cubicTo(0.0, 0.38, 0.38, 0.20, 0.5, 0.0);
        path.closeSubpath();
        break;
    }
    }
    // Winding fill followed by simplified() merges the overlapping subpaths into one outline, so a
    // filled or stroked suit shows no inner seams.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// Suits 0 and 1 are red; every other number is ink.
QColor SuitColour(int suit) { return suit < 2 ? colour::Red : colour::Ink; }

void DrawPip(QPainter& p, int suit, QPointF centre, qreal size, bool upsideDown) {
    p.save();
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.scale(size, size);
    // After these steps the unit box spans size x size centred on `centre`, turned half round
    // about that centre when upsideDown is set.
    p.translate(-0.5, -0.5);
    const QColor c = SuitColour(suit);
    // The gradient runs corner to corner in unit coordinates, so every pip gets the same light
    // top-left and dark bottom-right whatever its size.
    QLinearGradient g(0, 0, 1, 1);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(SuitPath(suit));
    p.restore();
}

}  // namespace pelko::art
