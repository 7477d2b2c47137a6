// Table furniture, speech strips and the pieces of the card button.
#include "drawing.h"

#include <QRadialGradient>
#include <QtMath>

namespace assets {

namespace {

QImage Plate(int w, int h) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    const qreal k = w / 155.0;
    // Carved wooden plate with a gold rim and a dark green inlay for the figures.
    Panel(p, QRectF(0, 0, w, h), 12 * k, QColor(120, 70, 34), QColor(70, 36, 14), colour::GoldDark, 2 * k);
    const QRectF inlay(7 * k, 7 * k, w - 14 * k, h - 14 * k);
    QLinearGradient g(inlay.topLeft(), inlay.bottomLeft());
    g.setColorAt(0, colour::FeltDark.darker(110));
    g.setColorAt(1, colour::Felt.darker(130));
    p.setBrush(g);
    p.setPen(QPen(colour::Gold, 1.4 * k));
    p.drawRoundedRect(inlay, 8 * k, 8 * k);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1 * k));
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

QImage SeatTimer(const QColor& tone) {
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
    p.setBrush(QColor(255, 255, 255, 210));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 25), 16, 16);
    p.setPen(QPen(colour::Ink, 1.3));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(25 + 13 * qCos(a), 25 + 13 * qSin(a)), QPointF(25 + 15 * qCos(a), 25 + 15 * qSin(a)));
    }
    p.setPen(QPen(colour::Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 25), QPointF(25, 13));
    p.drawLine(QPointF(25, 25), QPointF(33, 28));
    p.setBrush(tone.darker(130));
    p.drawEllipse(QPointF(25, 25), 2, 2);
    p.end();
    return image;
}

// A gilded frame with a transparent middle.
QImage Frame(int w, int h, qreal border, const QColor& inner) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    QPainterPath outer, hole;
    outer.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), border * 0.8, border * 0.8);
    hole.addRoundedRect(QRectF(border, border, w - 2 * border, h - 2 * border), border * 0.4, border * 0.4);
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

// A red glossy capsule of height h drawn across width w; pieces are cut from it.
QImage Capsule(int w, int h, bool alternative) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const qreal radius = h * 0.42;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 120, 112));
    g.setColorAt(0.48, QColor(224, 24, 20));
    g.setColorAt(0.52, QColor(196, 0, 0));
    g.setColorAt(1, QColor(120, 0, 0));
    p.setBrush(g);
    p.setPen(QPen(alternative ? QColor(250, 250, 250) : QColor(90, 0, 0), alternative ? h / 14.0 : 1.0));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    QLinearGradient sheen(0, h * 0.08, 0, h * 0.48);
    sheen.setColorAt(0, QColor(255, 255, 255, alternative ? 200 : 150));
    sheen.setColorAt(1, QColor(255, 255, 255, 10));
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(h * 0.18, h * 0.08, w - h * 0.36, h * 0.4), radius * 0.6, radius * 0.6);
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
    sink.Png("GTimerY", SeatTimer(QColor(240, 196, 40)));
    sink.Png("GTimerR", SeatTimer(colour::Red));
    sink.Png("RamkaERSm", Frame(130, 90, 6, colour::RedDark));
    sink.Png("RamkaERBg", Frame(260, 180, 12, colour::RedDark));
    sink.Png("RamkaBBSm", Frame(120, 150, 6, colour::Navy));
    sink.Png("RamkaBBBg", Frame(240, 300, 12, colour::Navy));
    sink.Png("RamkaAc", Frame(330, 55, 5, colour::FeltDark));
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
            const QImage capsule = Capsule(c.Cap * 2 + 40, c.H, alternative);
            sink.Png(set + "_L", capsule.copy(0, 0, c.Cap, c.H));
            sink.Png(set + "_R", capsule.copy(capsule.width() - c.Cap, 0, c.Cap, c.H));
            sink.Png(set + "_2", capsule.copy(capsule.width() / 2 - 1, 0, 2, c.H));
            sink.Png(set + "_T", capsule.copy(c.Cap + 4, 0, 16, c.H));
        }
}

}  // namespace assets
