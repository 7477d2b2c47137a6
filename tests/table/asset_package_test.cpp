#include "asset_package.h"
#include "package_writer.h"
#include "program_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A family folder with the program folder inside, as the program is staged.
struct Folders {
    QTemporaryDir Root;
    QString Program() const { return Root.path() + "/Pelko"; }
    Folders() {
        QDir().mkpath(Program());
        SetProgramFolder(Program());
    }
};

void MakePackage(const QString& path, const QList<PackageEntry>& entries) {
    QString error;
    ASSERT_TRUE(WritePackage(path, entries, &error)) << error.toStdString();
}

TEST(AssetPackage, ProgramFolderWinsOverFamilyFolderAndNamesIgnoreCase) {
    Folders f;
    MakePackage(f.Root.path() + "/KavCards06A.dll", {{"RCDATA", "Ch06MedB", "family"}});
    EXPECT_TRUE(PackagePresent("KavCards06A.dll"));
    AssetPackage family;
    ASSERT_TRUE(family.Open("KavCards06A.dll"));
    EXPECT_EQ(family.Read(ResourceType::RcData, "ch06medb").value_or(""), "family");

    MakePackage(f.Program() + "/KavCards06A.dll",
                {{"RCDATA", "Ch06MedB", "program"}, {"JPEG", "Fon05YeB", "jpeg"}});
    AssetPackage program;
    ASSERT_TRUE(program.Open("KavCards06A.dll"));
    EXPECT_EQ(program.Path(), f.Program() + "/KavCards06A.dll");
    EXPECT_EQ(program.Read(ResourceType::RcData, "CH06MEDB").value_or(""), "program");
    EXPECT_EQ(program.Read(ResourceType::Jpeg, "fon05yeb").value_or(""), "jpeg");
    // The type is part of the name.
    EXPECT_FALSE(program.Read(ResourceType::RcData, "Fon05YeB").has_value());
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
    EXPECT_TRUE(PackagePresent("KavBackG03.dll"));  // the availability test is file-exists
    EXPECT_FALSE(package.Open("KavBackG03.dll"));
    EXPECT_FALSE(package.Read(ResourceType::Jpeg, "FonG").has_value());
}

TEST(AssetPackage, FolderBecomesPackage) {
    Folders f;
    const QString src = f.Root.path() + "/src";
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

TEST(BuiltinResources, FoundWithoutRegardToCase) {
    EXPECT_TRUE(BuiltinResource(ResourceType::RcData, "gfree").has_value());
    EXPECT_TRUE(BuiltinResource(ResourceType::Jpeg, "fongb").has_value());
    EXPECT_TRUE(BuiltinResource(ResourceType::Bitmap, "ch06").has_value());
    EXPECT_FALSE(BuiltinResource(ResourceType::Jpeg, "Ch06").has_value());
    EXPECT_FALSE(BuiltinResource(ResourceType::RcData, "NoSuchPicture").has_value());
    ResourceSource builtin;
    ASSERT_TRUE(builtin.Open(""));
    EXPECT_TRUE(builtin.Read(ResourceType::RcData, "Ch5AB").has_value());
}

}  // namespace
}  // namespace pelko
