// The twelve animals of the Chinese years: a red seal with the animal's character in
// gold, hung on a knot with a tassel like a New Year ornament.
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

namespace pelko::art {

namespace {

// A char16_t holds a single UTF-16 unit, so each character in the table must lie in the Basic
// Multilingual Plane; QChar(character) relies on the same.
struct Animal {
    const char* Name;
    char16_t Character;
};

// The characters run through the twelve-year cycle from rat to pig, and AnimalNames returns the
// asset names in this same order.
constexpr Animal kAnimals[] = {
    {"R_VOSKRIS", u'鼠'}, {"R_VOSBULL", u'牛'}, {"R_VOSTIGR", u'虎'}, {"R_VOSRABB", u'兔'},
    {"R_VOSDRAG", u'龍'}, {"R_VOSSNAK", u'蛇'}, {"R_VOSHORS", u'馬'}, {"R_VOSKOZA", u'羊'},
    {"R_VOSMONK", u'猴'}, {"R_VOSPETU", u'雞'}, {"R_VOSDOG0", u'狗'}, {"R_VOSPIG0", u'豬'},
};

const QColor kGold(240, 196, 70);
const QColor kDarkGold(170, 120, 20);

}  // namespace

QStringList AnimalNames() {
    QStringList names;
    for (const Animal& a : kAnimals) names << QString::fromLatin1(a.Name);
    return names;
}

QImage DrawAnimal(const QString& name) {
    // Zero means no match. The loop never stops early, so if a name appeared twice the last entry
    // would win. The comparison ignores case, so "r_voskris" also finds the rat.
    char16_t character = 0;
    for (const Animal& a : kAnimals)
        if (name.compare(QLatin1String(a.Name), Qt::CaseInsensitive) == 0) character = a.Character;
    // An unknown name yields a null QImage, not a blank picture.
    if (!character) return {};
    return Supersampled(kInsetWidth, kInsetHeight, [&](QPainter& p) {
        // With a rim radius of 21, the seal spans y 3 to 45, which leaves y 45 to 68 for the knot
        // and tassel; x 27 is the middle of the 54-pixel-wide inset.
        const QPointF c(27, 24);
        // Cord from the top.
        p.setPen(QPen(QColor(180, 30, 30), 1.2));
        p.drawLine(QPointF(27, 0), QPointF(27, 4));
        // The seal: gold rim, red face, a thin inner ring.
        QRadialGradient rim(QPointF(22, 18), 26);
        rim.setColorAt(0, QColor(255, 235, 150));
        rim.setColorAt(1, kDarkGold);
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawEllipse(c, 21, 21);
        QRadialGradient face(QPointF(22, 18), 22);
        face.setColorAt(0, QColor(225, 45, 35));
        face.setColorAt(1, QColor(140, 10, 10));
        p.setBrush(face);
        p.drawEllipse(c, 18.5, 18.5);
        p.setPen(QPen(kGold, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 16.3, 16.3);
        // Small notches on the rim like a coin.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 20, 15));
        // The eight dots are 45 degrees apart and shifted by 22.5, so none sits straight under the
        // cord. At radius 19.8 they fall in the gold band between the red face (18.5) and the rim
        // (21).
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 45 + 22.5);
            p.drawEllipse(QPointF(0, -19.8), 0.9, 0.9);
            p.restore();
        }
        // The animal's character.
        QFont font(QStringLiteral("Noto Serif CJK TC"));
        font.setPixelSize(23);
        font.setWeight(QFont::Black);
        // The 32-pixel box is centred on the seal and stays inside the inner ring of radius 16.3.
        OutlinedText(p, QRectF(c.x() - 16, c.y() - 16, 32, 32), QString(QChar(character)), font, kGold,
                     QColor(90, 0, 0), 0.6);
        // Knot under the seal.
        p.setPen(QPen(QColor(170, 25, 25), 1.1));
        p.drawLine(QPointF(27, 45), QPointF(27, 49));
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        QPainterPath knot;
        knot.moveTo(27, 48.5);
        knot.lineTo(31.5, 52.5);
        knot.lineTo(27, 56.5);
        knot.lineTo(22.5, 52.5);
        knot.closeSubpath();
        p.drawPath(knot);
        p.setBrush(QColor(200, 35, 30));
        p.drawRect(QRectF(25.5, 51, 3, 3));
        // Tassel.
        QLinearGradient tassel(0, 56, 0, 68);
        tassel.setColorAt(0, QColor(210, 40, 30));
        tassel.setColorAt(1, QColor(150, 15, 15));
        p.setBrush(tassel);
        QPainterPath t;
        t.moveTo(25.3, 56);
        t.lineTo(28.7, 56);
        t.lineTo(31.5, 67.5);
        t.lineTo(22.5, 67.5);
        t.closeSubpath();
        p.drawPath(t);
        p.setPen(QPen(QColor(255, 150, 120, 120), 0.35));
        // x takes 23.5, 24.9 ... 30.5, which gives six threads; the 30.6 bound allows for rounding
        // in the repeated additions. Each thread's top is pulled toward x 27 by the factor 0.3, so
        // the threads fan out (x 23.5 starts at 25.95).
        for (double x = 23.5; x <= 30.6; x += 1.4) p.drawLine(QPointF(27 + (x - 27) * 0.3, 57.5), QPointF(x, 67));
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        // This band is painted after the tassel and its threads, so it covers their top ends where
        // they meet the knot.
        p.drawRoundedRect(QRectF(24.8, 56.2, 4.4, 1.8), 0.6, 0.6);
    });
}

}  // namespace pelko::art
