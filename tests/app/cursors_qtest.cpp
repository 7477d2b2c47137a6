// Cursor resources: a .cur and an animated .ani are read through a temporary file
// with their hot spot; anything unreadable falls back instead of stopping the program.
#include "cursors.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace pelko;

namespace {

// Lets Qt save a 32×32 red image as an icon, then patches its header into a cursor: byte 2 is the
// type word, and bytes 10 and 12, the planes and bit-count fields of the first directory entry,
// hold the hot spot in a cursor. Only the low bytes are set, so each coordinate must stay under
// 256. Returns empty if no ICO writer is available.
QByteArray CurFile(int hotX, int hotY) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray ico;
    QBuffer buffer(&ico);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "ICO")) return {};
    ico[2] = 2;  // type: cursor
    ico[10] = char(hotX);
    ico[12] = char(hotY);
    return ico;
}

// Little-endian, as RIFF needs: 36 gives the bytes 0x24 0 0 0.
QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i));
    return b;
}

// Wraps one cursor as a single-frame animated cursor, with a zeroed 36-byte "anih" header. The
// LIST size counts "fram", the 8-byte "icon" chunk header and the cursor bytes; the RIFF size
// counts everything after itself.
QByteArray AniFile(const QByteArray& cur) {
    QByteArray header = "anih" + Le32(36) + QByteArray(36, 0);
    QByteArray frames = "LIST" + Le32(quint32(4 + 8 + cur.size())) + "fram" + "icon" + Le32(quint32(cur.size())) + cur;
    QByteArray body = "ACON" + header + frames;
    return "RIFF" + Le32(quint32(body.size())) + body;
}

}  // namespace

class CursorsTest : public QObject {
    Q_OBJECT
private slots:
    void resources_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QPoint>("hotSpot");
        const QByteArray cur = CurFile(5, 7);
        QVERIFY(!cur.isEmpty());
        QTest::newRow("cursor") << cur << true << QPoint(5, 7);
        QTest::newRow("animated cursor") << AniFile(cur) << true << QPoint(5, 7);
        QTest::newRow("empty") << QByteArray() << false << QPoint();
        QTest::newRow("bad bytes") << QByteArray(300, 'x') << false << QPoint();
        // 8 bytes of RIFF header, 4 of "ACON" and 44 of "anih" make 56, so 60 bytes stop right
        // after the "LIST" tag, with no frame.
        QTest::newRow("cut animated cursor") << AniFile(cur).left(60) << false << QPoint();
    }
    void resources() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        // Names taken before the load, so only files this load leaves behind would make the lists
        // differ.
        const QStringList before = QDir::temp().entryList({QStringLiteral("pelko-cursor-*")});
        // A fallback other than the arrow, so a failed load shows as this shape and not as a
        // default.
        const QCursor c = CursorFromResource(bytes, QCursor(Qt::ForbiddenCursor));
        QCOMPARE(c.shape() == Qt::BitmapCursor, loaded);
        if (loaded) {
            QTEST(c.hotSpot(), "hotSpot");
            QCOMPARE(c.pixmap().size(), QSize(32, 32));
        } else {
            QCOMPARE(c.shape(), Qt::ForbiddenCursor);
        }
        // The temporary file is gone again.
        QCOMPARE(QDir::temp().entryList({QStringLiteral("pelko-cursor-*")}), before);
    }
    void ownSetIsDrawn() {
        const CursorSet own = LoadCursorSet(true);
        // The own set has to be drawn in all four cursors, while the system set gives a plain
        // arrow.
        for (const QCursor* c : {&own.Normal, &own.Hand, &own.Wait, &own.Edit}) QCOMPARE(c->shape(), Qt::BitmapCursor);
        QCOMPARE(LoadCursorSet(false).Normal.shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(CursorsTest)
#include "cursors_qtest.moc"
