// The club files Pelko.clb (local play) and Pelko.net (network play): 17 fixed
// lines in Windows-1251 with CR LF ends.
//   1-5    member lines, 59 characters, best rating first
//   6-15   best-cycle lines, 26 characters, highest score first
//   16     marker line, 28 characters, beginning "f}"
//   17     check line, 28 characters: column 1 "1" = start in Russian, columns 7-9
//          the distribution mark, columns 11-16, 17-22, 23-28 three check sums
// The files are shipped with the program and never created by it; start-up
// refuses to run with a missing or altered one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace pelko {

class Words;

inline constexpr int kClubLineCount = 17;
inline constexpr int kMemberLineLength = 59;
inline constexpr int kBestCycleLineLength = 26;
inline constexpr int kMarkerLineLength = 28;
inline constexpr int kCheckLineLength = 28;

// Lines 1..17 of a club file (index 0 is line 1), without line ends.
using ClubLines = std::array<QByteArray, kClubLineCount>;

// Set by the start-up check when a club file cannot be written by us; while it
// is set neither club file is written. The check done last decides.
extern bool ClubWriteBlocked;

// "##################################### #####################"
QByteArray FreeMemberLine();

// The three sums over lines 1..16 taken one after another without line ends:
// all character codes; codes at even positions; codes at positions divisible by 3.
std::array<int, 3> ClubCheckSums(const ClubLines& lines);

// Recomputes the three sums into columns 11-28 of line 17, keeping columns 1-10.
void WriteCheckLine(ClubLines& lines);

// True when there are exactly 17 lines of the right lengths.
bool ClubLayoutRight(const QList<QByteArray>& lines);

// Reads a club file whose layout is right. False when it is missing, unreadable
// or of the wrong shape.
bool ReadClubLines(const QString& path, ClubLines& lines);

// The whole file: 17 lines with CR LF.
QByteArray ClubFileBytes(const ClubLines& lines);

// Start-up read of Pelko.clb: the layout decides whether the settings may be saved
// at all, and column 1 of line 17 whether the program starts in Russian.
struct ClubStart {
    bool Exists = false;
    bool LayoutRight = false;  // false: the settings are never saved in this run
    bool Russian = false;      // layout right and line 17 begins with "1"
};
ClubStart ReadClubStart(const QString& path);
ClubStart ReadClubStart();  // Pelko.clb in the program folder

enum class ClubFileError { None, Missing, Incorrect };

struct ClubCheck {
    ClubFileError Error = ClubFileError::None;
    bool Russian = false;
    QString Mark;          // columns 7-9 of line 17
    bool Blocked = false;  // the file cannot be written by us
    bool Ok() const { return Error == ClubFileError::None; }
};

// Start-up check of one club file. Missing: "Can`t find the file". Altered (sums,
// marker, or the shape of its lines): "The incorrect file". Both end the program.
// Otherwise sets ClubWriteBlocked from the file's writability.
//
// On Linux the "read-only, hidden or system attributes" of the original rule mean:
// the file has no write permission for its owner, or we may not write it, or we may
// not write its folder (a club file is replaced through a temporary file there).
ClubCheck CheckClubFile(const QString& path);

// The message box text for a check result (empty when nothing is to be shown).
// A warning about attributes does not end the program; the two errors do.
QString ClubCheckMessage(const ClubCheck& check, const QString& path, const Words& words);

// Replaces the club file with `lines` unless ClubWriteBlocked is set.
enum class ClubWriteResult {
    Written,
    Blocked,     // ClubWriteBlocked: nothing written, no message
    Unchanged,   // nothing to do (an invalid member place)
    Unreadable,  // the file is missing or of the wrong shape: nothing written
    DiskError,   // could not be written: "Error of disk writing!", the old file stays
};
ClubWriteResult RewriteClubFile(const QString& path, ClubLines lines);

inline constexpr const char* kErrorOfDiskWriting = "Error of disk writing!";

}  // namespace pelko
