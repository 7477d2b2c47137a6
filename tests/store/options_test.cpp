/*
 * Tests the option dialog's rules as plain functions on TSettings, with no dialog involved. They
 * cover which window sizes fit a screen, how size, back style, fonts, design and the salute depend
 * on one another, and when download buttons are offered.
 */
#include "options_rules.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(OptionsRules, SizeListKeepsWhatTheScreenHolds) {
    struct Case {
        int W, H, Items;
    } cases[] = {
        {1280, 1024, 3},  // small, full screen, average 1
        {800, 600, 2},   {990, 670, 3},   {989, 1200, 2},  {1290, 870, 4},
        {1519, 1200, 4}, {1520, 1019, 4}, {1520, 1020, 5}, {3840, 2160, 5},
    };
    // Neighbouring cases show the limits: 1519x1200 and 1520x1019 give four items, while 1520x1020
    // gives five, so width and height must both reach the threshold.
    for (const Case& c : cases) EXPECT_EQ(WindowSizeItemCount(c.W, c.H), c.Items) << c.W << "x" << c.H;
}

TEST(OptionsRules, AnySizeButTheSmallOneTurnsGifSavingOff) {
    for (int size = 1; size <= 5; ++size) {
        TSettings s;
        s.SaveGif = true;
        // Any size but 1 turns GIF saving off, while size 1 leaves it on.
        ApplyWindowSize(s, size);
        EXPECT_EQ(s.WindowSize, size);
        EXPECT_EQ(s.SaveGif, size == 1) << size;
    }
}

TEST(OptionsRules, BackModeFollowsTheBacks) {
    // BackModeOnShow takes a back style and the always-one flag and gives the selected item plus
    // which of the three items are enabled; back 9 leaves only item 2.
    EXPECT_EQ(BackModeOnShow(0, false), (BackModeState{0, {true, true, false}}));
    EXPECT_EQ(BackModeOnShow(12, true), (BackModeState{1, {true, true, false}}));
    EXPECT_EQ(BackModeOnShow(9, true), (BackModeState{2, {false, false, true}}));
    // "Animals" forces "Random"; "Chess" afterwards moves it back to "To change decks".
    BackModeState state = BackModeOnShow(1, true);
    // Back 8 forces item 2; moving on to back 5 enables items 0 and 1 again and selects item 0.
    state = BackModeOnChange(8, state);
    EXPECT_EQ(state, (BackModeState{2, {false, false, true}}));
    state = BackModeOnChange(5, state);
    EXPECT_EQ(state, (BackModeState{0, {true, true, false}}));
    // Between two plain backs "Always one" stays.
    EXPECT_EQ(BackModeOnChange(3, BackModeState{1, {true, true, false}}).Item, 1);
    // Only item 1 means always one.
    EXPECT_TRUE(BackAlwaysOneFromItem(1));
    EXPECT_FALSE(BackAlwaysOneFromItem(2));
}

TEST(OptionsRules, FontScaleOnlyWithinRangeAndDefaultRestoresAll) {
    TSettings s;
    struct Case {
        int Scale;
        bool Stored;
    } cases[] = {{49, false}, {50, true}, {150, true}, {151, false}, {200, false}, {0, false}, {-5, false}};
    // Scales from 50 to 150 inclusive are stored and reported true; any other value is refused,
    // and the old 77 stays.
    for (const Case& c : cases) {
        s.FontScales[2] = 77;
        EXPECT_EQ(SetFontScale(s, 2, c.Scale), c.Stored) << c.Scale;
        EXPECT_EQ(s.FontScales[2], c.Stored ? c.Scale : 77) << c.Scale;
    }
    // There are four scales, so index 4 is refused.
    EXPECT_FALSE(SetFontScale(s, 4, 100));
    s.FontNames[0] = "DejaVu Sans";
    // DefaultFonts resets both the names and the scales to those of a fresh TSettings.
    DefaultFonts(s);
    EXPECT_EQ(s.FontNames, TSettings().FontNames);
    EXPECT_EQ(s.FontScales, TSettings().FontScales);
}

TEST(OptionsRules, AuxDesignItemsRoundTripAndFallBack) {
    for (int item = 0; item < 4; ++item) {
        TSettings s;
        // Each of the four items turns into settings that map back to the same item; only item 0
        // works without graphics.
        ApplyAuxDesign(s, item);
        EXPECT_EQ(AuxDesignItem(s), item);
        EXPECT_EQ(AuxDesignNeedsGraphics(item), item != 0);
    }
    TSettings s;
    s.DecoratedWindows = true;
    s.HeaderStyle = 3;
    s.MenuDesign = s.TableDesign = 1;
    EXPECT_FALSE(BackgroundListsEnabled(s));
    // Resetting for no graphics gives item 0, turns header style 3 into 2 and enables the
    // background lists again.
    ResetDesignWithoutGraphics(s);
    EXPECT_EQ(AuxDesignItem(s), 0);
    EXPECT_EQ(s.HeaderStyle, 2);
    EXPECT_TRUE(BackgroundListsEnabled(s));
}

TEST(OptionsRules, SaluteNeedsTheGraphicsPackage) {
    TSettings s;
    ApplySaluteAvailability(s, true);
    EXPECT_TRUE(s.SaluteButtons && s.SaluteCards);
    ApplySaluteAvailability(s, false);
    EXPECT_FALSE(s.SaluteButtons || s.SaluteCards);
}

TEST(OptionsRules, DownloadButtonsFollowThePackageFiles) {
    QTemporaryDir family;
    ASSERT_TRUE(family.isValid());
    const QString program = family.filePath("Pelko");
    ASSERT_TRUE(QDir().mkpath(program));
    // A button stays enabled while its file is in neither the program folder nor its parent; the
    // file in either folder disables it.
    EXPECT_TRUE(DownloadButtonEnabled(program, family.path(), "KavCards06A.dll"));
    QFile inFamily(family.filePath("KavCards06A.dll"));
    ASSERT_TRUE(inFamily.open(QIODevice::WriteOnly));
    inFamily.close();
    QFile inProgram(QDir(program).filePath("KavCGraph1.dll"));
    ASSERT_TRUE(inProgram.open(QIODevice::WriteOnly));
    inProgram.close();
    EXPECT_FALSE(DownloadButtonEnabled(program, family.path(), "KavCards06A.dll"));
    EXPECT_FALSE(DownloadButtonEnabled(program, family.path(), "KavCGraph1.dll"));
    EXPECT_TRUE(DownloadButtonEnabled(program, family.path(), "KavRadio.rad"));
    int graphButtons = 0;
    // Two download entries name the same graphics package file.
    for (const OptionsDownload& d : OptionsDownloads())
        if (QString::fromLatin1(d.File) == "KavCGraph1.dll") ++graphButtons;
    EXPECT_EQ(graphButtons, 2);
}

}  // namespace
}  // namespace pelko
