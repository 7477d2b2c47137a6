// The club list of the main menu as texts: the five member rows and the three
// best cycles, fitted to the width of their buttons and panels.
#pragma once

#include <QString>

#include <array>

namespace pelko {

// Measures a text the way the menu will draw it. The main menu implements it
// with its fonts; tests use a fixed-pitch fake.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int TextWidth(const QString& text, const QString& fontName, int pointSize) const = 0;
};

struct ClubListTexts {
    std::array<QString, 5> Members;  // for Button1 ... Button5
    std::array<bool, 5> Free{};      // column 33 "#": a click opens nothing
    std::array<QString, 3> BestCycles;  // for Panel1 ... Panel3
    bool Read = false;                  // false when the file could not be read
};

// The English key of the header row for a mode (Panel4).
const char* ClubListHeader(int mode);

// Mode 1: name, 4 spaces, games of the current cycle (mod 25, in 3), 4 spaces, score.
// Mode 2: name, 2 spaces, games (in 7), 2 spaces, rating (two decimals, in 6).
// A member text is fitted to less than 361 pixels and a best-cycle text to less
// than 251, both measured in `fontName` (the special font 1) at size 11.
ClubListTexts ShowClubList(int mode, const QString& path, const QString& fontName, const TextMeasure& measure);

// The fitting rule alone: characters are removed from the end of the name field
// (the first 20 characters) while the text is `limit` pixels or wider, keeping at
// least 4 characters of the name; when a removed character was neither a space
// nor "#", the three characters before the cut become "...".
QString FitClubText(const QString& text, int limit, const QString& fontName, const TextMeasure& measure);

}  // namespace pelko
