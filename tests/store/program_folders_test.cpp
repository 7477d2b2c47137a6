/*
 * Tests how the program and family folders are found from the command line, and the built-in
 * service addresses.
 */
#include "program_folders.h"
#include "service_addresses.h"

#include <QTemporaryDir>
#include "qt_gtest_print.h"
#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(ProgramFolders, HomeOptionWinsAndFamilyIsTheParent) {
    QTemporaryDir tmp;
    const QString home = tmp.path() + "/Family/Pelko";
    // The --home option sets the program folder without its trailing slash, its parent becomes the
    // family folder, and the file helpers join names onto each.
    InitProgramFolder({"pelko", "--home", home + "/"});
    EXPECT_EQ(ProgramFolder(), home);
    EXPECT_EQ(FamilyFolder(), tmp.path() + "/Family");
    EXPECT_EQ(ProgramFile("Pelko.ini"), home + "/Pelko.ini");
    EXPECT_EQ(FamilyFile("KavUser.kav"), tmp.path() + "/Family/KavUser.kav");
}

TEST(ServiceAddresses, BuiltInAddressesPointAtTheLocalService) {
    for (auto e : {ServiceEndpoint::Bootstrap, ServiceEndpoint::Account, ServiceEndpoint::TopTen,
                   ServiceEndpoint::Stats, ServiceEndpoint::Tournament, ServiceEndpoint::PublicAddress,
                   ServiceEndpoint::PhotoFolder, ServiceEndpoint::News, ServiceEndpoint::Playlist,
                   ServiceEndpoint::Downloads}) {
        // rfind at position 0 is a prefix test, so every endpoint must start with the same local
        // service root.
        EXPECT_EQ(BuiltInAddress(e).rfind("http://127.0.0.1:8650/", 0), 0u) << BuiltInAddress(e);
    }
    EXPECT_EQ(BuiltInAddress(ServiceEndpoint::Downloads), "http://127.0.0.1:8650/downloads/zirur/cards/");
    EXPECT_EQ(BuiltInFtpStore().Address, "ftp://127.0.0.1:2121/");
}

}  // namespace
}  // namespace pelko
