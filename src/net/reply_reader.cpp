/*
 * Reads the service's replies: token tests where a later match wins, the status text before the
 * first "$", the digits after the last "$", and records that run from "$" to an end mark and are
 * split at a separator. Field and IntegerField read those records, falling back on "#" or 0, and
 * ReadReal and FormatRating convert real numbers without regard to the locale.
 */
#include "reply_reader.h"

#include <cmath>

namespace pelko {

bool HasToken(const QString& reply, const QString& token) { return !token.isEmpty() && reply.contains(token); }

int LaterTokenWins(const QString& reply, std::initializer_list<QString> tokens) {
    int winner = -1;
    int index = 0;
    for (const QString& token : tokens) {
        // Each occurring token overwrites the winner, so the list order decides, not the position
        // in the reply: tokens {"ok","no"} in the reply "no ok" give 1.
        if (HasToken(reply, token)) winner = index;
        ++index;
    }
    return winner;
}

QString StatusPart(const QString& reply) {
    const qsizetype dollar = reply.indexOf(QLatin1Char('$'));
    return dollar < 0 ? reply : reply.left(dollar);
}

std::optional<qint64> NumberAfterLastDollar(const QString& reply) {
    const qsizetype dollar = reply.lastIndexOf(QLatin1Char('$'));
    if (dollar < 0) return std::nullopt;
    QString digits;
    for (qsizetype i = dollar + 1; i < reply.size() && reply[i].unicode() >= '0' && reply[i].unicode() <= '9'; ++i) {
        digits += reply[i];
        // Eighteen digits stay below the qint64 maximum of about 9.22e18, so toLongLong cannot
        // overflow.
        if (digits.size() > 18) return std::nullopt;  // more than any count the service keeps
    }
    if (digits.isEmpty()) return std::nullopt;
    return digits.toLongLong();
}

QList<QStringList> RecordsAfterDollar(const QString& reply, const QString& endMarks, int maxRecords, QChar separator) {
    QList<QStringList> records;
    qsizetype open = reply.indexOf(QLatin1Char('$'));
    while (open >= 0 && records.size() < maxRecords) {
        qsizetype end = -1;
        for (qsizetype i = open + 1; i < reply.size(); ++i) {
            if (endMarks.contains(reply[i])) {
                end = i;
                break;
            }
        }
        const QString text = reply.mid(open + 1, end < 0 ? -1 : end - open - 1);
        // " a b " is split into ["", "a", "b", ""]; two separators in a row leave an empty field,
        // which Field turns into its fallback.
        records.append((QString(separator) + text + QString(separator)).split(separator));
        if (end < 0) break;
        // An end mark that is itself "$" opens the next record at once; any other end mark makes
        // the loop look for a later "$".
        open = reply[end] == QLatin1Char('$') ? end : reply.indexOf(QLatin1Char('$'), end + 1);
    }
    return records;
}

QStringList FirstRecord(const QString& reply, const QString& endMarks, QChar separator) {
    const QList<QStringList> records = RecordsAfterDollar(reply, endMarks, 1, separator);
    return records.isEmpty() ? QStringList() : records.first();
}

QString Field(const QStringList& record, int index, const QString& fallback) {
    if (index < 0 || index >= record.size() || record[index].isEmpty()) return fallback;
    return record[index];
}

qint64 IntegerField(const QStringList& record, int index) {
    bool ok = false;
    const qint64 value = Field(record, index, QString()).toLongLong(&ok);
    return ok ? value : 0;
}

double ReadReal(const QString& text) {
    QString kept;
    bool separator = false;
    for (QChar c : text) {
        // For "1 234,5" the blank is skipped and the comma becomes ".", which gives 1234.5. For
        // "12,5,3" reading stops at the second comma, which gives 12.5.
        if ((c.unicode() >= '0' && c.unicode() <= '9') || c == QLatin1Char('-')) kept += c;
        else if (c == QLatin1Char(' ')) continue;
        else if (!separator) {
            kept += QLatin1Char('.');  // QString::toDouble reads "." whatever the locale
            separator = true;
        } else break;
    }
    bool ok = false;
    const double value = kept.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString FormatRating(double value) {
    // This also keeps -0.000001 from printing as "-0".
    if (!std::isfinite(value) || std::fabs(value) < 0.00001) return QStringLiteral("0");
    // QString::number never uses the locale's separator, so a decimal-comma locale
    // still gives "12.5".
    QString text = QString::number(value, 'f', 5);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace pelko
