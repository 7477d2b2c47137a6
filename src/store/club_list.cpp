/*
 * Builds the main menu's club list texts from a club file: five member rows and three best-cycle
 * rows. Each row is cut from fixed columns, then fitted by FitClubText to a pixel width that the
 * supplied TextMeasure reports. Mode 2 shows games and a two-decimal rating; any other mode shows
 * the games of the cycle and the score.
 */
#include "club_list.h"

#include "club_file.h"
#include "club_members.h"
#include "file_write.h"

#include <cmath>

namespace pelko {

namespace {

constexpr int kFontSize = 11;
constexpr int kNameLength = 20;
constexpr int kShortestName = 4;

QByteArray Field(const QByteArray& line, int first, int last) { return line.mid(first - 1, last - first + 1); }

QString RatingTwoDecimals(const QByteArray& field) {
    const auto value = ClubRatingValue(field);
    if (!value) return QStringLiteral("######");
    // The value is rounded to hundredths and the digits are built from the magnitude, so 12.3
    // gives 1230 and the text " 12,30". A value that rounds to 0 gets no minus sign.
    const long long hundredths = std::llround(*value * 100);
    QString text = QString::number(std::llabs(hundredths) / 100) + QLatin1Char(',') +
                   QString::number(std::llabs(hundredths) % 100).rightJustified(2, QLatin1Char('0'));
    if (hundredths < 0) text.prepend(QLatin1Char('-'));
    return text.rightJustified(6, QLatin1Char(' '));
}

QString MemberText(int mode, const QByteArray& line, bool free) {
    const QString name = AnsiText(Field(line, 1, 20));
    if (mode == 2) {
        const QString rating = free ? QStringLiteral("######") : RatingTwoDecimals(Field(line, 21, 30));
        return name + QStringLiteral("  ") + AnsiText(Field(line, 31, 37)) + QStringLiteral("  ") + rating;
    }
    QString games = QStringLiteral("###");
    if (!free) {
        bool ok = false;
        const int played = Field(line, 31, 37).trimmed().toInt(&ok);
        // Games are shown modulo 25, so 27 played games show as "  2".
        games = ok ? QString::number(played % 25).rightJustified(3, QLatin1Char(' ')) : QStringLiteral("###");
    }
    return name + QStringLiteral("    ") + games + QStringLiteral("    ") + AnsiText(Field(line, 39, 44));
}

}  // namespace

const char* ClubListHeader(int mode) {
    return mode == 2 ? " The members of club    Games   Rating " : " The members of club    Games    Score ";
}

QString FitClubText(const QString& text, int limit, const QString& fontName, const TextMeasure& measure) {
    QString name = text.left(kNameLength);
    const QString rest = text.mid(kNameLength);
    bool lostLetter = false;
    // Spaces and "#" trimmed from the name do not count as lost letters, so a padded short name is
    // shortened without an ellipsis.
    while (name.size() > kShortestName && measure.TextWidth(name + rest, fontName, kFontSize) >= limit) {
        const QChar removed = name.back();
        if (removed != QLatin1Char(' ') && removed != QLatin1Char('#')) lostLetter = true;
        name.chop(1);
    }
    // For example, a name cut to "Alexan" becomes "Ale...".
    if (lostLetter && name.size() >= 3) name.replace(name.size() - 3, 3, QStringLiteral("..."));
    return name + rest;
}

ClubListTexts ShowClubList(int mode, const QString& path, const QString& fontName, const TextMeasure& measure) {
    ClubListTexts texts;
    ClubLines lines;
    // An unreadable file leaves Read false and every text empty.
    if (!ReadClubLines(path, lines)) return texts;
    texts.Read = true;
    for (int i = 0; i < 5; ++i) {
        const QByteArray& line = lines[i];
        texts.Free[i] = line.size() < 33 || line.at(32) == '#';
        texts.Members[i] = FitClubText(MemberText(mode, line, texts.Free[i]), 361, fontName, measure);
    }
    for (int i = 0; i < 3; ++i) {
        const QByteArray& line = lines[5 + i];
        const QString text = AnsiText(Field(line, 1, 20)) + QStringLiteral("  ") + AnsiText(Field(line, 21, 26));
        texts.BestCycles[i] = FitClubText(text, 251, fontName, measure);
    }
    return texts;
}

}  // namespace pelko
