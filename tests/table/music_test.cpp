/*
 * Checks that the built-in tune is written to a fixed file in the given folder and played from
 * there. PrepareMusic returns an empty message on success or a text on failure, leaving the player
 * holding the file or an error. SetMusic is checked to start no play when the player has no usable
 * tune, and to leave it stopped when asked to stop.
 */
#include "asset_package.h"
#include "music_player.h"

#include <QFile>
#include <QTemporaryDir>

#include "qt_gtest_print.h"
#include <gtest/gtest.h>

namespace pelko {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Music, FileIsTheTuneInTheTemporaryFolder) {
    EXPECT_EQ(MusicFilePath("/tmp/x"), "/tmp/x/temp2_25.mid");
    QTemporaryDir temp;
    MusicPlayer player;
    EXPECT_EQ(PrepareMusic(player, temp.path()), "");
    // The written bytes must equal the built-in MidiSong resource exactly.
    EXPECT_EQ(ReadAll(MusicFilePath(temp.path())), BuiltinResource(ResourceType::RcData, "MidiSong").value());
    EXPECT_FALSE(player.HasError());
    EXPECT_EQ(player.FileName(), MusicFilePath(temp.path()));
}

TEST(Music, SecondRunKeepsTheFileThatIsThere) {
    QTemporaryDir temp;
    MusicPlayer first;
    ASSERT_EQ(PrepareMusic(first, temp.path()), "");
    // Mark the file: a later run must find it and leave it as it is.
    const QString path = MusicFilePath(temp.path());
    // Appending a marker makes any rewrite by the second PrepareMusic visible.
    QByteArray marked = ReadAll(path);
    marked.append("left by the first run");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(marked);
    }
    MusicPlayer second;
    EXPECT_EQ(PrepareMusic(second, temp.path()), "");
    EXPECT_EQ(ReadAll(path), marked);
}

TEST(Music, UnwritableFolderGivesTheMessageAndSilence) {
    QTemporaryDir temp;
    MusicPlayer player;
    EXPECT_EQ(PrepareMusic(player, temp.path() + "/no/such/folder"), "Can`t create music file!");
    EXPECT_TRUE(player.HasError());
    SetMusic(true, player);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(Music, NoMidiFileMeansAnErrorAndNoMusic) {
    QTemporaryDir temp;
    const QString path = temp.path() + "/temp2_25.mid";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a tune");
    f.close();
    MusicPlayer player;
    // Open rejects a file that is not MIDI, and a player in that state stays silent when asked to
    // play.
    EXPECT_FALSE(player.Open(path));
    SetMusic(true, player);
    EXPECT_FALSE(player.IsPlaying());
}

// With a device the tune loops until stopped; without one (CI) it stays silent.
TEST(Music, StartsAndStopsOrStaysSilent) {
    QTemporaryDir temp;
    MusicPlayer player;
    ASSERT_EQ(PrepareMusic(player, temp.path()), "");
    SetMusic(true, player);
    SetMusic(true, player);  // already playing (or silent): nothing changes
    SetMusic(false, player);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace pelko
