// The card button rendered off the screen and checked at chosen pixels.
#include "kav_cards_button_widget.h"
#include "program_faces.h"

#include <QEnterEvent>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace pelko;

namespace {

// Draws the button into a fully transparent ARGB32 image of its own size through DrawItem, passing
// the whole rectangle and the given state. Any pixel DrawItem leaves alone keeps alpha 0, and the
// checks below read such pixels as what is under the button. These tests use the three state flags
// as pressed, disabled and focused, in that order.
QImage Render(TKavCardsButton& b, ButtonDrawState state) {
    QImage img(b.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    b.DrawItem(p, QRect(QPoint(0, 0), b.size()), state);
    return img;
}

// pixel() of an ARGB32 image includes alpha, so expected colours get full alpha before they are
// compared with it.
QRgb Opaque(QRgb c) { return c | 0xFF000000u; }

}  // namespace

class ButtonTest : public QObject {
    Q_OBJECT

private slots:
    // A default button is 100 by 30 in DRed. Setting a height class resizes the widget, and at 45
    // the piece set is "R44" with 13-pixel caps.
    void Defaults() {
        TKavCardsButton b;
        QCOMPARE(b.size(), QSize(100, 30));
        QCOMPARE(b.ColorSB(), TColorSB::DRed);
        QCOMPARE(b.HeightSB(), THeightSB::D30);
        QCOMPARE(b.KLightSB(), 0);
        QVERIFY(b.Kontur());
        QVERIFY(b.Smooth());
        QVERIFY(!b.Nata());
        b.SetHeightSB(THeightSB::D45);
        QCOMPARE(b.height(), 45);
        QCOMPARE(PieceSet(b.height(), b.Nata()), QStringLiteral("R44"));
        QCOMPARE(CapWidth(b.height()), 13);
        b.SetHeightSB(THeightSB::D60);
        QCOMPARE(b.height(), 60);
    }

    void PressingShiftsFaceAndCaptionByOnePixel() {
        TKavCardsButton b(QStringLiteral("Ok"));
        b.resize(120, 30);
        b.SetFontColor(Qt::white);
        const QImage up = Render(b, {});
        const QImage down = Render(b, {true, false, false});
        // Every pressed pixel at (x+1, y+1) must equal the released one at (x, y). The released
        // image's last row and column are skipped because they move off the image.
        for (int y = 0; y + 1 < up.height(); ++y)
            for (int x = 0; x + 1 < up.width(); ++x)
                QCOMPARE(down.pixel(x + 1, y + 1), up.pixel(x, y));
        // What the face left behind shows what is under the button.
        QCOMPARE(qAlpha(down.pixel(60, 0)), 0);
        // The released face does cover row 0 at x 60, so the transparent pixel in the pressed
        // image shows the face moved down rather than being absent.
        QVERIFY(qAlpha(up.pixel(60, 0)) == 255);
    }

    void GradientBodyAtStandardHeightsAndPieceBodyOtherwise() {
        TKavCardsButton b;
        b.resize(120, 30);
        b.SetColorSB(TColorSB::DGreen);
        QImage img = Render(b, {});
        // At height 30 each sampled row is exactly the gradient entry for that row, recoloured to
        // DGreen with no lightening, with full alpha on both sides of the comparison.
        for (int row : {0, 3, 14, 27})
            QCOMPARE(img.pixel(60, row), Opaque(RecolourRgb(GradientRows(30)[row] | 0xFF000000u, TColorSB::DGreen, 0)));
        // Lightening 50 halves every channel's distance to white.
        b.SetKLightSB(50);
        img = Render(b, {});
        QCOMPARE(img.pixel(60, 3), Opaque(RecolourRgb(GradientRows(30)[3] | 0xFF000000u, TColorSB::DGreen, 50)));
        // The last row of the face is left to what is under the button.
        QCOMPARE(qAlpha(img.pixel(60, 29)), 0);

        // DCards at height 30 stretches the recoloured middle piece instead.
        b.SetKLightSB(0);
        b.SetColorSB(TColorSB::DCards);
        img = Render(b, {});
        // The expected source is the R29_2 piece recoloured to DCards with no lightening, before
        // any stretching.
        const QImage body = RecolourImage(ButtonPiece(QStringLiteral("R29_2")), TColorSB::DCards, 0, false);
        // The piece is stretched to 29 rows: the pixel comes from the matching row.
        for (int row : {0, 3, 14, 27}) {
            // The row is mapped into the piece with integer division, so for a piece of exactly 29
            // rows y equals row. Any column and one row either side are accepted, so rounding in
            // the stretch and horizontal variation in the piece do not matter.
            const int y = row * body.height() / 29;
            bool found = false;
            for (int x = 0; x < body.width(); ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    if (y + dy >= 0 && y + dy < body.height() && body.pixel(x, y + dy) == img.pixel(60, row)) found = true;
            QVERIFY2(found, qPrintable(QString::number(row)));
        }
    }

    void DisabledFaceIsLightenedLikeADisabledDownloadButton() {
        // The cases cover gradient bodies, the stretched DCards body and an extra height of 36.
        const struct {
            TColorSB Style;
            int Height;
        } cases[] = {{TColorSB::DRed, 30}, {TColorSB::DNavy, 45}, {TColorSB::DCards, 30}, {TColorSB::DRed, 36}};
        for (const auto& c : cases) {
            TKavCardsButton b;
            b.resize(140, c.Height);
            b.SetColorSB(c.Style);
            const QImage enabled = Render(b, {});
            const QImage disabled = Render(b, {false, true, false});
            // The disabled face is the enabled one lightened by 50: every channel
            // halfway to white.
            b.SetKLightSB(50);
            // Whole images are compared, so the disabled state may change nothing but the
            // lightening.
            QCOMPARE(disabled, Render(b, {}));
            // ... which reads clearly apart from the enabled face.
            long lift = 0, pixels = 0;
            // Averages the gray lift over an inner block clear of the edges. At height 30 that is
            // rows 2 to 26 and columns 20 to 119, 2500 pixels, and the integer mean must reach 50
            // gray levels.
            for (int y = 2; y < c.Height - 3; ++y)
                for (int x = 20; x < 120; ++x) {
                    const QRgb e = enabled.pixel(x, y), d = disabled.pixel(x, y);
                    lift += qGray(d) - qGray(e);
                    ++pixels;
                }
            QVERIFY2(lift / pixels >= 50, qPrintable(QString::number(lift / pixels)));
        }
    }

    // The long caption cannot fit 100 pixels at 20 px, so CaptionFont returns a smaller size.
    // ShareCaptionSize then writes that fitted size into both buttons' fonts, and the long one
    // needs no further shrinking at it.
    void NeighboursShareTheSizeOfTheLongestCaption() {
        TKavCardsButton shortOne(QStringLiteral("Exit")), longOne(QStringLiteral("Meilleurs joueurs du club"));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        for (TKavCardsButton* b : {&shortOne, &longOne}) {
            b->resize(100, 30);
            b->setFont(f);
        }
        const int fitted = longOne.CaptionFont().pixelSize();
        QVERIFY(fitted < 20);
        ShareCaptionSize({&shortOne, &longOne});
        QCOMPARE(shortOne.font().pixelSize(), fitted);
        QCOMPARE(longOne.font().pixelSize(), fitted);
        QCOMPARE(longOne.CaptionFont().pixelSize(), fitted);
    }

    // The outline is a one-pixel line in (255, 200, 200), inset 8 from the sides and 5 from top
    // and bottom. On a 120 by 36 button its edges lie on x 8 and 111 and on y 5 and 30, and the
    // rows and column next to them are checked not to carry the pen.
    void FocusOutlineOfA36PixelButton() {
        TKavCardsButton b;
        b.resize(120, 36);
        QCOMPARE(CapWidth(36), 10);
        const QRgb pen = qRgb(255, 200, 200);
        const QImage img = Render(b, {false, false, true});
        // Inset (8, 5): the outline's straight edges.
        QCOMPARE(img.pixel(60, 5), pen);
        QCOMPARE(img.pixel(60, 36 - 5 - 1), pen);
        QCOMPARE(img.pixel(8, 18), pen);
        QCOMPARE(img.pixel(120 - 8 - 1, 18), pen);
        QVERIFY(img.pixel(60, 4) != pen);
        QVERIFY(img.pixel(7, 18) != pen);
        QVERIFY(img.pixel(60, 6) != pen);
        // Pressed: one pixel down and right.
        const QImage pressed = Render(b, {true, false, true});
        QCOMPARE(pressed.pixel(61, 6), pen);
        QCOMPARE(pressed.pixel(9, 19), pen);
        // No outline without Kontur or without focus.
        b.SetKontur(false);
        QVERIFY(Render(b, {false, false, true}).pixel(60, 5) != pen);
    }

    // At height 30 the dots are 4 pixels wide and start 10 pixels in. That covers columns 10 to 13
    // on the left and 106 to 109 on the right, so 12 and 108 fall inside, and row 15 falls inside
    // rows 13 to 16.
    void NataFocusDots() {
        TKavCardsButton b;
        b.resize(120, 30);
        b.SetNata(true);
        const QImage img = Render(b, {false, false, true});
        // Diameter 4 at height 30, 10 pixels in from each edge, centred on row 13..16.
        QCOMPARE(img.pixel(12, 15), qRgb(255, 255, 0));
        QCOMPARE(img.pixel(120 - 10 - 2, 15), qRgb(255, 255, 0));
    }

    void CaptionColours() {
        TKavCardsButton b(QStringLiteral("MMMM"));
        b.resize(160, 45);
        QFont f = b.font();
        f.setPixelSize(30);
        f.setBold(true);
        b.setFont(f);
        b.SetFontColor(QColor(0, 0, 0));
        b.SetColorMouse(QColor(0, 255, 255));
        b.SetLightFont(true);
        b.SetGrayDis(true);
        // Searches the whole image for an exact colour, so antialiased caption edges do not matter
        // as long as one pixel carries that colour.
        const auto has = [](const QImage& img, QRgb c) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) == c) return true;
            return false;
        };
        QVERIFY(has(Render(b, {}), qRgb(0, 0, 0)));
        // With GrayDis set, the disabled caption is drawn in (192, 192, 192) instead of the font
        // colour.
        QVERIFY(has(Render(b, {false, true, false}), qRgb(192, 192, 192)));

        int entered = 0, left = 0;
        b.OnMouseEnter = [&](TKavCardsButton*) { ++entered; };
        b.OnMouseLeave = [&](TKavCardsButton*) { ++left; };
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // sendEvent delivers the event synchronously, so the hover state and the enter counter are
        // already updated when it returns.
        QCoreApplication::sendEvent(&b, &enter);
        QVERIFY(b.IsHovered());
        QCOMPARE(entered, 1);
        QVERIFY(has(Render(b, {}), qRgb(0, 255, 255)));
        // While hovered, the caption takes the mouse colour and no pixel keeps the plain black.
        QVERIFY(!has(Render(b, {}), qRgb(0, 0, 0)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&b, &leave);
        QVERIFY(!b.IsHovered());
        QCOMPARE(left, 1);

        // OnDrawButton comes after the caption.
        bool drawn = false;
        // The handler only records whether it got this button and a rectangle as large as the
        // button, which Render always passes.
        b.OnDrawButton = [&](TKavCardsButton* sender, QPainter&, const QRect& r, ButtonDrawState) {
            drawn = sender == &b && r.size() == b.size();
        };
        Render(b, {});
        QVERIFY(drawn);
    }

    // A solid green 16 by 16 glyph. For each case its top-left and bottom-right pixels must be
    // green at the expected place and the pixel diagonally above-left must not be, which pins the
    // position exactly.
    void GlyphPlaces() {
        QPixmap glyph(16, 16);
        glyph.fill(QColor(0, 255, 0));
        const struct { int h; TButtonLayout layout; QPoint at; } cases[] = {
            {30, TButtonLayout::GlyphLeft, {15, 6}},    // round(6.5) = 6
            {45, TButtonLayout::GlyphLeft, {18, 14}},
            {36, TButtonLayout::GlyphLeft, {16, 10}},   // round(1.6 * 10), round(9.5) = 10
            {30, TButtonLayout::GlyphRight, {120 - 15 - 16, 6}},
            {30, TButtonLayout::GlyphTop, {52, 6}},
        };
        for (const auto& c : cases) {
            TKavCardsButton b;
            b.resize(120, c.h);
            b.SetGlyph(glyph);
            b.SetLayout(c.layout);
            const QImage img = Render(b, {});
            QCOMPARE(img.pixel(c.at), qRgb(0, 255, 0));
            QCOMPARE(img.pixel(c.at + QPoint(15, 15)), qRgb(0, 255, 0));
            QVERIFY(img.pixel(c.at - QPoint(1, 1)) != qRgb(0, 255, 0));
        }
    }

    void LatinAndCyrillicCaptionsInOneFamily() {
        // The ComicFamily family must be installed, or the test stops here with that hint.
        QVERIFY2(QFontDatabase::hasFamily(ComicFamily()), "scripts/setup installs fonts-sil-andika");
        UseProgramFaces();
        TKavCardsButton b(QString::fromUtf8("Pelko \u041F\u0435\u043B\u043A\u043E"));
        b.resize(300, 30);
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setPixelSize(20);
        f.setBold(true);
        b.setFont(f);
        // Lays out the caption on one line with the font the button draws with, after
        // UseProgramFaces has taken effect.
        QTextLayout layout(b.text(), b.CaptionFont());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QSet<QString> families;
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families << run.rawFont().familyName().toLower();
            glyphs += int(run.glyphIndexes().size());
        }
        // One glyph per UTF-16 unit of the caption, and every glyph run from the single family
        // ComicFamily, compared in lower case.
        QCOMPARE(glyphs, int(b.text().size()));
        QCOMPARE(families, QSet<QString>{ComicFamily().toLower()});
    }

    void MarginLeftAlignsTheCaption() {
        TKavCardsButton b(QStringLiteral("I"));
        b.resize(200, 30);
        b.SetFontColor(QColor(0, 0, 0));
        b.SetMargin(0);
        QFont f = b.font();
        f.setPixelSize(20);
        f.setBold(true);
        b.setFont(f);
        const QImage img = Render(b, {});
        // The caption starts 25 pixels in (no glyph); the body rows 8..22 are all
        // bright red, so the first dark pixel there is the caption's.
        int firstBlack = -1;
        // Columns are scanned left to right. break only leaves the row loop, and the column loop
        // then stops through its firstBlack < 0 test. A red value below 60 separates the dark
        // caption from the bright body.
        for (int x = 0; x < img.width() && firstBlack < 0; ++x)
            for (int y = 8; y <= 22; ++y)
                if (qAlpha(img.pixel(x, y)) == 255 && qRed(img.pixel(x, y)) < 60) {
                    firstBlack = x;
                    break;
                }
        // The range 25 to 39 leaves room for the side bearing of a bold 20 px I.
        QVERIFY2(firstBlack >= 25 && firstBlack < 40, qPrintable(QString::number(firstBlack)));
    }
};

// Builds the application object and runs each private slot as a test.
QTEST_MAIN(ButtonTest)
#include "button_qtest.moc"
