/*
 * Translates the key-value source of a club file into its seventeen lines and their bytes. Each
 * non-comment line is checked as it is read, and the first problem returns nothing with a
 * line-numbered message. After the loop, a mark and exactly ten best-cycle lines in falling score
 * order are required. The five member places are written free, and WriteCheckLine runs last, once
 * every other line is set.
 */
#include "club_source.h"

#include "club_file.h"
#include "file_write.h"

#include <QStringList>

namespace pelko {

namespace {
std::optional<QByteArray> Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

std::optional<QByteArray> MakeClubFile(const QString& source, QString* error) {
    QByteArray language = "0";
    QByteArray mark;
    QList<QByteArray> best;
    int lineNo = 0;
    for (const QString& raw : source.split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = raw.trimmed();
        // Blank lines and lines that start with "#" after trimming are skipped, but the line
        // numbers still count them.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) return Fail(error, QStringLiteral("line %1: expected KEY: VALUE").arg(lineNo));
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("language")) {
            if (value != QLatin1String("0") && value != QLatin1String("1"))
                return Fail(error, QStringLiteral("line %1: language is 0 or 1").arg(lineNo));
            // A repeated language or mark key replaces the earlier value, while each best key adds
            // a line.
            language = value.toLatin1();
        } else if (key == QLatin1String("mark")) {
            mark = AnsiBytes(value);
            // The length is checked after conversion to Windows-1251 bytes.
            if (mark.size() != 3) return Fail(error, QStringLiteral("line %1: the mark has three letters").arg(lineNo));
        } else if (key == QLatin1String("best")) {
            const QStringList parts = value.split(QLatin1Char('|'));
            bool ok = false;
            const int score = parts.size() == 2 ? parts.at(1).trimmed().toInt(&ok) : 0;
            const QByteArray name = parts.size() == 2 ? AnsiBytes(parts.at(0).trimmed()) : QByteArray();
            // The score range fits six right-aligned columns, so "Ann | 120" becomes "Ann" padded
            // to 20 followed by "   120".
            if (!ok || name.isEmpty() || name.size() > 20 || score < -99999 || score > 999999)
                return Fail(error, QStringLiteral("line %1: expected best: NAME | SCORE").arg(lineNo));
            best.append(name.leftJustified(20, ' ') + QByteArray::number(score).rightJustified(6, ' '));
        } else {
            return Fail(error, QStringLiteral("line %1: unknown key %2").arg(lineNo).arg(key));
        }
    }
    if (mark.isEmpty()) return Fail(error, QStringLiteral("no mark"));
    if (best.size() != 10) return Fail(error, QStringLiteral("%1 best-cycle lines, expected 10").arg(best.size()));
    // Equal neighbouring scores pass; only a rise fails.
    for (int i = 1; i < 10; ++i)
        if (best.at(i).mid(20).trimmed().toInt() > best.at(i - 1).mid(20).trimmed().toInt())
            return Fail(error, QStringLiteral("best-cycle lines must go from the highest score down"));
    ClubLines lines;
    for (int i = 0; i < 5; ++i) lines[i] = FreeMemberLine();
    for (int i = 0; i < 10; ++i) lines[5 + i] = best.at(i);
    lines[15] = QByteArray("f}") + QByteArray(26, '#');
    lines[16] = language + "#####" + mark + "#";
    WriteCheckLine(lines);
    return ClubFileBytes(lines);
}

}  // namespace pelko
