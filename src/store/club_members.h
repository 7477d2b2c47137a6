// The operations that change a club file: freeing a member place, entering a
// member line (and, at the end of a cycle, a best-cycle line), and the member's
// password code. Every change recomputes the check line and replaces the file
// whole, unless ClubWriteBlocked is set.
//
// Member line: columns 1-20 name, 21-30 rating (six decimals, decimal comma,
// right-aligned), 31-37 games, 38 a space, 39-44 score of the current cycle,
// 45-59 the password code.
#pragma once

#include "club_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko {

// Frees member place `kind` (1..5): the places below move up one and place 5
// becomes free. Any other kind changes nothing.
ClubWriteResult RemoveMember(const QString& path, int kind);

struct StoreMemberResult {
    int Place = 0;  // place 1..10 in the best-cycle table, 0 when not entered
    ClubWriteResult Result = ClubWriteResult::Unchanged;
};

// Enters a member line (59 characters, Windows-1251). With `cycleEnded` the cycle
// score (columns 39-44) first goes into the best-cycle table and the member's
// score restarts at 0. A line goes above every used place whose rating is not
// above its own; below all five it is not entered. Ties go to the newer line.
StoreMemberResult StoreMember(const QString& path, QByteArray line, bool cycleEnded);

// The same two operations on lines in memory (the check line is not recomputed),
// so that a removal and an entry can go to the file in one write.
bool RemoveMemberLine(ClubLines& lines, int kind);
int StoreMemberLine(ClubLines& lines, QByteArray line, bool cycleEnded);

// The password code: the password padded with spaces to 5 characters, each
// character's Windows-1251 code plus 234 as three decimal digits (15 digits).
inline constexpr int kPasswordCodeOffset = 234;
QByteArray EncodePassword(const QString& password);
// The 5-character password (space padded) of a code; nothing for a bad code.
std::optional<QString> DecodePasswordCode(const QByteArray& code);

// The password of member place `place` (1..5); nothing for a free place, a bad
// place number or an unreadable file.
std::optional<QString> DecodePassword(const QString& path, int place);

// A rating as written in a member line: six decimals with a decimal comma.
QByteArray ClubRatingField(double rating);
// Columns 21-30 read back, the comma taken as the decimal sign.
std::optional<double> ClubRatingValue(const QByteArray& field);

// Builds a member line: name padded/cut to 20, rating right-aligned in 10, games
// right-aligned in 7, a space, score right-aligned in 6, the 15-digit password code.
QByteArray MakeMemberLine(const QString& name, double rating, int games, int score, const QByteArray& passwordCode);

// A place counts as free when inserting when its column 37 is "#".
bool MemberPlaceFree(const QByteArray& memberLine);

}  // namespace pelko
