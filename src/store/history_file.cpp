/*
 * Keeps the numbered history files, each holding entry lines, an end line starting with "$" and a
 * totals line. Every entry and end line carries three checksums of its first 99 columns, and the
 * totals line sums those checksums over all lines up to the end line. CheckHistoryBytes accepts a
 * file only when both levels agree. AppendHistoryEntry finds the first file with room and rewrites
 * it whole; ListHistoryFiles and HistoryRows read the files back.
 */
#include "history_file.h"

#include "file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace pelko {

namespace {

QByteArray RightAligned(const QByteArray& text, int width) {
    // Unlike the club_members helper of the same name, a text that is too long keeps its leftmost
    // characters.
    return text.size() >= width ? text.left(width) : text.rightJustified(width, ' ');
}

QByteArray SumsText(const std::array<int, 3>& sums) {
    QByteArray text;
    // Each sum is zero-padded to five digits and cut to five when longer.
    for (int sum : sums) text += QByteArray::number(sum).rightJustified(5, '0', true);
    return text;
}

QByteArray WithSums(QByteArray firstColumns) { return firstColumns + SumsText(HistoryLineSums(firstColumns)); }

bool SumsMatch(const QByteArray& line) {
    return line.size() >= kHistoryLineLength && line.mid(99, 15) == SumsText(HistoryLineSums(line));
}

char KindLetter(uint8_t kind) {
    switch (kind) {
    case 1: return 'A';
    case 2: return 'T';
    case 3: return 'N';
    default: return 'L';
    }
}

// A damaged file is kept beside the others rather than overwritten.
bool PutAside(const QString& path, QString& keptAs) {
    QString target = path + QStringLiteral(".damaged");
    // Names that already exist are skipped: ".damaged", then ".damaged2", ".damaged3" and so on.
    for (int i = 2; QFileInfo::exists(target); ++i) target = path + QStringLiteral(".damaged") + QString::number(i);
    if (!QFile::rename(path, target)) return false;
    keptAs = target;
    return true;
}

}  // namespace

QString HistoryDate(const QDate& date) {
    const QLocale locale = QLocale::system();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A short format with month names (the C locale's "d MMM yyyy") or one longer than
    // the entry's ten columns would lose the year: such systems get the numeric form.
    if (format.contains(QLatin1String("MMM")) || locale.toString(QDate(2000, 12, 31), format).size() > 10)
        format = QStringLiteral("dd.MM.yyyy");
    return locale.toString(date, format);
}

HistoryFormats SystemHistoryFormats() {
    HistoryFormats formats;
    formats.CurrentTime = [] { return QTime::currentTime().toString(QStringLiteral("hh:mm")); };
    formats.CurrentDate = [] { return HistoryDate(QDate::currentDate()); };
    formats.FileDate = [](const QDateTime& when) { return HistoryDate(when.date()); };
    return formats;
}

QString HistoryRatingText(double rating) {
    if (!std::isfinite(rating)) rating = 0;
    const long long n = std::llround(std::nearbyint(rating * 100));
    // Rounding to 0 returns early, so a tiny negative never shows as "-0,00". For example, -1.234
    // gives -123 and "-1,23".
    if (n == 0) return QStringLiteral("0,00");
    const long long magnitude = n < 0 ? -n : n;
    QString text = QString::number(magnitude / 100) + QLatin1Char(',') +
                   QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    return rating < 0 ? QLatin1Char('-') + text : text;
}

std::array<int, 3> HistoryLineSums(const QByteArray& line) {
    std::array<int, 3> sums{0, 0, 0};
    const int end = static_cast<int>(std::min<qsizetype>(line.size(), 99));
    // Columns count from 1, so "AB" gives 131 over all columns, 66 over the even ones and 0 over
    // every third one.
    for (int column = 1; column <= end; ++column) {
        const int code = static_cast<unsigned char>(line.at(column - 1));
        sums[0] += code;
        if (column % 2 == 0) sums[1] += code;
        if (column % 3 == 0) sums[2] += code;
    }
    return sums;
}

QByteArray HistoryEntryLine(const HisStr& entry, const QString& time, const QString& date) {
    QByteArray line = RightAligned(AnsiBytes(time), 5);
    line += RightAligned(AnsiBytes(date), 10);
    line += AnsiBytes(entry.HName).leftJustified(51, ' ', true);
    line += RightAligned(QByteArray::number(entry.HKon), 3);
    line += RightAligned(QByteArray::number(entry.HRes), 10);
    line += RightAligned(AnsiBytes(HistoryRatingText(entry.HRei)), 10);
    // The fields add up to 99 columns before the sums: 5, 10, 51, 3, 10 and 10, then one kind
    // letter and nine "#".
    line += KindLetter(entry.Ac) + QByteArray(9, '#');
    // A stray line end in a name would split the record.
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    return WithSums(line);
}

QByteArray HistoryEndLine() { return WithSums(QByteArray("$f}") + QByteArray(96, '#')); }

QByteArray HistoryTotalsLine(const QList<QByteArray>& lines) {
    // Totals are kept in long long, and each is written as ten zero-padded digits, cut to ten when
    // longer.
    long long totals[3] = {0, 0, 0};
    for (const QByteArray& line : lines) {
        const std::array<int, 3> sums = HistoryLineSums(line);
        for (int i = 0; i < 3; ++i) totals[i] += sums[i];
    }
    QByteArray text;
    for (long long total : totals) text += QByteArray::number(total).rightJustified(10, '0', true);
    return text;
}

QString HistoryFileName(const QString& historyFolder, int number, const QString& stem) {
    return historyFolder + QLatin1Char('/') + stem + QStringLiteral("_I") +
           QString::number(number).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".hst");
}

HistoryFileCheck CheckHistoryFile(const QString& path, const HistoryFormats& formats) {
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !ReadWholeFile(path, bytes)) return {};
    HistoryFileCheck check = CheckHistoryBytes(bytes);
    if (check.Valid && formats.FileDate) check.Date = formats.FileDate(QFileInfo(path).lastModified());
    return check;
}

HistoryFileCheck CheckHistoryBytes(const QByteArray& bytes) {
    HistoryFileCheck check;
    const QList<QByteArray> lines = TextFileLines(bytes);
    qsizetype end = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every line up to and including the end line must carry matching sums. A mismatch, or no
        // end line at all, leaves the file invalid.
        if (!SumsMatch(lines.at(i))) return check;
        if (lines.at(i).startsWith('$')) {
            end = i;
            break;
        }
    }
    if (end < 0 || end + 1 >= lines.size() || lines.at(end + 1).size() < kHistoryTotalsLength) return check;
    const QList<QByteArray> summed = lines.mid(0, end + 1);
    // The totals cover the entry lines and the end line; anything after the totals line is
    // ignored.
    if (lines.at(end + 1).left(kHistoryTotalsLength) != HistoryTotalsLine(summed)) return check;
    check.Valid = true;
    // The index of the end line equals the number of entry lines before it.
    check.Entries = static_cast<int>(end);
    check.EntryLines = lines.mid(0, end);
    return check;
}

HistoryAppend AppendHistoryEntry(const QString& historyFolder, const HisStr& entry, const HistoryFormats& formats,
                                 const QString& stem) {
    HistoryAppend append;
    QList<QByteArray> lines;
    QString path;
    for (int n = 1; n <= kHistoryLastFileNumber; ++n) {
        path = HistoryFileName(historyFolder, n, stem);
        // The check uses empty formats, so no file date is computed during the search.
        const HistoryFileCheck check = CheckHistoryFile(path, HistoryFormats{});
        // A full valid file is skipped and a valid one with room supplies its entries. A damaged
        // one is put aside, and a missing one is started fresh.
        if (check.Valid && check.Entries >= kHistoryEntriesPerFile) continue;
        if (check.Valid) {
            lines = check.EntryLines;
        } else if (QFileInfo::exists(path) && !PutAside(path, append.DamagedKeptAs)) {
            // If a damaged file cannot be renamed, nothing is written and FileNumber stays 0.
            return append;
        }
        append.FileNumber = n;
        break;
    }
    // When every number up to kHistoryLastFileNumber is full, FileNumber stays 0 and nothing is
    // written.
    if (append.FileNumber == 0) return append;
    const QString time = formats.CurrentTime ? formats.CurrentTime() : QString();
    const QString date = formats.CurrentDate ? formats.CurrentDate() : QString();
    lines.append(HistoryEntryLine(entry, time, date));
    lines.append(HistoryEndLine());
    // The totals are computed after the end line is added, which matches what CheckHistoryBytes
    // sums.
    const QByteArray totals = HistoryTotalsLine(lines);
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    bytes += totals + "\r\n";
    // The folder is created when needed. A failed creation or write returns a result that is not
    // Written.
    if (!QDir().mkpath(historyFolder) || !WriteFileReplacing(path, bytes)) return append;
    append.Result = HistoryAppendResult::Written;
    return append;
}

QList<HistoryListItem> ListHistoryFiles(const QString& historyFolder, const HistoryFormats& formats,
                                        const QString& stem) {
    QList<HistoryListItem> items;
    for (int n = 1; n <= kHistoryLastFileNumber; ++n) {
        const HistoryFileCheck check = CheckHistoryFile(HistoryFileName(historyFolder, n, stem), formats);
        // The listing stops at the first missing or invalid number, so files after a gap are not
        // listed.
        if (!check.Valid) break;
        items.append({n, check.Date, check.Entries});
    }
    return items;
}

QList<HistoryRow> HistoryRows(const QList<QByteArray>& entryLines) {
    QList<HistoryRow> rows;
    for (const QByteArray& line : entryLines) {
        HistoryRow row;
        row.Time = AnsiText(line.mid(0, 5));
        row.Date = AnsiText(line.mid(5, 10));
        row.Player = AnsiText(line.mid(15, 51));
        row.Games = AnsiText(line.mid(66, 3));
        row.Result = AnsiText(line.mid(69, 10));
        row.Rating = AnsiText(line.mid(79, 10));
        // A line too short to hold the kind column reads as Local, like any unknown letter.
        switch (line.size() > 89 ? line.at(89) : 'L') {
        case 'N': row.Type = QStringLiteral("Net"); break;
        case 'A': row.Type = QStringLiteral("Account"); break;
        case 'T': row.Type = QStringLiteral("Tourney"); break;
        default: row.Type = QStringLiteral("Local"); break;
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace pelko
