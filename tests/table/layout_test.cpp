/*
 * Pins table geometry, fonts and felt colours to exact pixel values. ScaleFor turns a window
 * option into a table size and the factors Sx, Sy and Cs. ComputeTableLayout places hands, plates,
 * buttons and timers from that scale. The font helpers derive pixel heights from a base size, the
 * scale and per-role percentages. Rounding goes through RoundEven, so many expected values below
 * are worked out with half-to-even ties.
 */
#include "table_colour.h"
#include "table_fonts.h"
#include "table_layout.h"

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

namespace pelko {
namespace {

// Only exact halves go to the even neighbour; 2.4999 and 222.75 are not ties and round normally.
TEST(TableLayout, RoundingIsHalfToEven) {
    const struct { double v; int r; } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {7.5, 8}, {2.4999, 2}, {222.75, 223}};
    for (const auto& c : cases) EXPECT_EQ(RoundEven(c.v), c.r) << c.v;
}

TEST(TableLayout, HandFanOverlapsOrCentres) {
    // Twelve cards of the bottom seat in the small window overlap 44 pixels apart.
    const auto twelve = HandFan(560, 12, 71);
    // The step is a whole 44 for every card. (560 − 71) / 11 is about 44.45, yet the eleventh card
    // must sit at 440, not 444 or 445.
    ASSERT_EQ(twelve.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(twelve[i], 44 * i);
    // Three cards of seat 1 are centred with a 3-pixel gap.
    EXPECT_EQ(HandFan(290, 3, 71), (std::vector<int>{34, 108, 182}));
    // Each card counts as 74 pixels, its 71 plus the 3-pixel gap. Three cards need 222, so the
    // first starts at (290 − 222) / 2 = 34, and a lone card starts at (290 − 74) / 2 = 108.
    EXPECT_EQ(HandFan(290, 1, 71), (std::vector<int>{108}));
    EXPECT_TRUE(HandFan(290, 0, 71).empty());
    // A single card wider than its area stays centred instead of dividing by zero.
    EXPECT_EQ(HandFan(50, 1, 71).size(), 1u);
}

TEST(TableLayout, WindowSizesAndCardCells) {
    const struct { int option; QSize table; double cs; int pictureClass; QSize wide, narrow; } cases[] = {
        {1, {760, 500}, 1.0, 1, {71, 96}, {71, 96}},
        {3, {990, 650}, 1.3, 0, {92, 125}, {79, 125}},
        {4, {1290, 850}, 1.7, 0, {121, 163}, {104, 163}},
        {5, {1520, 1000}, 2.0, 2, {146, 198}, {126, 198}},
    };
    for (const auto& c : cases) {
        const TableScale s = ScaleFor(c.option);
        EXPECT_EQ(s.Table, c.table) << c.option;
        EXPECT_DOUBLE_EQ(s.Cs, c.cs);
        EXPECT_EQ(PictureClass(s.Cs), c.pictureClass);
        // At 1.3 the wide cell is round(71 × 1.3) x round(96 × 1.3) = 92 x 125, and at 1.7 it is
        // 121 x 163. At 2.0 it is 146 x 198, which is not 71 x 96 doubled.
        EXPECT_EQ(CardCell(s.Cs, true), c.wide);
        EXPECT_EQ(CardCell(s.Cs, false), c.narrow);
    }
    EXPECT_EQ(NarrowDeckSpacing(false, 1), 0);
    EXPECT_EQ(NarrowDeckSpacing(true, 5), 0);
    EXPECT_EQ(NarrowDeckSpacing(false, 5), 5);
    EXPECT_STREQ(WindowSizeHint(1), "760 x 500");
    EXPECT_STREQ(WindowSizeHint(4), "1290 x 850");
    EXPECT_STREQ(WindowSizeHint(5), "1520 x 1000");
    EXPECT_STREQ(WindowSizeHint(2), "");
}

TEST(TableLayout, FullScreenKeepsSizesAndMovesCentres) {
    // Sx = 1280 / 760 and Sy = 720 / 500. Cs takes the smaller, 1.44, so card cells keep their
    // proportions while positions stretch separately in x and y.
    const TableScale s = ScaleFor(FullScreen, {1280, 720});
    EXPECT_NEAR(s.Sx, 1.68421, 1e-5);
    EXPECT_DOUBLE_EQ(s.Sy, 1.44);
    EXPECT_DOUBLE_EQ(s.Cs, 1.44);
    EXPECT_EQ(PictureClass(s.Cs), 0);
    const TableLayout l = ComputeTableLayout(s, true);
    // round(1.6842 * 88) + round(0.2442 * 155 / 2), round(1.44 * 140), 223 x 137.
    EXPECT_EQ(l.Plate[0], QRect(167, 202, 223, 137));
    EXPECT_EQ(l.Cell, QSize(102, 138));
    EXPECT_EQ(l.HandArea[2].height(), 138);
    // The small-window button (495, 280, 200, 30) mapped through Sx and Sy: round(833.7),
    // round(403.2), round(336.8), round(43.2).
    EXPECT_EQ(l.ActionButton[0], QRect(834, 403, 337, 43));
    EXPECT_EQ(l.ActionButton[2].top(), 490);  // round(403.2 + 2 * 43.2)
}

TEST(TableLayout, SmallWindowPlaces) {
    const TableLayout l = ComputeTableLayout(ScaleFor(SmallWindow), true);
    EXPECT_EQ(l.HandArea[0], QRect(20, 10, 290, 96));
    EXPECT_EQ(l.HandArea[2], QRect(100, 395, 560, 96));
    EXPECT_EQ(l.Plate[1], QRect(518, 140, 155, 95));
    EXPECT_EQ(l.Speech[2], QRect(300, 370, 160, 20));
    EXPECT_TRUE(l.HandArea[3].isNull());
    EXPECT_TRUE(l.Plate[3].isNull());
    EXPECT_TRUE(l.Koloda.isNull());
    EXPECT_EQ(l.DealInfo, QRect(320, 5, 120, 150));
    EXPECT_EQ(l.ChatStrip, QRect(620, 373, 130, 90));
    // Under the strip: 463 + 1 + round(7.5) = 472; the send button at the strip's right.
    EXPECT_EQ(l.NameField, QRect(620, 472, 94, 20));
    EXPECT_EQ(l.NameFieldFontHeight, 14);
    // The 94-pixel name field, a one-pixel gap and the 35-pixel send button fill the 130-pixel
    // strip from 620 to 750. The button's top is one pixel below the strip's bottom at 463.
    EXPECT_EQ(l.SendButton, QRect(715, 464, 35, 35));
    EXPECT_EQ(l.ActionButton[0], QRect(495, 280, 200, 30));
    EXPECT_EQ(l.ActionButton[1], QRect(495, 310, 200, 30));
    EXPECT_EQ(l.ActionButton[2], QRect(495, 340, 200, 30));
    EXPECT_EQ(l.SeatTimer[0], QRect(255, 115, 20, 20));
    EXPECT_EQ(l.SeatTimer[1], QRect(685, 115, 20, 20));
    EXPECT_EQ(l.SeatTimer[2], QRect(370, 348, 20, 20));
}

TEST(TableLayout, LargeWindowPlaces) {
    // These places are the small window's doubled, e.g. Plate[1] and SeatTimer[2], while the hand
    // height is the 198 of the cell, not 2 × 96.
    const TableLayout l = ComputeTableLayout(ScaleFor(LargeWindow), false);
    EXPECT_EQ(l.HandArea[2], QRect(200, 790, 1120, 198));
    EXPECT_EQ(l.Cell, QSize(126, 198));
    EXPECT_EQ(l.Plate[1], QRect(1036, 280, 310, 190));
    EXPECT_EQ(l.SeatTimer[2], QRect(740, 696, 40, 40));
    EXPECT_EQ(l.SendButton, QRect(1430, 928, 70, 70));
}

TEST(TableFonts, FontSizeAndButtonFonts) {
    TableFonts f;
    f.Percent = {100, 120, 100, 50};  // serif, decor, fixed, conew
    EXPECT_EQ(f.FontSize(30, FontRole::Decor), 36);
    EXPECT_EQ(f.FontSize(25, FontRole::Conew), 12);  // 12.5 rounds to even
    EXPECT_EQ(f.FontSize(18, FontRole::Serif), 18);

    const TableFonts plain;
    const struct { double cs; bool small; int button; int list; QString listFace; bool listBold; } cases[] = {
        {1.0, true, 20, 11, "Fixedsys", false},
        {1.3, false, 23, 21, "Courier New", true},  // round(20 * 1.3 * 0.9) = 23, round(1.3 * 16) = 21
        {2.0, false, 36, 32, "Courier New", true},
    };
    // With plain fonts the small-window case gets button 20 and list 11, not the 18 and 16 that
    // round(20 × cs × 0.9) and round(16 × cs) would give at 1.0.
    for (const auto& c : cases) {
        const FontSpec b = TableButtonFont(plain, c.cs, c.small);
        EXPECT_EQ(b.PixelHeight, c.button) << c.cs;
        EXPECT_TRUE(b.Bold);
        EXPECT_EQ(b.Face, "Comic Sans MS");
        const FontSpec list = MenuListFont(plain, c.cs, c.small);
        EXPECT_EQ(list.PixelHeight, c.list) << c.cs;
        EXPECT_EQ(list.Face, c.listFace);
        EXPECT_EQ(list.Bold, c.listBold);
        EXPECT_TRUE(list.FixedPitch);
    }
    // The settings keep the roles in the order decor, serif, fixed, conew.
    const TableFonts fromFile = TableFonts::FromSettingsOrder({"Decor Face", "Serif Face", "Fix", "Con"}, {110, 90, 100, 80});
    EXPECT_EQ(fromFile.FaceOf(FontRole::Decor), "Decor Face");
    EXPECT_EQ(fromFile.FaceOf(FontRole::Serif), "Serif Face");
    EXPECT_EQ(TableButtonFont(fromFile, 2.0, false).PixelHeight, 40);  // round(22 * 2 * 0.9)
    EXPECT_EQ(WaitingLabelFont(fromFile).PixelHeight, 14);  // round(16 * 0.9)
}

// Colours 1 to 6 give fixed tones. Colour 0, colour 9, and colour 5 with picture 0 all give the
// same green. With the graphics flag set, colour 5 gives (120, 0, 200) instead.
TEST(TableColour, ByColourIndexAndSource) {
    const struct { int colour, picture; bool graphics; QRgb rgb; } cases[] = {
        {0, 2, false, qRgb(0, 128, 0)},    {1, 3, false, qRgb(128, 0, 0)},   {2, 3, false, qRgb(128, 64, 0)},
        {3, 3, false, qRgb(128, 128, 0)},  {4, 3, false, qRgb(0, 128, 128)}, {5, 3, false, qRgb(0, 0, 128)},
        {6, 3, false, qRgb(128, 0, 128)},  {5, 0, false, qRgb(0, 128, 0)},   {5, 3, true, qRgb(120, 0, 200)},
        {9, 3, false, qRgb(0, 128, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(TableColour(c.colour, c.picture, c.graphics), c.rgb) << c.colour;
}

}  // namespace
}  // namespace pelko
