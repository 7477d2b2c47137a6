// The holiday table of the menu calendar: entries with a date field, a category, a
// picture and a name in each of the ten languages.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelko {

// How an entry's date is given.
enum class HolidayRule {
    Fixed,            // DD.MM.YYYY
    OrthodoxEaster,   // pasha.p000, pasha.p+NN, pasha.p-NN
    CatholicEaster,   // pasha.k000, pasha.k+NN, pasha.k-NN
    NthWeekday,       // ****N.W.MM
    LastWeekday,      // ****l.W.MM
};

struct HolidayEntry {
    int Number = 0;            // the entry's number in the table (1..86)
    std::string DateField;     // the ten characters as written
    HolidayRule Rule = HolidayRule::Fixed;
    int Day = 0;               // Fixed: DD
    int Month = 0;             // Fixed and weekday rules: MM
    int Year = 0;              // Fixed: year of the first occurrence, 0 when none is counted
    int Offset = 0;            // Easter rules: signed days from Easter
    int Nth = 0;               // NthWeekday: 1..5
    int Weekday = 0;           // weekday rules: 1 Sunday .. 7 Saturday
    std::string Category;      // ALL, RUS, RU-, USA, ENG, DEU, FRA, ISP, PRA, KAT
    std::string Picture;       // picture name in the calendar package
    // Names as stored: Russian, English, German, French, Spanish, Chinese, Italian,
    // Czech, Japanese, Korean (UTF-8).
    std::array<std::string, 10> Names;
    std::string Remark;

    // The name in the program's language (0 English, 1 Russian, 2 German ... 9 Korean):
    // the stored order has Russian and English the other way round.
    const std::string& Name(int language) const;
};

// Parses one entry text ("DD.MM.YYYY#CAT#PICTURE__#ru#en#...#ko#remark"). On failure
// returns false and says why in *error.
bool ParseHolidayEntry(std::string_view text, HolidayEntry& entry, std::string* error = nullptr);

struct HolidayTableParse {
    std::vector<HolidayEntry> Entries;
    std::vector<std::string> Errors;  // "line N: why", one per refused line
};

// Parses a table text: one entry a line as "NN entry-text"; blank lines and lines
// starting with ";" are skipped. Bad lines are reported and left out.
HolidayTableParse ParseHolidayTable(std::string_view text);

// The table compiled into the program (parsed once).
const std::vector<HolidayEntry>& HolidayTable();

// The raw text compiled into the program.
std::string_view HolidayTableText();

// The English kind word of a category ("Holiday UK" ...), empty for ALL, RU- and
// unknown categories.
std::string_view CategoryKindWord(std::string_view category);

}  // namespace pelko
