// The program's own deck as the table draws it: the corner letters of each
// language (compared glyph region by glyph region, no stored pictures), and a
// card at every window size and device pixel ratio with its corner index inside
// the card and the picture made at the screen's own resolution.
#include "builtin_cards.h"
#include "card_art.h"
#include "lang.h"
#include "table_layout.h"
#include "table_paint.h"
#include "table_paint_furniture.h"

#include <QTest>

#include <optional>

using namespace pelko;

namespace {

const QRgb kGreen = qRgb(0, 128, 0);

// The upper-left index text (without its pip) of a face, in device pixels.
QImage IndexGlyph(const QImage& face) {
    const QSizeF logical = face.deviceIndependentSize();
    const QRectF box = art::IndexBox(int(logical.width()), int(logical.height()));
    const qreal dpr = face.devicePixelRatio();
    const QRect text(int(box.left() * dpr), int(box.top() * dpr), int(box.width() * dpr),
                     int(box.height() * 0.6 * dpr));
    return face.copy(text).convertToFormat(QImage::Format_ARGB32);
}

bool Inked(const QImage& glyph) {
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255 && qGray(glyph.pixel(x, y)) < 120) return true;
    return false;
}

bool Red(QRgb p) { return qRed(p) > 140 && qGreen(p) < 110 && qBlue(p) < 110; }

}  // namespace

class BuiltinCardsTest : public QObject {
    Q_OBJECT

private slots:
    void cornerLettersFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("letters");  // jack, queen, king, ace
        QTest::newRow("English") << int(kEnglish) << "JQKA";
        QTest::newRow("Russian") << int(kRussian) << QString::fromUtf8("ВДКТ");
        QTest::newRow("German") << int(kGerman) << "BDKA";
        QTest::newRow("French") << int(kFrench) << "VDRA";
        QTest::newRow("Spanish") << int(kSpanish) << "JQKA";
        QTest::newRow("Chinese") << int(kChinese) << "JQKA";
        QTest::newRow("Italian") << int(kItalian) << "JQKA";
        QTest::newRow("Czech") << int(kCzech) << "JQKA";
        QTest::newRow("Japanese") << int(kJapanese) << "JQKA";
        QTest::newRow("Korean") << int(kKorean) << "JQKA";
    }

    // The compiled-in table gives the letters; the drawn corner shows the same glyph
    // as every other language with that letter and another glyph where it differs.
    void cornerLettersFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, letters);
        const art::IndexLetters table = art::IndexLettersOf(language);
        for (int k = 0; k < 4; ++k) QCOMPARE(table.Courts[size_t(k)], QString(letters[k]));

        // Latin K and B and Cyrillic К and В are different letters that a face may draw alike.
        const auto alike = [](QChar a, QChar b) -> std::optional<bool> {
            if (a == b) return true;
            for (const char* twins : {"KК", "BВ"}) {
                const QString t = QString::fromUtf8(twins);
                if ((a == t[0] && b == t[1]) || (a == t[1] && b == t[0])) return std::nullopt;
            }
            return false;
        };
        const char* const spades[4] = {"Pi2J", "Pi3Q", "Pi4K", "Pi5A"};
        for (int k = 0; k < 4; ++k) {
            const QString code = QLatin1String(spades[k]);
            const QImage glyph = IndexGlyph(BuiltinCardFace(code, {69, 94}, 1, language));
            QVERIFY(Inked(glyph));
            for (const int other : {int(kEnglish), int(kRussian)}) {
                const auto same = alike(letters[k], art::IndexLettersOf(other).Courts[size_t(k)][0]);
                if (!same) continue;
                const QImage theirs = IndexGlyph(BuiltinCardFace(code, {69, 94}, 1, other));
                if (*same) QCOMPARE(glyph, theirs);
                else QVERIFY2(glyph != theirs, qPrintable(code));
            }
        }
        // The number cards do not change.
        QCOMPARE(IndexGlyph(BuiltinCardFace(QStringLiteral("Ch10"), {69, 94}, 1, language)),
                 IndexGlyph(BuiltinCardFace(QStringLiteral("Ch10"), {69, 94}, 1, kRussian)));
    }

    void aCardAtEverySizeKeepsItsIndexInside_data() {
        QTest::addColumn<int>("windowSize");
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 2.0})
            for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{
                     {"small", SmallWindow}, {"full screen 1280x720", FullScreen}, {"average 1", AverageWindow1},
                     {"average 2", AverageWindow2}, {"large", LargeWindow}})
                QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(QLatin1String(name)).arg(dpr)))
                    << size << dpr;
    }

    // The ten of hearts, the widest index, drawn through the table's card painting
    // onto a surface of the screen's resolution.
    void aCardAtEverySizeKeepsItsIndexInside() {
        QFETCH(int, windowSize);
        QFETCH(qreal, dpr);
        TablePaintContext ctx;
        ctx.Scale = ScaleFor(windowSize, QSize(1280, 720));
        ctx.Cell = CardCell(ctx.Scale.Cs, true);
        ctx.Colour = kGreen;
        ctx.Cards.PictureClass = PictureClass(ctx.Scale.Cs);
        ctx.Cards.BuiltinFaces = true;
        ctx.Dpr = dpr;
        const bool small = ctx.Cards.PictureClass == 1;
        QImage surface(ctx.Cell * dpr, QImage::Format_ARGB32_Premultiplied);
        surface.setDevicePixelRatio(dpr);
        surface.fill(kGreen);
        QPainter p(&surface);
        DrawCardFace(p, 0, 0, QString::fromUtf8("1ч"), ctx);
        p.end();

        // The face is made for the screen: the picture itself has the device size.
        const QSize faceSize = small ? QSize(69, 94) : ctx.Cell;
        const QImage face = BuiltinCardFace(QStringLiteral("Ch10"), faceSize, dpr, kEnglish, small ? 0 : ctx.S(8) / 2.0);
        QCOMPARE(face.size(), faceSize * dpr);
        QCOMPARE(face.devicePixelRatio(), dpr);

        // The index's ink, searched in the corner up to the middle of its column.
        const QPointF origin = small ? QPointF(1, 1) : QPointF(0, 0);
        const QRectF box = art::IndexBox(faceSize.width(), faceSize.height()).translated(origin);
        QRect ink;
        for (int y = 0; y < int(box.bottom() * dpr); ++y)
            for (int x = 0; x < int(box.center().x() * dpr); ++x)
                if (Red(surface.pixel(x, y))) ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        // At least one table pixel of card between the index and the card's edge.
        QVERIFY2(ink.left() >= int((origin.x() + 1) * dpr), qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.top() >= int((origin.y() + 1) * dpr), qPrintable(QString::number(ink.top())));
        // The whole cell is card, up to its last device pixel (nothing scaled up).
        // (The small cell's outline is the face's last column plus one.)
        QVERIFY(surface.pixel(surface.width() - 1 - (small ? int(dpr) - 1 : 0), surface.height() / 2) != kGreen);
    }

    void furnitureIsDrawnForItsSize_data() {
        QTest::addColumn<int>("windowSize");
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 2.0})
            for (const int size : {int(SmallWindow), int(AverageWindow1), int(LargeWindow)})
                QTest::newRow(qPrintable(QStringLiteral("size %1, ratio %2").arg(size).arg(dpr))) << size << dpr;
    }

    // The plate, a speech strip, the deal frame and a seat timer at the size of their
    // widgets: pictures of the screen's resolution, painted up to their edges.
    void furnitureIsDrawnForItsSize() {
        QFETCH(int, windowSize);
        QFETCH(qreal, dpr);
        const TableScale scale = ScaleFor(windowSize);
        const TableLayout layout = ComputeTableLayout(scale, true);
        const bool small = scale.IsSmall();
        const std::pair<QString, QSize> pieces[] = {
            {small ? "TabloSm" : "TabloBg", layout.Plate[0].size()},
            {small ? "SPRed" : "SPRedB", layout.Speech[0].size()},
            {small ? "RamkaBBSm" : "RamkaBBBg", layout.DealInfo.size()},
            {"GTimerY", layout.SeatTimer[0].size()},
        };
        for (const auto& [name, size] : pieces) {
            const QImage piece = FurnitureAt(name, size, dpr);
            QCOMPARE(piece.size(), size * dpr);
            QCOMPARE(piece.devicePixelRatio(), dpr);
            QCOMPARE(qAlpha(piece.pixel(piece.width() / 2, piece.height() / 2)), 255);
            // The picture reaches across the whole widget: its middle row is painted
            // a device pixel or two inside the left and right edges.
            const int y = piece.height() / 2;
            QVERIFY2(qAlpha(piece.pixel(int(2 * dpr), y)) > 0 && qAlpha(piece.pixel(piece.width() - 1 - int(2 * dpr), y)) > 0,
                     qPrintable(name));
        }
    }
};

QTEST_MAIN(BuiltinCardsTest)
#include "builtin_cards_qtest.moc"
