// The calendar page and the signs of the zodiac.
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

namespace pelko::art {

// The layers are painted back to front, so each one covers part of the ones before it: shadow,
// paper, red head, trim, perforation, rings.
QImage DrawBase() {
    return Supersampled(60, 100, [](QPainter& p) {
        // The 0.5 inset keeps the outline, whose stroke is centred on the path, inside the 60 by
        // 100 image.
        const QRectF page(0.5, 0.5, 59, 99);
        // A soft shadow at the right and bottom edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        // adjusted(1, 1, 0, 0) moves only the left and top edges. The paper, drawn next, is shrunk
        // by 1 at the right and bottom, so the shadow shows only along those two edges.
        p.drawRoundedRect(page.adjusted(1, 1, 0, 0), 4, 4);
        // Paper.
        QLinearGradient paper(0, 0, 0, 100);
        paper.setColorAt(0, QColor(255, 253, 244));
        paper.setColorAt(1, QColor(244, 236, 214));
        p.setBrush(paper);
        p.setPen(QPen(QColor(150, 130, 95), 0.8));
        p.drawRoundedRect(page.adjusted(0, 0, -1, -1), 4, 4);
        // The red head of the tear-off page.
        QPainterPath head;
        head.addRoundedRect(QRectF(0.9, 0.9, 57.2, 17), 3.6, 3.6);
        QPainterPath square;
        square.addRect(QRectF(0.9, 10, 57.2, 7.9));
        // The rounded rectangle spans y 0.9 to 17.9 and the square covers y 10 to 17.9. Their
        // union keeps the top corners round and makes the bottom corners square where the head
        // meets the trim.
        head = head.united(square);
        QLinearGradient red(0, 1, 0, 18);
        red.setColorAt(0, QColor(222, 70, 55));
        red.setColorAt(1, QColor(150, 25, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(head);
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
        p.drawLine(QPointF(3, 2.2), QPointF(56, 2.2));
        // Gold trim under the head and a perforation line.
        p.setPen(QPen(QColor(215, 170, 60), 1.0));
        p.drawLine(QPointF(1, 18.3), QPointF(58, 18.3));
        p.setPen(QPen(QColor(150, 130, 95, 150), 0.5, Qt::DotLine));
        p.drawLine(QPointF(2, 20.2), QPointF(57, 20.2));
        // Two binding rings.
        for (double x : {15.0, 45.0}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 15, 10));
            p.drawEllipse(QPointF(x, 9.5), 2.6, 2.6);
            QLinearGradient ring(x - 2, 0, x + 2, 0);
            ring.setColorAt(0, QColor(120, 120, 125));
            ring.setColorAt(0.5, QColor(245, 245, 250));
            ring.setColorAt(1, QColor(110, 110, 115));
            p.setPen(QPen(QBrush(ring), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half. The
            // rectangle starts at y -1.5, so the top of the arc is cut off at the image edge.
            p.drawArc(QRectF(x - 2.2, -1.5, 4.4, 11.5), 0, 180 * 16);
        }
    });
}

// The sign must be 1 to 12. The element is (sign - 1) % 4, so Aries (1) and Leo (5) both take the
// first colour, and Cancer (4) takes the fourth.
QImage DrawSign(int sign) {
    // Fire, earth, air and water signs keep the colours of their element.
    static const QColor kElement[] = {QColor(214, 70, 30), QColor(80, 140, 50), QColor(60, 150, 210),
                                      QColor(40, 70, 170)};
    const QColor base = kElement[(sign - 1) % 4];
    // The Unicode zodiac symbols are consecutive from Aries at U+2648, so sign 12 maps to U+2653.
    const QString glyph = QString(QChar(0x2648 + sign - 1));
    return Supersampled(kSignSize, kSignSize, [&](QPainter& p) {
        const QPointF c(13, 13);
        QRadialGradient g(QPointF(10, 9), 14);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(1, base.darker(130));
        p.setPen(QPen(QColor(200, 160, 60), 1.2));
        p.setBrush(g);
        p.drawEllipse(c, 12, 12);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(17);
        font.setBold(true);
        // The box is moved down half a pixel from the circle's square.
        OutlinedText(p, QRectF(0, 0.5, 26, 26), glyph, font, Qt::white, base.darker(200), 0.5);
    });
}

}  // namespace pelko::art
