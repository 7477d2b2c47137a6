/*
 * Sorts characters into classes and grades account-field text. CheckField checks the length bounds
 * from MinLength and FieldMaxLength, then each character's class, then the e-mail '@' rule, and
 * gives yellow when Russian letters are present and allowed. KeyAllowed applies the same classes
 * to single typed keys.
 */
#include "field_checks.h"

namespace pelko {

CharClass ClassOf(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return CharClass::Latin;
    if (u >= '0' && u <= '9') return CharClass::DigitOrSign;
    switch (u) {
    // These signs share the digit class, so they pass in every field.
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return CharClass::DigitOrSign;
    default: break;
    }
    // А..я and Ё, ё.
    if ((u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451) return CharClass::Russian;
    return CharClass::Other;
}

int FieldMaxLength(AccountField field) {
    switch (field) {
    case AccountField::Nick:
    case AccountField::Password:
    case AccountField::PassportNick: return 12;
    case AccountField::City:
    case AccountField::PassportCity: return 15;
    case AccountField::EMail: return 30;
    }
    // Reached only for a value outside the enum; it falls back to the nick limit.
    return 12;
}

namespace {

int MinLength(AccountField field) { return field == AccountField::Password ? 4 : 2; }

// Russian letters: red in the nick, password and e-mail; yellow elsewhere.
bool RussianAllowed(AccountField field) {
    return field == AccountField::City || field == AccountField::PassportNick || field == AccountField::PassportCity;
}

}  // namespace

FieldLamp CheckField(AccountField field, const QString& text) {
    // Length counts UTF-16 units: a password needs 4..12, a city 2..15.
    if (text.size() < MinLength(field) || text.size() > FieldMaxLength(field)) return FieldLamp::Red;
    bool russian = false;
    for (QChar c : text) {
        const CharClass k = ClassOf(c);
        if (k == CharClass::Other) return FieldLamp::Red;
        if (k == CharClass::Russian) russian = true;
    }
    if (russian && !RussianAllowed(field)) return FieldLamp::Red;
    if (field == AccountField::EMail) {
        // "@" at the second position or later, with at least one character after it.
        const qsizetype at = text.indexOf(QLatin1Char('@'));
        // For example, "a@b" passes (at 1, size 3), while "@ab" and "ab@" fail.
        if (at < 1 || at >= text.size() - 1) return FieldLamp::Red;
    }
    return russian ? FieldLamp::Yellow : FieldLamp::Green;
}

bool KeyAllowed(AccountField field, QChar c) {
    const CharClass k = ClassOf(c);
    if (k == CharClass::Other) return false;
    // Russian keys are let through for the nick as well, though CheckField then turns such a nick
    // red.
    if (k == CharClass::Russian) return field != AccountField::Password && field != AccountField::EMail;
    return true;
}

QString LampPictureName(FieldLamp lamp) {
    switch (lamp) {
    case FieldLamp::Red: return QStringLiteral("LampR24");
    case FieldLamp::Yellow: return QStringLiteral("LampY24");
    case FieldLamp::Green: return QStringLiteral("LampG24");
    }
    return QStringLiteral("LampR24");
}

}  // namespace pelko
