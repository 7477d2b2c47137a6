// The station list of the radio (KavRadio.rad on disk, KavRadio.ser as downloaded):
// text lines in Windows-1251; "#" at the start marks a comment. A station line is
//   CCC#IIIIIII#name#country#address#logo#
// with a three-letter country code, a seven-character identifier and four fields
// between the second and sixth "#". Damaged lines are skipped.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace pelko {

// One country of the list and of the radio window's country box.
struct RadioCountry {
    const char* Code;     // as the list writes it ("RUS", "UA0" ...)
    const char* English;  // the row of the "RadioCountries" word table
    const char* Iso;      // ISO 3166 code of its flag
};

inline constexpr int kRadioCountryCount = 28;
const std::array<RadioCountry, kRadioCountryCount>& RadioCountries();
// Index 0..27 of a country code; -1 when the list does not know it.
int RadioCountryIndex(const QByteArray& code);

struct RadioStation {
    QByteArray Code;  // country code
    QByteArray Id;    // seven characters
    QString Name;
    QString Country;
    QByteArray Url;  // single-byte text
    QString Logo;    // picture name in the logo package
};

// A station of one line; nothing for a comment or a damaged line (too short, "#"
// missing, fewer fields, unknown country code, no address).
std::optional<RadioStation> ParseStationLine(const QByteArray& line);
// Every station of the list's bytes, in line order.
QList<RadioStation> ParseStationList(const QByteArray& bytes);
// Bytes that can stand as a station list: text (no NUL, no web page) with at least
// one good station line. A download is checked with this before it replaces a list.
bool LooksLikeStationList(const QByteArray& bytes);

}  // namespace pelko
