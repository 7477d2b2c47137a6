/*
 * Turns holiday table entries and a date into the texts and picture names the menu calendar shows,
 * with every word looked up through the caller's WordLookup in the chosen language.
 * MakeCalendarDay fills the month, zodiac and Chinese-year fields. It then walks the table in
 * order and keeps the entries falling today, up to kMaxCalendarHolidays, each built by
 * MakeCalendarHoliday.
 */
#include "calendar_model.h"

#include "calendar_dates.h"

#include <QString>

namespace pelko {

// A lookup that ignores the language and returns the key itself.
std::string EnglishWord(std::string_view english, int) { return std::string(english); }

CalendarHoliday MakeCalendarHoliday(const HolidayEntry& entry, int year, int language, const WordLookup& words) {
    CalendarHoliday h;
    h.Number = entry.Number;
    h.Picture = entry.Picture;
    h.Name = entry.Name(language);
    // Only fixed dates carry a year of first occurrence; a date before it counts nothing.
    if (entry.Rule == HolidayRule::Fixed && entry.Year > 0 && year > entry.Year) h.Anniversary = year - entry.Year;
    const std::string_view kind = CategoryKindWord(entry.Category);
    if (!kind.empty()) h.Kind = words(kind, language);

    std::string inside;
    // A year equal to the first occurrence leaves Anniversary at 0, so no count is written.
    if (h.Anniversary > 0) inside = std::to_string(h.Anniversary) + words(kAnniversaryWord, language);
    if (!h.Kind.empty()) inside += (inside.empty() ? "" : ", ") + h.Kind;
    h.Hint = h.Name;
    // The hint reads Name (N plus the anniversary word, Kind), with either part alone, or as the
    // bare name when both are empty.
    if (!inside.empty()) h.Hint += " (" + inside + ")";
    return h;
}

CalendarDay MakeCalendarDay(const QDate& today, int language, const WordLookup& words,
                            const std::vector<HolidayEntry>& table) {
    CalendarDay day;
    day.Date = today;
    day.Language = language;
    day.Day = today.day();
    day.Sunday = today.dayOfWeek() == Qt::Sunday;
    day.MonthName = words(MonthWord(today.month()), language);
    // Counted in characters, not bytes: "Сентябрь" is eight.
    day.SmallMonthFont = QString::fromStdString(day.MonthName).size() > 8;
    day.Sign = ZodiacSign(today.day(), today.month());
    day.SignPicture = ZodiacPicture(day.Sign);
    day.SignName = words(ZodiacWord(day.Sign), language);
    const ChineseYear cy = ChineseYearOf(today.year());
    day.YearPicture = std::string(cy.Picture);
    day.YearName = words(cy.Word, language);
    for (const HolidayEntry& entry : table) {
        // When more holidays than the cap fall on one day, the ones earlier in the table are kept.
        if (static_cast<int>(day.Holidays.size()) == kMaxCalendarHolidays) break;
        if (FallsOn(entry, today)) day.Holidays.push_back(MakeCalendarHoliday(entry, today.year(), language, words));
    }
    return day;
}

}  // namespace pelko
