/*
 * Turns the holiday table text into HolidayEntry values. ParseHolidayTable splits the text into
 * lines and reads the leading entry number. It hands the rest to ParseHolidayEntry, which cuts 13
 * '#'-ended fields and lets ParseDateField pick the date rule. A refused line becomes a "line N:
 * why" error and is left out. HolidayTable parses the compiled-in text once into a function-local
 * static and drops the errors. Name and CategoryKindWord map language numbers and categories to
 * what the calendar shows.
 */
#include "holiday_table.h"

#include <charconv>

namespace pelko {

namespace {

// Only ASCII digits, with no sign or blanks; from_chars also refuses values that overflow int, so
// an eleven-digit field is refused.
bool Digits(std::string_view s, int& value) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    return result.ec == std::errc{};
}

// Always returns false, so callers can write return Fail(...); a null error pointer drops the
// reason.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool ParseDateField(std::string_view f, HolidayEntry& e, std::string* error) {
    // The exact length is checked first, so every fixed index below stays in range.
    if (f.size() != 10) return Fail(error, "date field must have 10 characters: \"" + std::string(f) + "\"");
    if (f.substr(0, 5) == "pasha") {
        if (f[5] != '.' || (f[6] != 'p' && f[6] != 'k'))
            return Fail(error, "bad Easter date field \"" + std::string(f) + "\"");
        e.Rule = f[6] == 'p' ? HolidayRule::OrthodoxEaster : HolidayRule::CatholicEaster;
        std::string_view tail = f.substr(7);
        // For example, "pasha.p+07" gives OrthodoxEaster with Offset 7, and "pasha.k-46" gives
        // CatholicEaster with Offset -46. The tail is always three characters: a sign and two
        // digits, or "000".
        if (tail == "000") {
            e.Offset = 0;
            return true;
        }
        int days = 0;
        if ((tail[0] != '+' && tail[0] != '-') || !Digits(tail.substr(1), days))
            return Fail(error, "bad Easter offset in \"" + std::string(f) + "\"");
        e.Offset = tail[0] == '-' ? -days : days;
        return true;
    }
    if (f.substr(0, 4) == "****") {
        // ****N.W.MM
        if (f[5] != '.' || f[7] != '.') return Fail(error, "bad weekday rule \"" + std::string(f) + "\"");
        int weekday = 0, month = 0;
        if (!Digits(f.substr(6, 1), weekday) || weekday < 1 || weekday > 7)
            return Fail(error, "bad weekday in \"" + std::string(f) + "\"");
        if (!Digits(f.substr(8, 2), month) || month < 1 || month > 12)
            return Fail(error, "bad month in \"" + std::string(f) + "\"");
        e.Weekday = weekday;
        e.Month = month;
        if (f[4] == 'l' || f[4] == 'L') {
            e.Rule = HolidayRule::LastWeekday;
            return true;
        }
        int nth = 0;
        if (!Digits(f.substr(4, 1), nth) || nth < 1 || nth > 5)
            return Fail(error, "bad week number in \"" + std::string(f) + "\"");
        e.Rule = HolidayRule::NthWeekday;
        e.Nth = nth;
        return true;
    }
    int day = 0, month = 0, year = 0;
    if (f[2] != '.' || f[5] != '.' || !Digits(f.substr(0, 2), day) || !Digits(f.substr(3, 2), month) ||
        !Digits(f.substr(6, 4), year))
        return Fail(error, "bad date field \"" + std::string(f) + "\"");
    // February has 29 days here whatever the year, since Year only counts anniversaries; day 29 of
    // month 2 passes and day 30 is refused.
    static constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDaysIn[month - 1])
        return Fail(error, "no such day \"" + std::string(f) + "\"");
    e.Rule = HolidayRule::Fixed;
    e.Day = day;
    e.Month = month;
    e.Year = year;
    return true;
}

}  // namespace

const std::string& HolidayEntry::Name(int language) const {
    // Stored order begins Russian, English while the program numbers English 0 and Russian 1, so
    // those two swap. Any number outside 0 to 9 falls back to English.
    if (language == 0) return Names[1];
    if (language == 1) return Names[0];
    if (language < 0 || language > 9) return Names[1];
    return Names[static_cast<size_t>(language)];
}

bool ParseHolidayEntry(std::string_view text, HolidayEntry& entry, std::string* error) {
    // Built in a local and moved out only on success, so a failed parse leaves the caller's entry
    // untouched.
    HolidayEntry e;
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Exactly 13 fields must end in '#'. Everything after the thirteenth '#', further '#'
    // included, becomes the Remark.
    while (fields.size() < 13) {
        size_t hash = text.find('#', start);
        if (hash == std::string_view::npos)
            return Fail(error, "an entry needs 13 fields ended by \"#\", found " + std::to_string(fields.size()));
        fields.push_back(text.substr(start, hash - start));
        start = hash + 1;
    }
    if (!ParseDateField(fields[0], e, error)) return false;
    // Only the lengths of category and picture are checked, not their contents.
    if (fields[1].size() != 3) return Fail(error, "category must have 3 characters: \"" + std::string(fields[1]) + "\"");
    if (fields[2].size() != 9) return Fail(error, "picture name must have 9 characters: \"" + std::string(fields[2]) + "\"");
    e.DateField = std::string(fields[0]);
    e.Category = std::string(fields[1]);
    e.Picture = std::string(fields[2]);
    for (size_t i = 0; i < 10; ++i) e.Names[i] = std::string(fields[3 + i]);
    e.Remark = std::string(text.substr(start));
    // The number is not part of the entry text; it comes from the caller, which sets it from the
    // line prefix.
    e.Number = entry.Number;
    entry = std::move(e);
    return true;
}

HolidayTableParse ParseHolidayTable(std::string_view text) {
    HolidayTableParse out;
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Every physical line is counted, skipped ones too, so error numbers match the text.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        size_t blank = line.find(' ');
        HolidayEntry entry;
        std::string why;
        // The number is the digits before the first blank and must be at least 1, so "0 ..." and a
        // line with no blank are refused. Duplicate numbers are not checked.
        if (blank == std::string_view::npos || !Digits(line.substr(0, blank), entry.Number) || entry.Number < 1) {
            out.Errors.push_back("line " + std::to_string(lineNo) + ": no entry number");
            continue;
        }
        if (!ParseHolidayEntry(line.substr(blank + 1), entry, &why)) {
            out.Errors.push_back("line " + std::to_string(lineNo) + ": " + why);
            continue;
        }
        out.Entries.push_back(std::move(entry));
    }
    return out;
}

const std::vector<HolidayEntry>& HolidayTable() {
    // Parsed on first use only; the errors are discarded, so bad lines simply vanish from the
    // calendar.
    static const std::vector<HolidayEntry> table = ParseHolidayTable(HolidayTableText()).Entries;
    return table;
}

std::string_view CategoryKindWord(std::string_view category) {
    struct Kind {
        std::string_view Category, Word;
    };
    static constexpr Kind kKinds[] = {
        {"ENG", "Holiday UK"},      {"RUS", "Russian Festival"},      {"DEU", "German holiday"},
        {"FRA", "French holiday"},  {"ISP", "Spanish holiday"},       {"USA", "Holiday United States"},
        {"PRA", "The Orthodox holiday"}, {"KAT", "Catholic feast"},
    };
    // An exact, case-sensitive match against eight pairs. ALL, RU- and anything unlisted give an
    // empty word.
    for (const auto& k : kKinds)
        if (k.Category == category) return k.Word;
    return {};
}

}  // namespace pelko
