#include "cursors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pelko {
namespace {

QPixmap Canvas() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QCursor RedArrow() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 22);
    arrow.lineTo(6.5, 17);
    arrow.lineTo(10.5, 26);
    arrow.lineTo(14, 24.5);
    arrow.lineTo(10, 15.5);
    arrow.lineTo(17, 15.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(QColor(220, 20, 20));
    p.drawPath(arrow);
    p.end();
    return QCursor(pixmap, 1, 1);
}

QCursor RedHand() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(QColor(220, 20, 20));
    p.drawRoundedRect(QRectF(9, 1, 5, 16), 2.5, 2.5);      // the pointing finger
    QPainterPath palm;
    palm.addRoundedRect(QRectF(6, 12, 18, 16), 5, 5);
    p.drawPath(palm);
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(14 + i * 3.5, 9 + i, 4, 7), 2, 2);
    p.end();
    return QCursor(pixmap, 11, 1);
}

QCursor RedHourglass() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath glass;
    glass.moveTo(8, 3);
    glass.lineTo(24, 3);
    glass.lineTo(17, 16);
    glass.lineTo(24, 29);
    glass.lineTo(8, 29);
    glass.lineTo(15, 16);
    glass.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 230, 160));
    p.drawPath(glass);
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(QPolygonF({QPointF(11, 27), QPointF(21, 27), QPointF(16, 21)}));
    p.end();
    return QCursor(pixmap, 16, 16);
}

QCursor RedBeam() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(220, 20, 20), 2));
    p.drawLine(16, 4, 16, 28);
    p.drawLine(11, 4, 21, 4);
    p.drawLine(11, 28, 21, 28);
    p.end();
    return QCursor(pixmap, 16, 16);
}

}  // namespace

CursorSet LoadCursorSet(bool own) {
    CursorSet set;
    // Pixmap cursors need a GUI application; anything else keeps the system's set.
    if (!own || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return set;
    set.Normal = RedArrow();
    set.Hand = RedHand();
    set.Wait = RedHourglass();
    set.Edit = RedBeam();
    return set;
}

}  // namespace pelko
