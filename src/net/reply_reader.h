// Reading the service's replies: tokens, the number after the last "$", records
// from "$" to an end mark split at blanks or at "~", and the number formats.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace pelko {

// True when `token` occurs anywhere in the reply (also inside other words).
bool HasToken(const QString& reply, const QString& token);

// Tests the tokens in order; the later test wins when several occur. Returns the
// index of the winning token, or -1 when none occurs.
int LaterTokenWins(const QString& reply, std::initializer_list<QString> tokens);

// The status part of a reply that also carries records: the text before the
// first "$". Token tests of such replies look only there, so a nick or a city
// that happens to hold "no" cannot turn a good answer into a refusal.
QString StatusPart(const QString& reply);

// The decimal digits after the last "$" (up to the first non-digit); nothing when
// there is no "$" or no digit follows it.
std::optional<qint64> NumberAfterLastDollar(const QString& reply);

// Records after "$": each "$" opens a record that runs to the next of `endMarks`
// (or the end). The record text gets a separator added at each end and is split
// at it, so field 0 is the empty text before the first real field.
QList<QStringList> RecordsAfterDollar(const QString& reply, const QString& endMarks, int maxRecords,
                                      QChar separator = QLatin1Char(' '));
// The first record of a reply, or an empty list when it has none.
QStringList FirstRecord(const QString& reply, const QString& endMarks, QChar separator = QLatin1Char(' '));

// Field `index` of a split record, or `fallback` when the record is shorter or the field is empty.
QString Field(const QStringList& record, int index, const QString& fallback = QStringLiteral("#"));
qint64 IntegerField(const QStringList& record, int index);

// A real number as the program reads it: digits, blanks and "-" are kept, the
// first other character is taken as the decimal separator; an empty or bad
// field reads as 0.
double ReadReal(const QString& text);
// A rating as the program writes it: "." as the separator, "0" below 0.00001.
QString FormatRating(double value);

// An empty text field travels as "#".
inline QString Placeholder(const QString& text) { return text.isEmpty() ? QStringLiteral("#") : text; }

}  // namespace pelko
