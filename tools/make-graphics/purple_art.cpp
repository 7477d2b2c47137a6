/*
 * Draws the violet-and-gold interface pictures with QPainter into premultiplied ARGB images. The
 * helpers in the anonymous namespace supply shared pieces: a transparent canvas, a vertical gold
 * gradient, a four-petal damask path, a word turned into a path and fitted to a box, per-pixel
 * colour grain, and a small gold curl. Each public function makes its own image and painter, draws
 * its layers in order, ends the painter and returns the image, and no state is kept between calls.
 * Backdrop and LiluBackground end the painter before Noise edits pixels directly, and EmblemFrame
 * draws in a 48-unit square scaled to the requested size, which IconStrip samples at ten phases.
 */
#include "purple_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace pelko::graphics {

namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kGoldLight(255, 242, 170);
const QColor kGold(236, 190, 70);
const QColor kGoldDark(150, 96, 20);

// A freshly constructed QImage holds undefined pixels, so the transparent fill is what keeps every
// undrawn area clear in the overlay pictures.
QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Both x ends are 0, so only y matters, in whatever coordinates the painter uses when the gradient
// is applied. The close stops at 0.45 and 0.55 make a sharp darker step at mid-height, like a
// horizon on polished metal.
QLinearGradient GoldGradient(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, kGoldLight);
    g.setColorAt(0.45, kGold);
    g.setColorAt(0.55, QColor(214, 160, 46));
    g.setColorAt(1.0, kGoldDark);
    return g;
}

// A four-petal damask flower centred at (x, y).
QPainterPath Damask(double x, double y, double r) {
    // Each petal leaves the centre, curves through a control point at 0.45 r and ±0.9 rad to the
    // tip at r, and returns. For r = 11 and the first petal, the tip is (x+11, y) and the controls
    // are near (x+3.08, y±3.88). A small disc of radius 0.16 r sits in the middle.
    QPainterPath path;
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        const QPointF tip(x + r * std::cos(a), y + r * std::sin(a));
        const QPointF side1(x + r * 0.45 * std::cos(a + 0.9), y + r * 0.45 * std::sin(a + 0.9));
        const QPointF side2(x + r * 0.45 * std::cos(a - 0.9), y + r * 0.45 * std::sin(a - 0.9));
        path.moveTo(x, y);
        path.quadTo(side1, tip);
        path.quadTo(side2, QPointF(x, y));
    }
    path.addEllipse(QPointF(x, y), r * 0.16, r * 0.16);
    return path;
}

// The word as a path, scaled to fit the box and centred in it.
QPainterPath FittedText(const QString& word, const QRectF& box, const QString& family, bool italic) {
    // The word is laid out at 100 px at the origin and measured. It is then scaled uniformly by
    // the smaller of the two box ratios, so it fits both ways. With text bounds 200 x 80 and a 100
    // x 60 box, the scale is min(0.5, 0.75) = 0.5, giving 100 x 40 centred in the box.
    QFont f(family);
    f.setPixelSize(100);
    f.setBold(true);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    QPainterPath path;
    path.addText(0, 0, f, word);
    const QRectF b = path.boundingRect();
    // An empty word, or glyphs with no outline, gives an empty bounding rect. Returning early
    // avoids dividing by its zero width or height.
    if (b.isEmpty()) return path;
    const double scale = std::min(box.width() / b.width(), box.height() / b.height());
    // QTransform applies these to points in reverse order: first move the text centre to the
    // origin, then scale, then move it onto the box centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

QString TitleFamily(bool cjk) { return cjk ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("C059"); }

// The generator is seeded, so a given seed always yields the same grain. For amount 5, bounded(11)
// gives 0..10, so d runs from -5 to 5. Red and blue move by d and green by only d/2, which tints
// the grain toward violet. Alpha is kept. The scanline cast assumes a 32-bit pixel format, which
// both callers use.
void Noise(QImage& image, unsigned seed, int amount) {
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = static_cast<int>(random.bounded(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgba(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d / 2, 255),
                            qBound(0, qBlue(c) + d, 255), qAlpha(c));
        }
    }
}

// A small gold curl ending in a diamond, pointing along `dir` (+1 right, -1 left).
void Flourish(QPainter& p, QPointF at, double dir, double len) {
    // The two control points lie on opposite sides of the axis, making a gentle S that ends len
    // away horizontally. dir flips only the horizontal offsets. The call leaves the painter with a
    // gold pen and no brush.
    QPainterPath curl;
    curl.moveTo(at);
    curl.cubicTo(at + QPointF(dir * len * 0.35, -len * 0.22), at + QPointF(dir * len * 0.65, len * 0.22),
                 at + QPointF(dir * len, 0));
    p.setPen(QPen(kGold, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curl);
    const QPointF end = at + QPointF(dir * len, 0);
    QPainterPath diamond;
    diamond.moveTo(end + QPointF(dir * 5, 0));
    diamond.lineTo(end + QPointF(0, -3));
    diamond.lineTo(end + QPointF(-dir * 2, 0));
    diamond.lineTo(end + QPointF(0, 3));
    diamond.closeSubpath();
    p.fillPath(diamond, kGoldLight);
}

}  // namespace

// The base gradient covers every pixel, so the picture is opaque and needs no transparent Blank
// canvas.
QImage Backdrop(int w, int h, unsigned seed) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(0, 0, 0, h);
    base.setColorAt(0, QColor(30, 8, 44));
    base.setColorAt(0.5, QColor(16, 4, 26));
    base.setColorAt(1, QColor(6, 1, 10));
    p.fillRect(image.rect(), base);
    // The glow is centred high in the middle, with a radius of 0.7 of the larger side, and fades
    // to fully transparent.
    QRadialGradient glow(w * 0.5, h * 0.18, std::max(w, h) * 0.7);
    glow.setColorAt(0, QColor(92, 28, 128, 120));
    glow.setColorAt(1, QColor(92, 28, 128, 0));
    p.fillRect(image.rect(), glow);

    // Damask texture on an offset grid.
    const double step = 34;
    // Both loops run one step past the edge, so the half-step offset rows and the small in-between
    // flowers still reach the right and bottom borders. For w = 340, columns 0..10 reach x = 340,
    // or 357 on odd rows.
    for (int row = 0; row * step < h + step; ++row)
        for (int col = 0; col * step < w + step; ++col) {
            const double x = col * step + (row % 2 ? step / 2 : 0);
            const double y = row * step;
            p.fillPath(Damask(x, y, 11), QColor(150, 80, 200, 26));
            p.fillPath(Damask(x + step / 2, y + step / 2, 4), QColor(150, 80, 200, 18));
        }
    // The painter must be inactive while Noise writes the scanlines. begin() resets painter
    // settings, which is why antialiasing is set again afterwards.
    p.end();
    Noise(image, seed, 5);

    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half the diagonal reaches the corners, so the centre stays untouched out to 55% of that
    // radius, and the corners darken to alpha 170.
    QRadialGradient vignette(w / 2.0, h / 2.0, std::hypot(w, h) / 2.0);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(image.rect(), vignette);

    // The gold frame: a thin outer line, a finer inner one, and corner ornaments.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 150, 52), 2));
    // The outer line is inset 3 px so its 2 px pen stays inside the image.
    p.drawRect(QRectF(3, 3, w - 6, h - 6));
    p.setPen(QPen(QColor(140, 96, 30, 200), 1));
    p.drawRect(QRectF(7.5, 7.5, w - 15, h - 15));
    // The ornaments sit on the corners of the inner line.
    const QPointF corners[4] = {{7.5, 7.5}, {w - 7.5, 7.5}, {7.5, h - 7.5}, {w - 7.5, h - 7.5}};
    for (const QPointF& c : corners) {
        // dx and dy point from each corner toward the picture's middle, so both leaves grow inward
        // whichever corner is being drawn.
        const double dx = c.x() < w / 2.0 ? 1 : -1;
        const double dy = c.y() < h / 2.0 ? 1 : -1;
        QPainterPath leaf;
        leaf.moveTo(c);
        leaf.quadTo(c + QPointF(dx * 18, dy * 2), c + QPointF(dx * 22, dy * 12));
        leaf.quadTo(c + QPointF(dx * 8, dy * 8), c);
        leaf.moveTo(c);
        leaf.quadTo(c + QPointF(dx * 2, dy * 18), c + QPointF(dx * 12, dy * 22));
        leaf.quadTo(c + QPointF(dx * 8, dy * 8), c);
        // The gradient spans 22 px above and below the corner, which covers the leaves whether
        // they grow up or down. fillPath ignores the pen and brush set just after, so later
        // corners are unaffected.
        p.fillPath(leaf, GoldGradient(c.y() - 22, c.y() + 22));
        p.setBrush(kGoldLight);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c + QPointF(dx * 4, dy * 4), 2.5, 2.5);
    }
    // A fading gold rule under the title band.
    QLinearGradient rule(20, 0, w - 20, 0);
    rule.setColorAt(0, QColor(200, 150, 50, 0));
    rule.setColorAt(0.5, QColor(230, 180, 70, 220));
    rule.setColorAt(1, QColor(200, 150, 50, 0));
    // The strip is 1.5 px high at y = 62, inset 20 px from each side, and transparent at both
    // ends.
    p.fillRect(QRectF(20, 62, w - 40, 1.5), rule);
    p.end();
    return image;
}

QImage OrnateTitle(const QString& word, int w, int h, bool cjk) {
    QImage image = Blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The text box grows by 30 px per character from 40 and is capped at w - 90, leaving room for
    // the flourishes. For a 4-character word at w = 400, min(310, 160) gives 160 px, starting at x
    // = 120.
    const double textWidth = std::min(w - 90.0, 40.0 + 30.0 * word.size());
    const QRectF box((w - textWidth) / 2, h * 0.16, textWidth, h * 0.62);
    // Latin titles are italic and CJK titles upright.
    const QPainterPath text = FittedText(word, box, TitleFamily(cjk), !cjk);
    const QRectF b = text.boundingRect();
    // A soft dark halo so the gold reads on any backdrop.
    for (int i = 6; i >= 1; --i) {
        p.setPen(QPen(QColor(20, 0, 30, 36), i * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text);
    }
    p.setPen(QPen(QColor(70, 30, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient spans the text's own bounds, so the light-to-dark sweep covers the letters
    // exactly.
    p.setBrush(GoldGradient(b.top(), b.bottom()));
    p.drawPath(text);
    // A bright rim on the upper half of the letters.
    p.save();
    // The clip keeps the pale outline to the top 42% of the text height. save/restore drops the
    // clip before the flourishes are drawn.
    p.setClipRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.42));
    p.setPen(QPen(QColor(255, 252, 225, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.restore();
    // Each flourish starts 6 px outside the text, at its vertical centre, and points away from it.
    Flourish(p, QPointF(b.left() - 6, b.center().y()), -1, 30);
    Flourish(p, QPointF(b.right() + 6, b.center().y()), 1, 30);
    p.end();
    return image;
}

QImage ConcisePlaque(const QString& word, int w, int h, bool cjk) {
    QImage image = Blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The plate is inset 1 px at the sides and 2 px top and bottom, so the 1.5 px border is not
    // cut off.
    const QRectF plate(1, 2, w - 2, h - 4);
    QLinearGradient steel(0, plate.top(), 0, plate.bottom());
    steel.setColorAt(0, QColor(244, 244, 248));
    steel.setColorAt(0.48, QColor(196, 196, 204));
    steel.setColorAt(0.52, QColor(170, 170, 180));
    steel.setColorAt(1, QColor(214, 214, 222));
    p.setPen(QPen(QColor(84, 84, 96), 1.5));
    p.setBrush(steel);
    p.drawRoundedRect(plate, 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1));
    p.setBrush(Qt::NoBrush);
    // A second, lighter outline 2.5 px inside gives the plate a bevelled edge.
    p.drawRoundedRect(plate.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    // Rivets.
    for (double x : {plate.left() + 10, plate.right() - 10}) {
        // The gradient centre is offset up and to the left of each rivet, which puts its highlight
        // there.
        QRadialGradient r(x - 1, h / 2.0 - 1, 4);
        r.setColorAt(0, Qt::white);
        r.setColorAt(1, QColor(110, 110, 122));
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        p.drawEllipse(QPointF(x, h / 2.0), 3.2, 3.2);
    }
    const QPainterPath text =
        FittedText(word, QRectF(26, h * 0.2, w - 52, h * 0.6), cjk ? TitleFamily(true) : QStringLiteral("DejaVu Serif"), false);
    // A light copy shifted 0.8 px down and right sits under the dark fill, so the letters look cut
    // into the metal.
    p.fillPath(text.translated(0.8, 0.8), QColor(255, 255, 255, 200));
    p.fillPath(text, QColor(44, 44, 58));
    p.end();
    return image;
}

QImage InfoMedallion(int w, int h) {
    QImage image = Blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w / 2.0, h / 2.0);
    // The disc radius is 0.36 of the smaller side, and the leaves sit 8 px outside it.
    const double r = std::min(w, h) * 0.36;
    // Laurel branches.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 6; ++i) {
            // Angles start from straight down, π/2 with y pointing down. side +1 climbs the left
            // side and -1 the right, in six steps of 0.36 rad that begin 0.35 rad off the bottom.
            const double a = kPi / 2 + side * (0.35 + i * 0.36);
            const QPointF at = c + QPointF(std::cos(a) * (r + 8), std::sin(a) * (r + 8));
            p.save();
            p.translate(at);
            // Each leaf is turned to its angle plus a 60° tilt, mirrored between the two sides.
            p.rotate(a * 180 / kPi + side * 60);
            QPainterPath leaf;
            leaf.moveTo(-7, 0);
            leaf.quadTo(0, -4, 7, 0);
            leaf.quadTo(0, 4, -7, 0);
            // The gradient is given in the leaf's local coordinates, because the painter is
            // translated and rotated at this point.
            p.fillPath(leaf, GoldGradient(-4, 4));
            p.restore();
        }
    }
    // Moving the gradient centre up and to the left, with a radius of 1.4 r, gives the disc a lit
    // upper-left side.
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    disc.setColorAt(0, QColor(120, 40, 170));
    disc.setColorAt(1, QColor(40, 6, 60));
    p.setBrush(disc);
    p.setPen(QPen(QBrush(GoldGradient(c.y() - r, c.y() + r)), 4));
    p.drawEllipse(c, r, r);
    const QPainterPath i = FittedText(QStringLiteral("i"), QRectF(c.x() - r * 0.5, c.y() - r * 0.7, r, r * 1.4),
                                      QStringLiteral("C059"), true);
    p.setPen(QPen(QColor(70, 30, 0), 1));
    p.setBrush(GoldGradient(c.y() - r * 0.7, c.y() + r * 0.7));
    p.drawPath(i);
    p.end();
    return image;
}

QImage EmblemFrame(Emblem emblem, double t, int size) {
    QImage image = Blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing below uses a 48 x 48 unit space, whatever the output size. turn is a full circle
    // at t = 1, so phases t and t + 1 draw the same frame.
    p.scale(size / 48.0, size / 48.0);
    const QPointF c(24, 24);
    const double turn = 2 * kPi * t;
    switch (emblem) {
        case Emblem::Card: {
            // A card turning about its upright axis: face, edge, back, edge.
            const double k = std::cos(turn);
            const double half = std::max(1.2, 14 * std::abs(k));
            const QRectF card(c.x() - half, 5, 2 * half, 38);
            p.setPen(QPen(QColor(60, 40, 10), 1.2));
            if (k >= 0) {
                p.setBrush(QColor(252, 250, 240));
                p.drawRoundedRect(card, 3, 3);
                p.save();
                p.translate(c);
                // The pip is squeezed by |k| to match the foreshortened card.
                p.scale(std::abs(k), 1);
                QPainterPath heart;
                heart.moveTo(0, 9);
                heart.cubicTo(-14, -2, -7, -13, 0, -5);
                heart.cubicTo(7, -13, 14, -2, 0, 9);
                p.fillPath(heart, QColor(200, 10, 30));
                p.restore();
            } else {
                p.setBrush(QColor(96, 20, 140));
                p.drawRoundedRect(card, 3, 3);
                p.setPen(QPen(kGold, 1));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
                p.save();
                p.translate(c);
                p.scale(std::abs(k), 1);
                QPainterPath d;
                d.moveTo(0, -9);
                d.lineTo(7, 0);
                d.lineTo(0, 9);
                d.lineTo(-7, 0);
                d.closeSubpath();
                p.fillPath(d, kGold);
                p.restore();
            }
            break;
        }
        case Emblem::Chip: {
            // A casino chip spinning on its edge.
            const double k = std::abs(std::cos(turn));
            const double rx = std::max(2.5, 19 * k), ry = 19;
            p.setPen(QPen(QColor(60, 0, 0), 1.2));
            p.setBrush(QColor(190, 16, 36));
            p.drawEllipse(c, rx + (1 - k) * 2.5, ry);
            p.setBrush(QColor(220, 30, 50));
            p.drawEllipse(c, rx, ry);
            p.save();
            p.translate(c);
            p.scale(k, 1);
            // Six edge spots, 60° apart, are placed at radius 19 under the same horizontal squeeze
            // as the face.
            for (int i = 0; i < 6; ++i) {
                p.save();
                p.rotate(i * 60);
                p.fillRect(QRectF(-3, -19, 6, 6), QColor(250, 246, 236));
                p.restore();
            }
            p.setPen(QPen(QColor(250, 246, 236), 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 12, 12);
            p.setPen(Qt::NoPen);
            p.setBrush(kGold);
            p.drawEllipse(QPointF(0, 0), 7, 7);
            p.restore();
            break;
        }
        case Emblem::Gear: {
            p.translate(c);
            // The nine teeth repeat every 40°, so rotating t·40° brings the gear back to its
            // starting look at t = 1, and strips loop seamlessly.
            p.rotate(t * 40);
            QPainterPath gear;
            const int teeth = 9;
            // There are 18 segments, each π/9 wide, alternating between radii 20 and 15.5. The
            // 0.05 rad trims slant the tooth flanks. With odd-even fill, the added circle of
            // radius 6 becomes a hole.
            for (int i = 0; i < teeth * 2; ++i) {
                const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
                const double r = i % 2 ? 15.5 : 20;
                if (i == 0) gear.moveTo(r * std::cos(a0), r * std::sin(a0));
                gear.lineTo(r * std::cos(a0 + 0.05), r * std::sin(a0 + 0.05));
                gear.lineTo(r * std::cos(a1 - 0.05), r * std::sin(a1 - 0.05));
            }
            gear.closeSubpath();
            gear.addEllipse(QPointF(0, 0), 6, 6);
            gear.setFillRule(Qt::OddEvenFill);
            p.setPen(QPen(QColor(70, 40, 0), 1.2));
            p.setBrush(GoldGradient(-20, 20));
            p.drawPath(gear);
            p.setPen(QPen(QColor(120, 60, 160), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 11, 11);
            break;
        }
        case Emblem::Star: {
            // pulse runs from 0 to 1. The star's five-fold symmetry makes a 72° turn per cycle
            // loop seamlessly. The points swell from radius 17 to 19 while the inner corners stay
            // at 7.5.
            const double pulse = 0.5 + 0.5 * std::sin(turn);
            QRadialGradient halo(c, 23);
            halo.setColorAt(0, QColor(255, 230, 120, int(90 + 90 * pulse)));
            halo.setColorAt(1, QColor(255, 230, 120, 0));
            p.fillRect(QRectF(0, 0, 48, 48), halo);
            p.translate(c);
            p.rotate(t * 72);
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const double a = -kPi / 2 + i * kPi / 5;
                const double r = i % 2 ? 7.5 : 17 + 2 * pulse;
                if (i == 0) star.moveTo(r * std::cos(a), r * std::sin(a));
                else star.lineTo(r * std::cos(a), r * std::sin(a));
            }
            star.closeSubpath();
            p.setPen(QPen(QColor(90, 50, 0), 1.2));
            p.setBrush(GoldGradient(-19, 19));
            p.drawPath(star);
            break;
        }
        case Emblem::Clock: {
            QRadialGradient face(c - QPointF(5, 5), 26);
            face.setColorAt(0, QColor(255, 250, 235));
            face.setColorAt(1, QColor(215, 200, 170));
            p.setPen(QPen(QBrush(GoldGradient(4, 44)), 3.5));
            p.setBrush(face);
            p.drawEllipse(c, 19, 19);
            p.setPen(QPen(QColor(90, 30, 120), 1.5));
            for (int i = 0; i < 12; ++i) {
                const double a = i * kPi / 6;
                p.drawLine(c + QPointF(14 * std::cos(a), 14 * std::sin(a)), c + QPointF(16.5 * std::cos(a), 16.5 * std::sin(a)));
            }
            // The y-down coordinates need the -π/2 so that t = 0 points at twelve. The minute hand
            // makes one turn per cycle and points at six when t = 0.5. The hour hand moves a
            // twelfth as fast, from a 1.2 rad offset.
            const double minute = turn - kPi / 2, hour = turn / 12 - kPi / 2 + 1.2;
            p.setPen(QPen(QColor(40, 0, 60), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(9 * std::cos(hour), 9 * std::sin(hour)));
            p.setPen(QPen(QColor(180, 0, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(14 * std::cos(minute), 14 * std::sin(minute)));
            p.setBrush(kGold);
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, 2.2, 2.2);
            break;
        }
        case Emblem::Medal: {
            // The medal hangs from (24, 2) and swings ±14°. The swing is zero at t = 0 and t =
            // 0.5.
            const double swing = 14 * std::sin(turn);
            p.translate(24, 2);
            p.rotate(swing);
            QPainterPath band;
            band.moveTo(-8, 0);
            band.lineTo(8, 0);
            band.lineTo(4, 20);
            band.lineTo(-4, 20);
            band.closeSubpath();
            p.fillPath(band, QColor(150, 20, 160));
            p.fillRect(QRectF(-1.5, 0, 3, 19), QColor(250, 220, 90));
            QRadialGradient disc(QPointF(-4, 26), 16);
            disc.setColorAt(0, kGoldLight);
            disc.setColorAt(1, kGoldDark);
            p.setPen(QPen(QColor(90, 50, 0), 1.2));
            p.setBrush(disc);
            p.drawEllipse(QPointF(0, 31), 12, 12);
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const double a = -kPi / 2 + i * kPi / 5;
                const double r = i % 2 ? 3 : 7;
                // The star is centred on the disc at (0, 31) in the swung coordinates.
                if (i == 0) star.moveTo(r * std::cos(a), 31 + r * std::sin(a));
                else star.lineTo(r * std::cos(a), 31 + r * std::sin(a));
            }
            star.closeSubpath();
            p.fillPath(star, QColor(150, 90, 10));
            break;
        }
        case Emblem::Globe: {
            QRadialGradient sea(c - QPointF(6, 6), 26);
            sea.setColorAt(0, QColor(150, 110, 230));
            sea.setColorAt(1, QColor(40, 10, 90));
            p.setPen(QPen(kGold, 1.6));
            p.setBrush(sea);
            p.drawEllipse(c, 19, 19);
            p.save();
            QPainterPath clip;
            clip.addEllipse(c, 19, 19);
            p.setClipPath(clip);
            p.setPen(QPen(QColor(240, 200, 90, 200), 1));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i) {
                // The four meridians are π/4 apart, and each cycle advances them by exactly one
                // spacing, so the loop is seamless. At t = 0 their half-widths are 19, 13.4, 0 and
                // 13.4.
                const double a = turn / 4 + i * kPi / 4;
                const double rx = std::abs(19 * std::cos(a));
                p.drawEllipse(c, rx, 19.0);
            }
            // The three parallels overrun the disc, and the circular clip trims them.
            for (double y : {-10.0, 0.0, 10.0}) p.drawLine(QPointF(4, c.y() + y), QPointF(44, c.y() + y));
            p.restore();
            // A little orbiting spark.
            const QPointF spark = c + QPointF(22 * std::cos(turn), 8 * std::sin(turn));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 245, 190));
            p.drawEllipse(spark, 2.4, 2.4);
            break;
        }
    }
    p.end();
    return image;
}

QImage IconStrip(Emblem emblem) {
    QImage strip = Blank(480, 48);
    QPainter p(&strip);
    // The phases are 0, 0.1, …, 0.9 and never 1, so a looping strip does not show its first frame
    // twice.
    for (int k = 0; k < 10; ++k) p.drawImage(48 * k, 0, EmblemFrame(emblem, k / 10.0, 48));
    p.end();
    return strip;
}

QImage LiluBackground(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The radial base covers the whole image, so the background is opaque.
    QRadialGradient base(w / 2.0, h * 0.45, std::hypot(w, h) * 0.6);
    base.setColorAt(0, QColor(118, 64, 150));
    base.setColorAt(0.6, QColor(74, 30, 104));
    base.setColorAt(1, QColor(34, 10, 52));
    p.fillRect(image.rect(), base);
    // A fine lattice of diamonds, like a woven cloth.
    p.setPen(QPen(QColor(190, 140, 230, 30), 1));
    const int step = 28;
    // Each diagonal runs h across over h down, at 45°. Starting at x = -h and going to w + h lets
    // lines that begin outside the image still cross all of it.
    for (int x = -h; x < w + h; x += step) {
        p.drawLine(QPointF(x, 0), QPointF(x + h, h));
        p.drawLine(QPointF(x, h), QPointF(x + h, 0));
    }
    for (int y = step / 2; y < h; y += step)
        for (int x = (y / step) % 2 ? step / 2 : 0; x < w; x += step) p.fillPath(Damask(x, y, 4), QColor(220, 180, 250, 22));
    p.end();
    // Noise runs after end(), and the fixed seed 7 makes the grain the same on every run.
    Noise(image, 7, 6);
    return image;
}

}  // namespace pelko::graphics
