/*
 * Tests loading card faces, suit symbols, backs and backgrounds from packages written into a
 * temporary program folder. The fixture points the program folder at a fresh directory, and
 * AddDeck and Write build packages as they are stored, with each face's ellipse inverted. The
 * tests then call LoadDeck, LoadBacks, ChooseBackPicture and LoadBackground and compare the
 * pictures pixel by pixel. Recorder collects every message the loaders show, so each test checks
 * the pictures, the exact warnings and the settings a failed load resets.
 */
#include "attention.h"
#include "background_picture.h"
#include "deck_pictures.h"
#include "face_ellipse.h"
#include "package_writer.h"
#include "picture_names.h"
#include "program_folders.h"
#include "random_source.h"
#include "words.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

namespace pelko {
namespace {

// Keeps each list of lines passed to Show, in order, so a test can check which warnings a load
// produced.
struct Recorder final : Attention {
    QList<QStringList> Shown;
    void Show(const QStringList& lines) override { Shown << lines; }
};

QByteArray Encode(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A face whose every pixel says which card it is and where it sits.
QImage Face(int card, QSize size) {
    // Red is the card times 7, green is x and blue is y, so faces differ from each other and
    // pixels from their neighbours. The largest card, 36, gives red 252, and 146 by 198 faces keep
    // x and y below 256.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgba(card * 7, x, y, 255));
    return image;
}

class PicturesTest : public ::testing::Test {
protected:
    // Removed with the fixture, so each test starts with no packages.
    QTemporaryDir Root;
    EnglishWords Words;
    Recorder Seen;
    void SetUp() override {
        // Creates the program folder inside the temporary root. Packages are written either into
        // it or into the root above it.
        QDir().mkpath(Root.path() + "/Pelko");
        SetProgramFolder(Root.path() + "/Pelko");
    }
    // A deck of `style` at picture class `cls`, stored as packages store it.
    static void AddDeck(QList<PackageEntry>& entries, int style, int cls, QSize size, bool symbols = true) {
        // 9 ranks by 4 suits give card numbers rank * 4 + suit + 1, from 1 to 36. For example,
        // rank 4 and suit 3 give card 20.
        for (int rank = 0; rank < 9; ++rank)
            for (int suit = 0; suit < 4; ++suit) {
                QImage face = Face(rank * 4 + suit + 1, size);
                // Stores the face with its ellipse inverted. The loader has to invert it back, and
                // the comparison with the plain Face checks that it does.
                InvertEllipse(face, FaceEllipse(cls, DeckIsWide(style)));
                entries << PackageEntry{"RCDATA", CardFaceName(rank, suit, style, cls), Encode(face)};
            }
        // Symbols come in pairs: a small silver square with one red pixel and a large 40 by 40
        // one. A deck added with symbols false carries none.
        for (int suit = 0; suit < 4 && symbols; ++suit) {
            QImage symbol(20, 20, QImage::Format_RGB32);
            symbol.fill(qRgb(192, 192, 192));
            symbol.setPixel(10, 10, qRgb(200, 0, 0));
            entries << PackageEntry{"RCDATA", SuitSymbolName(suit, style, false), Encode(symbol)}
                    << PackageEntry{"RCDATA", SuitSymbolName(suit, style, true), Encode(Face(suit, {40, 40}))};
        }
    }
    void Write(const QString& where, const QString& name, const QList<PackageEntry>& entries) {
        QString error;
        ASSERT_TRUE(WritePackage(where + "/" + name, entries, &error)) << error.toStdString();
    }
};

TEST_F(PicturesTest, PackageFacesAreRestoredFromTheInvertedEllipse) {
    QList<PackageEntry> entries;
    // Only the small class-1 deck carries symbols. The package sits in the root above the program
    // folder and is still found.
    AddDeck(entries, 1, 1, {69, 94});
    AddDeck(entries, 1, 0, {146, 198}, false);
    Write(Root.path(), "KavCards06A.dll", entries);
    // Scale 1.0 with window size 1 must pick the class-1 faces of 69 by 94, and scale 1.5 with
    // window size 3 the class-0 faces of 146 by 198.
    for (const double scale : {1.0, 1.5}) {
        PictureSettings settings;
        settings.CardDeck = 1;
        settings.CardScale = scale;
        settings.WindowSize = scale < 1.3 ? 1 : 3;
        DeckPictures deck;
        ASSERT_TRUE(LoadDeck(settings, deck, Words, &Seen));
        EXPECT_TRUE(Seen.Shown.isEmpty());
        const QSize size = scale < 1.3 ? QSize(69, 94) : QSize(146, 198);
        for (int card : {1, 20, 36}) EXPECT_EQ(deck.Face(card), Face(card, size)) << card;
        // The silver of the small symbols is transparent, the red dot is not.
        EXPECT_EQ(qAlpha(deck.Symbols[0].pixel(0, 0)), 0);
        EXPECT_EQ(deck.Symbols[0].pixel(10, 10), qRgb(200, 0, 0));
        EXPECT_EQ(deck.Backs.size(), 7);
        EXPECT_TRUE(deck.Wide);
        EXPECT_EQ(deck.NarrowSpacing, 0);
    }
}

TEST_F(PicturesTest, MissingPackageOrPictureFallsBackToTheBuiltInDeck) {
    QList<PackageEntry> partial;
    AddDeck(partial, 2, 1, {69, 94});
    // Drops one named entry, so the package is present but incomplete.
    partial.removeIf([](const PackageEntry& e) { return e.Name == "Pi5AMod"; });
    // A missing package and an incomplete one both give the same single message, reset CardDeck to
    // 0 and load 69 by 94 faces with seven backs.
    for (const bool present : {false, true}) {
        if (present) Write(Root.path() + "/Pelko", "KavCards06A.dll", partial);
        Seen.Shown.clear();
        PictureSettings settings;
        settings.CardDeck = 2;
        DeckPictures deck;
        EXPECT_FALSE(LoadDeck(settings, deck, Words, &Seen));
        EXPECT_EQ(settings.CardDeck, 0);
        ASSERT_EQ(Seen.Shown.size(), 1);
        EXPECT_EQ(Seen.Shown[0], QStringList{"Can`t find the file KavCards06A.dll"});
        for (const QImage& face : deck.Faces) EXPECT_EQ(face.size(), QSize(69, 94));
        EXPECT_EQ(deck.Backs.size(), 7);
    }
}

TEST_F(PicturesTest, NarrowDeckWithoutItsBacksFallsBackToTheBuiltInDeck) {
    QList<PackageEntry> entries;
    // A class-2 deck of style 30 with no backs package fails to load. CardDeck and BackStyle go
    // back to 0, and the replacement deck is wide at the class-2 size of 146 by 198.
    AddDeck(entries, 30, 2, {146, 198});
    Write(Root.path(), "KavCards06A.dll", entries);
    PictureSettings settings;
    settings.CardDeck = 30;
    settings.CardScale = 2.2;
    settings.WindowSize = 5;
    DeckPictures deck;
    EXPECT_FALSE(LoadDeck(settings, deck, Words, &Seen));
    EXPECT_EQ(settings.CardDeck, 0);
    EXPECT_EQ(settings.BackStyle, 0);
    EXPECT_TRUE(deck.Wide);
    EXPECT_EQ(deck.PictureClass, 2);
    EXPECT_EQ(deck.Face(1).size(), QSize(146, 198));
    ASSERT_EQ(deck.Backs.size(), 7);
    EXPECT_EQ(deck.Backs[0].size(), QSize(146, 198));
    ASSERT_FALSE(Seen.Shown.isEmpty());
    EXPECT_EQ(Seen.Shown[0], QStringList{"Can`t find the file KavCards06B.dll"});

    // With the package the narrow deck keeps its U backs and its spacing.
    QList<PackageEntry> backs;
    for (int i = 1; i <= 7; ++i) backs << PackageEntry{"RCDATA", BackName(i, 0, 2, false), Encode(Face(i, {146, 198}))};
    Write(Root.path(), "KavCards06B.dll", backs);
    settings.CardDeck = 30;
    Seen.Shown.clear();
    // With the backs package the same settings load: the deck is narrow with spacing 5, and its
    // seventh back is the picture written.
    EXPECT_TRUE(LoadDeck(settings, deck, Words, &Seen));
    EXPECT_FALSE(deck.Wide);
    EXPECT_EQ(deck.NarrowSpacing, 5);
    EXPECT_EQ(deck.Backs[6], Face(7, {146, 198}));
    EXPECT_TRUE(Seen.Shown.isEmpty());
}

TEST_F(PicturesTest, BackStylesAndTheBackOfTheDeal) {
    PictureSettings settings;
    settings.BackStyle = 9;
    DeckPictures deck;
    // A missing backs package does not fail LoadDeck. It only resets BackStyle to 0 and shows one
    // message.
    EXPECT_TRUE(LoadDeck(settings, deck, Words, &Seen));  // the deck itself is fine
    EXPECT_EQ(settings.BackStyle, 0);
    EXPECT_EQ(Seen.Shown.value(0), QStringList{"Can`t find the file KavCards06B.dll"});
    EXPECT_EQ(deck.Backs.size(), 7);

    QList<PackageEntry> backs;
    for (int i = 1; i <= 10; ++i) backs << PackageEntry{"RCDATA", BackName(i, 9, 0, true), Encode(Face(i, {100, 140}))};
    Write(Root.path(), "KavCards06B.dll", backs);
    settings.BackStyle = 9;  // small window: converted to the small card size
    // These backs are named for class 0, while the default small window reads class-1 names, so
    // LoadBacks fails.
    EXPECT_TRUE(LoadBacks(settings, deck, Words, &Seen) == false);  // class 1 names have no suffix
    QList<PackageEntry> small;
    for (int i = 1; i <= 10; ++i) small << PackageEntry{"RCDATA", BackName(i, 9, 1, true), Encode(Face(i, {100, 140}))};
    Write(Root.path(), "KavCards06B.dll", small);
    settings.BackStyle = 9;
    ASSERT_TRUE(LoadBacks(settings, deck, Words, &Seen));
    ASSERT_EQ(deck.Backs.size(), 10);
    // The 100 by 140 backs are scaled to the small card size of 69 by 94.
    EXPECT_EQ(deck.Backs[9].size(), QSize(69, 94));
    SeededRandom random(3);
    // With style 9 the seeded choice must be one of the ten backs loaded.
    ChooseBackPicture(settings, deck, QDate(2026, 12, 13), random);
    EXPECT_GE(deck.BackPicture, 1);
    EXPECT_LE(deck.BackPicture, 10);
    settings.BackStyle = 0;
    ASSERT_TRUE(LoadBacks(settings, deck, Words, &Seen));
    ChooseBackPicture(settings, deck, QDate(2026, 12, 13), random);  // a Sunday
    EXPECT_EQ(deck.BackPicture, 7);
    // BackPicture counts from 1, so back 7 is Backs[6].
    EXPECT_EQ(deck.Back(), deck.Backs[6]);
}

TEST_F(PicturesTest, BackgroundsFallBackAndFitTheTable) {
    PictureSettings settings;
    settings.WindowSize = 3;
    settings.TableSize = QSize(1000, 658);
    QImage background;
    settings.BackgroundPicture = 5;
    settings.BackgroundColour = 3;
    // With no background package the load fails, picture and colour reset to 2 and 0, and a
    // background is still produced at the table size.
    EXPECT_FALSE(LoadBackground(settings, false, &background, Words, &Seen));
    EXPECT_EQ(Seen.Shown.value(0), QStringList{"Can`t find the file KavBackG03.dll"});
    EXPECT_EQ(settings.BackgroundPicture, 2);
    EXPECT_EQ(settings.BackgroundColour, 0);
    EXPECT_EQ(background.size(), QSize(1000, 658));

    QImage yellow(300, 200, QImage::Format_RGB32);
    yellow.fill(qRgb(220, 200, 40));
    // A single JPEG entry. After loading it is stretched to the 1000 by 658 table, and blue is
    // allowed within 6 of 40 for JPEG loss.
    Write(Root.path(), "KavBackG03.dll", {{"JPEG", "Fon05YeB", Encode(yellow, "JPEG")}});
    settings.BackgroundPicture = 5;
    settings.BackgroundColour = 3;
    Seen.Shown.clear();
    ASSERT_TRUE(LoadBackground(settings, false, &background, Words, &Seen));
    EXPECT_EQ(background.size(), QSize(1000, 658));
    EXPECT_NEAR(qBlue(background.pixel(500, 300)), 40, 6);
    EXPECT_TRUE(Seen.Shown.isEmpty());

    settings.WindowSize = 1;  // smallest window: the picture as it is, no suffix
    settings.BackgroundPicture = 2;
    settings.BackgroundColour = 0;
    ASSERT_TRUE(LoadBackground(settings, false, &background, Words, &Seen));
    // At window size 1 the built-in picture 2 comes unscaled at 760 by 500. Picture 0 gives a null
    // image.
    EXPECT_EQ(background.size(), QSize(760, 500));
    settings.BackgroundPicture = 0;
    ASSERT_TRUE(LoadBackground(settings, false, &background, Words, &Seen));
    EXPECT_TRUE(background.isNull());

    settings.DecoratedWindows = true;
    settings.BackgroundFromPackage = true;
    // With true as the second argument and the graphics package missing, the load fails and clears
    // both DecoratedWindows and BackgroundFromPackage.
    EXPECT_FALSE(LoadBackground(settings, true, &background, Words, &Seen));
    EXPECT_FALSE(settings.DecoratedWindows);
    EXPECT_FALSE(settings.BackgroundFromPackage);
    EXPECT_EQ(Seen.Shown.last(), QStringList{"Can`t find the file KavCGraph1.dll"});
}

}  // namespace
}  // namespace pelko
