// How each card is called in each of the ten languages, and the espeak-ng voice that
// says it.
#pragma once

#include <QString>
#include <QStringList>

namespace pelko::voice {

struct SpokenLanguage {
    QString Code;    // voice-language code of the resource names: Eng, Rus, ...
    QString Voice;   // espeak-ng voice
};

// The ten languages in the order of the word tables.
const QList<SpokenLanguage>& SpokenLanguages();

// Card resource codes in deck order: Ch06, Bu06, Kr06, Pi06, Ch07, ... Pi5A.
QStringList CardCodes();

// The words espeak-ng is given for card `card` (0..35 in deck order: rank * 4 + suit)
// in language `language` (0..9), for example "six of hearts", "шестёрка червей",
// "Herz Sechs".
QString CardName(int card, int language);

}  // namespace pelko::voice
