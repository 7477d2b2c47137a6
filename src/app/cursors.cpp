#include "cursors.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryFile>

#include "asset_package.h"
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

// The first "icon" chunk of a RIFF "ACON" animated cursor: an ordinary .cur file.
QByteArray FirstAniFrame(const QByteArray& ani) {
    if (ani.size() < 12 || !ani.startsWith("RIFF") || ani.mid(8, 4) != "ACON") return {};
    qsizetype pos = 12;
    while (pos + 8 <= ani.size()) {
        const QByteArray id = ani.mid(pos, 4);
        const auto* p = reinterpret_cast<const uchar*>(ani.constData() + pos + 4);
        const quint32 size = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        if (id == "LIST") {
            pos += 12;  // descend: "LIST", size, list type ("fram")
            continue;
        }
        if (size > quint32(ani.size() - pos - 8)) return {};
        if (id == "icon") return ani.mid(pos + 8, qsizetype(size));
        pos += 8 + qsizetype(size) + (size & 1);
    }
    return {};
}

}  // namespace

QCursor CursorFromResource(const QByteArray& bytes, const QCursor& fallback) {
    if (bytes.isEmpty()) return fallback;
    // Through a file of our own in the temporary folder (never the program folder,
    // which may be read-only or shared by two running copies).
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/pelko-cursor-XXXXXX.ani"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) return fallback;
    file.seek(0);
    QByteArray data = file.readAll();
    file.close();
    if (data.startsWith("RIFF")) data = FirstAniFrame(data);
    if (data.size() < 22) return fallback;
    // A .cur file keeps its hot spot in the first directory entry.
    int hotX = 0, hotY = 0;
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    if (d[2] == 2) {
        hotX = d[10] | d[11] << 8;
        hotY = d[12] | d[13] << 8;
    }
    QImage image;
    QByteArray asIcon = data;
    asIcon[2] = 1;  // read the picture as an icon; the hot spot is taken above
    if (!image.loadFromData(asIcon, "ICO") || image.isNull()) return fallback;
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

CursorSet LoadCursorSet(bool own) {
    CursorSet set;
    // Pixmap cursors need a GUI application; anything else keeps the system's set.
    if (!own || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return set;
    // The program's cursor resources when it has them, else the drawn red set.
    auto resource = [](ResourceType type, const char* name) {
        return BuiltinResource(type, QString::fromLatin1(name)).value_or(QByteArray());
    };
    set.Normal = CursorFromResource(resource(ResourceType::Cursor, "CURARROW"), RedArrow());
    set.Hand = CursorFromResource(resource(ResourceType::AniCursor, "CURHAND"), RedHand());
    set.Wait = CursorFromResource(resource(ResourceType::AniCursor, "CURWAIT"), RedHourglass());
    set.Edit = CursorFromResource(resource(ResourceType::AniCursor, "CUREDIT"), RedBeam());
    return set;
}

}  // namespace pelko
