// The countries of the club, by continent (1 Europe, 2 Asia, 3 North America,
// 4 South America, 5 Oceania, 6 Africa) and index; index 0 of every continent is
// "Unknown". A country travels as its code "continent-index" ("1-016") and as its
// short name without spaces. Each continent has a flag list indexed the same way.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace pelko {

inline constexpr int ContinentCount = 6;

struct TCountry {
    int Continent = 1;
    int Index = 0;
    QString Iso;      // ISO 3166 code of the flag, "-" for none
    QString Short;    // sent as Country1
    QString English;
    QString Russian;
};

// The rows of a continent (1..6) in index order; empty for another number.
const QList<TCountry>& CountriesOf(int continent);
// "1-016"; the continent digit, "-", the index in three digits.
QString CountryCode(int continent, int index);
// The continent and index of a code; nothing when it is not one of the table.
std::optional<TCountry> CountryOfCode(const QString& code);
// The name shown in a language: Russian for Russian (1), English otherwise.
QString CountryName(const TCountry& country, int language);
// The flag of a row (16 x 11); a null image for a code outside the table.
QImage CountryFlag(int continent, int index);
QImage CountryFlagOfCode(const QString& code);

}  // namespace pelko
