/*
 * Checks the colour rewrites used for table pictures and the rules that size and mark buttons.
 * RecolourRgb moves channels by a TColorSB style, then lightens each channel toward white by a
 * percentage. RecolourNataRgb adds a distance-from-red test, and RecolourImage applies a style to
 * a whole picture keeping alpha. The button helpers pick piece sets, caps, focus marks and
 * gradients from the button height.
 */
#include "kav_cards_button_rules.h"
#include "recolour.h"
#include "table_layout.h"
#include "table_paint_scale.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(Recolour, EveryStyle) {
    const QRgb sample = qRgb(200, 100, 50);
    // For (200, 100, 50): DGreen swaps red and green, DNavy swaps red and blue, and DBlue gives
    // (B, R, R). DYellow sets green to red and DViolet sets blue to red. DCards gives (round(0.7
    // R), 0, R) in both cases here.
    const struct { TColorSB style; QRgb in, out; } cases[] = {
        {TColorSB::DRed, sample, qRgb(200, 100, 50)},
        {TColorSB::DGreen, sample, qRgb(100, 200, 50)},
        {TColorSB::DBlue, sample, qRgb(50, 200, 200)},
        {TColorSB::DNavy, sample, qRgb(50, 100, 200)},
        {TColorSB::DYellow, sample, qRgb(200, 200, 50)},
        {TColorSB::DViolet, sample, qRgb(200, 100, 200)},
        // B' = round(0.7 * 50) = 35, G' = 35 + round(0.4 * 165) = 101.
        {TColorSB::DOrang, sample, qRgb(200, 101, 35)},
        // Only reddish colours are turned orange.
        {TColorSB::DOrang, qRgb(100, 150, 50), qRgb(100, 150, 50)},
        {TColorSB::DCards, sample, qRgb(140, 0, 200)},
        {TColorSB::DCards, qRgb(255, 10, 10), qRgb(178, 0, 255)},  // 178.5 rounds to even
    };
    for (const auto& c : cases) EXPECT_EQ(RecolourRgb(c.in, c.style, 0), c.out) << int(c.style);
}

TEST(Recolour, LighteningHalvesTheDistanceToWhite) {
    // 227.5, 177.5 and 152.5 round to even.
    EXPECT_EQ(RecolourRgb(qRgb(200, 100, 50), TColorSB::DRed, 50), qRgb(228, 178, 152));
    EXPECT_EQ(RecolourRgb(qRgb(200, 100, 50), TColorSB::DGreen, 50), qRgb(178, 228, 152));
    // At 100 % every channel reaches 255, at 0 % nothing changes, and alpha passes through
    // unchanged.
    EXPECT_EQ(LightenRgb(qRgb(0, 255, 100), 100), qRgb(255, 255, 255));
    EXPECT_EQ(LightenRgb(qRgba(10, 20, 30, 77), 0), qRgba(10, 20, 30, 77));
    EXPECT_EQ(qAlpha(LightenRgb(qRgba(10, 20, 30, 77), 40)), 77);
}

// The distance is Euclidean from pure red: (40, 40, 40) is √(215² + 40² + 40²) ≈ 222.3 away.
TEST(Recolour, NataKeepsFarPixelsUnderCardsAndNeverLightensThem) {
    const QRgb body = qRgb(250, 10, 10);  // close to red
    const QRgb dark = qRgb(40, 40, 40);   // 222 away from red
    EXPECT_EQ(RecolourNataRgb(body, TColorSB::DCards, 0), qRgb(150, 7, 250));
    EXPECT_EQ(RecolourNataRgb(dark, TColorSB::DCards, 50), dark);
    // This pixel is far from red; DGreen still swaps its channels, but the 50 % lightening is not
    // applied.
    EXPECT_EQ(RecolourNataRgb(qRgb(60, 30, 200), TColorSB::DGreen, 50), qRgb(30, 60, 200));
    // Swapped to (10, 250, 10), then halfway to white: 10 + 122.5 = 132.5 and 250 + 2.5 = 252.5,
    // both rounding to even.
    EXPECT_EQ(RecolourNataRgb(body, TColorSB::DGreen, 50), qRgb(132, 252, 132));
    EXPECT_EQ(RecolourNataRgb(body, TColorSB::DRed, 0), body);
}

TEST(Recolour, WholePicture) {
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(200, 0, 0, 255));
    img.setPixel(1, 0, qRgba(100, 0, 0, 0));
    const QImage blue = RecolourImage(img, TColorSB::DBlue, 0, false);
    EXPECT_EQ(blue.pixel(0, 0), qRgba(0, 200, 200, 255));
    EXPECT_EQ(qAlpha(blue.pixel(1, 0)), 0);
    EXPECT_EQ(RecolourImage(img, TColorSB::DRed, 0, false).pixel(0, 0), img.pixel(0, 0));
}

// Heights 20 and 30 use R29, 36 and 45 use R44, and 46 to 70 use R59; the flag swaps the leading R
// for Q. Only 30, 45 and 60 get a nonzero height class and a gradient of h − 1 rows.
TEST(ButtonRules, PieceSetsCapsAndFocusMarks) {
    const struct { int h; QString set; int cap, cls; int ix, iy, corner, dot, dotInset; } cases[] = {
        {20, "R29", 5, 0, 4, 3, 6, 3, 5},
        {30, "R29", 8, 1, 7, 4, 7, 4, 10},
        {36, "R44", 10, 0, 8, 5, 10, 5, 10},
        {45, "R44", 13, 2, 9, 5, 9, 5, 13},
        {46, "R59", 13, 0, 10, 5, 10, 6, 13},
        {60, "R59", 17, 3, 11, 6, 11, 6, 15},
        {70, "R59", 20, 0, 16, 6, 12, 7, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PieceSet(c.h, false), c.set) << c.h;
        EXPECT_EQ(PieceSet(c.h, true), QString(c.set).replace(0, 1, "Q"));
        EXPECT_EQ(CapWidth(c.h), c.cap) << c.h;
        EXPECT_EQ(HeightClass(c.h), c.cls);
        const FocusOutline f = FocusOutlineFor(c.h, TColorSB::DRed);
        EXPECT_EQ(f.InsetX, c.ix) << c.h;
        EXPECT_EQ(f.InsetY, c.iy) << c.h;
        EXPECT_EQ(f.Corner, c.corner) << c.h;
        const FocusDots d = FocusDotsFor(c.h, TColorSB::DRed);
        EXPECT_EQ(d.Diameter, c.dot) << c.h;
        EXPECT_EQ(d.Inset, c.dotInset) << c.h;
        EXPECT_EQ(d.Top, RoundEven(c.h / 2.0 - c.dot / 2.0));
    }
    EXPECT_EQ(GradientRows(30).size(), 29u);
    EXPECT_EQ(GradientRows(45).size(), 44u);
    EXPECT_EQ(GradientRows(60).size(), 59u);
    EXPECT_TRUE(GradientRows(36).empty());
    EXPECT_EQ(GradientRows(60)[3], 0xF3B7B7u);
    EXPECT_EQ(GlyphLeft(45), 18);
    EXPECT_EQ(GlyphLeft(36), 16);
    EXPECT_EQ(CaptionIndent(60, 16), 46);
    EXPECT_EQ(CaptionIndent(36, 16), 42);
    EXPECT_EQ(FocusOutlineFor(30, TColorSB::DCards).Colour, qRgb(200, 175, 50));
    EXPECT_EQ(FocusDotsFor(30, TColorSB::DNavy).Colour, qRgb(0, 128, 0));
}

TEST(TableScaling, BilinearOnATinyPicture) {
    QImage src(2, 2, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(0, 0, 0, 255));
    src.setPixel(1, 0, qRgba(100, 0, 0, 255));
    src.setPixel(0, 1, qRgba(0, 200, 0, 255));
    src.setPixel(1, 1, qRgba(100, 200, 0, 0));
    const QImage out = ScaleBilinear(src, {4, 4});
    ASSERT_EQ(out.size(), QSize(4, 4));
    // At (1, 2) red 100 is weighted by 0.25 and green 200 by 0.5, giving 25 and 100.
    EXPECT_EQ(out.pixel(0, 0), qRgba(0, 0, 0, 255));
    // x = 1 samples 0.25, y = 2 samples 0.5.
    EXPECT_EQ(out.pixel(1, 2), qRgba(25, 100, 0, 223));  // alpha 255 - 0.125 * 255 = 223.1
    // Unlike ScalePng, which gave a blank canvas of the asked size, a target side of 1 here
    // returns a picture of the 2 x 2 source size.
    EXPECT_EQ(ScaleBilinear(src, {1, 5}).size(), QSize(2, 2));
}

}  // namespace
}  // namespace pelko
