/*
 * Holds the fixed country table and turns station-list bytes into stations. ParseStationLine
 * checks the fixed columns and the country code against RadioCountries before splitting a line
 * into fields. ParseStationList runs it over every line, and LooksLikeStationList uses that parse
 * as its last test of downloaded bytes.
 */
#include "radio_stations.h"

#include "file_write.h"

namespace pelko {

const std::array<RadioCountry, kRadioCountryCount>& RadioCountries() {
    // The order of entries fixes the indexes 0..27 that RadioCountryIndex returns for each code.
    static const std::array<RadioCountry, kRadioCountryCount> countries{{
        {"RUS", "Russian Federation", "ru"}, {"UA0", "Ukraine", "ua"},      {"BEL", "Belarus", "by"},
        {"MOL", "Moldova", "md"},            {"EST", "Estonia", "ee"},      {"LAT", "Latvia", "lv"},
        {"LIT", "Lithuania", "lt"},          {"ARM", "Armenia", "am"},      {"GEO", "Georgia", "ge"},
        {"AZE", "Azerbaijan", "az"},         {"KZ0", "Kazakhstan", "kz"},   {"UZ0", "Uzbekistan", "uz"},
        {"USA", "USA", "us"},                {"CAN", "Canada", "ca"},       {"UK0", "United Kingdom", "gb"},
        {"AUS", "Australia", "au"},          {"DE0", "Deutschland", "de"},  {"FRA", "France", "fr"},
        {"ITA", "Italy", "it"},              {"NED", "Netherlands", "nl"},  {"SWE", "Sweden", "se"},
        {"CZ0", "Czech Republic", "cz"},     {"ESP", "Spain", "es"},        {"BRA", "Brazil", "br"},
        {"IND", "India", "in"},              {"CHI", "China", "cn"},        {"JAP", "Japan", "jp"},
        {"SK0", "South Korea", "kr"},
    }};
    return countries;
}

int RadioCountryIndex(const QByteArray& code) {
    const auto& all = RadioCountries();
    for (int i = 0; i < kRadioCountryCount; ++i)
        if (code == all[size_t(i)].Code) return i;
    return -1;
}

std::optional<RadioStation> ParseStationLine(const QByteArray& raw) {
    QByteArray line = raw;
    while (line.endsWith('\r') || line.endsWith('\n')) line.chop(1);
    // Columns 3 and 11 (counting from 0) must be "#": three code characters, then seven identifier
    // characters, so a usable line is at least 12 long.
    if (line.startsWith('#') || line.size() < 12 || line[3] != '#' || line[11] != '#') return std::nullopt;
    // The fields sit between the second and third ... fifth and sixth "#".
    const QList<QByteArray> parts = line.split('#');
    // "RUS#0000001#name#country#address#logo#" splits into seven parts, the last one empty. A line
    // without the "#" after the logo has only six parts and is dropped.
    if (parts.size() < 7) return std::nullopt;
    RadioStation s;
    s.Code = line.left(3);
    if (RadioCountryIndex(s.Code) < 0) return std::nullopt;
    s.Id = line.mid(4, 7);
    s.Name = AnsiText(parts[2]).trimmed();
    s.Country = AnsiText(parts[3]).trimmed();
    s.Url = parts[4].trimmed();
    s.Logo = AnsiText(parts[5]).trimmed();
    // A station needs a name and an address; an empty country or logo is kept.
    if (s.Name.isEmpty() || s.Url.isEmpty()) return std::nullopt;
    return s;
}

QList<RadioStation> ParseStationList(const QByteArray& bytes) {
    QList<RadioStation> stations;
    for (const QByteArray& line : TextFileLines(bytes))
        if (auto s = ParseStationLine(line)) stations.append(*s);
    return stations;
}

bool LooksLikeStationList(const QByteArray& bytes) {
    // A NUL byte marks binary data, which a text list never holds.
    if (bytes.isEmpty() || bytes.contains('\0')) return false;
    // Only the first 64 bytes are lowered and tested, which is enough to catch a web page such as
    // one beginning "<!DOCTYPE html>" after leading blanks.
    const QByteArray head = bytes.left(64).trimmed().toLower();
    if (head.startsWith("<!doctype") || head.startsWith("<html")) return false;
    // The whole list is parsed only to learn whether at least one line is good.
    return !ParseStationList(bytes).isEmpty();
}

}  // namespace pelko
