// Table furniture, speech strips and the pieces of the card button.
#include "drawing.h"

#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace assets {

namespace {

QImage Plate(int w, int h) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    const qreal k = w / 155.0;
    // Carved wooden plate with a gold rim and a light ivory inlay, so the blue,
    // maroon and magenta figures painted on it read clearly.
    Panel(p, QRectF(0, 0, w, h), 12 * k, QColor(120, 70, 34), QColor(70, 36, 14), colour::GoldDark, 2 * k);
    const QRectF inlay(7 * k, 7 * k, w - 14 * k, h - 14 * k);
    QLinearGradient g(inlay.topLeft(), inlay.bottomLeft());
    g.setColorAt(0, colour::Ivory);
    g.setColorAt(1, colour::Parchment);
    p.setBrush(g);
    p.setPen(QPen(colour::Gold, 1.4 * k));
    p.drawRoundedRect(inlay, 8 * k, 8 * k);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 118, 60, 90), 1 * k));
    p.drawRoundedRect(inlay.adjusted(2 * k, 2 * k, -2 * k, -2 * k), 6.5 * k, 6.5 * k);
    p.setPen(QPen(QColor(150, 118, 60, 70), 1 * k));
    p.drawLine(QPointF(inlay.left() + 10 * k, inlay.center().y()), QPointF(inlay.right() - 10 * k, inlay.center().y()));
    // Rivets in the corners.
    for (QPointF c : {QPointF(4, 4), QPointF(w / k - 4, 4), QPointF(4, h / k - 4), QPointF(w / k - 4, h / k - 4)}) {
        QRadialGradient r(c * k - QPointF(0.6, 0.6) * k, 2.5 * k);
        r.setColorAt(0, colour::GoldLight);
        r.setColorAt(1, colour::GoldDark);
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        p.drawEllipse(c * k, 2.2 * k, 2.2 * k);
    }
    p.end();
    return image;
}

// A gloved hand pointing up, in a 40 x 60 box.
QImage HandUp() {
    QImage image = Canvas(40, 60);
    QPainter p;
    Begin(p, image);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(15, 2, 10, 30), 5, 5);           // index finger
    hand.addRoundedRect(QRectF(8, 24, 25, 22), 7, 7);           // palm and folded fingers
    hand.addRoundedRect(QRectF(3, 26, 10, 14), 5, 5);           // thumb
    hand = hand.simplified();
    QLinearGradient g(0, 0, 40, 0);
    g.setColorAt(0, colour::Paper);
    g.setColorAt(1, QColor(214, 208, 196));
    p.setBrush(g);
    p.setPen(QPen(colour::Ink, 1.6));
    p.drawPath(hand);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(17 + i * 7, 32), QPointF(17 + i * 7, 44));
    // Red cuff.
    QLinearGradient c(0, 46, 0, 58);
    c.setColorAt(0, colour::Red);
    c.setColorAt(1, colour::RedDark);
    p.setBrush(c);
    p.setPen(QPen(colour::Ink, 1.4));
    p.drawRoundedRect(QRectF(7, 46, 27, 12), 3, 3);
    p.setPen(QPen(colour::Gold, 1.5));
    p.drawLine(QPointF(9, 50), QPointF(32, 50));
    p.end();
    return image;
}

// A clock face whose middle is left plain for the seconds painted over it:
// the ticks stay on the rim and there are no hands to cross the figures.
QImage SeatTimer(const QColor& tone, const QColor& middle) {
    QImage image = Canvas(50, 50);
    QPainter p;
    Begin(p, image);
    QRadialGradient g(QPointF(20, 18), 30);
    g.setColorAt(0, tone.lighter(160));
    g.setColorAt(0.7, tone);
    g.setColorAt(1, tone.darker(150));
    p.setBrush(g);
    p.setPen(QPen(colour::GoldDark, 3));
    p.drawEllipse(QPointF(25, 25), 22, 22);
    QRadialGradient m(QPointF(22, 21), 19);
    m.setColorAt(0, middle.lighter(112));
    m.setColorAt(1, middle);
    p.setBrush(m);
    p.setPen(QPen(tone.darker(170), 1));
    p.drawEllipse(QPointF(25, 25), 17, 17);
    p.setPen(QPen(tone.darker(220), 1.3));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(25 + 18 * qCos(a), 25 + 18 * qSin(a)), QPointF(25 + 21 * qCos(a), 25 + 21 * qSin(a)));
    }
    p.end();
    return image;
}

// A gilded frame; with a paper middle the dark and green text written inside
// reads on the green felt, without one the middle stays see-through.
QImage Frame(int w, int h, qreal border, const QColor& inner, bool paperMiddle) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    QPainterPath outer, hole;
    outer.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), border * 0.8, border * 0.8);
    hole.addRoundedRect(QRectF(border, border, w - 2 * border, h - 2 * border), border * 0.4, border * 0.4);
    if (paperMiddle) {
        QLinearGradient paper(0, border, 0, h - border);
        paper.setColorAt(0, colour::Ivory);
        paper.setColorAt(1, colour::Parchment);
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(border / 2, border / 2, w - border, h - border), border * 0.6, border * 0.6);
    }
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, colour::GoldLight);
    g.setColorAt(0.5, colour::Gold);
    g.setColorAt(1, colour::GoldDark);
    p.setPen(QPen(colour::GoldDark.darker(130), 1));
    p.setBrush(g);
    p.drawPath(outer.subtracted(hole));
    p.setPen(QPen(inner, std::max(1.0, border / 4)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(border / 2, border / 2, w - border, h - border), border * 0.6, border * 0.6);
    p.end();
    return image;
}

QImage SpeechStrip(const QColor& tone, int w, int h) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, tone.lighter(150));
    g.setColorAt(0.45, tone);
    g.setColorAt(1, tone.darker(140));
    p.setBrush(g);
    p.setPen(QPen(tone.darker(200), h / 20.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h / 2.0 - 0.5, h / 2.0 - 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(h / 3.0, h * 0.1, w - h / 1.5, h * 0.35), h * 0.17, h * 0.17);
    p.end();
    return image;
}

// The colour rows the card button paints its body with at the standard
// heights 30, 45 and 60 (pieces 29, 44 and 59 pixels high); the pieces here
// are drawn from the same rows so that caps and body meet without a seam.
const std::vector<QRgb>& BodyRows(int pieceHeight) {
    static const std::vector<QRgb> k29{
        0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999, 0xCF9191, 0xC88888, 0xC27F7F, 0xBC7575,
        0xB86C6C, 0xB46363, 0xB25959, 0xB05050, 0x982424, 0x880000, 0x900000, 0x990000, 0xA10000, 0xAA0000,
        0xB20000, 0xBB0000, 0xC30000, 0xCC0000, 0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000};
    static const std::vector<QRgb> k44{
        0x800000, 0x0B0000, 0x845D5D, 0xEFB4B4, 0xE9AFAF, 0xE3A9A9, 0xDDA2A2, 0xD79C9C, 0xD29696, 0xCE9090, 0xC98B8B,
        0xC48585, 0xC17F7F, 0xBD7979, 0xBA7373, 0xB76D6D, 0xB56767, 0xB26161, 0xB25B5B, 0xB05555, 0xB04F4F, 0xAF4A4A,
        0x992222, 0x880000, 0x8D0000, 0x930000, 0x990000, 0x9E0000, 0xA40000, 0xAA0000, 0xAF0000, 0xB50000, 0xBB0000,
        0xC00000, 0xC60000, 0xCC0000, 0xD10000, 0xD70000, 0xDD0000, 0xE30000, 0xE80000, 0xEE0000, 0xF40000, 0x800000};
    static const std::vector<QRgb> k59{
        0x800000, 0x090000, 0x835E5E, 0xF3B7B7, 0xEDB2B2, 0xE8AEAE, 0xE4A9A9, 0xE0A5A5, 0xDB9F9F, 0xD69C9C,
        0xD29797, 0xCE9393, 0xCA8E8E, 0xC78A8A, 0xC48686, 0xC18181, 0xBE7D7D, 0xBD7878, 0xB97474, 0xB76F6F,
        0xB56B6B, 0xB46666, 0xB16161, 0xB05D5D, 0xAF5959, 0xAE5454, 0xAD5050, 0xAC4B4B, 0xAC4747, 0x962121,
        0x840000, 0x880000, 0x8C0000, 0x900000, 0x940000, 0x990000, 0x9D0000, 0xA10000, 0xA50000, 0xAA0000,
        0xAE0000, 0xB20000, 0xB60000, 0xBB0000, 0xBF0000, 0xC30000, 0xC80000, 0xCC0000, 0xD00000, 0xD40000,
        0xD90000, 0xDD0000, 0xE10000, 0xE50000, 0xEA0000, 0xEE0000, 0xF20000, 0xF60000, 0x800000};
    return pieceHeight <= 29 ? k29 : (pieceHeight <= 44 ? k44 : k59);
}

// A capsule of height h across width w whose ends are half ellipses cap wide,
// filled row by row from the button's body rows; pieces are cut from it. The
// alternative set adds a white rim.
QImage Capsule(int w, int h, int cap, bool alternative) {
    const std::vector<QRgb>& rows = BodyRows(h);
    QImage fill(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const QRgb c = rows[std::min<size_t>(y, rows.size() - 1)] | 0xFF000000u;
        for (int x = 0; x < w; ++x) fill.setPixel(x, y, c);
    }
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addEllipse(QRectF(0, 0, 2 * cap, h));
    shape.addEllipse(QRectF(w - 2 * cap, 0, 2 * cap, h));
    shape.addRect(QRectF(cap, 0, w - 2 * cap, h));
    shape = shape.simplified();
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    p.setClipPath(shape);
    p.drawImage(0, 0, fill);
    if (alternative) {
        p.setClipping(false);
        p.setPen(QPen(QColor(250, 250, 250), h / 14.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    p.end();
    return image;
}

}  // namespace

void DrawFurniture(AssetSink& sink) {
    sink.Png("TabloSm", Plate(155, 95));
    sink.Png("TabloBg", Plate(310, 190));
    const QImage up = HandUp();
    sink.Png("Hand_Up", up);
    sink.Png("Hand_Down", up.transformed(QTransform().rotate(180)));
    sink.Png("Hand_Left", up.transformed(QTransform().rotate(-90)));
    sink.Png("Hand_Right", up.transformed(QTransform().rotate(90)));
    // The yellow clock carries red seconds on an ivory middle; the red one, for
    // the last seconds, carries yellow ones, which need a dark middle.
    sink.Png("GTimerY", SeatTimer(QColor(240, 196, 40), colour::Ivory));
    sink.Png("GTimerR", SeatTimer(colour::Red, QColor(96, 10, 16)));
    sink.Png("RamkaERSm", Frame(130, 90, 6, colour::RedDark, true));
    sink.Png("RamkaERBg", Frame(260, 180, 12, colour::RedDark, true));
    sink.Png("RamkaBBSm", Frame(120, 150, 6, colour::Navy, true));
    sink.Png("RamkaBBBg", Frame(240, 300, 12, colour::Navy, true));
    sink.Png("RamkaAc", Frame(330, 55, 5, colour::FeltDark, false));
    const std::pair<const char*, QColor> strips[] = {{"SPBlue", QColor(40, 96, 200)},
                                                     {"SPGreen", QColor(30, 150, 70)},
                                                     {"SPRed", QColor(200, 30, 36)},
                                                     {"SPYellow", QColor(236, 190, 30)},
                                                     {"SPFiolet", QColor(130, 60, 170)}};
    for (const auto& [name, tone] : strips) {
        sink.Png(name, SpeechStrip(tone, 160, 20));
        sink.Png(QString(name) + "B", SpeechStrip(tone, 320, 40));
    }
}

void DrawButtons(AssetSink& sink) {
    const struct { int H, Cap; } classes[] = {{29, 8}, {44, 13}, {59, 17}};
    for (bool alternative : {false, true})
        for (const auto& c : classes) {
            const QString set = QString(alternative ? "Q" : "R") + QString::number(c.H);
            const QImage capsule = Capsule(c.Cap * 2 + 40, c.H, c.Cap, alternative);
            sink.Png(set + "_L", capsule.copy(0, 0, c.Cap, c.H));
            sink.Png(set + "_R", capsule.copy(capsule.width() - c.Cap, 0, c.Cap, c.H));
            sink.Png(set + "_2", capsule.copy(capsule.width() / 2 - 1, 0, 2, c.H));
            sink.Png(set + "_T", capsule.copy(c.Cap + 4, 0, 16, c.H));
        }
}

}  // namespace assets
