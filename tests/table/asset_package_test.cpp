/*
 * Tests how resource packages are found, opened and read, and checks the resources compiled into
 * the program. A temporary family folder holds a Pelko program folder that is set as the program's
 * folder. Packages are written either from explicit entries or from a TYPE/NAME folder tree, then
 * opened by bare file name. The program folder is searched before the family folder, and resource
 * names match without regard to case. The built-in tests decode every named PNG, bitmap, JPEG, GIF
 * and cursor and pin several of their sizes.
 */
#include "asset_package.h"
#include "package_writer.h"
#include "program_folders.h"
#include "image_codecs.h"
#include "picture_names.h"
#include "resource_cursors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A family folder with the program folder inside, as the program is staged.
struct Folders {
    // QTemporaryDir removes the whole tree when the struct is destroyed, so each test starts
    // without packages.
    QTemporaryDir Root;
    QString Program() const { return Root.path() + "/Pelko"; }
    Folders() {
        // The program folder must exist before SetProgramFolder points at it, and the family
        // folder is its parent, the temporary root.
        QDir().mkpath(Program());
        SetProgramFolder(Program());
    }
};

// ASSERT_TRUE in a void helper returns only from the helper. A failed write marks the test failed
// while the caller goes on.
void MakePackage(const QString& path, const QList<PackageEntry>& entries) {
    QString error;
    ASSERT_TRUE(WritePackage(path, entries, &error)) << error.toStdString();
}

TEST(AssetPackage, ProgramFolderWinsOverFamilyFolderAndNamesIgnoreCase) {
    Folders f;
    // Each entry is a type, a name and the bytes. This package sits only in the family folder, so
    // Open finds it there.
    MakePackage(f.Root.path() + "/KavCards06A.dll", {{"RCDATA", "Ch06MedB", "family"}});
    EXPECT_TRUE(PackagePresent("KavCards06A.dll"));
    AssetPackage family;
    ASSERT_TRUE(family.Open("KavCards06A.dll"));
    // The lower-case "ch06medb" finds the entry stored as "Ch06MedB".
    EXPECT_EQ(family.Read(ResourceType::RcData, "ch06medb").value_or(""), "family");

    // The same file name in the program folder now shadows the family copy, and Path shows which
    // one was opened.
    MakePackage(f.Program() + "/KavCards06A.dll",
                {{"RCDATA", "Ch06MedB", "program"}, {"JPEG", "Fon05YeB", "jpeg"}});
    AssetPackage program;
    ASSERT_TRUE(program.Open("KavCards06A.dll"));
    EXPECT_EQ(program.Path(), f.Program() + "/KavCards06A.dll");
    EXPECT_EQ(program.Read(ResourceType::RcData, "CH06MEDB").value_or(""), "program");
    // The JPEG type string in the entry maps to ResourceType::Jpeg.
    EXPECT_EQ(program.Read(ResourceType::Jpeg, "fon05yeb").value_or(""), "jpeg");
    // The type is part of the name.
    EXPECT_FALSE(program.Read(ResourceType::RcData, "Fon05YeB").has_value());
    // Names lists one type's names in their stored spelling, not lower-cased.
    EXPECT_EQ(program.Names(ResourceType::Jpeg), QStringList{"Fon05YeB"});
}

TEST(AssetPackage, MissingOrDamagedPackagesDoNotOpen) {
    Folders f;
    EXPECT_FALSE(PackagePresent("KavBackG03.dll"));
    AssetPackage package;
    EXPECT_FALSE(package.Open("KavBackG03.dll"));
    // Only the two places count: a path or the working folder is never tried.
    EXPECT_FALSE(package.Open("../KavBackG03.dll"));
    QFile bad(f.Program() + "/KavBackG03.dll");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("MZ not a zip at all");
    bad.close();
    // Being present and being openable differ: this file exists, but Open rejects it as a package.
    EXPECT_TRUE(PackagePresent("KavBackG03.dll"));  // the availability test is file-exists
    EXPECT_FALSE(package.Open("KavBackG03.dll"));
    // After a failed Open, Read gives no value.
    EXPECT_FALSE(package.Read(ResourceType::Jpeg, "FonG").has_value());
}

TEST(AssetPackage, FolderBecomesPackage) {
    Folders f;
    const QString src = f.Root.path() + "/src";
    // Subfolder names give the type in any case ("rcdata", "GIF"). File names give the resource
    // name without extension, so WToMenK.wav is read as wtomenk.
    QDir().mkpath(src + "/rcdata");
    QDir().mkpath(src + "/GIF");
    QFile a(src + "/rcdata/WToMenK.wav");
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("RIFF....WAVE");
    a.close();
    QFile b(src + "/GIF/GifA");
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("GIF89a");
    b.close();
    QList<PackageEntry> entries;
    QString error;
    ASSERT_TRUE(CollectPackageFolder(src, &entries, &error)) << error.toStdString();
    MakePackage(f.Program() + "/KavCVoice3.dll", entries);
    AssetPackage p;
    ASSERT_TRUE(p.Open("kavcvoice3.dll") || p.Open("KavCVoice3.dll"));
    EXPECT_EQ(p.Read(ResourceType::RcData, "wtomenk").value_or(""), "RIFF....WAVE");
    EXPECT_EQ(p.Read(ResourceType::Gif, "GIFA").value_or(""), "GIF89a");
    // A stray file that is not TYPE/NAME is refused.
    QFile c(src + "/readme.txt");
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.close();
    entries.clear();
    EXPECT_FALSE(CollectPackageFolder(src, &entries, &error));
}

// Built-in lookup ignores case within one type: Ch06 exists as a bitmap but not as a JPEG.
TEST(BuiltinResources, FoundWithoutRegardToCase) {
    EXPECT_TRUE(BuiltinResource(ResourceType::RcData, "gfree").has_value());
    EXPECT_TRUE(BuiltinResource(ResourceType::Jpeg, "fongb").has_value());
    EXPECT_TRUE(BuiltinResource(ResourceType::Bitmap, "ch06").has_value());
    EXPECT_FALSE(BuiltinResource(ResourceType::Jpeg, "Ch06").has_value());
    EXPECT_FALSE(BuiltinResource(ResourceType::RcData, "NoSuchPicture").has_value());
    ResourceSource builtin;
    ASSERT_TRUE(builtin.Open(""));
    // The built-in set is read through the same Open and Read calls as a package.
    EXPECT_TRUE(builtin.Read(ResourceType::RcData, "Ch5AB").has_value());
}

TEST(BuiltinResources, EveryNamedPictureIsThereAndDecodes) {
    QStringList png{"TabloSm", "TabloBg", "Hand_Up", "Hand_Down", "Hand_Left", "Hand_Right", "GTimerY",
                    "GTimerR", "RamkaERSm", "RamkaERBg", "RamkaBBSm", "RamkaBBBg", "RamkaAc", "GTitle",
                    "GSvitok", "GCap150", "GCap610", "GLenta280x090", "GLenta590x116", "PngMenu1",
                    "PngMenu2", "GClockBG", "GBClockP", "GRClockM", "GIFBackGr", "Logo", "GIcon48", "GFree",
                    "GMedal", "GPlace00", "GPlace10", "GMEDAL03", "LampG24", "LampR24", "LampY24",
                    "GPolkaNw", "GRadioA", "GRadioG", "GNews072", "GChat072", "GChat048", "Account48",
                    "GKavs128", "GKavsT128", "FaceMan16", "FaceWoman16", "Windows", "Android", "AdvButG",
                    "AdvButR", "AdvBar3", "GTourOn", "GTourOff", "GNew"};
    // Each of the five colours gives a small and a large speech strip, the large one named with a
    // B suffix.
    for (const char* colour : {"Blue", "Green", "Red", "Yellow", "Fiolet"})
        png << QString("SP%1").arg(colour) << QString("SP%1B").arg(colour);
    for (const char* set : {"R29", "R44", "R59", "Q29", "Q44", "Q59"})
        for (const char* piece : {"_L", "_R", "_2", "_T"}) png << QString(set) + piece;
    // Each language index from 0 to 9 needs its own caption, elite, net and flag picture, named
    // through the suffix and voice code functions.
    for (int language = 0; language < 10; ++language) {
        png << "Cap" + PictureLanguageSuffix(language) << "Elite" + PictureLanguageSuffix(language)
            << "Net__" + PictureLanguageSuffix(language) << "FlagO" + VoiceLanguageCode(language);
    }
    for (const char* family : {"GA", "GB", "GG", "GL", "GN", "GR", "GV", "GY"})
        for (int d = 0; d < 10; ++d) png << QString("%1Clock%2").arg(family).arg(d);
    // There are 9 ranks by 4 suits, 36 face names, then seven backs and four suit symbols, with
    // the remaining arguments fixed.
    for (int rank = 0; rank < 9; ++rank)
        for (int suit = 0; suit < 4; ++suit) png << CardFaceName(rank, suit, 0, 0);
    for (int i = 1; i <= 7; ++i) png << BackName(i, 0, 0, true);
    for (int suit = 0; suit < 4; ++suit) png << SuitSymbolName(suit, 0, true);
    for (const QString& name : png) {
        const auto bytes = BuiltinResource(ResourceType::RcData, name);
        ASSERT_TRUE(bytes.has_value()) << name.toStdString();
        const auto picture = DecodePng(*bytes);
        ASSERT_TRUE(picture.has_value()) << name.toStdString();
        // Every built-in PNG can go through the program's scaling.
        EXPECT_TRUE(picture->ColourType == kPngColourRgb || picture->ColourType == kPngColourRgbAlpha)
            << name.toStdString();
    }
    EXPECT_EQ(DecodePng(*BuiltinResource(ResourceType::RcData, "Ch06B"))->Image.size(), QSize(146, 198));
    // The card bitmaps are 69x94, the small face size.
    EXPECT_EQ(DecodeBitmap(*BuiltinResource(ResourceType::Bitmap, "CH06"))->size(), QSize(69, 94));
    EXPECT_EQ(DecodeBitmap(*BuiltinResource(ResourceType::Bitmap, "OB07SU"))->size(), QSize(69, 94));
    EXPECT_EQ(DecodeBitmap(*BuiltinResource(ResourceType::Bitmap, "Piki"))->size(), QSize(20, 20));
    EXPECT_EQ(DecodePng(*BuiltinResource(ResourceType::RcData, "GFree"))->Image.size(), QSize(10, 10));
    EXPECT_EQ(DecodeJpeg(*BuiltinResource(ResourceType::Jpeg, "FonG"))->size(), QSize(760, 500));
    for (const char* gif : {"GifMenu1", "GifMenu2", "GSirenaB", "GSirenaR", "GTopTen", "GClubA", "GClubB",
                            "GClubC", "GClubE", "GClubF", "GClubG", "GGenCount", "GEndBest", "GEndGood",
                            "GEndBads", "StarR0", "StarY0", "StarG0"}) {
        // value_or gives an empty array for a missing GIF, so DecodeGif fails the has_value check
        // rather than the test dereferencing an empty optional.
        const auto anim = DecodeGif(BuiltinResource(ResourceType::Gif, gif).value_or(QByteArray()));
        ASSERT_TRUE(anim.has_value()) << gif;
        // More than one frame, so each listed GIF is animated.
        EXPECT_GT(anim->Frames.size(), 1) << gif;
    }
    // Windows stand still on these frames when animation is off.
    EXPECT_GE(DecodeGif(*BuiltinResource(ResourceType::Gif, "GEndBest"))->Frames.size(), 26);
    EXPECT_GE(DecodeGif(*BuiltinResource(ResourceType::Gif, "GGenCount"))->Frames.size(), 15);
    EXPECT_EQ(DecodeGif(*BuiltinResource(ResourceType::Gif, "GifMenu1"))->Size, QSize(160, 200));
    for (const char* name : {"CURARROW", "CurHand", "CURWAIT", "CUREDIT"}) {
        const auto cursor = LoadProgramCursor(name);
        ASSERT_TRUE(cursor.has_value()) << name;
        // The first frame of each program cursor must be 32 by 32.
        EXPECT_EQ(cursor->Frames.value(0).size(), QSize(32, 32)) << name;
    }
}

}  // namespace
}  // namespace pelko
