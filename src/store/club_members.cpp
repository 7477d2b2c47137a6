/*
 * Edits the fixed-column lines of a club file. The five member lines come first and are kept in
 * falling rating order; ten best-cycle lines follow in falling score order. The in-memory
 * functions shift lines down on insertion and up on removal, and RemoveMember and StoreMember wrap
 * them with a read and a whole-file rewrite. The password helpers convert between a password and
 * its digit code.
 */
#include "club_members.h"

#include "file_write.h"

#include <cmath>

namespace pelko {

namespace {

std::optional<int> Integer(const QByteArray& field) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QByteArray Field(const QByteArray& line, int first, int last) { return line.mid(first - 1, last - first + 1); }

QByteArray RightAligned(const QByteArray& text, int width) {
    // A text that is too long keeps its rightmost characters.
    return text.size() >= width ? text.right(width) : text.rightJustified(width, ' ');
}

}  // namespace

bool MemberPlaceFree(const QByteArray& memberLine) { return memberLine.size() < 37 || memberLine.at(36) == '#'; }

QByteArray ClubRatingField(double rating) {
    if (!std::isfinite(rating)) rating = 0;
    QByteArray text = QByteArray::number(rating, 'f', 6);
    // Tiny negatives print as "-0.000000" and are written as zero, so no signed zero reaches the
    // file. For example, 3.5 becomes "3,500000".
    if (text == "-0.000000") text = "0.000000";
    return text.replace('.', ',');
}

std::optional<double> ClubRatingValue(const QByteArray& field) {
    QByteArray text = field.trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QByteArray MakeMemberLine(const QString& name, double rating, int games, int score, const QByteArray& passwordCode) {
    return AnsiBytes(name).leftJustified(20, ' ', true) + RightAligned(ClubRatingField(rating), 10) +
           RightAligned(QByteArray::number(games), 7) + ' ' + RightAligned(QByteArray::number(score), 6) +
           passwordCode.leftJustified(15, '#', true);
}

bool RemoveMemberLine(ClubLines& lines, int kind) {
    if (kind < 1 || kind > 5) return false;
    // Removing place 2 copies places 3, 4 and 5 up one place and frees place 5.
    for (int i = kind - 1; i < 4; ++i) lines[i] = lines[i + 1];
    lines[4] = FreeMemberLine();
    return true;
}

int StoreMemberLine(ClubLines& lines, QByteArray line, bool cycleEnded) {
    int place = 0;
    // Padding to the full length lets the fixed-column reads below work on a short line, and a
    // longer line is cut.
    line = line.leftJustified(kMemberLineLength, ' ', true);
    if (cycleEnded) {
        const int score = Integer(Field(line, 39, 44)).value_or(0);
        for (int i = 5; i < 15; ++i) {
            // A best-cycle line always holds a number; one that does not gives way.
            const auto held = Integer(Field(lines[i], 21, 26));
            if (held && *held > score) continue;
            // The new score goes above the first entry it is not below, so ties go to the newer
            // line. The shift drops the tenth entry, and places are counted 1..10 from the table's
            // first line.
            for (int j = 14; j > i; --j) lines[j] = lines[j - 1];
            lines[i] = Field(line, 1, 20) + RightAligned(QByteArray::number(score), 6);
            place = i - 4;
            break;
        }
        // Columns 39-44 become a right-aligned 0, which restarts the member's cycle score.
        line.replace(38, 6, "     0");
    }
    const double rating = ClubRatingValue(Field(line, 21, 30)).value_or(0);
    for (int i = 0; i < 5; ++i) {
        if (!MemberPlaceFree(lines[i])) {
            const auto held = ClubRatingValue(Field(lines[i], 21, 30));
            // A free place always takes the line, and a used place is passed only when its rating
            // is strictly higher. With ratings 5, 4, 3, a new 4 goes to place 2 and the old 4
            // moves to place 3; the shift drops place 5.
            if (held && *held > rating) continue;
        }
        for (int j = 4; j > i; --j) lines[j] = lines[j - 1];
        lines[i] = line;
        break;
    }
    return place;
}

ClubWriteResult RemoveMember(const QString& path, int kind) {
    if (kind < 1 || kind > 5) return ClubWriteResult::Unchanged;
    ClubLines lines;
    if (!ReadClubLines(path, lines)) return ClubWriteResult::Unreadable;
    RemoveMemberLine(lines, kind);
    return RewriteClubFile(path, lines);
}

StoreMemberResult StoreMember(const QString& path, QByteArray line, bool cycleEnded) {
    StoreMemberResult result;
    ClubLines lines;
    if (!ReadClubLines(path, lines)) {
        result.Result = ClubWriteResult::Unreadable;
        return result;
    }
    result.Place = StoreMemberLine(lines, std::move(line), cycleEnded);
    result.Result = RewriteClubFile(path, lines);
    return result;
}

QByteArray EncodePassword(const QString& password) {
    const QByteArray padded = AnsiBytes(password).leftJustified(5, ' ', true);
    QByteArray code;
    // Each padded byte becomes three digits, so 'A' (65) gives 299.
    for (char c : padded)
        code += QByteArray::number(static_cast<unsigned char>(c) + kPasswordCodeOffset).rightJustified(3, '0');
    return code;
}

std::optional<QString> DecodePasswordCode(const QByteArray& code) {
    if (code.size() != 15) return std::nullopt;
    QByteArray password;
    for (int i = 0; i < 15; i += 3) {
        const QByteArray digits = code.mid(i, 3);
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        value -= kPasswordCodeOffset;
        // A non-digit, or a byte outside 0..255 after the offset, rejects the whole code.
        if (value < 0 || value > 255) return std::nullopt;
        password += static_cast<char>(value);
    }
    return AnsiText(password);
}

std::optional<QString> DecodePassword(const QString& path, int place) {
    if (place < 1 || place > 5) return std::nullopt;
    ClubLines lines;
    if (!ReadClubLines(path, lines) || MemberPlaceFree(lines[place - 1])) return std::nullopt;
    return DecodePasswordCode(Field(lines[place - 1], 45, 59));
}

}  // namespace pelko
