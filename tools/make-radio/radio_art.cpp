/*
 * Draws the pictures of the radio's logo package into transparent 32-bit images with QPainter: the
 * radio set in two states, the logo frame, eleven volume meters and a round badge per station.
 * Canvas gives each picture a cleared image, and Font and Fitting choose pixel-sized DejaVu Sans
 * text. NameColour and Initials turn a station name into the badge's colour and mark. Waves draws
 * the fading arcs used by both MainPicture and Logo. Each public function builds its own image and
 * painter, so no state is shared and they may be called in any order.
 */
#include "radio_art.h"

#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pelko::radioart {

namespace {

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Without this fill, pixels outside the drawn shapes would hold whatever the new image held
    // rather than staying see-through.
    image.fill(Qt::transparent);
    return image;
}

QFont Font(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Pixel size rather than point size ties the text to image pixels, so it does not change with
    // the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A text shrunk until it fits `width`.
QFont Fitting(const QString& text, int pixels, bool bold, qreal width) {
    QFont f = Font(pixels, bold);
    while (f.pixelSize() > 7 && QFontMetricsF(f).horizontalAdvance(text) > width) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// A steady colour of a name: the same station always gets the same badge.
QColor NameColour(const QString& name) {
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // The hue comes from the first two digest bytes: bytes 1 and 2 give (1 * 256 + 2) % 360 = 258.
    // Saturation is kept in 170..229 and value in 150..209, so no badge turns grey or black.
    const int hue = (static_cast<unsigned char>(digest[0]) * 256 + static_cast<unsigned char>(digest[1])) % 360;
    return QColor::fromHsv(hue, 170 + static_cast<unsigned char>(digest[2]) % 60, 150 + static_cast<unsigned char>(digest[3]) % 60);
}

// A short mark for the badge: a short capitalised first word as it stands ("FIP",
// "KEXP", "1LIVE"), else the first letters of up to three words.
QString Initials(const QString& name) {
    // Skipping empty parts means doubled spaces give no empty words.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    const QString& first = words.front();
    // toUpper leaves digits as they are, so "1LIVE" also counts as all capitals.
    if (first.size() >= 2 && first.size() <= 5 && first == first.toUpper()) return first;
    QString out;
    for (const QString& word : words) {
        // Words that start with a digit or a sign add nothing to the mark.
        if (!word.front().isLetter()) continue;
        out += word.front().toUpper();
        if (out.size() == 3) break;
    }
    // A single initial looks thin, so "Jazz" gives "JAZ" instead of "J".
    if (out.size() == 1) out = first.left(3).toUpper();
    return out;
}

void Waves(QPainter& p, const QPointF& centre, qreal first, int count, const QColor& colour, qreal width) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // The radii grow by 0.8 of the first radius: a first radius of 9 gives 9, 16.2, 23.4, with
        // alpha 1.0, 0.78 and 0.56.
        const qreal r = first + i * first * 0.8;
        QColor c = colour;
        c.setAlphaF(1.0 - i * 0.22);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // Qt measures angles in sixteenths of a degree, counter-clockwise from three o'clock. This
        // draws the span from 35 to 145 degrees, an arc over the top of the centre.
        p.drawArc(box, 35 * 16, 110 * 16);
    }
}

}  // namespace

QImage MainPicture(bool on) {
    QImage image = Canvas(145, 90);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The cabinet: polished walnut with a gold rim.
    QLinearGradient wood(0, 0, 0, 90);
    wood.setColorAt(0, QColor(168, 104, 52));
    wood.setColorAt(0.5, QColor(128, 72, 32));
    wood.setColorAt(1, QColor(84, 44, 18));
    p.setBrush(wood);
    p.setPen(QPen(QColor(212, 170, 80), 2));
    QPainterPath cabinet;
    // The cabinet starts at y 10, which leaves room above it for the aerial tip at y 1.
    cabinet.addRoundedRect(QRectF(3, 10, 139, 76), 12, 12);
    p.drawPath(cabinet);
    p.setPen(QPen(QColor(255, 220, 150, 90), 1));
    p.drawLine(QPointF(14, 14), QPointF(131, 14));
    // The aerial.
    p.setPen(QPen(QColor(60, 60, 66), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 11), QPointF(132, 1));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QPointF(132, 2), 2, 2);
    // The speaker cloth with its slats.
    QRectF grille(11, 20, 56, 58);
    QLinearGradient cloth(grille.topLeft(), grille.bottomLeft());
    cloth.setColorAt(0, QColor(92, 70, 46));
    cloth.setColorAt(1, QColor(54, 38, 24));
    p.setBrush(cloth);
    p.setPen(QPen(QColor(40, 24, 10), 1));
    p.drawRoundedRect(grille, 7, 7);
    p.setPen(QPen(QColor(196, 150, 84), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Six slats run from x 19 to 59, 8 pixels apart, inside the 56-wide grille.
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(19 + i * 8, 25), QPointF(19 + i * 8, 73));
    if (on) Waves(p, QPointF(39, 49), 9, 1, QColor(255, 240, 170), 2);
    // The dial: lit amber when playing, dim when not.
    QRectF dial(74, 20, 60, 28);
    QLinearGradient glass(dial.topLeft(), dial.bottomLeft());
    glass.setColorAt(0, on ? QColor(255, 246, 196) : QColor(170, 166, 150));
    glass.setColorAt(1, on ? QColor(240, 196, 90) : QColor(120, 116, 104));
    p.setBrush(glass);
    p.setPen(QPen(QColor(60, 36, 14), 1.2));
    p.drawRoundedRect(dial, 4, 4);
    p.setPen(QPen(QColor(70, 46, 20), 1));
    for (int i = 0; i <= 10; ++i) {
        const qreal x = dial.left() + 5 + i * 5;
        // Eleven ticks sit 5 pixels apart; ticks 0, 5 and 10 reach 11 pixels down, the rest 8.
        p.drawLine(QPointF(x, dial.top() + 4), QPointF(x, dial.top() + (i % 5 ? 8 : 11)));
    }
    p.setFont(Font(7, false));
    p.drawText(QRectF(dial.left(), dial.top() + 13, dial.width(), 12), Qt::AlignCenter, QStringLiteral("MW  FM  SW"));
    p.setPen(QPen(QColor(200, 30, 20), 1.6));
    p.drawLine(QPointF(dial.left() + 38, dial.top() + 2), QPointF(dial.left() + 38, dial.bottom() - 2));
    // Two knobs.
    for (qreal x : {86.0, 122.0}) {
        // The highlight is set 2 pixels up and to the left of the knob's centre, which makes the
        // knob look lit from above.
        QRadialGradient knob(QPointF(x - 2, 62), 10);
        knob.setColorAt(0, QColor(250, 234, 190));
        knob.setColorAt(1, QColor(150, 110, 60));
        p.setBrush(knob);
        p.setPen(QPen(QColor(60, 36, 14), 1));
        p.drawEllipse(QPointF(x, 64), 9, 9);
        p.drawLine(QPointF(x, 64), QPointF(x + 5, 58));
    }
    // The lamp between the knobs.
    const QColor lamp = on ? QColor(50, 230, 70) : QColor(230, 40, 30);
    QRadialGradient glow(QPointF(104, 62), 6);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(0.4, lamp);
    glow.setColorAt(1, lamp.darker(200));
    p.setBrush(glow);
    p.setPen(QPen(QColor(30, 20, 10), 1));
    p.drawEllipse(QPointF(104, 64), 5, 5);
    // A pen made from a bare colour is 1 pixel wide, which is enough for the text.
    p.setPen(on ? QColor(255, 250, 210) : QColor(220, 200, 170));
    p.setFont(Font(8, true));
    p.drawText(QRectF(74, 74, 60, 11), Qt::AlignCenter, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    return image;
}

QImage Frame() {
    QImage image = Canvas(180, 180);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The plate the logo stands on.
    QRadialGradient plate(QPointF(90, 80), 110);
    plate.setColorAt(0, QColor(44, 52, 86));
    plate.setColorAt(1, QColor(12, 14, 30));
    p.setBrush(plate);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(14, 14, 152, 152), 8, 8);
    // The gilded frame: outer and inner bevels around a moulding.
    QPainterPath ring;
    ring.addRoundedRect(QRectF(1, 1, 178, 178), 14, 14);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(15, 15, 150, 150), 7, 7);
    // Cutting out the opening leaves a gold band 14 pixels wide.
    ring = ring.subtracted(hole);
    QLinearGradient gold(0, 0, 180, 180);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.35, QColor(206, 150, 48));
    gold.setColorAt(0.6, QColor(248, 214, 120));
    gold.setColorAt(1, QColor(140, 92, 24));
    p.setBrush(gold);
    p.setPen(QPen(QColor(96, 60, 12), 1.4));
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 200, 170), 1.2));
    // A light line through the middle of the band and a dark line on its inner edge form the
    // bevels.
    p.drawRoundedRect(QRectF(7, 7, 166, 166), 10, 10);
    p.setPen(QPen(QColor(90, 56, 10), 1.2));
    p.drawRoundedRect(QRectF(15, 15, 150, 150), 7, 7);
    // Corner studs.
    for (const QPointF& c : {QPointF(8, 8), QPointF(172, 8), QPointF(8, 172), QPointF(172, 172)}) {
        QRadialGradient stud(c - QPointF(1, 1), 4);
        stud.setColorAt(0, Qt::white);
        stud.setColorAt(1, QColor(170, 120, 30));
        p.setBrush(stud);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 3.2, 3.2);
    }
    return image;
}

QImage VolumePicture(int step) {
    QImage image = Canvas(78, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient panel(0, 0, 0, 30);
    panel.setColorAt(0, QColor(40, 40, 46));
    panel.setColorAt(1, QColor(12, 12, 16));
    p.setBrush(panel);
    p.setPen(QPen(QColor(200, 160, 70), 1.2));
    p.drawRoundedRect(QRectF(0.6, 0.6, 76.8, 28.8), 5, 5);
    for (int i = 0; i < 10; ++i) {
        // Bar heights run from 5 to 22.1 (5 + 9 * 1.9), all ending at y 25; bars 0..5 are green,
        // 6..7 yellow and 8..9 red.
        const qreal h = 5 + i * 1.9;
        const QRectF bar(5 + i * 7, 25 - h, 5, h);
        QColor c = i < 6 ? QColor(60, 220, 70) : i < 8 ? QColor(240, 210, 40) : QColor(240, 60, 40);
        // Bars at or above `step` are grey: step 0 greys all ten and step 10 lights all of them.
        // Steps above 10 look like 10, and negative steps look like 0.
        if (i >= step) c = QColor(70, 70, 76);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(bar, 1, 1);
    }
    return image;
}

QImage Logo(const QString& name) {
    QImage image = Canvas(140, 140);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Only the default logo uses a fixed blue; every named station takes its colour from
    // NameColour.
    const QColor tone = name.isEmpty() ? QColor(70, 110, 180) : NameColour(name);
    QRadialGradient badge(QPointF(58, 50), 90);
    badge.setColorAt(0, tone.lighter(150));
    badge.setColorAt(0.7, tone);
    badge.setColorAt(1, tone.darker(170));
    p.setBrush(badge);
    p.setPen(QPen(QColor(255, 255, 255, 220), 4));
    p.drawEllipse(QPointF(70, 70), 64, 64);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tone.darker(220), 1.5));
    // The hairline at radius 67 stays inside the 140-pixel canvas around the centre at 70.
    p.drawEllipse(QPointF(70, 70), 67, 67);
    if (name.isEmpty()) {
        // The default: a mast sending waves, and the word.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath mast;
        mast.moveTo(56, 100);
        mast.lineTo(70, 48);
        mast.lineTo(84, 100);
        mast.moveTo(61, 82);
        mast.lineTo(79, 82);
        p.drawPath(mast);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(70, 44), 4, 4);
        Waves(p, QPointF(70, 44), 12, 3, Qt::white, 3);
        p.setPen(Qt::white);
        p.setFont(Font(16, true));
        p.drawText(QRectF(10, 102, 120, 22), Qt::AlignCenter, QStringLiteral("RADIO"));
        return image;
    }
    // Small waves over the initials, the name under them.
    Waves(p, QPointF(70, 50), 8, 3, QColor(255, 255, 255, 200), 2.2);
    const QString initials = Initials(name);
    // The initials start at 40 pixels and shrink to fit 104 pixels, e.g. a wide four-letter mark.
    QFont big = Fitting(initials, 40, true, 104);
    p.setFont(big);
    // The shadow is drawn 2 pixels right and down in translucent black before the white text goes
    // on top.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRectF(12, 46, 118, 48), Qt::AlignCenter, initials);
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 44, 118, 48), Qt::AlignCenter, initials);
    p.setFont(Fitting(name, 14, true, 100));
    p.setPen(QColor(255, 250, 220));
    p.drawText(QRectF(20, 92, 100, 20), Qt::AlignCenter, name);
    return image;
}

}  // namespace pelko::radioart
