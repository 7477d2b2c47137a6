// Date rules of the menu calendar: Easter of both churches, where each holiday of the
// table falls in a year, the sign of the zodiac and the animal of the Chinese year.
#pragma once

#include <QDate>

#include <string>
#include <string_view>

namespace pelko {

struct HolidayEntry;

bool IsLeapYear(int year);

// Orthodox Easter: the Julian computus, moved to the Gregorian calendar.
QDate OrthodoxEaster(int year);
// Catholic Easter: the Gregorian computus.
QDate CatholicEaster(int year);

// 1 Sunday, 2 Monday .. 7 Saturday.
int WeekdayNumber(const QDate& date);

struct DayMonth {
    int Day = 0;    // 0 with Month 0: the entry falls on no day that can be today
    int Month = 0;
    bool operator==(const DayMonth&) const = default;
};

// The day and month on which an entry falls in today's year. Weekday rules are
// decided for today only: they give today's date when today is the entry's day, else
// {0, 0}.
DayMonth HolidayDate(const HolidayEntry& entry, const QDate& today);

// Whether the entry falls on `today`.
bool FallsOn(const HolidayEntry& entry, const QDate& today);

// The sign of the zodiac for a day: 1 Aries .. 12 Pisces.
int ZodiacSign(int day, int month);
// "R_01" .. "R_12".
std::string ZodiacPicture(int sign);
// "Aries" .. "Pisces" (the English word, the key of the word tables).
std::string_view ZodiacWord(int sign);
// "January" .. "December".
std::string_view MonthWord(int month);

struct ChineseYear {
    std::string_view Picture;  // R_VOSKRIS ...
    std::string_view Word;     // "Year Of The Rat" ...
};
// The animal of the year by year mod 12 (0 monkey .. 11 goat).
ChineseYear ChineseYearOf(int year);

}  // namespace pelko
