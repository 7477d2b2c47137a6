/*
 * Tests the fixed-width game history files: how one entry line is laid out and check-summed, how
 * entries are appended to numbered files in a history folder, and how a file is checked and
 * listed. It also tests the club and history steps at the end of a game. FixedFormats, Entry and
 * FileOf build inputs; FileOf assembles a file the way appending leaves it: entry lines, then the
 * end line, each followed by CRLF, then a totals line computed over those lines. A file must pass
 * CheckHistoryFile or CheckHistoryBytes before ListHistoryFiles counts it. AppendHistoryEntry sets
 * a damaged file aside under a new name before starting its number again.
 */
#include "club_file.h"
#include "club_game_end.h"
#include "club_members.h"
#include "file_write.h"
#include "history_file.h"

#include <QDir>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>
#include "qt_gtest_print.h"
#include <gtest/gtest.h>

#include <random>

namespace pelko {
namespace {

// Fixes the clock so that written lines do not depend on when the test runs; FileDate still
// formats whatever QDateTime it is given, so the date a check reports comes from the caller.
HistoryFormats FixedFormats(const QString& time = "21:07", const QString& date = "12.12.2026") {
    HistoryFormats formats;
    formats.CurrentTime = [time] { return time; };
    formats.CurrentDate = [date] { return date; };
    formats.FileDate = [](const QDateTime& when) { return when.date().toString("dd.MM.yyyy"); };
    return formats;
}

// The default entry has result 150, rating 3 and kind 0, which the kind column shows as L and the
// row view as Local.
HisStr Entry(const QString& name = "Mr.X", int result = 150, double rating = 3, uint8_t kind = 0) {
    HisStr e;
    e.HName = name;
    e.HRes = result;
    e.HRei = rating;
    e.Ac = kind;
    return e;
}

// A failed read records a test failure but does not stop the test, so the caller then gets an
// empty array.
QByteArray Bytes(const QString& path) {
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
}

// A complete file of `count` entries, as appending would leave it.
QByteArray FileOf(int count) {
    QList<QByteArray> lines;
    // Each entry gets a distinct name and result and a rating of i/100, so entry 7 is P7 with
    // result 7 and rating 0,07, and every line and its sums differ.
    for (int i = 0; i < count; ++i) lines << HistoryEntryLine(Entry("P" + QString::number(i), i, i / 100.0), "10:00", "1.1.2026");
    lines << HistoryEndLine();
    QByteArray bytes;
    for (const QByteArray& l : lines) bytes += l + "\r\n";
    // The totals are computed over the entry lines and the end line without their CRLF.
    return bytes + HistoryTotalsLine(lines) + "\r\n";
}

TEST(History, EntryLineLayout) {
    const QByteArray line = HistoryEntryLine(Entry(QString::fromUtf8("Вася"), -75, -1.5, 3), "9:05", "12.12.2026");
    // Every line has exactly kHistoryLineLength bytes: fields up to column 98, then three
    // five-digit sums from column 99, which makes 114 bytes.
    ASSERT_EQ(line.size(), kHistoryLineLength);
    // Columns by field: time right-justified in 0-4, date in 5-14, the name's ANSI bytes
    // left-justified over 15-65, and a three-column field at 66-68. After them come result and
    // rating right-justified in ten columns each, then the kind letter padded with # over 89-98.
    EXPECT_EQ(line.left(5), " 9:05");
    EXPECT_EQ(line.mid(5, 10), "12.12.2026");
    EXPECT_EQ(line.mid(15, 51), AnsiBytes(QString::fromUtf8("Вася")).leftJustified(51, ' '));
    EXPECT_EQ(line.mid(66, 3), "  1");
    EXPECT_EQ(line.mid(69, 10), "       -75");
    // The rating uses a comma and two decimals, so -1.5 becomes -1,50.
    EXPECT_EQ(line.mid(79, 10), "     -1,50");
    // Kind 3 gives N, the fourth letter of LATN.
    EXPECT_EQ(line.mid(89, 10), "N#########");
    // The sums, worked out by hand for a short line: "AB" -> 65 + 66; even: 66; by three: none.
    EXPECT_EQ(HistoryLineSums("AB"), (std::array<int, 3>{131, 66, 0}));
    // Summing the finished line must give the values stored in its last 15 bytes, each zero-padded
    // to five digits.
    const auto sums = HistoryLineSums(line);
    EXPECT_EQ(line.mid(99), QByteArray::number(sums[0]).rightJustified(5, '0') +
                                QByteArray::number(sums[1]).rightJustified(5, '0') +
                                QByteArray::number(sums[2]).rightJustified(5, '0'));

    // A long date is cut to its first 10 characters, a long time to 5, a long name to 51.
    const QByteArray cut = HistoryEntryLine(Entry(QString(60, 'n') + "/tail"), "21:07:59", "Saturday, 12 December 2026");
    ASSERT_EQ(cut.size(), kHistoryLineLength);
    EXPECT_EQ(cut.left(15), "21:07Saturday, ");
    EXPECT_EQ(cut.mid(15, 51), QByteArray(51, 'n'));

    // The end line has the same fixed length and carries its own marker at the start and at column
    // 98.
    const QByteArray end = HistoryEndLine();
    ASSERT_EQ(end.size(), kHistoryLineLength);
    EXPECT_EQ(end.left(4), "$f}#");
    EXPECT_EQ(end.mid(98, 1), "#");
    // Kinds 0 to 3 index LATN for the letter at column 89; empty time and date still give a
    // full-length line.
    for (uint8_t kind : {0, 1, 2, 3})
        EXPECT_EQ(HistoryEntryLine(Entry("x", 0, 0, kind), "", "").at(89), "LATN"[kind]);
}

// The entry has ten columns for the date: under the C locale (month names) the short
// date was cut to "13 Dec 202".
TEST(History, DatesKeepTheirYearWhateverTheLocale) {
    for (const QDate& d : {QDate(2026, 12, 13), QDate(2026, 5, 1), QDate(1999, 9, 30)}) {
        // Whatever the system locale, HistoryDate must fit the ten date columns and keep the
        // year's last two digits.
        const QString text = HistoryDate(d);
        EXPECT_LE(text.size(), 10) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::number(d.year()).right(2))) << text.toStdString();
    }
    // Only under the C locale is the exact text known: day, month and four-digit year separated by
    // dots.
    if (QLocale::system().language() == QLocale::C) EXPECT_EQ(HistoryDate(QDate(2026, 12, 13)), "13.12.2026");
}

TEST(History, RatingFormat) {
    // Ratings round to two decimals with a comma; a tiny negative such as -0.004 gives 0,00
    // without a minus, and 12.345678 gives 12,35.
    const std::pair<double, const char*> cases[] = {
        {0, "0,00"},     {0.004, "0,00"},  {-0.004, "0,00"},  {0.05, "0,05"},   {0.5, "0,50"},
        {3, "3,00"},     {-1.5, "-1,50"},  {-0.07, "-0,07"},  {12.345678, "12,35"}, {99.99, "99,99"},
        {-99.99, "-99,99"},
    };
    for (const auto& [rating, text] : cases) EXPECT_EQ(HistoryRatingText(rating), text) << rating;
}

TEST(History, AppendingCreatesTheFolderAndContinuesTheFile) {
    // The history folder lies two levels down and does not exist yet, so the first append must
    // create it.
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("Pelko/History");
    EXPECT_TRUE(ListHistoryFiles(folder, FixedFormats()).isEmpty());

    // The first entry starts file 1 and the second, of another kind, continues it; the file name
    // carries the number as four digits, the same name HistoryFileName builds.
    HistoryAppend a = AppendHistoryEntry(folder, Entry("Anna", 150, 3), FixedFormats("09:15"));
    ASSERT_EQ(a.Result, HistoryAppendResult::Written);
    EXPECT_EQ(a.FileNumber, 1);
    const QString first = folder + "/Pelko_I0001.hst";
    EXPECT_EQ(HistoryFileName(folder, 1), first);
    a = AppendHistoryEntry(folder, Entry("Anna/Boris/Vera", -20, 2.6, 3), FixedFormats("09:40"));
    EXPECT_EQ(a.FileNumber, 1);

    const QByteArray bytes = Bytes(first);
    const QList<QByteArray> lines = TextFileLines(bytes);
    // Two entries leave four lines: the two entries, the end line and the totals, and the file
    // ends in CRLF.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(lines[0], HistoryEntryLine(Entry("Anna", 150, 3), "09:15", "12.12.2026"));
    EXPECT_EQ(lines[2], HistoryEndLine());
    EXPECT_EQ(lines[3].size(), kHistoryTotalsLength);
    // The totals are the sums of the three check sums of the entries and the end line.
    qint64 total = 0;
    // Adds the first five-digit sum of each of the three lines above the totals; the totals line
    // must start with that total zero-padded to ten digits.
    for (int i = 0; i < 3; ++i) total += lines[i].mid(99, 5).toInt();
    EXPECT_EQ(lines[3].left(10), QByteArray::number(total).rightJustified(10, '0'));

    const HistoryFileCheck check = CheckHistoryFile(first, FixedFormats());
    EXPECT_TRUE(check.Valid);
    EXPECT_EQ(check.Entries, 2);
    // The check reports the file's date through FileDate, and a file written moments ago carries
    // today's date.
    EXPECT_EQ(check.Date, QDate::currentDate().toString("dd.MM.yyyy"));
    // HistoryRows splits entry lines back into padded fields, turning kind 3 into Net and kind 0
    // into Local.
    const QList<HistoryRow> rows = HistoryRows(check.EntryLines);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].Time, "09:40");
    EXPECT_EQ(rows[1].Player.trimmed(), "Anna/Boris/Vera");
    EXPECT_EQ(rows[1].Result.trimmed(), "-20");
    EXPECT_EQ(rows[1].Rating.trimmed(), "2,60");
    EXPECT_EQ(rows[1].Type, "Net");
    EXPECT_EQ(rows[0].Type, "Local");

    // Listing checks each file and reports its number and entry count.
    const auto list = ListHistoryFiles(folder, FixedFormats());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Number, 1);
    EXPECT_EQ(list[0].Entries, 2);
}

TEST(History, The841stGameGoesToTheNextFile) {
    QTemporaryDir tmp;
    // The file is written directly with 839 entries so two appends reach the limit: the 840th
    // still goes to file 1, and the 841st opens file 2 with one entry.
    ASSERT_TRUE(WriteFileReplacing(HistoryFileName(tmp.path(), 1), FileOf(839)));
    ASSERT_EQ(CheckHistoryFile(HistoryFileName(tmp.path(), 1)).Entries, 839);
    EXPECT_EQ(AppendHistoryEntry(tmp.path(), Entry(), FixedFormats()).FileNumber, 1);  // the 840th
    EXPECT_EQ(CheckHistoryFile(HistoryFileName(tmp.path(), 1)).Entries, 840);
    EXPECT_EQ(AppendHistoryEntry(tmp.path(), Entry(), FixedFormats()).FileNumber, 2);  // the 841st
    const auto list = ListHistoryFiles(tmp.path(), FixedFormats());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Entries, 840);
    EXPECT_EQ(list[1].Entries, 1);
}

TEST(History, AnAlteredFileDisappearsAndIsPutAsideBeforeItsNumberStartsAnew) {
    QTemporaryDir tmp;
    const QString path = HistoryFileName(tmp.path(), 1);
    // Each case below starts from this valid three-entry file.
    const QByteArray good = FileOf(3);
    ASSERT_TRUE(CheckHistoryFile(path).Entries == 0);

    struct Case {
        const char* Name;
        std::function<QByteArray(QByteArray)> Alter;
    };
    const std::vector<Case> cases = {
        {"one character of an entry", [](QByteArray b) { return b.replace(20, 1, "Q"); }},
        {"an entry line and its totals made to agree, but not its own sums",
         [](QByteArray b) {
             // Changes one byte of the second entry and rebuilds the totals from the changed
             // lines, so only the entry's own sums disagree; the check must catch that, not just a
             // totals mismatch.
             QList<QByteArray> lines = TextFileLines(b);
             lines[1][20] = 'Q';
             QByteArray out;
             for (int i = 0; i < 4; ++i) out += lines[i] + "\r\n";
             return out + HistoryTotalsLine(lines.mid(0, 4)) + "\r\n";
         }},
        {"a short entry line", [](QByteArray b) { return b.remove(0, 1); }},
        {"no end line", [](QByteArray b) { return b.replace('$', '#'); }},
        {"no totals line", [](QByteArray b) { return b.left(b.size() - 32); }},
        {"a short totals line", [](QByteArray b) { return b.left(b.size() - 3) + "\r\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The folder is emptied each round so that a .damaged file from an earlier case cannot
        // change the name the next case gets.
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
        ASSERT_TRUE(WriteFileReplacing(path, good));
        ASSERT_TRUE(CheckHistoryFile(path).Valid);
        const QByteArray altered = c.Alter(good);
        ASSERT_TRUE(WriteFileReplacing(path, altered));
        // Once file 1 fails its check the listing is empty, since it stops at the first file that
        // is not valid.
        EXPECT_FALSE(CheckHistoryFile(path).Valid);
        EXPECT_TRUE(ListHistoryFiles(tmp.path(), FixedFormats()).isEmpty());

        // Appending keeps the damaged bytes as the .damaged copy and starts file 1 again with only
        // the new entry.
        const HistoryAppend a = AppendHistoryEntry(tmp.path(), Entry(), FixedFormats());
        ASSERT_EQ(a.Result, HistoryAppendResult::Written);
        EXPECT_EQ(a.FileNumber, 1);
        EXPECT_EQ(a.DamagedKeptAs, path + ".damaged");
        EXPECT_EQ(Bytes(path + ".damaged"), altered);
        EXPECT_EQ(CheckHistoryFile(path).Entries, 1);
    }
    // A second damaged file keeps the first one aside too.
    ASSERT_TRUE(WriteFileReplacing(path, "garbage"));
    // The .damaged name is still taken by the last case, so the next damaged file 1 becomes
    // .damaged2 and the older copy survives.
    EXPECT_EQ(AppendHistoryEntry(tmp.path(), Entry(), FixedFormats()).DamagedKeptAs, path + ".damaged2");
}

TEST(History, ListingStopsAtTheFirstFileThatIsNotValid) {
    QTemporaryDir tmp;
    // Files 1, 2 and 4 hold 1, 2 and 4 entries; file 3 is missing, so the listing ends after file
    // 2.
    for (int n : {1, 2, 4}) ASSERT_TRUE(WriteFileReplacing(HistoryFileName(tmp.path(), n), FileOf(n)));
    const auto list = ListHistoryFiles(tmp.path(), FixedFormats());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].Number, 2);
    EXPECT_EQ(list[1].Entries, 2);
    // The next game fills the gap.
    EXPECT_EQ(AppendHistoryEntry(tmp.path(), Entry(), FixedFormats()).FileNumber, 1);
}

TEST(History, AFailedWriteIsReportedAndLosesNothingElse) {
    QTemporaryDir tmp;
    // "History" exists as a plain file: the folder cannot be made.
    QFile blocker(tmp.filePath("History"));
    // A plain file named History stands where the folder should be made, so the append cannot
    // create its folder and reports Failed.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(AppendHistoryEntry(tmp.filePath("History"), Entry(), FixedFormats()).Result,
              HistoryAppendResult::Failed);
    // This is the message text the game-end step returns when the history cannot be written.
    EXPECT_STREQ(kCannotSaveHistory, "Cann`t save history!");
}

TEST(History, DamagedBytesAreRefusedWithoutHarm) {
    // A fixed seed makes the 3000 random edits the same on every run.
    std::mt19937 rng(99);
    const QByteArray good = FileOf(4);
    ASSERT_TRUE(CheckHistoryBytes(good).Valid);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        const qsizetype at = static_cast<qsizetype>(rng() % bytes.size());
        // Half the rounds overwrite one byte with a random value; the others delete 1 to 120 bytes
        // from a random position.
        if (rng() % 2) bytes[at] = static_cast<char>(rng() % 256);
        else bytes.remove(at, 1 + static_cast<qsizetype>(rng() % 120));
        const HistoryFileCheck check = CheckHistoryBytes(bytes);
        // An edit need not be rejected, but a file that still passes must hold the same four
        // entries over their full line length.
        if (check.Valid) {
            // Only an edit beyond column 114, of a line end or after the totals can pass.
            ASSERT_EQ(check.Entries, 4);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(check.EntryLines[i].left(kHistoryLineLength), TextFileLines(good)[i]);
        }
    }
}

// The game-end steps of the club and the history, on a program folder.
class GameEnd : public ::testing::Test {
protected:
    // Clears the global write block, which a test may leave set, and copies both club files from
    // the source tree's data folder into the temporary folder.
    void SetUp() override {
        ClubWriteBlocked = false;
        for (const char* name : {"Pelko.clb", "Pelko.net"})
            ASSERT_TRUE(QFile::copy(qEnvironmentVariable("PELKO_SOURCE_DIR") + "/data/" + name, tmp.filePath(name)));
    }
    // Returns the line at a 1-based place, from the network club file when net is set, converted
    // from ANSI.
    QString Line(int place, bool net = false) {
        ClubLines lines;
        EXPECT_TRUE(ReadClubLines(ClubFilePath(tmp.path(), net), lines));
        return AnsiText(lines[place - 1]);
    }
    QTemporaryDir tmp;
};

TEST_F(GameEnd, ClubLineReplacesTheOldOneInOneWrite) {
    // A step with no old place adds the line as a new member.
    ClubLineStep step;
    step.Line = MakeMemberLine("Anna", 3, 1, 150, EncodePassword("abc")).toStdString();
    EXPECT_EQ(StoreClubLine(tmp.path(), step).Result, ClubWriteResult::Written);
    step.Line = MakeMemberLine("Boris", 1, 1, 50, EncodePassword("b")).toStdString();
    StoreClubLine(tmp.path(), step);
    // Boris (place 2) plays again and passes Anna.
    step.OldPlace = 2;
    // The member at old place 2 gets a higher score, and one write both replaces the old line and
    // moves it to place 1, leaving place 3 free.
    step.Line = MakeMemberLine("Boris", 4, 2, 250, EncodePassword("b")).toStdString();
    EXPECT_EQ(StoreClubLine(tmp.path(), step).Result, ClubWriteResult::Written);
    EXPECT_TRUE(Line(1).startsWith("Boris"));
    EXPECT_TRUE(Line(2).startsWith("Anna"));
    EXPECT_EQ(Line(3), QString::fromLatin1(FreeMemberLine()));
    EXPECT_TRUE(CheckClubFile(ClubFilePath(tmp.path(), false)).Ok());

    // A network game goes to Pelko.net, and a cycle's end into its best cycles.
    step.OldPlace = 0;
    // A network game goes to the network club file, and with the cycle ended the line also enters
    // the best cycles at place 1; columns 38 to 43 of the stored line then read as a right-aligned
    // 0.
    step.NetworkGame = true;
    step.CycleEnded = true;
    step.Line = AnsiText(MakeMemberLine(QString::fromUtf8("Вера"), 2, 25, 5000, EncodePassword("v"))).toStdString();
    const ClubStepResult r = StoreClubLine(tmp.path(), step);
    EXPECT_EQ(r.BestCyclePlace, 1);
    EXPECT_TRUE(Line(1, true).startsWith(QString::fromUtf8("Вера")));
    EXPECT_TRUE(Line(1, true).mid(38, 6) == "     0");
    EXPECT_FALSE(r.MessageKey);

    // The next game of a member starts from the stored line.
    ClubPlayerRecords records(tmp.path());
    // MemberLine reads stored lines back; a free place, or a place beyond the filled ones, gives
    // no line.
    EXPECT_EQ(records.MemberLine(1, false), Line(1).toStdString());
    EXPECT_EQ(records.MemberLine(1, true), Line(1, true).toStdString());
    EXPECT_FALSE(records.MemberLine(3, false));  // free
    EXPECT_FALSE(records.MemberLine(6, false));

    // Leaving in the middle: member 1 loses the line.
    EXPECT_EQ(RemoveClubMember(tmp.path(), 1, false).Result, ClubWriteResult::Written);
    // Removing place 1 moves the remaining member up, while removing PlayerKindNew, which has no
    // place, leaves the file Unchanged.
    EXPECT_TRUE(Line(1).startsWith("Anna"));
    EXPECT_EQ(RemoveClubMember(tmp.path(), PlayerKindNew, false).Result, ClubWriteResult::Unchanged);
}

TEST_F(GameEnd, BlockedOrFailedClubWritesAndTheHistoryEntry) {
    // While the global block is set, storing is refused as Blocked and gives no message.
    ClubWriteBlocked = true;
    ClubLineStep step;
    step.Line = MakeMemberLine("Anna", 3, 1, 150, EncodePassword("abc")).toStdString();
    const ClubStepResult blocked = StoreClubLine(tmp.path(), step);
    EXPECT_EQ(blocked.Result, ClubWriteResult::Blocked);
    EXPECT_FALSE(blocked.MessageKey);
    ClubWriteBlocked = false;

    // Without the local club file the store reports Unreadable instead of creating one.
    QFile::remove(ClubFilePath(tmp.path(), false));
    EXPECT_EQ(StoreClubLine(tmp.path(), step).Result, ClubWriteResult::Unreadable);

    HistoryEntryStep entry;
    entry.Names = "Anna/Boris/Vera";
    entry.Result = -30;
    entry.Rating = -0.6;
    entry.Kind = HistoryKindNetwork;
    // The step writes into file 1 of the History subfolder, and HistoryKindNetwork is stored as
    // kind 3, as the expected line shows.
    const HistoryStepResult h = WriteHistoryEntry(tmp.path(), entry, FixedFormats());
    ASSERT_EQ(h.Append.Result, HistoryAppendResult::Written);
    EXPECT_FALSE(h.MessageKey);
    const HistoryFileCheck check = CheckHistoryFile(tmp.filePath("History/Pelko_I0001.hst"));
    ASSERT_EQ(check.Entries, 1);
    EXPECT_EQ(check.EntryLines[0], HistoryEntryLine(Entry("Anna/Boris/Vera", -30, -0.6, 3), "21:07", "12.12.2026"));

    // A plain file in place of the History folder makes the step fail, and it then returns the
    // history message key.
    QDir(tmp.filePath("History")).removeRecursively();
    QFile blocker(tmp.filePath("History"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(WriteHistoryEntry(tmp.path(), entry, FixedFormats()).MessageKey, "Cann`t save history!");
}

}  // namespace
}  // namespace pelko
