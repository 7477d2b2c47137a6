/*
 * Decides whether each kind of stored field is acceptable, and converts numbers and ratings
 * between text and values. The checks rest on two character classes: ASCII letters, digits and
 * eight signs, and Russian letters. Each Good* function pairs a length range with one or both
 * classes, and free text instead excludes a set of characters.
 */
#include "field_rules.h"

#include <cmath>

namespace pelko::service {

bool IsLatinOrSign(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
    switch (u) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: return false;
    }
}

bool IsRussianLetter(QChar c) {
    const char16_t u = c.unicode();
    // This is Unicode's basic Russian block, from capital A to small ya, plus capital and small
    // Yo, which lie outside that block.
    return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
}

namespace {

bool AllLatin(const QString& text) {
    for (QChar c : text)
        if (!IsLatinOrSign(c)) return false;
    return true;
}

bool AllClasses(const QString& text) {
    for (QChar c : text)
        if (!IsLatinOrSign(c) && !IsRussianLetter(c)) return false;
    return true;
}

bool Within(const QString& text, int min, int max) { return text.size() >= min && text.size() <= max; }

}  // namespace

bool GoodAccountNick(const QString& nick) { return Within(nick, 2, 12) && AllLatin(nick); }
bool GoodPassword(const QString& password) { return Within(password, 4, 12) && AllLatin(password); }
bool GoodCity(const QString& city) { return Within(city, 2, 15) && AllClasses(city); }
bool GoodPassportNick(const QString& nick) { return Within(nick, 2, 12) && AllClasses(nick); }

bool GoodEmail(const QString& email) {
    if (!Within(email, 2, 30) || !AllLatin(email)) return false;
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    // Only the first "@" is checked, and it needs at least one character on each side: "a@b" has
    // at = 1 and size 3, so it passes, while "@b" and "a@" fail.
    return at >= 1 && at < email.size() - 1;
}

bool GoodCountryCode(const QString& code) {
    if (code.size() != 5 || code[0] < QLatin1Char('1') || code[0] > QLatin1Char('6') ||
        code[1] != QLatin1Char('-'))
        return false;
    for (int i = 2; i < 5; ++i)
        if (!code[i].isDigit() || code[i].unicode() > '9') return false;
    return true;
}

bool GoodShortWord(const QString& text, int maxLength) {
    // The placeholder passes whatever maxLength is, even though "#" is not in the Latin/sign
    // class.
    if (text == QLatin1String("#")) return true;
    return Within(text, 1, maxLength) && AllLatin(text);
}

bool GoodFreeText(const QString& text, int maxLength, bool allowBlank) {
    if (!Within(text, 1, maxLength)) return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == '$' || u == '*' || u == '~' || u == '&' || u == '=') return false;
        if (u == ' ' && !allowBlank) return false;
        // Surrogates are refused, so only basic-plane characters pass, and so is U+FFFD, the
        // replacement character decoders put in for unreadable bytes.
        if (c.isSurrogate() || u == 0xFFFD) return false;
    }
    return true;
}

bool GoodClassText(const QString& text, int maxLength) {
    if (text == QLatin1String("#")) return true;
    return Within(text, 1, maxLength) && AllClasses(text);
}

std::optional<qint64> ParseInteger(const QString& text, qint64 min, qint64 max) {
    // A qint64 holds at most nineteen digits, so longer text is refused before conversion.
    if (text.isEmpty() || text.size() > 19) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(const QString& text) {
    if (text.size() > 40) return std::nullopt;
    QString kept;
    bool separatorSeen = false;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() <= '9') kept += c;
        else if (c == QLatin1Char('-')) kept += c;
        else if (c == QLatin1Char(' ')) continue;
        else if (!separatorSeen) { kept += QLatin1Char('.'); separatorSeen = true; }
        else return std::nullopt;
    }
    if (kept.isEmpty()) return 0.0;
    bool ok = false;
    const double value = kept.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e9) return std::nullopt;
    return value;
}

QString FormatRating(double value) {
    if (!std::isfinite(value) || std::fabs(value) < 0.00001) return QStringLiteral("0");
    QString text = QString::number(value, 'f', 5);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace pelko::service
