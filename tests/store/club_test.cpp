/*
 * Tests the club files (a 17-line text file with five member lines, ten best-cycle lines, a marker
 * line and a check line) through their check, start-up read, member store and remove, password
 * code, list texts and width fitting. Most tests build a temporary club folder from the shipped
 * file with chosen members. They then alter its bytes or permissions and compare what each
 * operation reports and leaves on disk. Several checks read or reset the global ClubWriteBlocked
 * flag, which a check of a read-only file sets and later file writes obey. Tests that touch it
 * must clear it first and last.
 */
#include "file_size_limit.h"
#include "club_file.h"
#include "club_list.h"
#include "club_members.h"
#include "club_source.h"
#include "club_startup.h"
#include "file_write.h"
#include "words.h"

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

// Measures a text as one pixel per character and ignores font and size, for calls whose widths the
// test does not examine.
class TextMeasureStub final : public TextMeasure {
public:
    int TextWidth(const QString& text, const QString&, int) const override { return static_cast<int>(text.size()); }
};

// Paths into the source tree come from PELKO_SOURCE_DIR, so the tests need that variable set to
// find the shipped data files.
QString SourceFile(const QString& relative) { return qEnvironmentVariable("PELKO_SOURCE_DIR") + "/" + relative; }

// Reports a failed read with EXPECT, not ASSERT, so the test goes on with whatever ReadWholeFile
// left in bytes, empty from the start.
QByteArray Bytes(const QString& path) {
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path.toStdString();
    return bytes;
}

// ASSERT in a void helper returns only from Put; the calling test keeps running after a failed
// open or short write.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Builds a member line with the password already encoded, "abc" unless given.
QByteArray Member(const char* name, double rating, int games, int score, const QString& password = "abc") {
    return MakeMemberLine(QString::fromUtf8(name), rating, games, score, EncodePassword(password));
}

// Failure is recorded but the test continues with a default ClubLines.
ClubLines Lines(const QString& path) {
    ClubLines lines;
    EXPECT_TRUE(ReadClubLines(path, lines));
    return lines;
}

// A club folder with the shipped file and up to five members, best rating first.
class ClubFolder {
public:
    // Starts from the shipped lines, overwrites the first members.size() member places, then
    // recomputes the check line so the altered file still passes CheckClubFile. The global flag is
    // cleared first, so a block left by an earlier test cannot turn writes here into Blocked.
    explicit ClubFolder(const std::vector<QByteArray>& members = {}) {
        ClubWriteBlocked = false;
        path = dir.filePath("Pelko.clb");
        ClubLines lines;
        const QList<QByteArray> shipped = TextFileLines(Bytes(SourceFile("data/Pelko.clb")));
        for (int i = 0; i < kClubLineCount; ++i) lines[i] = shipped.at(i);
        for (size_t i = 0; i < members.size(); ++i) lines[i] = members[i];
        WriteCheckLine(lines);
        Put(path, ClubFileBytes(lines));
    }
    // Clears the flag again so a read-only check inside one test does not leak into the next.
    ~ClubFolder() { ClubWriteBlocked = false; }
    QTemporaryDir dir;
    QString path;
};

// Both shipped files must pass the check, carry the mark "lnx", be English, and have five free
// member places and ten best-cycle lines with something past column 20. They must also equal byte
// for byte what MakeClubFile makes from their text source under data/club.
TEST(ClubFiles, ShippedFilesPassTheCheckAndAreRegeneratedFromTheirSource) {
    for (const char* name : {"Pelko.clb", "Pelko.net"}) {
        SCOPED_TRACE(name);
        const QString path = SourceFile(QString("data/") + name);
        const ClubCheck check = CheckClubFile(path);
        EXPECT_TRUE(check.Ok());
        EXPECT_EQ(check.Mark, "lnx");
        EXPECT_FALSE(check.Russian);
        const ClubStart start = ReadClubStart(path);
        EXPECT_TRUE(start.LayoutRight);
        const ClubLines lines = Lines(path);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], FreeMemberLine());
        for (int i = 5; i < 15; ++i) EXPECT_FALSE(lines[i].mid(20).trimmed().isEmpty());
        QFile source(SourceFile(QString("data/club/") + name + ".txt"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QString error;
        const auto made = MakeClubFile(QString::fromUtf8(source.readAll()), &error);
        ASSERT_TRUE(made) << error.toStdString();
        EXPECT_EQ(*made, Bytes(path)) << "regenerate with make-club";
    }
    // A free place is 37 '#', a space and 21 '#': 59 characters, the same length as a member line.
    EXPECT_EQ(FreeMemberLine(), "##################################### #####################");
}

TEST(ClubFiles, SourceErrorsAreReported) {
    // Ten best lines in falling score order plus a three-letter mark is the smallest source
    // MakeClubFile takes.
    const QString tenBest = "best: A | 10\nbest: B | 9\nbest: C | 8\nbest: D | 7\nbest: E | 6\n"
                            "best: F | 5\nbest: G | 4\nbest: H | 3\nbest: I | 2\nbest: J | 1\n";
    EXPECT_TRUE(MakeClubFile("mark: abc\n" + tenBest));
    // Refused in turn: a two-letter mark, no mark, a single best line, a list whose first score is
    // below the ones after it and ends in a blank line, a language of 2, and an unknown key.
    const QString bad[] = {"mark: ab\n" + tenBest, tenBest, "mark: abc\nbest: A | 10\n",
                           "mark: abc\nbest: A | 1\n" + tenBest.mid(tenBest.indexOf('\n') + 1) + "\n",
                           "mark: abc\nlanguage: 2\n" + tenBest, "mark: abc\ncolour: red\n" + tenBest};
    for (const QString& source : bad) {
        QString error;
        EXPECT_FALSE(MakeClubFile(source, &error)) << source.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ClubFiles, StartUpCheckFindsMissingAndAlteredFiles) {
    ClubFolder club({Member("Anna", 3, 10, 150)});
    const QByteArray good = Bytes(club.path);
    EXPECT_TRUE(CheckClubFile(club.path).Ok());

    struct Case {
        const char* Name;
        std::function<QByteArray(QByteArray)> Alter;
    };
    const std::vector<Case> cases = {
        {"one digit of a member's score", [](QByteArray b) { return b.replace("   150", "   151"); }},
        {"a check sum that is not a number", [](QByteArray b) { return b.replace(b.size() - 4, 1, "x"); }},
        {"a missing line", [](QByteArray b) { return b.left(b.lastIndexOf("\r\n", b.size() - 3) + 2); }},
        {"a longer member line", [](QByteArray b) { return b.insert(0, ' '); }},
        {"an empty file", [](QByteArray) { return QByteArray(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Put(club.path, c.Alter(good));
        EXPECT_EQ(CheckClubFile(club.path).Error, ClubFileError::Incorrect);
    }
    // A marker line without "f}" is wrong even with the right sums.
    ClubLines lines = TextFileLines(good).size() == 17 ? Lines(SourceFile("data/Pelko.clb")) : ClubLines{};
    // Overwrites the first byte of the marker line and rebuilds the sums, so only the marker rule
    // can make the check fail.
    lines[15][0] = 'g';
    WriteCheckLine(lines);
    Put(club.path, ClubFileBytes(lines));
    EXPECT_EQ(CheckClubFile(club.path).Error, ClubFileError::Incorrect);

    // The folder holds only Pelko.clb, so the network file is Missing rather than Incorrect.
    EXPECT_EQ(CheckClubFile(club.dir.filePath("Pelko.net")).Error, ClubFileError::Missing);

    const EnglishWords words;
    ClubCheck missing;
    missing.Error = ClubFileError::Missing;
    EXPECT_EQ(ClubCheckMessage(missing, "/p/Pelko.net", words), "Can`t find the file \"/p/Pelko.net\"!");
    ClubCheck incorrect;
    incorrect.Error = ClubFileError::Incorrect;
    EXPECT_EQ(ClubCheckMessage(incorrect, "/p/Pelko.clb", words), "The incorrect file \"/p/Pelko.clb\"!");
    EXPECT_TRUE(ClubCheckMessage(ClubCheck{}, "/p/Pelko.clb", words).isEmpty());
}

TEST(ClubFiles, StartReadTakesTheLanguageAndGuardsTheSettings) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Pelko.clb");
    // A file that does not exist gives Exists false and LayoutRight false.
    EXPECT_FALSE(ReadClubStart(path).Exists);
    EXPECT_FALSE(ReadClubStart(path).LayoutRight);
    ClubLines lines = Lines(SourceFile("data/Pelko.clb"));
    // Column 0 of the check line holds the language; '1' makes the file Russian for both the start
    // read and the check.
    lines[16][0] = '1';
    WriteCheckLine(lines);
    Put(path, ClubFileBytes(lines));
    EXPECT_TRUE(ReadClubStart(path).Russian);
    EXPECT_TRUE(CheckClubFile(path).Russian);
    EXPECT_EQ(lines[16].left(10), "1#####lnx#");  // columns 2-10 survive the new sums
    // Lengthening a best-cycle line without new sums breaks the layout: the file still exists, but
    // the language is not taken from it.
    lines[7] += ' ';
    Put(path, ClubFileBytes(lines));
    const ClubStart start = ReadClubStart(path);
    EXPECT_TRUE(start.Exists);
    EXPECT_FALSE(start.LayoutRight);
    EXPECT_FALSE(start.Russian);
}

TEST(ClubFiles, AReadOnlyClubFileBlocksEveryClubWrite) {
    ClubFolder club({Member("Anna", 3, 10, 150)});
    const QString net = club.dir.filePath("Pelko.net");
    // The network file is a copy of the club file, so it passes the sum check and only its
    // permissions differ.
    Put(net, Bytes(club.path));
    ASSERT_TRUE(QFile::setPermissions(net, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = Bytes(club.path);

    // The local file passes, the network file (checked last) is read-only: blocked.
    EXPECT_FALSE(CheckClubFile(club.path).Blocked);
    const ClubCheck check = CheckClubFile(net);
    EXPECT_TRUE(check.Ok());
    EXPECT_TRUE(check.Blocked);
    // The check itself sets the global flag; StoreMember and RemoveMember below read it and refuse
    // to write.
    EXPECT_TRUE(ClubWriteBlocked);
    EXPECT_EQ(ClubCheckMessage(check, net, EnglishWords{}),
              "The file\"" + net + "\" has incorrect attributes!\n\rThe work of the program will be incorrect!");

    // Results are not stored, even in local play.
    EXPECT_EQ(StoreMember(club.path, Member("Boris", 5, 1, 250), false).Result, ClubWriteResult::Blocked);
    EXPECT_EQ(RemoveMember(club.path, 1), ClubWriteResult::Blocked);
    EXPECT_EQ(Bytes(club.path), before);

    // Checked again once writable, the flag clears.
    ASSERT_TRUE(QFile::setPermissions(net, QFile::ReadOwner | QFile::WriteOwner));
    // Rechecking a writable file clears the flag, so the block lasts only until the next check.
    EXPECT_FALSE(CheckClubFile(net).Blocked);
    EXPECT_FALSE(ClubWriteBlocked);
}

TEST(ClubFiles, MembersAreRankedByRatingAndTiesGoToTheNewer) {
    // Ratings 5 down to 1 fill all five places; every score is 100, so only rating decides the
    // order.
    ClubFolder club({Member("Anna", 5, 10, 100), Member("Boris", 4, 10, 100), Member("Vera", 3, 10, 100),
                     Member("Gleb", 2, 10, 100), Member("Dina", 1, 10, 100)});
    // Reads the first 20 columns of each member line and trims them, one name per place.
    auto names = [&club] {
        QStringList out;
        for (int i = 0; i < 5; ++i) out << AnsiText(Lines(club.path)[i].left(20)).trimmed();
        return out.join(',');
    };
    // Below all five: not entered (but the file is still rewritten whole and valid).
    EXPECT_EQ(StoreMember(club.path, Member("Low", 0.5, 1, 20), false).Result, ClubWriteResult::Written);
    EXPECT_EQ(names(), "Anna,Boris,Vera,Gleb,Dina");
    // Equal to the fifth: takes the fifth place, the old fifth drops out.
    StoreMember(club.path, Member("Equal", 1, 1, 50), false);
    EXPECT_EQ(names(), "Anna,Boris,Vera,Gleb,Equal");
    // Equal to the second: goes above it.
    StoreMember(club.path, Member("Tie", 4, 1, 50), false);
    EXPECT_EQ(names(), "Anna,Tie,Boris,Vera,Gleb");
    // Negative ratings and a free place.
    EXPECT_EQ(RemoveMember(club.path, 2), ClubWriteResult::Written);
    EXPECT_EQ(names(), "Anna,Boris,Vera,Gleb,####################");
    StoreMember(club.path, Member("Minus", -12.5, 3, -300), false);
    EXPECT_EQ(names(), "Anna,Boris,Vera,Gleb,Minus");
    EXPECT_EQ(Lines(club.path)[4], Member("Minus", -12.5, 3, -300));
    EXPECT_TRUE(CheckClubFile(club.path).Ok());
}

TEST(ClubFiles, AbandoningAsMemberTwoMovesTheOthersUp) {
    ClubFolder club({Member("Anna", 5, 10, 100), Member("Boris", 4, 10, 100), Member("Vera", 3, 10, 100),
                     Member("Gleb", 2, 10, 100), Member("Dina", 1, 10, 100)});
    const ClubLines before = Lines(club.path);
    EXPECT_EQ(RemoveMember(club.path, 2), ClubWriteResult::Written);
    const ClubLines after = Lines(club.path);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[2], before[3]);
    EXPECT_EQ(after[3], before[4]);
    EXPECT_EQ(after[4], FreeMemberLine());
    EXPECT_TRUE(CheckClubFile(club.path).Ok());
    const QByteArray bytes = Bytes(club.path);
    // Places outside 1 to 5 are refused as Unchanged and the file keeps its bytes.
    for (int kind : {0, 6, 7, -1}) EXPECT_EQ(RemoveMember(club.path, kind), ClubWriteResult::Unchanged);
    EXPECT_EQ(Bytes(club.path), bytes);
}

TEST(ClubFiles, TheEndOfACycleEntersTheBestCycles) {
    ClubFolder club;
    const ClubLines shipped = Lines(club.path);
    // Best-cycle lines are indexes 5 to 14, with the score after the 20-column name.
    const int tenth = shipped[14].mid(20).trimmed().toInt();
    const int first = shipped[5].mid(20).trimmed().toInt();

    // Equal to the tenth best: place 10. The member's score restarts at 0.
    StoreMemberResult r = StoreMember(club.path, Member("Anna", 2, 25, tenth), true);
    EXPECT_EQ(r.Place, 10);
    ClubLines lines = Lines(club.path);
    // The best-cycle line is the name padded to 20 columns and the score right-justified in 6.
    EXPECT_EQ(lines[14], "Anna                " + QByteArray::number(tenth).rightJustified(6, ' '));
    // Columns 38 to 43 hold the member's score; left(38) covers name, rating, games and the space
    // before the score.
    EXPECT_EQ(lines[0].mid(38, 6), "     0");
    EXPECT_EQ(lines[0].left(38), Member("Anna", 2, 25, 0).left(38));

    // Below all ten: not entered, place 0, still restarts at 0.
    r = StoreMember(club.path, Member("Boris", 1, 25, tenth - 1), true);
    EXPECT_EQ(r.Place, 0);
    EXPECT_EQ(Lines(club.path)[14], lines[14]);
    EXPECT_EQ(Lines(club.path)[1].mid(38, 6), "     0");

    // Equal to the best: first place, the rest move down and the last drops out.
    r = StoreMember(club.path, Member("Vera", 3, 50, first), true);
    EXPECT_EQ(r.Place, 1);
    const ClubLines after = Lines(club.path);
    EXPECT_EQ(after[5].left(20), "Vera                ");
    // The old places 1 to 9 each move down one line; the old tenth is gone.
    for (int i = 6; i < 15; ++i) EXPECT_EQ(after[i], lines[i - 1]);
    EXPECT_EQ(after[0].left(4), "Vera");
    EXPECT_TRUE(CheckClubFile(club.path).Ok());
}

TEST(ClubFiles, PasswordCode) {
    // Each of five characters becomes its code plus 234 in three digits, with spaces filling short
    // passwords: 'a' (97) gives 331 and a space (32) gives 266. Longer passwords keep their first
    // five characters.
    EXPECT_EQ(EncodePassword("abc"), "331332333266266");
    EXPECT_EQ(EncodePassword(""), "266266266266266");
    EXPECT_EQ(EncodePassword("toolong"), EncodePassword("toolo"));
    // Russian letters stay three digits each (codes 192..255 + 234 <= 489).
    const QString russian = QString::fromUtf8("Ёжик");
    EXPECT_EQ(EncodePassword(russian).size(), 15);
    EXPECT_EQ(DecodePasswordCode(EncodePassword(russian)), russian + " ");
    EXPECT_EQ(DecodePasswordCode(EncodePassword(QString::fromUtf8("яЯ09~"))), QString::fromUtf8("яЯ09~"));
    // Refused: empty, 14 digits, a non-digit, and groups whose value less 234 leaves the range
    // (999 gives 765, 100 gives a negative).
    for (const char* bad : {"", "33133233326626", "3313323332662x6", "999332333266266", "100332333266266"})
        EXPECT_FALSE(DecodePasswordCode(bad)) << bad;

    ClubFolder club({Member("Anna", 5, 10, 100, "abc"), Member("Boris", 4, 10, 100, QString::fromUtf8("пароль"))});
    // Decoding keeps the space padding and the five-character cut; places are numbered 1 to 5, and
    // a free place or one outside that range gives nothing.
    EXPECT_EQ(DecodePassword(club.path, 1), "abc  ");
    EXPECT_EQ(DecodePassword(club.path, 2), QString::fromUtf8("парол"));
    EXPECT_FALSE(DecodePassword(club.path, 3));  // free place
    EXPECT_FALSE(DecodePassword(club.path, 0));
    EXPECT_FALSE(DecodePassword(club.path, 6));
}

TEST(ClubFiles, MemberLineLayout) {
    const QByteArray line = Member("Anna", 3, 1, 150);
    // Columns 0 to 19 hold the name, 20 to 29 the rating with a comma and six decimals, 30 to 36
    // the games, a space at 37, then 38 to 43 the score and 44 to 58 the password code.
    EXPECT_EQ(line, "Anna                  3,000000      1    150331332333266266");
    EXPECT_EQ(line.size(), kMemberLineLength);
    // Over-long names and numbers are cut or fitted so the line length never changes.
    EXPECT_EQ(Member("A name much longer than twenty", -99.99, 1234567, -99999).size(), kMemberLineLength);
    EXPECT_EQ(ClubRatingField(1.0 / 3), "0,333333");
    // A value that rounds to zero at six decimals is written without a minus sign.
    EXPECT_EQ(ClubRatingField(-0.0000001), "0,000000");
    EXPECT_EQ(ClubRatingValue("  -1,250000"), -1.25);
    EXPECT_FALSE(ClubRatingValue("##########"));
    EXPECT_TRUE(MemberPlaceFree(FreeMemberLine()));
    EXPECT_FALSE(MemberPlaceFree(line));
}

TEST(ClubFiles, AFailedWriteKeepsTheOldFile) {
    ClubFolder club({Member("Anna", 3, 10, 150)});
    const QByteArray before = Bytes(club.path);
    {
        // The limit is scoped to this block; both writes must fail with DiskError while it lives.
        FileSizeLimit limit(100);
        EXPECT_EQ(StoreMember(club.path, Member("Boris", 5, 1, 250), false).Result, ClubWriteResult::DiskError);
        EXPECT_EQ(RemoveMember(club.path, 1), ClubWriteResult::DiskError);
    }
    EXPECT_EQ(Bytes(club.path), before);
    // Only the club file remains in the folder, so a failed write leaves no partial or extra file
    // beside it.
    EXPECT_EQ(QDir(club.dir.path()).entryList(QDir::Files), QStringList{"Pelko.clb"});
    EXPECT_STREQ(kErrorOfDiskWriting, "Error of disk writing!");
    // A file that is gone is not created by an operation.
    QFile::remove(club.path);
    // With the file removed, StoreMember reports Unreadable and creates nothing.
    EXPECT_EQ(StoreMember(club.path, Member("Boris", 5, 1, 250), false).Result, ClubWriteResult::Unreadable);
    EXPECT_FALSE(QFile::exists(club.path));
}

TEST(ClubFiles, StartUpChecksBothFilesInOrder) {
    struct Case {
        const char* Name;
        std::function<void(const QString& folder)> Prepare;
        bool End;
        int Messages;
        const char* MessageStart;  // of the last message
        bool SaveBlocked;
        bool Blocked;
    };
    // Changes one byte inside a shipped best-cycle name without new sums, so the file fails its
    // check.
    auto alter = [](const QString& path) {
        QByteArray b = Bytes(path);
        Put(path, b.replace("Old Fedya", "Old Fedyo"));
    };
    const std::vector<Case> cases = {
        {"both intact", [](const QString&) {}, false, 0, nullptr, false, false},
        {"network file missing", [](const QString& f) { QFile::remove(f + "/Pelko.net"); }, true, 1,
         "Can`t find the file \"", true, false},
        {"local file altered: the network file is not checked",
         [&alter](const QString& f) {
             // The local file is checked first; once it is wrong the missing network file adds no
             // second message.
             alter(f + "/Pelko.clb");
             QFile::remove(f + "/Pelko.net");
         },
         true, 1, "The incorrect file \"", true, false},
        {"local file of the wrong shape", [](const QString& f) { Put(f + "/Pelko.clb", "x\r\n"); }, true, 1,
         "The incorrect file", true, false},
        {"network file read-only: a warning, the program goes on",
         [](const QString& f) { QFile::setPermissions(f + "/Pelko.net", QFile::ReadOwner); }, false, 1, "The file\"",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts with a cleared flag and fresh copies of both shipped files in its own
        // folder.
        ClubWriteBlocked = false;
        QTemporaryDir dir;
        for (const char* name : {"Pelko.clb", "Pelko.net"})
            ASSERT_TRUE(QFile::copy(SourceFile(QString("data/") + name), dir.filePath(name)));
        c.Prepare(dir.path());
        const ClubStartUp r = CheckClubFilesAtStart(dir.path(), EnglishWords{});
        EXPECT_EQ(r.EndProgram, c.End);
        // ASSERT stops this case before back() is called on an empty list.
        ASSERT_EQ(r.Messages.size(), c.Messages) << r.Messages.join('|').toStdString();
        if (c.MessageStart) {
            EXPECT_TRUE(r.Messages.back().startsWith(c.MessageStart)) << r.Messages.back().toStdString();
        }
        EXPECT_EQ(r.SettingsSaveBlocked, c.SaveBlocked);
        EXPECT_EQ(ClubWriteBlocked, c.Blocked);
        // The mark is only compared when the program goes on, since an ending start-up need not
        // have read one.
        if (!c.End) {
            EXPECT_EQ(r.Mark, "lnx");
        }
    }
    ClubWriteBlocked = false;
}

TEST(ClubFiles, DamagedBytesAreRefusedWithoutHarm) {
    std::mt19937 rng(777);
    ClubFolder club({Member("Anna", 3, 10, 150)});
    const QByteArray good = Bytes(club.path);
    const TextMeasureStub measure;
    // Each round damages a fresh copy of the good bytes, either one byte set to a random value or
    // 1 to 40 bytes removed, then runs every operation on it.
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes = good;
        const qsizetype at = static_cast<qsizetype>(rng() % bytes.size());
        if (rng() % 2) bytes[at] = static_cast<char>(rng() % 256);
        else bytes.remove(at, 1 + static_cast<qsizetype>(rng() % 40));
        Put(club.path, bytes);
        const ClubCheck check = CheckClubFile(club.path);
        // Only an edit that keeps the layout and the sums (an edit to a line end or the
        // uninterpreted columns) may pass.
        if (check.Ok()) {
            // Whatever passes the check must also read back with its layout right, so check and
            // start read agree.
            EXPECT_TRUE(ReadClubStart(club.path).LayoutRight);
        }
        // These calls are made for their side effects only: each must cope with the damaged file
        // without the test crashing, and their results are not compared.
        ShowClubList(1, club.path, "F", measure);
        ShowClubList(2, club.path, "F", measure);
        DecodePassword(club.path, 1);
        StoreMember(club.path, Member("Boris", 1, 1, 1), true);
        RemoveMember(club.path, 1);
    }
    // The loop above rewrote whatever passed; what is left is either refused or whole.
    const ClubCheck last = CheckClubFile(club.path);
    if (last.Ok()) {
        EXPECT_TRUE(ReadClubStart(club.path).LayoutRight);
    }
}

// Every character is 7 pixels wide.
class FixedPitch final : public TextMeasure {
public:
    // Fails the test if the list asks for any font other than FixedSys at 11 points.
    int TextWidth(const QString& text, const QString& fontName, int pointSize) const override {
        EXPECT_EQ(fontName, "FixedSys");
        EXPECT_EQ(pointSize, 11);
        return 7 * static_cast<int>(text.size());
    }
};

// Gives every character the same chosen width, so the tests can pick how much text fits.
class Wide final : public TextMeasure {
public:
    explicit Wide(int pitch) : pitch_(pitch) {}
    int TextWidth(const QString& text, const QString&, int) const override {
        return pitch_ * static_cast<int>(text.size());
    }

private:
    int pitch_;
};

TEST(ClubList, TextsForBothModes) {
    // Member 1 has 27 games and rating 3.456; member 2 has 1234 games, rating -0.004 and a
    // negative score.
    ClubFolder club({Member("Anna", 3.456, 27, 150), Member("Boris", -0.004, 1234, -75)});
    const ClubListTexts one = ShowClubList(1, club.path, "FixedSys", FixedPitch{});
    ASSERT_TRUE(one.Read);
    // Name in 20, four spaces, games of the cycle (27 mod 25) in 3, four spaces, score.
    EXPECT_EQ(one.Members[0], QString("Anna").leftJustified(20) + "    " + "  2" + "    " + "   150");
    // 1234 mod 25 is 9, the games of the current cycle.
    EXPECT_EQ(one.Members[1], QString("Boris").leftJustified(20) + "    " + "  9" + "    " + "   -75");
    EXPECT_EQ(one.Members[2], "####################    ###    ######");
    EXPECT_EQ(one.Free, (std::array<bool, 5>{false, false, true, true, true}));
    const ClubLines lines = Lines(club.path);
    EXPECT_EQ(one.BestCycles[0], AnsiText(lines[5].left(20)) + "  " + AnsiText(lines[5].mid(20)));

    const ClubListTexts two = ShowClubList(2, club.path, "FixedSys", FixedPitch{});
    // Mode 2 shows all games in 7 columns and the rating at two decimals in 6: 3.456 gives "3,46"
    // and -0.004 gives "0,00" without a minus.
    EXPECT_EQ(two.Members[0], QString("Anna").leftJustified(20) + "  " + "     27" + "  " + "  3,46");
    EXPECT_EQ(two.Members[1], QString("Boris").leftJustified(20) + "  " + "   1234" + "  " + "  0,00");
    EXPECT_EQ(two.Members[4], "####################  #######  ######");
    EXPECT_STREQ(ClubListHeader(1), " The members of club    Games    Score ");
    EXPECT_STREQ(ClubListHeader(2), " The members of club    Games   Rating ");

    // A missing file gives a result with Read false and no crash.
    EXPECT_FALSE(ShowClubList(1, club.dir.filePath("missing.clb"), "FixedSys", FixedPitch{}).Read);
}

TEST(ClubList, FittingCutsTheNameField) {
    // 32 characters in all, so the width is 32 times the pitch before any cut.
    const QString text = "Alexandra Konstantin    2    150";  // 20-character name field + 12
    // Wide enough: unchanged.
    EXPECT_EQ(FitClubText(text, 361, "F", Wide(10)), text);
    // 11 px a character: 352 for 32 characters fits, so the text stays.
    EXPECT_EQ(FitClubText(text, 361, "F", Wide(11)), text);
    // 12 px: 384 -> must lose 2 characters ("in") and gets "..." over the last three kept.
    EXPECT_EQ(FitClubText(text, 361, "F", Wide(12)), "Alexandra Konst...    2    150");
    // Only spaces removed: no dots.
    const QString spaces = QString("Anna").leftJustified(20) + "    2    150";
    EXPECT_EQ(FitClubText(spaces, 361, "F", Wide(12)), QString("Anna").leftJustified(18) + "    2    150");
    // Never below four characters of the name.
    EXPECT_EQ(FitClubText(text, 361, "F", Wide(100)), "A...    2    150");
    // Best-cycle texts against 251.
    EXPECT_EQ(FitClubText(QString("Old Fedya").leftJustified(20) + "    1480", 251, "F", Wide(10)),
              QString("Old Fedya").leftJustified(17) + "    1480");
}

}  // namespace
}  // namespace pelko
