// What the menu calendar shows on a day: the date picture (day, month, sign), the
// Chinese year and up to six holidays, each with the hint it carries.
#pragma once

#include "holiday_table.h"

#include <QDate>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelko {

// The text of a word (English key) in a language; the program answers it from the word
// tables, tests and tools may answer in English.
using WordLookup = std::function<std::string(std::string_view english, int language)>;

// English for every language: the key is its own text.
std::string EnglishWord(std::string_view english, int language);

inline constexpr int kMaxCalendarHolidays = 6;
inline constexpr std::string_view kAnniversaryWord = "-th anniversary";

struct CalendarHoliday {
    int Number = 0;          // entry number in the table
    std::string Picture;     // picture name in the calendar package
    std::string Name;        // the entry's name in the language
    int Anniversary = 0;     // years since the first occurrence, 0 when not counted
    std::string Kind;        // the category's kind word in the language, may be empty
    std::string Hint;        // name + " (" anniversary ", " kind ")"
};

struct CalendarDay {
    QDate Date;
    int Language = 0;
    // Picture 1: the date.
    int Day = 0;
    bool Sunday = false;         // the day number is drawn red
    std::string MonthName;       // the month word in the language
    bool SmallMonthFont = false; // the month word is longer than 8 characters
    int Sign = 0;                // 1 Aries .. 12 Pisces
    std::string SignPicture;     // R_01 .. R_12
    std::string SignName;        // hint of picture 1
    // Picture 2: the Chinese year.
    std::string YearPicture;
    std::string YearName;        // hint of picture 2
    // Pictures 3 ...: today's holidays in table order, at most six.
    std::vector<CalendarHoliday> Holidays;

    // Date picture + year picture + holidays.
    int PictureCount() const { return 2 + static_cast<int>(Holidays.size()); }
};

// The hint of a holiday entry in a year: its name, then in parentheses the anniversary
// (for entries with a year of first occurrence) and the kind word of its category.
CalendarHoliday MakeCalendarHoliday(const HolidayEntry& entry, int year, int language, const WordLookup& words);

// Everything the calendar shows on `today`.
CalendarDay MakeCalendarDay(const QDate& today, int language, const WordLookup& words,
                            const std::vector<HolidayEntry>& table = HolidayTable());

}  // namespace pelko
