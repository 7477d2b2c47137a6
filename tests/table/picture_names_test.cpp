/*
 * Pins the resource names built from card, back, background, window and voice choices, and the
 * package each deck style needs. The helpers compose names from a suit or picture code, a style
 * code and a size suffix chosen by picture class. They return a null QString when an index is out
 * of range.
 */
#include "picture_names.h"

#include "random_source.h"

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

#include <set>

namespace pelko {
namespace {

struct FaceCase {
    int Style, Rank, Suit, Class;
    const char* Name;
    const char* Package;
};

// Class 1 takes no suffix while classes 0 and 2 end in B, so Ch06 and Ch06B are the small and big
// built-in faces; style 0 needs no package.
TEST(PictureNames, CardFacesFollowStyleSisterDecksAndClass) {
    const FaceCase cases[] = {
        {0, 0, 0, 1, "Ch06", ""},                      // built-in small
        {0, 0, 0, 0, "Ch06B", ""},                     // built-in big
        {1, 0, 0, 2, "Ch06MedB", "KavCards06A.dll"},
        {25, 8, 3, 1, "Pi5ABoy", "KavCards06A.dll"},   // ace code of a sister deck
        {25, 7, 3, 1, "Pi4KRhi", "KavCards06A.dll"},
        {36, 8, 0, 1, "Ch5ARus", "KavCards06B.dll"},
        {9, 0, 1, 1, "Bu06Fra", "KavCards06A.dll"},
        {40, 0, 1, 1, "Bu06Fra", "KavCards06C.dll"},   // same code, other package
        {6, 7, 2, 0, "Kr4KModB", "KavCards06A.dll"},
        {6, 8, 2, 0, "Kr5ACorB", "KavCards06A.dll"},
        {13, 8, 1, 1, "Bu5AMod", "KavCards06A.dll"},
        {20, 5, 0, 1, "Ch2JSea", "KavCards06A.dll"},
        {27, 6, 3, 2, "Pi3QBigB", "KavCards06A.dll"},
        {27, 8, 3, 2, "Pi5AUSRB", "KavCards06A.dll"},
        {47, 4, 2, 1, "Kr10Cze", "KavCards06C.dll"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardFaceName(c.Rank, c.Suit, c.Style, c.Class), QString(c.Name)) << c.Style;
        EXPECT_EQ(DeckPackage(c.Style), QString(c.Package)) << c.Style;
    }
    EXPECT_EQ(CardFaceName(9, 0, 0, 1), QString());
    // Numbers run rank by rank with four suits each, n = rank × 4 + suit + 1. So 19 = 4 × 4 + 2 +
    // 1 is rank 4, suit 2, Kr10, and 36 is rank 8, suit 3.
    EXPECT_EQ(CardResourceCodeOfNumber(1), "Ch06");
    EXPECT_EQ(CardResourceCodeOfNumber(36), "Pi5A");
    EXPECT_EQ(CardResourceCodeOfNumber(22), "Bu2J");
    EXPECT_EQ(CardResourceCodeOfNumber(19), "Kr10");
    EXPECT_EQ(CardResourceCodeOfNumber(0), QString());
}

TEST(PictureNames, SuitSymbolsShapeGroupAndClass) {
    EXPECT_EQ(SuitSymbolName(0, 11, false), "CherMod");  // Nat borrows Mod's symbols
    EXPECT_EQ(SuitSymbolName(3, 11, true), "PikiModB");
    EXPECT_EQ(SuitSymbolName(1, 0, false), "Bubi");
    EXPECT_EQ(SuitSymbolName(2, 19, true), "KresSeaB");
    for (int style : {0, 1, 27, 40, 45}) EXPECT_TRUE(DeckIsWide(style)) << style;
    for (int style : {28, 30, 39, 41, 44, 46, 47}) EXPECT_FALSE(DeckIsWide(style)) << style;
    // Class 1 below 1.3, class 0 from 1.3 to below 2.0, class 2 from 2.0 up.
    const std::pair<double, int> classes[] = {{1.0, 1}, {1.29, 1}, {1.3, 0}, {1.99, 0}, {2.0, 2}, {2.4, 2}};
    for (auto [scale, cls] : classes) EXPECT_EQ(PictureClass(scale), cls) << scale;
}

TEST(PictureNames, BacksAndTheirChoice) {
    EXPECT_EQ(BackName(1, 0, 1, true), "Ob01Mo");
    EXPECT_EQ(BackName(7, 0, 0, true), "Ob07SuB");
    EXPECT_EQ(BackName(1, 0, 2, false), "Ob01MoU");
    EXPECT_EQ(BackName(7, 3, 1, true), "Ob07SuCar");
    EXPECT_EQ(BackName(10, 9, 0, false), "Ob10XXFloU");
    // Picture 11 lies past the last back and gives a null name.
    EXPECT_EQ(BackName(11, 9, 0, false), QString());
    EXPECT_EQ(BackPictureCount(8), 10);
    EXPECT_EQ(BackPictureCount(12), 7);

    // A fixed seed makes each choice repeatable, so exact pictures can be expected. Mode 3 gives 7
    // on the Sunday and 1 on the Monday.
    SeededRandom random(7);
    const QDate sunday(2026, 12, 13), monday(2026, 12, 14), friday(2026, 12, 18);
    EXPECT_EQ(ChooseBackPicture(3, false, sunday, random), 7);
    EXPECT_EQ(ChooseBackPicture(3, false, monday, random), 1);
    EXPECT_EQ(ChooseBackPicture(0, false, friday, random), 5);
    EXPECT_EQ(ChooseBackPicture(3, true, monday, random), 7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int picture = ChooseBackPicture(9, true, monday, random);  // "Always one" does not apply
        ASSERT_GE(picture, 1);
        ASSERT_LE(picture, 10);
        seen.insert(picture);
    }
    // 400 draws under mode 9 must reach all ten pictures.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(PictureNames, BackgroundsLanguagesVoicesWindowsDownloads) {
    EXPECT_EQ(BackgroundName(2, 0, true), "FonG");
    EXPECT_EQ(BackgroundName(2, 0, false), "FonGB");
    EXPECT_EQ(BackgroundName(5, 3, false), "Fon05YeB");
    EXPECT_EQ(BackgroundName(10, 6, true), "Fon10Fi");
    EXPECT_EQ(BackgroundName(2, 1, true), "Fon02Re");
    EXPECT_EQ(BackgroundName(11, 1, true), QString());
    EXPECT_TRUE(BackgroundIsBuiltin(2, 0));
    EXPECT_FALSE(BackgroundIsBuiltin(2, 4));

    // Titles for language 8 fall back to English, while voices below have their own ending for
    // language 8.
    EXPECT_EQ(WindowTitleName("Speed", 8), "GFormSpeedEng");  // Japanese uses the English pictures
    EXPECT_EQ(WindowTitleName("Opt", 1), "GFormOptRus");
    EXPECT_EQ(VoiceName("Ch06", 8), "Ch06VoiceJap");
    EXPECT_EQ(VoiceName("Pi5A", 9), "Pi5AVoiceKor");
    EXPECT_EQ(WindowBackdropName("History"), "GFormHistory");
    EXPECT_EQ(WindowRibbonName("Opt"), "GFormOptL");
    // Icon names do not follow one pattern; Count and TopTen have their own spellings.
    EXPECT_EQ(WindowIconName("Count"), "GIcon48COunt");
    EXPECT_EQ(WindowIconName("TopTen"), "GIcon48WT");
    EXPECT_EQ(WindowIconName("Chat"), "GIcon48Chat");

    // Download kinds run from 1 to 9; 0 and 10 give a null name.
    EXPECT_EQ(DownloadFileName(1), "KavCards06A.dll");
    EXPECT_EQ(DownloadFileName(5), "KavRadio.rad");
    EXPECT_EQ(DownloadFileName(9), "KavCGraph1.dll");
    EXPECT_EQ(DownloadFileName(0), QString());
    EXPECT_EQ(DownloadFileName(10), QString());
}

}  // namespace
}  // namespace pelko
