// The checks of the account and passport fields. Characters fall into three
// classes: Latin letters; the digits with the signs ! ( ) , - . @ _; Russian letters.
// A check yields a lamp: red (bad), yellow (allowed, with Russian letters) or green.
#pragma once

#include <QChar>
#include <QString>

namespace pelko {

enum class FieldLamp { Red, Yellow, Green };

enum class AccountField { Nick, City, Password, EMail, PassportNick, PassportCity };

enum class CharClass { Latin, DigitOrSign, Russian, Other };
CharClass ClassOf(QChar c);

// The lamp of a field's text.
FieldLamp CheckField(AccountField field, const QString& text);
// At least yellow.
inline bool Passes(FieldLamp lamp) { return lamp != FieldLamp::Red; }
// The longest text a field takes.
int FieldMaxLength(AccountField field);
// Whether a typed character may enter the field: outside all classes never; the
// password and e-mail take no Russian letters either.
bool KeyAllowed(AccountField field, QChar c);

// The lamp pictures "LampR24", "LampY24", "LampG24".
QString LampPictureName(FieldLamp lamp);

}  // namespace pelko
