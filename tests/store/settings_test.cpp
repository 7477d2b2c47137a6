/*
 * Tests reading and writing the 35-line settings file. DecodeSettings turns bytes into TSettings
 * plus a flag for whether the reading reached the end, EncodeSettings writes them back, and
 * ReadSettingsFile and WriteSettingsFile do the same on disk. A hand-written sample from the
 * source tree is the base, and tests edit, cut, damage or generate its lines. They check that bad
 * fields keep defaults, ranges hold and files round-trip. Defaults come from decoding no bytes,
 * and an optional second argument supplies the default player name.
 */
#include "file_size_limit.h"
#include "file_write.h"
#include "service_addresses.h"
#include "settings.h"
#include "program_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qt_gtest_print.h"
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace pelko {
namespace {

// Loads the sample named by PELKO_SOURCE_DIR; a failed open records a test failure and yields
// empty bytes.
QByteArray Fixture() {
    QFile file(qEnvironmentVariable("PELKO_SOURCE_DIR") + "/tests/store/fixtures/settings_sample.ini");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Puts CRLF after every line, as the encoder writes it.
QByteArray Join(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& l : lines) bytes += l + "\r\n";
    return bytes;
}

// Splits the sample into lines so that cases can replace one by index.
QList<QByteArray> FixtureLines() { return TextFileLines(Fixture()); }

// The settings as the program holds them before reading a file.
TSettings Defaults() { return DecodeSettings({}).Values; }

TEST(Settings, HandWrittenFileIsReadAndWrittenByteForByte) {
    // Every field of the sample is read, and encoding the result must give the sample back byte
    // for byte, so the sample also pins the written format.
    const SettingsReadResult read = DecodeSettings(Fixture());
    ASSERT_TRUE(read.ReadComplete);
    const TSettings& s = read.Values;
    EXPECT_EQ(s.Language, 5);
    EXPECT_FALSE(s.SoundOn);
    EXPECT_TRUE(s.MusicOn);
    EXPECT_FALSE(s.FlyCards);
    EXPECT_EQ(s.ClubListMode, 2);
    EXPECT_TRUE(s.NetGame);
    EXPECT_FALSE(s.OwnCursor);
    EXPECT_EQ(s.FlightSpeed, 6);
    EXPECT_EQ(s.WindowSize, 3);
    EXPECT_TRUE(s.StartCounted);
    EXPECT_FALSE(s.Liked);
    EXPECT_FALSE(s.RadioListServerFirst);
    EXPECT_EQ(s.CaptionColour, 5);
    EXPECT_TRUE(s.NewButtons);
    EXPECT_EQ(s.HeaderStyle, 3);
    EXPECT_EQ(s.MenuDesign, 1);
    EXPECT_FALSE(s.SaluteButtons);
    EXPECT_EQ(s.CardDeck, 17);
    EXPECT_EQ(s.BackStyle, 7);
    EXPECT_TRUE(s.BackAlwaysOne);
    EXPECT_TRUE(s.FineBurned);
    EXPECT_FALSE(s.RepeatedPrizes);
    EXPECT_TRUE(s.ShortGame);
    EXPECT_EQ(s.FontNames[1], "Times New Roman");
    EXPECT_EQ(s.FontScales, (std::array<int, 4>{120, 80, 100, 150}));
    EXPECT_EQ(s.ServerIP, "192.168.1.5");
    EXPECT_EQ(s.ServerPort, "25667");
    EXPECT_EQ(s.BackgroundPicture, 10);
    EXPECT_EQ(s.BackgroundColour, 3);
    EXPECT_EQ(s.PlayerName, QString::fromUtf8("Ivan Петров"));
    EXPECT_EQ(s.TopTenAddress, "ABCDEF0123");
    EXPECT_EQ(s.CountryCode, "2-017");
    EXPECT_EQ(s.Sex, "W");
    EXPECT_TRUE(s.SaveGif);
    EXPECT_EQ(s.GifSource, 2);
    EXPECT_EQ(s.GifDelay, 250);
    EXPECT_EQ(EncodeSettings(s), Fixture());
}

TEST(Settings, DefaultsAndTheirFile) {
    const TSettings d = Defaults();
    EXPECT_EQ(d.PlayerName, "Mr.X");
    EXPECT_TRUE(d.TopTenAddress.isEmpty());  // only set once the reading reaches line 26
    EXPECT_TRUE(d.Nick.isEmpty());
    // The second argument becomes the player name when no file supplies one.
    EXPECT_EQ(DecodeSettings({}, QString::fromUtf8("Мистер Икс")).Values.PlayerName, QString::fromUtf8("Мистер Икс"));
    TSettings full = d;
    // Only SetWorldTopTenDefaults fills the top-ten and stats addresses, with their built-in
    // enciphered forms.
    SetWorldTopTenDefaults(full);
    EXPECT_EQ(full.TopTenAddress.toStdString(), BuiltInEnciphered(ServiceEndpoint::TopTen));
    EXPECT_EQ(full.StatsAddress.toStdString(), BuiltInEnciphered(ServiceEndpoint::Stats));
    const QList<QByteArray> lines = TextFileLines(EncodeSettings(full));
    // A full default file has 35 lines, and a few of them are checked byte for byte.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[1], "011110141RL010020011");
    EXPECT_EQ(lines[5], "000");
    EXPECT_EQ(lines[7], "000###");
    EXPECT_EQ(lines[21], "020");
    EXPECT_EQ(lines[32], "\xEB");
    // The default file reads back complete and equal.
    const SettingsReadResult back = DecodeSettings(EncodeSettings(full));
    EXPECT_TRUE(back.ReadComplete);
    EXPECT_EQ(back.Values, full);
}

// Each case edits lines of the hand-written file (1-based) and checks the outcome.
TEST(Settings, EdgeCasesOfTheLines) {
    // Each case names what it shows, lists 1-based line replacements in the sample and checks the
    // decoded result.
    struct Case {
        const char* Name;
        std::vector<std::pair<int, QByteArray>> Edits;
        std::function<void(const SettingsReadResult&)> Check;
    };
    const TSettings d = Defaults();
    // The defaults are captured so cases can confirm that a field kept its default.
    const std::vector<Case> cases = {
        {"digit 4 in column 1 gives Spanish", {{2, "431021063R#151031001"}},
         [](const SettingsReadResult& r) { EXPECT_EQ(r.Values.Language, 4); }},
        {"a letter in column 1 leaves English", {{2, "a31021063R#151031001"}},
         [](const SettingsReadResult& r) { EXPECT_EQ(r.Values.Language, 0); }},
        {"a short line 2 reads only the columns it holds", {{2, "30"}},
         [d](const SettingsReadResult& r) {
             // From the text 30 the language is 3 and the sound flag 0, while the missing columns
             // give music off and the flight speed its default.
             EXPECT_EQ(r.Values.Language, 3);
             EXPECT_FALSE(r.Values.SoundOn);
             EXPECT_FALSE(r.Values.MusicOn);
             EXPECT_EQ(r.Values.FlightSpeed, d.FlightSpeed);
             EXPECT_TRUE(r.Values.StartCounted);
         }},
        {"line 6 of two characters ends the reading", {{6, "05"}},
         [d](const SettingsReadResult& r) {
             // A two-character line stops the reading: the card deck read before it stays, later
             // fields keep defaults, and ReadComplete is false.
             EXPECT_EQ(r.Values.CardDeck, 17);
             EXPECT_EQ(r.Values.BackStyle, d.BackStyle);
             EXPECT_EQ(r.Values.FontNames, d.FontNames);
             EXPECT_EQ(r.Values.PlayerName, "Mr.X");
             EXPECT_TRUE(r.Values.Nick.isEmpty());
             EXPECT_FALSE(r.ReadComplete);
         }},
        {"a short line 8 gives off for its missing columns", {{8, "1"}},
         [](const SettingsReadResult& r) {
             // Missing columns read as off, but the reading still completes.
             EXPECT_TRUE(r.Values.FineBurned);
             EXPECT_FALSE(r.Values.ShortGame);
             EXPECT_TRUE(r.ReadComplete);
         }},
        {"a font name of one character ends the reading", {{12, "F"}},
         [d](const SettingsReadResult& r) {
             // A one-character font name stops the reading; the back style read earlier stays,
             // while fonts and server address keep defaults.
             EXPECT_EQ(r.Values.BackStyle, 7);
             EXPECT_EQ(r.Values.FontNames, d.FontNames);
             EXPECT_EQ(r.Values.ServerIP, d.ServerIP);
         }},
        {"an empty line 19 is a valid server address", {{19, ""}},
         [](const SettingsReadResult& r) {
             // An empty server address is taken as it is.
             EXPECT_TRUE(r.Values.ServerIP.isEmpty());
             EXPECT_TRUE(r.ReadComplete);
         }},
        {"line 22 of two characters fails like an empty one", {{22, "10"}},
         [d](const SettingsReadResult& r) {
             // Two characters here stop the reading like an empty line would; the port read
             // earlier keeps the sample's value.
             EXPECT_EQ(r.Values.ServerPort, "25667");
             EXPECT_EQ(r.Values.BackgroundPicture, d.BackgroundPicture);
             EXPECT_EQ(r.Values.PlayerName, "Mr.X");
             EXPECT_FALSE(r.ReadComplete);
         }},
        {"line 28 beyond the continent's limit is read but not taken", {{28, "2-052"}},
         [](const SettingsReadResult& r) {
             // Country 052 is above continent 2's limit of 51 in the round-trip limits, so the
             // code is read but not taken, and the reading completes.
             EXPECT_EQ(r.Values.CountryCode, "1-001");
             EXPECT_EQ(r.Values.City, "Tula");
             EXPECT_TRUE(r.ReadComplete);
         }},
        {"line 28 at the continent's limit is taken", {{28, "6-054"}},
         [](const SettingsReadResult& r) { EXPECT_EQ(r.Values.CountryCode, "6-054"); }},
        {"a four-character line 28 ends the reading", {{28, "1-00"}},
         [](const SettingsReadResult& r) {
             // A four-character country code stops the reading; the nick before it is kept, but
             // the sample's country, city and sex are not.
             EXPECT_EQ(r.Values.Nick, "Vanya");
             EXPECT_EQ(r.Values.CountryCode, "1-001");
             EXPECT_EQ(r.Values.City, "Moscow");
             EXPECT_EQ(r.Values.Sex, "M");
             EXPECT_FALSE(r.ReadComplete);
         }},
        {"sex F gives M", {{30, "F"}}, [](const SettingsReadResult& r) { EXPECT_EQ(r.Values.Sex, "M"); }},
        {"nick and city are cut", {{27, "ABCDEFGHIJKLMNOP"}, {29, "Petropavlovsk-Kamchatsky"}},
         [](const SettingsReadResult& r) {
             // The nick is cut to 12 characters and the city to 15.
             EXPECT_EQ(r.Values.Nick, "ABCDEFGHIJKL");
             EXPECT_EQ(r.Values.City, "Petropavlovsk-K");
         }},
        {"line 33 other than the byte E8 is off", {{33, "\xE8\xE8"}},
         [](const SettingsReadResult& r) { EXPECT_FALSE(r.Values.SaveGif); }},
        {"numbers out of range keep their defaults",
         {{4, "48"}, {6, "131"}, {14, "200"}, {22, "117"}, {34, "3"}, {35, "5"}},
         [d](const SettingsReadResult& r) {
             // Each number above its range leaves its field at the default, so a font scale of 200
             // gives 100, and the reading still completes.
             EXPECT_EQ(r.Values.CardDeck, d.CardDeck);
             EXPECT_EQ(r.Values.BackStyle, d.BackStyle);
             EXPECT_TRUE(r.Values.BackAlwaysOne);
             EXPECT_EQ(r.Values.FontScales[0], 100);
             EXPECT_EQ(r.Values.BackgroundPicture, d.BackgroundPicture);
             EXPECT_EQ(r.Values.BackgroundColour, d.BackgroundColour);
             EXPECT_EQ(r.Values.GifSource, d.GifSource);
             EXPECT_EQ(r.Values.GifDelay, d.GifDelay);
             EXPECT_TRUE(r.ReadComplete);
         }},
        {"a field that is not a number keeps its default and the reading goes on",
         {{4, "x7"}, {15, "big"}, {35, ""}},
         [d](const SettingsReadResult& r) {
             // A field that does not parse as a number keeps its default, and later lines such as
             // the player name are still read.
             EXPECT_EQ(r.Values.CardDeck, d.CardDeck);
             EXPECT_EQ(r.Values.FontScales[1], 100);
             EXPECT_EQ(r.Values.PlayerName, QString::fromUtf8("Ivan Петров"));
             EXPECT_EQ(r.Values.GifDelay, d.GifDelay);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QList<QByteArray> lines = FixtureLines();
        // Whole lines are replaced by their 1-based number before the lines are joined again.
        for (const auto& [line, text] : c.Edits) lines[line - 1] = text;
        c.Check(DecodeSettings(Join(lines)));
    }
}

TEST(Settings, AFileCutAtAnyLineGivesAllDefaults) {
    const QList<QByteArray> lines = FixtureLines();
    // Any file shorter than 35 lines, even one line short, must decode to all defaults, including
    // the language, though a full-length file keeps values read before an early stop.
    for (int kept = 0; kept < 35; ++kept) {
        SCOPED_TRACE(kept);
        const QByteArray bytes = Join(lines.mid(0, kept));
        EXPECT_EQ(DecodeSettings(bytes).Values, Defaults());  // English too, though line 2 says Chinese
        // A trailing fragment without CRLF is added only while it cannot become the missing 35th
        // line.
        if (kept < 34) {
            EXPECT_EQ(DecodeSettings(bytes + "cut mid-line").Values, Defaults());
        }
    }
    // Cut inside the last line: all 35 lines are there, the last one is not a number.
    const SettingsReadResult cutLast = DecodeSettings(Join(lines.mid(0, 34)) + "2");
    // With the 35th line present the reading completes and earlier fields are taken, and the last
    // field comes out as 1000.
    EXPECT_TRUE(cutLast.ReadComplete);
    EXPECT_EQ(cutLast.Values.GifDelay, 1000);
    EXPECT_EQ(cutLast.Values.PlayerName, QString::fromUtf8("Ivan Петров"));
    // A 36th line is ignored when read and dropped at the next save.
    const SettingsReadResult longer = DecodeSettings(Fixture() + "extra\r\n");
    // A 36th line does not disturb the reading, and encoding writes only 35, so the result equals
    // the sample again.
    EXPECT_TRUE(longer.ReadComplete);
    EXPECT_EQ(EncodeSettings(longer.Values), Fixture());
}

TEST(Settings, RandomValuesSurviveTheRoundTrip) {
    // A fixed seed makes the 300 rounds repeatable.
    std::mt19937 rng(20261212);
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    auto flag = [&pick] { return pick(0, 1) == 1; };
    auto text = [&pick](int minLength, int maxLength) {
        // The alphabet mixes Latin and Cyrillic letters, digits, spaces, # and other punctuation.
        static const QString alphabet = QString::fromUtf8("abcXYZ019 .-_#ЁёАяЖщ№«»€");
        QString t;
        const int n = pick(minLength, maxLength);
        for (int i = 0; i < n; ++i) t += alphabet.at(pick(0, alphabet.size() - 1));
        // Leading and trailing spaces are kept, so any text will do.
        return t;
    };
    // Highest country number for each of the six continents; a code is the continent digit, a dash
    // and a three-digit country up to that limit, so continent 6 allows up to 6-054.
    static const int limits[6] = {48, 51, 35, 14, 23, 54};
    for (int round = 0; round < 300; ++round) {
        TSettings s;
        // Every field is drawn from the range the decoder accepts, so every value must survive
        // encoding and decoding unchanged.
        s.Language = static_cast<uint8_t>(pick(0, 9));
        s.SoundOn = flag(); s.MusicOn = flag(); s.GifAnimation = flag(); s.FlyCards = flag();
        s.ClubListMode = static_cast<uint8_t>(pick(1, 2));
        s.NetGame = flag(); s.OwnCursor = flag();
        s.FlightSpeed = static_cast<uint8_t>(pick(1, 6));
        s.WindowSize = static_cast<uint8_t>(pick(1, 5));
        s.StartCounted = flag(); s.Liked = flag(); s.RadioListServerFirst = flag();
        s.CaptionColour = static_cast<uint8_t>(pick(1, 7));
        s.NewButtons = flag(); s.DecoratedWindows = flag();
        s.HeaderStyle = static_cast<uint8_t>(pick(1, 3));
        s.MenuDesign = static_cast<uint8_t>(pick(0, 1));
        s.TableDesign = static_cast<uint8_t>(pick(0, 1));
        s.SaluteButtons = flag(); s.SaluteCards = flag();
        s.CardDeck = static_cast<uint8_t>(pick(0, 47));
        s.BackStyle = static_cast<uint8_t>(pick(0, 12));
        s.BackAlwaysOne = flag(); s.FineBurned = flag(); s.RepeatedPrizes = flag(); s.ShortGame = flag();
        // Font names get at least two characters, since a one-character name stops the reading.
        for (auto& name : s.FontNames) name = text(2, 30);
        for (auto& scale : s.FontScales) scale = pick(50, 150);
        s.ServerIP = text(0, 15);
        s.ServerPort = text(1, 6);
        s.BackgroundPicture = pick(0, 10);
        s.BackgroundColour = pick(0, 6);
        s.PlayerName = text(1, 25);
        s.TopTenAddress = text(1, 60);
        s.Nick = text(1, 12);
        const int continent = pick(1, 6);
        s.CountryCode = QString::number(continent) + "-" +
                        QString::number(pick(0, limits[continent - 1])).rightJustified(3, '0');
        s.City = text(1, 15);
        s.Sex = flag() ? "M" : "W";
        s.StatsAddress = text(0, 60);
        s.SaveGif = flag();
        s.GifSource = static_cast<uint8_t>(pick(1, 2));
        s.GifDelay = pick(10, 5000);
        const SettingsReadResult back = DecodeSettings(EncodeSettings(s));
        ASSERT_TRUE(back.ReadComplete) << round;
        ASSERT_EQ(back.Values, s) << round << "\n" << EncodeSettings(s).toStdString();
    }
}

TEST(Settings, WritingReplacesTheFileAndKeepsItWhenItCannot) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelko.ini");
    // With no file yet, writing creates it, and reading it gives the same values.
    TSettings s = DecodeSettings(Fixture()).Values;

    // No file yet: created.
    ASSERT_EQ(WriteSettingsFile(path, s, false), SettingsWriteResult::Written);
    EXPECT_EQ(ReadSettingsFile(path).Values, s);

    // A club file failed its start-up check: the file is not touched.
    s.PlayerName = "Somebody else";
    // With the club-invalid flag set the write is skipped, and the file stays as the sample even
    // though the values changed.
    EXPECT_EQ(WriteSettingsFile(path, s, true), SettingsWriteResult::SkippedClubInvalid);
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, Fixture());

    // A full disk: "Can`t save options!", the old file stays whole, no temporary left.
    {
        // While this limit object lives, writing fails; afterwards the old file is still whole and
        // no other file is left beside it.
        FileSizeLimit limit(100);
        EXPECT_EQ(WriteSettingsFile(path, s, false), SettingsWriteResult::Failed);
    }
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, Fixture());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Pelko.ini"});

    // A missing folder cannot be written either.
    EXPECT_EQ(WriteSettingsFile(dir.filePath("no/such/Pelko.ini"), s, false), SettingsWriteResult::Failed);

    // Other files beside it (the music player's temporary file among them) are left alone.
    QFile music(dir.filePath("temp2_25.mid"));
    ASSERT_TRUE(music.open(QIODevice::WriteOnly));
    music.close();
    // Writing replaces only the settings file, and an unrelated file beside it stays.
    EXPECT_EQ(WriteSettingsFile(path, s, false), SettingsWriteResult::Written);
    EXPECT_TRUE(music.exists());
    EXPECT_EQ(ReadSettingsFile(path).Values.PlayerName, "Somebody else");
}

TEST(Settings, TheProgramsSettingsMeetPelkoIniInTheProgramFolder) {
    QTemporaryDir dir;
    // Program files resolve inside the folder set here, so the settings path lands in the
    // temporary folder.
    SetProgramFolder(dir.path());
    const QString path = ProgramFile(QStringLiteral("Pelko.ini"));
    ASSERT_TRUE(WriteFileReplacing(path, Fixture()));
    SettingsReadResult read = ReadSettingsFile(path);
    EXPECT_TRUE(read.ReadComplete);
    EXPECT_EQ(read.Values.Language, 5);
    read.Values.Language = 2;
    // While the club files are not of the right shape, Pelko.ini is never written.
    EXPECT_EQ(WriteSettingsFile(path, read.Values, true), SettingsWriteResult::SkippedClubInvalid);
    EXPECT_EQ(WriteSettingsFile(path, read.Values, false), SettingsWriteResult::Written);
    EXPECT_EQ(ReadSettingsFile(path).Values.Language, 2);
    QFile::remove(path);
    // Once the file is gone, reading gives defaults with the supplied player name and an
    // incomplete read.
    read = ReadSettingsFile(path, QString::fromUtf8("Мистер Икс"));
    EXPECT_FALSE(read.ReadComplete);
    EXPECT_EQ(read.Values.PlayerName, QString::fromUtf8("Мистер Икс"));
}

TEST(Settings, DamagedBytesNeverBreakTheReading) {
    std::mt19937 rng(4242);
    const QByteArray good = Fixture();
    // Each of 2000 rounds applies 1 to 8 random overwrites, deletions of 1 to 5 bytes or
    // insertions; whatever is read must stay within range and encode to 35 lines.
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < edits; ++i) {
            const qsizetype at = static_cast<qsizetype>(rng() % bytes.size());
            switch (rng() % 3) {
            case 0: bytes[at] = static_cast<char>(rng() % 256); break;
            case 1: bytes.remove(at, 1 + static_cast<qsizetype>(rng() % 5)); break;
            default: bytes.insert(at, static_cast<char>(rng() % 256)); break;
            }
        }
        const TSettings s = DecodeSettings(bytes).Values;
        // Whatever was read, the numbers stay in their ranges and the file it writes reads back.
        EXPECT_LE(s.Language, 9);
        EXPECT_LE(s.CardDeck, 47);
        EXPECT_LE(s.BackStyle, 12);
        EXPECT_LE(s.BackgroundPicture, 10);
        EXPECT_LE(s.BackgroundColour, 6);
        EXPECT_GE(s.GifDelay, 10);
        EXPECT_EQ(TextFileLines(EncodeSettings(s)).size(), 35);
    }
}

TEST(Settings, MissingFileGivesDefaults) {
    QTemporaryDir dir;
    // A missing file reads as incomplete and gives exactly the defaults.
    const SettingsReadResult r = ReadSettingsFile(dir.filePath("Pelko.ini"));
    EXPECT_FALSE(r.ReadComplete);
    EXPECT_EQ(r.Values, Defaults());
}

}  // namespace
}  // namespace pelko
