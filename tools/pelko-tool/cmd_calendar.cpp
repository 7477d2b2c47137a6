// pelko-tool calendar --date YYYY-MM-DD [--lang N]: what the menu calendar shows on a
// day, as JSON: the day, the month word, the sign and the year's animal with their
// pictures, and the holiday pictures in order with their hints.
#include "command.h"

#include "calendar_model.h"
#include "lang.h"

#include <QDate>
#include <QString>

#include <iostream>

namespace {

using pelko::tool::JsonString;

// Checks both options before any work. A missing or non-ISO date, or a language other than one
// digit 0..9, returns 2 with a message on stderr; for example --lang 12 is refused by its length.
// On success the day is built by MakeCalendarDay and printed as indented JSON, and the exit code
// is 0.
int RunCalendar(const pelko::tool::Args& args) {
    const std::string dateText = pelko::tool::OptionValue(args, "--date");
    const QDate date = QDate::fromString(QString::fromStdString(dateText), Qt::ISODate);
    if (dateText.empty() || !date.isValid()) {
        std::cerr << "pelko-tool calendar: give the day as --date YYYY-MM-DD\n";
        return 2;
    }
    const std::string langText = pelko::tool::OptionValue(args, "--lang", "0");
    if (langText.size() != 1 || langText[0] < '0' || langText[0] > '9') {
        std::cerr << "pelko-tool calendar: --lang takes a language index 0..9\n";
        return 2;
    }
    const int language = langText[0] - '0';
    // The lookup lets MakeCalendarDay turn its English words into the chosen language through Tr.
    const pelko::WordLookup words = [](std::string_view english, int lang) { return pelko::Tr(english, lang); };
    const pelko::CalendarDay day = pelko::MakeCalendarDay(date, language, words);

    std::cout << "{\n"
              << "  \"date\": " << JsonString(date.toString(Qt::ISODate).toStdString()) << ",\n"
              << "  \"language\": " << language << ",\n"
              << "  \"day\": " << day.Day << ",\n"
              << "  \"sunday\": " << (day.Sunday ? "true" : "false") << ",\n"
              << "  \"month\": " << JsonString(day.MonthName) << ",\n"
              << "  \"sign\": {\"name\": " << JsonString(day.SignName)
              << ", \"picture\": " << JsonString(day.SignPicture) << "},\n"
              << "  \"year\": {\"name\": " << JsonString(day.YearName)
              << ", \"picture\": " << JsonString(day.YearPicture) << "},\n"
              << "  \"holidays\": [";
    // Each holiday goes on its own line, with a comma before every one but the first. With no
    // holidays the array closes on the same line as [].
    for (size_t i = 0; i < day.Holidays.size(); ++i) {
        const pelko::CalendarHoliday& h = day.Holidays[i];
        std::cout << (i ? ",\n" : "\n") << "    {\"number\": " << h.Number << ", \"picture\": " << JsonString(h.Picture)
                  << ", \"hint\": " << JsonString(h.Hint) << "}";
    }
    std::cout << (day.Holidays.empty() ? "]\n" : "\n  ]\n") << "}\n";
    return 0;
}

const pelko::tool::Registrar reg{{"calendar", "calendar --date YYYY-MM-DD [--lang N]   what the menu calendar shows on a day (JSON)",
                                  &RunCalendar}};

}  // namespace
