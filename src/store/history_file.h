// Game history files: History/Pelko_I0001.hst ... in the program folder, each
// holding up to 840 entry lines of 114 characters, an end line and a totals line,
// in Windows-1251 with CR LF ends. Every line carries three check sums and the
// totals line sums them, so a file edited by hand is recognised and not shown.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace pelko {

// One history entry.
struct HisStr {
    QString HName;     // the player's name; in network or tournament games the seats' names joined by "/"
    int32_t HKon = 1;  // games covered by the entry
    int32_t HRes = 0;  // the game's result
    double HRei = 0;   // the rating after the game
    uint8_t Ac = 0;    // 0 against the computer, 1 online rating play, 2 tournament, 3 network
};

inline constexpr int kHistoryLineLength = 114;
inline constexpr int kHistoryTotalsLength = 30;
inline constexpr int kHistoryEntriesPerFile = 840;
inline constexpr int kHistoryLastFileNumber = 9999;
inline constexpr const char* kCannotSaveHistory = "Cann`t save history!";  // fixed text, not translated

// The time and dates written and shown; the program uses the system's, tests fix them.
struct HistoryFormats {
    std::function<QString()> CurrentTime;                // "hh:nn"
    std::function<QString()> CurrentDate;                // the system's short date format
    std::function<QString(const QDateTime&)> FileDate;  // a file's last-modified date, short format
};
HistoryFormats SystemHistoryFormats();
// A date as the history writes it: the system's short date form when it is numeric
// and fits ten columns, else dd.MM.yyyy.
QString HistoryDate(const QDate& date);

// Rating format: two decimals with a decimal comma ("0,00", "0,05", "-1,50").
QString HistoryRatingText(double rating);

// The three sums of columns 1-99: all codes, even columns, columns divisible by 3.
std::array<int, 3> HistoryLineSums(const QByteArray& line);

// An entry line (114 characters): time padded in front or cut to 5, date
// right-aligned or cut to 10, name cut to 51, the figures, the kind and the sums.
QByteArray HistoryEntryLine(const HisStr& entry, const QString& time, const QString& date);
// "$f}", "#" up to column 99, the sums.
QByteArray HistoryEndLine();
// Three ten-digit sums of the check sums of all lines given (entries and end line).
QByteArray HistoryTotalsLine(const QList<QByteArray>& lines);

// "History/Pelko_I0001.hst" style name inside the history folder.
QString HistoryFileName(const QString& historyFolder, int number, const QString& stem = QStringLiteral("Pelko"));

struct HistoryFileCheck {
    bool Valid = false;
    int Entries = 0;
    QString Date;                  // last-modified date in the short date format
    QList<QByteArray> EntryLines;  // the entry lines, when valid
};

// Valid when every line up to the end line (the first beginning with "$") is at
// least 114 characters with the right sums in columns 100-114, a totals line of at
// least 30 characters follows, and its three numbers equal the recomputed totals.
HistoryFileCheck CheckHistoryFile(const QString& path, const HistoryFormats& formats = SystemHistoryFormats());
// The same check on a file's bytes (no date).
HistoryFileCheck CheckHistoryBytes(const QByteArray& bytes);

enum class HistoryAppendResult { Written, Failed };  // Failed: "Cann`t save history!"

struct HistoryAppend {
    HistoryAppendResult Result = HistoryAppendResult::Failed;
    int FileNumber = 0;
    QString DamagedKeptAs;  // where a damaged file was put aside, if one was
};

// Appends one entry to the first file that is not valid (started anew; a damaged
// file is first renamed aside with ".damaged") or valid with fewer than 840
// entries (continued). Creates the folder; replaces the file whole.
HistoryAppend AppendHistoryEntry(const QString& historyFolder, const HisStr& entry, const HistoryFormats& formats,
                                 const QString& stem = QStringLiteral("Pelko"));

struct HistoryListItem {
    int Number = 0;
    QString Date;
    int Entries = 0;
};

// The valid files 1, 2 ... up to the first that is not valid.
QList<HistoryListItem> ListHistoryFiles(const QString& historyFolder, const HistoryFormats& formats,
                                        const QString& stem = QStringLiteral("Pelko"));

// One row of the history grid: the fields as written (without trimming) and the
// fixed type text "Local", "Account", "Tourney" or "Net".
struct HistoryRow {
    QString Time, Date, Player, Games, Result, Rating, Type;
};
QList<HistoryRow> HistoryRows(const QList<QByteArray>& entryLines);

}  // namespace pelko
