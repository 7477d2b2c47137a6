// Checks applied to every field before the service stores it. The classes are
// those of the program's account window: Latin letters; digits and the signs
// ! ( ) , - . @ _; Russian letters. Replies split records at blanks, "$", "*"
// and "~", so no stored text may hold them.
#pragma once

#include <QString>

#include <optional>

namespace pelko::service {

bool IsLatinOrSign(QChar c);
bool IsRussianLetter(QChar c);

bool GoodAccountNick(const QString& nick);     // 2-12, Latin, digits, signs
bool GoodPassword(const QString& password);    // 4-12, Latin, digits, signs
bool GoodCity(const QString& city);            // 2-15, any of the three classes
bool GoodEmail(const QString& email);          // 2-30, "@" at position 2 or later, text after it
bool GoodPassportNick(const QString& nick);    // 2-12, any of the three classes
bool GoodCountryCode(const QString& code);     // continent digit, "-", three digits
// A short word without separators: 1..maxLength characters of the Latin/sign class,
// or the placeholder "#".
bool GoodShortWord(const QString& text, int maxLength);
// Free text (profile values, chat stamps and messages): 1..maxLength characters,
// no control characters, none of the reply separators, no "&" or "=".
bool GoodFreeText(const QString& text, int maxLength, bool allowBlank);
// Message text of the chat board and similar: three classes only, or "#".
bool GoodClassText(const QString& text, int maxLength);

// The furthest a game's result can go either way, and a cycle's total. A game
// result is 2 x own score - the other two scores, so one of 21 rounds moves it by
// at most 2 x (best deal + worst deal of the others): the best deal is +100 for
// "I`ll be I" in first place + 100 for the Picture Gallery, the worst is -200 for
// "I`ll be I" in third place - 20 for burning; on top, the repeated-win bonus
// adds 20 x (wins - 2) from the third first place in a row, at most
// 20 x (1 + ... + 19) in a game. A cycle is 25 games.
inline constexpr qint64 MostRoundSwing = 2 * (200 + 220);
inline constexpr qint64 MostGameBonus = 2 * 20 * (19 * 20 / 2);
inline constexpr qint64 MostGameResult = 21 * MostRoundSwing + MostGameBonus;  // 25,240
inline constexpr qint64 MostCycleTotal = 25 * MostGameResult;                 // 631,000

std::optional<qint64> ParseInteger(const QString& text, qint64 min, qint64 max);
// Reads a real number the way the program does: digits, blanks and "-" are kept,
// the first other character is the decimal separator; empty reads as 0.
std::optional<double> ParseReal(const QString& text);
// Ratings on the wire: "." as the separator, "0" below 0.00001 in magnitude.
QString FormatRating(double value);

}  // namespace pelko::service
