// Cursor resources: a .cur and an animated .ani are read through a temporary file
// with their hot spot; anything unreadable falls back instead of stopping the program.
#include "cursors_widget.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace pelko;

namespace {

// Saves a 32 by 32 red image as ICO, then patches its header into a cursor. Byte 2 is the type
// field, and in a cursor's directory entry bytes 10 and 12 hold the hot spot x and y. Only the low
// byte of each is written, so hot spots must stay below 256. Returns empty if ICO cannot be
// written.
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

// Writes v as four little-endian bytes, the byte order RIFF sizes use.
QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i));
    return b;
}

// Wraps one cursor into a minimal RIFF ACON file: an anih chunk of 36 zero bytes and a LIST "fram"
// holding one "icon" chunk. The LIST size counts "fram" (4), the icon chunk header (8) and the
// cursor bytes.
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
        // 60 bytes are RIFF tag and size (8), "ACON" (4), the anih chunk (8 + 36) and the "LIST"
        // tag, so the cut ends before the frame list's size.
        QTest::newRow("cut animated cursor") << AniFile(cur).left(60) << false << QPoint();
    }
    void resources() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        // Snapshot of the temporary files with the cursor prefix, so the final check shows the
        // loader removed its own file whatever the outcome.
        const QStringList before = QDir::temp().entryList({QStringLiteral("pelko-cursor-*")});
        const QCursor c = CursorFromResource(bytes, QCursor(Qt::ForbiddenCursor));
        // A loaded cursor is a bitmap cursor. On failure the fallback passed in, ForbiddenCursor,
        // comes back instead.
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
        // Each of the four cursors of the own set is a bitmap cursor, while without the own set
        // Normal is the plain arrow.
        for (const QCursor* c : {&own.Normal, &own.Hand, &own.Wait, &own.Edit}) QCOMPARE(c->shape(), Qt::BitmapCursor);
        QCOMPARE(LoadCursorSet(false).Normal.shape(), Qt::ArrowCursor);
        // The program's own animated cursors are read whole from its resources.
        QVERIFY(own.HandFrames.Animated());
        QVERIFY(own.WaitFrames.Frames.size() >= 8);
        QCOMPARE(own.Hand.hotSpot(), QPoint(11, 1));
        QCOMPARE(own.Normal.hotSpot(), QPoint(1, 1));
    }
    void animatedCursorFramesAndRates() {
        // Two frames with the header's rate of 30 jiffies, and optionally a "rate"
        // chunk of 6 and 12 jiffies (100 and 200 ms).
        const QByteArray cur = CurFile(3, 4);
        auto ani = [&](bool withRate) {
            // After the tag and size, the header holds size 36, 2 frames, 2 steps, 16 zero bytes,
            // a rate of 30 jiffies and flags 1. A jiffy is a sixtieth of a second, so 30 gives 500
            // ms, and the rate chunk's 6 and 12 give 100 and 200 ms.
            QByteArray header = "anih" + Le32(36) + Le32(36) + Le32(2) + Le32(2) + QByteArray(16, 0) + Le32(30) + Le32(1);
            QByteArray rate = withRate ? "rate" + Le32(8) + Le32(6) + Le32(12) : QByteArray();
            QByteArray icons = "icon" + Le32(quint32(cur.size())) + cur + "icon" + Le32(quint32(cur.size())) + cur;
            QByteArray frames = "LIST" + Le32(quint32(4 + icons.size())) + "fram" + icons;
            QByteArray body = "ACON" + header + rate + frames;
            return "RIFF" + Le32(quint32(body.size())) + body;
        };
        const AnimatedCursor a = AnimatedCursorFromResource(ani(true), QCursor());
        QCOMPARE(a.Frames.size(), 2);
        QCOMPARE(a.DelaysMs, QList<int>({100, 200}));
        QCOMPARE(a.Frames[1].hotSpot(), QPoint(3, 4));
        QCOMPARE(AnimatedCursorFromResource(ani(false), QCursor()).DelaysMs, QList<int>({500, 500}));
        // A frame that cannot be read makes the whole cursor fall back.
        QByteArray broken = ani(true);
        // Overwrites the first 10 bytes of the second frame's cursor data, just past its "icon"
        // tag and size, so that frame cannot be read.
        broken.replace(broken.lastIndexOf("icon") + 8, 10, QByteArray(10, 'x'));
        const AnimatedCursor b = AnimatedCursorFromResource(broken, QCursor(Qt::ForbiddenCursor));
        // The result is one frame holding the fallback, not the frame that did read.
        QCOMPARE(b.Frames.size(), 1);
        QCOMPARE(b.Frames[0].shape(), Qt::ForbiddenCursor);
    }
    void animatorMovesOnlyUnderThePointer() {
        const CursorSet own = LoadCursorSet(true);
        QWidget w;
        w.resize(50, 50);
        CursorAnimator animator;
        animator.Show(&w, own.WaitFrames);
        // qWait keeps the event loop running for 300 ms. The widget is hidden, so the animator
        // must not advance.
        QTest::qWait(300);  // not on the screen: the first frame stays
        QCOMPARE(animator.FramesShown(&w), 1);
        w.show();
        w.setAttribute(Qt::WA_UnderMouse);
        // Marking the widget as under the mouse lets the animator run. QTRY_VERIFY polls with the
        // event loop running until three frames have been shown or its timeout passes.
        QTRY_VERIFY(animator.FramesShown(&w) >= 3);
    }
};

QTEST_MAIN(CursorsTest)
#include "cursors_qtest.moc"
