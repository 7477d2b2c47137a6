/*
 * Computes the dates the menu calendar needs by plain arithmetic on the year and day: both
 * Easters, whether a holiday entry falls on a day, the zodiac sign and the Chinese year animal,
 * with their picture names and English key words. HolidayDate picks one rule per entry. Fixed
 * dates come back as stored, Easter-based ones are offset from that year's Easter, and weekday
 * rules are checked against today alone. FallsOn compares the result with today.
 */
#include "calendar_dates.h"

#include "holiday_table.h"

namespace pelko {

namespace {

// The Programmer's day is the 256th day of the year: 13 September, or 12 September in
// a leap year. The entry is known by its Russian name.
constexpr std::string_view kProgrammersDay = "День программиста";

// month must be 1..12; February gets 29 days in a leap year.
int DaysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

// A remainder that stays in 0..m − 1 for negative a too: Mod(−3, 30) is 27.
int Mod(int a, int m) { return ((a % m) + m) % m; }

DayMonth OfDate(const QDate& d) { return {d.day(), d.month()}; }

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

QDate OrthodoxEaster(int year) {
    // For 2024: year mod 19 is 10, a = 205 mod 30 = 25 and b = 160 mod 7 = 6. Since a + b = 31 >
    // 9, the Julian date is 22 April, and 13 days more gives 5 May.
    const int a = (year % 19 * 19 + 15) % 30;
    const int b = (2 * (year % 4) + 4 * (year % 7) + 6 * a + 6) % 7;
    const QDate julian = a + b > 9 ? QDate(year, 4, a + b - 9) : QDate(year, 3, 22 + a + b);
    // The Julian calendar runs 13 days behind from 1900 to 2099; the general difference
    // keeps the date right outside those years too.
    const int behind = year / 100 - year / 400 - 2;
    return julian.addDays(behind);
}

QDate CatholicEaster(int year) {
    // For 2024: g = 11, c = 21, x = 3, z = 1, dm = 2517 and e = 19. Then n = 25, and 25 + 7 −
    // (2542 mod 7 = 1) = 31, so 31 March.
    const int g = year % 19 + 1;
    const int c = year / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int dm = 5 * year / 4 - x - 10;
    int e = Mod(11 * g + 20 + z - x, 30);
    if ((e == 25 && g > 11) || e == 24) ++e;
    int n = 44 - e;
    if (n < 21) n += 30;
    n = n + 7 - Mod(dm + n, 7);
    return n <= 31 ? QDate(year, 3, n) : QDate(year, 4, n - 31);
}

// Qt numbers Monday 1 .. Sunday 7; mod 7 plus 1 moves Sunday to 1 and Saturday to 7.
int WeekdayNumber(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

DayMonth HolidayDate(const HolidayEntry& entry, const QDate& today) {
    const int year = today.year();
    switch (entry.Rule) {
    case HolidayRule::Fixed:
        // Only the Programmer's day entry stored at 13 September moves, and only in leap years.
        if (entry.Names[0] == kProgrammersDay && IsLeapYear(year) && entry.Day == 13 && entry.Month == 9)
            return {12, 9};
        return {entry.Day, entry.Month};
    case HolidayRule::OrthodoxEaster:
        return OfDate(OrthodoxEaster(year).addDays(entry.Offset));
    case HolidayRule::CatholicEaster:
        return OfDate(CatholicEaster(year).addDays(entry.Offset));
    case HolidayRule::NthWeekday:
        // (day − 1) / 7 + 1 is which occurrence of its weekday the day is: day 15 is the third.
        if (today.month() == entry.Month && WeekdayNumber(today) == entry.Weekday &&
            (today.day() - 1) / 7 + 1 == entry.Nth)
            return OfDate(today);
        return {};
    case HolidayRule::LastWeekday:
        // The last occurrence lies in the month's final seven days, which in a 30-day month are
        // days 24 to 30.
        if (today.month() == entry.Month && WeekdayNumber(today) == entry.Weekday &&
            today.day() > DaysInMonth(today.month(), year) - 7)
            return OfDate(today);
        return {};
    }
    // A rule value outside these cases falls on no day.
    return {};
}

bool FallsOn(const HolidayEntry& entry, const QDate& today) {
    const DayMonth dm = HolidayDate(entry, today);
    // The {0, 0} of a weekday rule that does not apply never matches, since real days start at 1.
    return dm.Day == today.day() && dm.Month == today.month();
}

int ZodiacSign(int day, int month) {
    // The first day of each sign, by month: the sign that starts in month m begins on
    // kStart[m - 1]; before it the previous sign runs on.
    static constexpr int kStart[] = {21, 21, 21, 21, 21, 22, 23, 24, 24, 24, 23, 22};
    // The sign that starts in each month (January: Aquarius = 11 ... December: Capricorn = 10).
    static constexpr int kSignStarting[] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // An out-of-range month gives Aries; the day is not checked.
    if (month < 1 || month > 12) return 1;
    const int starting = kSignStarting[month - 1];
    // On 20 March, Aries (1) starts only on the 21st, so the sign wraps back to Pisces (12).
    if (day >= kStart[month - 1]) return starting;
    return starting == 1 ? 12 : starting - 1;
}

std::string ZodiacPicture(int sign) {
    if (sign < 1 || sign > 12) sign = 1;
    // Zero-padded to two digits: 5 gives R_05, 12 gives R_12.
    return std::string("R_") + (sign < 10 ? "0" : "") + std::to_string(sign);
}

std::string_view ZodiacWord(int sign) {
    static constexpr std::string_view kWords[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                                  "Libra", "Scorpio", "Sagittarius", "Capricorn",
                                                  "Aquarius", "Pisces"};
    if (sign < 1 || sign > 12) return {};
    return kWords[sign - 1];
}

std::string_view MonthWord(int month) {
    static constexpr std::string_view kWords[] = {"January", "February", "March",     "April",
                                                  "May",     "June",     "July",      "August",
                                                  "September", "October", "November", "December"};
    if (month < 1 || month > 12) return {};
    return kWords[month - 1];
}

ChineseYear ChineseYearOf(int year) {
    static constexpr ChineseYear kYears[] = {
        {"R_VOSMONK", "Year Of The Monkey"}, {"R_VOSPETU", "Year Of The Rooster"},
        {"R_VOSDOG0", "Year Of The Dog"},    {"R_VOSPIG0", "Year Of The Pig"},
        {"R_VOSKRIS", "Year Of The Rat"},    {"R_VOSBULL", "Year Of The Ox"},
        {"R_VOSTIGR", "Year Of The Tiger"},  {"R_VOSRABB", "Year Of The Rabbit"},
        {"R_VOSDRAG", "Year Of The Dragon"}, {"R_VOSSNAK", "Year Of The Snake"},
        {"R_VOSHORS", "Year Of The Horse"},  {"R_VOSKOZA", "Year Of The Goat"},
    };
    // The double mod keeps negative years in 0..11; 2024 mod 12 is 8, the dragon.
    return kYears[((year % 12) + 12) % 12];
}

}  // namespace pelko
