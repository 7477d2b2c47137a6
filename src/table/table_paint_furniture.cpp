/*
 * Supplies the table's decorative pictures by name: speech strips, score plates, frames, turn
 * hands and timer dials. TableFurniture returns a built-in picture when one exists; otherwise it
 * draws the picture here once and caches it under the lower-cased name. FurnitureAt asks the art
 * renderer for a picture at an exact logical size and pixel ratio, and if that fails it scales
 * TableFurniture's picture bilinearly. Both caches are function statics, so a picture made once is
 * reused for the rest of the run.
 */
#include "table_paint_furniture.h"

#include "furniture_art.h"
#include "table_paint_scale.h"

#include "table_pictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pelko {
namespace {

QImage Canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// k is a whole-pixel factor: 1 draws the 160 x 20 strip, and 2 draws the same design at 320 x 40
// for the "B" name.
QImage SpeechStrip(QColor base, int k) {
    QImage img = Canvas(160 * k, 20 * k);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the k-wide outline inside the canvas.
    const QRectF r(0.5 * k, 0.5 * k, 159 * k, 19 * k);
    QLinearGradient g(0, 0, 0, 20 * k);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(170));
    p.setPen(QPen(base.darker(250), k));
    p.setBrush(g);
    p.drawRoundedRect(r, 9.5 * k, 9.5 * k);
    // Gloss on the upper half.
    QLinearGradient gloss(0, 0, 0, 10 * k);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(6 * k, 1.5 * k, 148 * k, 8 * k), 4 * k, 4 * k);
    return img;
}

// A framed ivory panel with a golden double border.
void Panel(QPainter& p, QRectF r, int k, double radius) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient frame(r.topLeft(), r.bottomRight());
    frame.setColorAt(0, QColor(250, 220, 120));
    frame.setColorAt(0.5, QColor(170, 120, 30));
    frame.setColorAt(1, QColor(120, 80, 20));
    p.setPen(QPen(QColor(70, 45, 10), k));
    p.setBrush(frame);
    // Outer rounded border first, then an inner panel 4k in with a radius 3k smaller, so the two
    // curves stay roughly parallel.
    p.drawRoundedRect(r.adjusted(0.5 * k, 0.5 * k, -0.5 * k, -0.5 * k), radius * k, radius * k);
    const QRectF inner = r.adjusted(4 * k, 4 * k, -4 * k, -4 * k);
    QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
    fill.setColorAt(0, QColor(255, 252, 236));
    fill.setColorAt(1, QColor(238, 226, 190));
    p.setPen(QPen(QColor(110, 75, 20), 0.8 * k));
    p.setBrush(fill);
    p.drawRoundedRect(inner, (radius - 3) * k, (radius - 3) * k);
}

// A recessed field of a score plate.
void Field(QPainter& p, QRectF r, int k) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(225, 215, 180));
    g.setColorAt(1, QColor(252, 248, 232));
    p.setPen(QPen(QColor(160, 130, 70), 0.8 * k));
    p.setBrush(g);
    p.drawRoundedRect(r, 4 * k, 4 * k);
}

// The four fields use the same base rectangles that PaintPlate blanks and writes into: score, turn
// mark, result and pair.
QImage Plate(int k) {
    QImage img = Canvas(155 * k, 95 * k);
    QPainter p(&img);
    Panel(p, QRectF(0, 0, 155 * k, 95 * k), k, 10);
    const auto f = [&](double x, double y, double w, double h) { Field(p, QRectF(x * k, y * k, w * k, h * k), k); };
    f(15, 15, 125, 31);
    f(15, 50, 35, 31);
    f(55, 50, 45, 31);
    f(105, 50, 35, 31);
    return img;
}

QImage Frame(int w, int h, int k) {
    QImage img = Canvas(w * k, h * k);
    QPainter p(&img);
    Panel(p, QRectF(0, 0, w * k, h * k), k, 12);
    return img;
}

// A pointing hand: a golden arrow with a cuff, pointing up or down.
QImage Hand(bool up) {
    QImage img = Canvas(40, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!up) {
        // The downward hand is the upward drawing rotated 180 degrees about the canvas centre, by
        // translating to the far corner first.
        p.translate(40, 60);
        p.rotate(180);
    }
    QPainterPath path;
    path.moveTo(20, 2);
    path.lineTo(37, 24);
    path.lineTo(27, 24);
    path.lineTo(27, 46);
    path.lineTo(13, 46);
    path.lineTo(13, 24);
    path.lineTo(3, 24);
    path.closeSubpath();
    QLinearGradient g(0, 0, 40, 0);
    g.setColorAt(0, QColor(255, 235, 140));
    g.setColorAt(0.5, QColor(235, 170, 40));
    g.setColorAt(1, QColor(170, 100, 10));
    p.setPen(QPen(QColor(90, 50, 0), 1.5));
    p.setBrush(g);
    p.drawPath(path);
    QLinearGradient cuff(0, 48, 0, 58);
    cuff.setColorAt(0, QColor(90, 140, 230));
    cuff.setColorAt(1, QColor(20, 50, 140));
    p.setBrush(cuff);
    p.drawRoundedRect(QRectF(10, 48, 20, 10), 3, 3);
    return img;
}

QImage Timer(bool red) {
    QImage img = Canvas(50, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = red ? QColor(200, 20, 20) : QColor(250, 210, 30);
    QRadialGradient g(QPointF(18, 16), 34);
    g.setColorAt(0, base.lighter(170));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(180));
    p.setPen(QPen(base.darker(300), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 46, 46));
    return img;
}

// Names are compared lower-cased, and a strip name followed by "b" selects the double-size strip.
// Unknown names give a null image.
QImage Drawn(const QString& name) {
    const QString n = name.toLower();
    const struct { const char* key; QColor colour; } strips[] = {
        {"spblue", QColor(40, 90, 210)},   {"spgreen", QColor(30, 150, 60)}, {"spred", QColor(205, 35, 35)},
        {"spyellow", QColor(215, 160, 10)}, {"spfiolet", QColor(140, 60, 190)},
    };
    for (const auto& s : strips) {
        if (n == s.key) return SpeechStrip(s.colour, 1);
        if (n == QString(s.key) + "b") return SpeechStrip(s.colour, 2);
    }
    if (n == "tablosm") return Plate(1);
    if (n == "tablobg") return Plate(2);
    if (n == "hand_up") return Hand(true);
    if (n == "hand_down") return Hand(false);
    if (n == "ramkabbsm") return Frame(120, 150, 1);
    if (n == "ramkabbbg") return Frame(120, 150, 2);
    if (n == "ramkaersm") return Frame(130, 90, 1);
    if (n == "ramkaerbg") return Frame(130, 90, 2);
    if (n == "gtimerr") return Timer(true);
    if (n == "gtimery") return Timer(false);
    return {};
}

}  // namespace

QImage TableFurniture(const QString& name) {
    const QImage own = BuiltinPicture(name);
    if (!own.isNull()) return own;
    static QHash<QString, QImage> drawn;
    const QString key = name.toLower();
    auto it = drawn.find(key);
    // Only names without a built-in picture reach this cache, and an unknown name is cached as a
    // null image.
    if (it == drawn.end()) it = drawn.insert(key, Drawn(name).convertToFormat(QImage::Format_ARGB32));
    return *it;
}

QImage FurnitureAt(const QString& name, QSize size, qreal dpr) {
    // An empty size returns a null image before any cache lookup.
    if (size.isEmpty()) return {};
    static QHash<QString, QImage> drawn;
    // The key combines the lower-cased name, size and ratio, so each size and screen gets its own
    // picture.
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(name.toLower()).arg(size.width()).arg(size.height()).arg(dpr);
    auto it = drawn.constFind(key);
    if (it != drawn.constEnd()) return *it;
    QImage picture = art::FurniturePicture(name, size.width(), size.height(), dpr);
    // When the art renderer returns nothing, the fixed picture is scaled to the logical size,
    // without regard to dpr.
    if (picture.isNull()) picture = ScaleBilinear(TableFurniture(name), size);
    // Once the cache holds more than 200 entries, the whole cache is emptied instead of evicting
    // single pictures.
    if (drawn.size() > 200) drawn.clear();  // a few sizes at most; start again rather than grow
    return *drawn.insert(key, picture);
}

}  // namespace pelko
