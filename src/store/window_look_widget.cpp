/*
 * Draws the header ribbon and the parchment scroll shared by the store's small windows. Each first
 * tries a built-in picture from the program's resources and paints a substitute of its own when
 * that picture is absent.
 */
#include "window_look_widget.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pelko {

QImage BuiltinPicture(const QString& name) {
    QImage image;
    const QString path = QStringLiteral(":/pelko/RCDATA/") + name;
    // Checking that the file exists first makes a missing name come back as a null image, which
    // both painters take as the cue to draw their own substitute.
    if (QFile::exists(path)) image.load(path);
    return image;
}

void PaintHeaderStyle2(QPainter& p, const QRect& rect, const QString& caption) {
    // The painter state is saved and restored, so the caller's pen, font and hints are unchanged
    // afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QImage picture = BuiltinPicture(QStringLiteral("GCap300"));
    if (!picture.isNull()) {
        p.drawImage(rect, picture);
    } else {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, QColor(120, 20, 20));
        g.setColorAt(0.5, QColor(190, 40, 30));
        g.setColorAt(1, QColor(90, 10, 10));
        QPainterPath path;
        // The path is inset by one pixel so the 2-pixel rim, whose stroke is centred on the path,
        // stays inside rect; the corners round at a third of the height.
        path.addRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), rect.height() / 3.0, rect.height() / 3.0);
        p.fillPath(path, g);
        p.setPen(QPen(QColor(230, 190, 80), 2));
        p.drawPath(path);
    }
    QFont f(QStringLiteral("Comic Sans MS"));
    // The caption is 55% of the strip's height but never under 12 px: a 40-pixel strip gives 22
    // px, a 20-pixel strip 12 px.
    f.setPixelSize(qMax(12, rect.height() * 11 / 20));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 150));
    // A translucent black copy two pixels down and right goes first, so the yellow text drawn over
    // it reads as raised.
    p.drawText(rect.translated(2, 2), Qt::AlignCenter, caption);
    p.setPen(Qt::yellow);
    p.drawText(rect, Qt::AlignCenter, caption);
    p.restore();
}

QImage ScrollPicture(int w, int h) {
    const QImage picture = BuiltinPicture(QStringLiteral("GSvitok"));
    if (!picture.isNull()) return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(214, 190, 140));
    g.setColorAt(0.5, QColor(250, 236, 200));
    g.setColorAt(1, QColor(214, 190, 140));
    p.setBrush(g);
    p.setPen(QPen(QColor(140, 100, 50), 2));
    p.drawRoundedRect(QRectF(6, 14, w - 12, h - 28), 8, 8);
    // There are two rods 24 tall across the full width, at y 4 and at h - 28; they are drawn after
    // the sheet, which runs from 14 to h - 14, so they cover its ends.
    for (int y : {4, h - 28}) {
        QLinearGradient r(0, y, 0, y + 24);
        r.setColorAt(0, QColor(160, 120, 60));
        r.setColorAt(0.5, QColor(240, 215, 160));
        r.setColorAt(1, QColor(130, 90, 40));
        p.setBrush(r);
        p.drawRoundedRect(QRectF(0, y, w, 24), 12, 12);
    }
    return image;
}

}  // namespace pelko
