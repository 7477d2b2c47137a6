// The holiday table compiled into the program and the entry format.
#include "holiday_table.h"

#include <gtest/gtest.h>

#include <set>

namespace pelko {
namespace {

// Parses the compiled text first and requires no errors, then walks the ready table, where a
// previous value starting at 0 forces the first number to be at least 1.
TEST(HolidayTable, HoldsTheEightyTwoEntriesInOrder) {
    const HolidayTableParse parsed = ParseHolidayTable(HolidayTableText());
    // The streamed message is evaluated only when the expectation fails, so front() is reached
    // only when Errors holds at least one entry.
    EXPECT_TRUE(parsed.Errors.empty()) << parsed.Errors.front();
    const auto& table = HolidayTable();
    ASSERT_EQ(table.size(), 82u);
    std::set<int> numbers;
    int previous = 0;
    for (const HolidayEntry& e : table) {
        EXPECT_GT(e.Number, previous) << "entries keep their numbering";
        previous = e.Number;
        numbers.insert(e.Number);
        for (size_t i = 0; i < e.Names.size(); ++i) EXPECT_FALSE(e.Names[i].empty()) << e.Number << " name " << i;
        // substr(0, 2) from position 0 does not throw on a picture shorter than two characters; it
        // returns a shorter string, which fails the comparison.
        EXPECT_EQ(e.Picture.substr(0, 2), "R_") << e.Number;
    }
    // Numbers rise strictly from 1 to 86 across 82 entries, and these four are absent; 86 − 4 =
    // 82, so every other number from 1 to 86 appears exactly once.
    for (int privateEntry : {2, 18, 44, 58}) EXPECT_EQ(numbers.count(privateEntry), 0u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 86);
}

TEST(HolidayTable, EntriesReadAsWritten) {
    const auto& table = HolidayTable();
    // Returns a reference into the table, which outlives the test. An absent number throws, and
    // Google Test reports that as a failure of this test.
    auto find = [&](int n) -> const HolidayEntry& {
        for (const auto& e : table)
            if (e.Number == n) return e;
        throw std::runtime_error("missing");
    };
    const HolidayEntry& victory = find(22);
    EXPECT_EQ(victory.DateField, "09.05.1945");
    EXPECT_EQ(victory.Rule, HolidayRule::Fixed);
    EXPECT_EQ(victory.Year, 1945);
    EXPECT_EQ(victory.Category, "RUS");
    EXPECT_EQ(victory.Picture, "R_RUSORDN");
    // Stored Russian first, English second; picked by the program's language index.
    EXPECT_EQ(victory.Name(0), "Victory day in Great Patriotic war");
    EXPECT_EQ(victory.Name(1), "День Победы в Великой Отечественной войне");
    EXPECT_EQ(victory.Name(2), "Tag des Sieges im Großen Vaterländischen Krieg");
    EXPECT_EQ(find(1).Name(9), "새해 첫날");
    EXPECT_EQ(find(9).Name(0), "Valentine`s day");

    EXPECT_EQ(find(62).Rule, HolidayRule::OrthodoxEaster);
    // Offsets count days from the Easter Sunday the rule names. −7 is the Sunday a week earlier,
    // 39 is five weeks and four days later, and 49 is exactly seven weeks later.
    EXPECT_EQ(find(62).Offset, -7);
    EXPECT_EQ(find(63).Offset, 39);  // Ascension on the Thursday
    EXPECT_EQ(find(64).Offset, 49);  // Trinity on the Sunday
    EXPECT_EQ(find(79).Rule, HolidayRule::CatholicEaster);
    // Entry 6 takes the third occurrence of weekday number 2 in month 1.
    EXPECT_EQ(find(6).Rule, HolidayRule::NthWeekday);
    EXPECT_EQ(find(6).Nth, 3);
    EXPECT_EQ(find(6).Weekday, 2);
    EXPECT_EQ(find(6).Month, 1);
    EXPECT_EQ(find(54).Remark, "fourth Thursday of November");
}

TEST(HolidayTable, RefusesBadEntries) {
    // Ten name fields, one for each language index 0 to 9, each closed by '#'. The case with only
    // three of them is refused.
    const std::string names = "#ru#en#de#fr#es#zh#it#cs#ja#ko#";
    struct Case {
        std::string Text;
        bool Ok;
    };
    // Each refused case changes a single part of a valid line: a 9-character date, a day past
    // February's end, day 00 with month 13, a four-letter category, a shorter picture, too few
    // names, or an empty line.
    const Case cases[] = {
        {"01.01.0000#ALL#R_NEWYEAR" + names, true},
        {"pasha.k-46#KAT#R_KATKRES" + names + "Ash Wednesday", true},
        {"****l.7.12#ALL#R_NEWYEAR" + names, true},
        {"1.01.0000#ALL#R_NEWYEAR" + names, false},      // short date field
        {"31.02.0000#ALL#R_NEWYEAR" + names, false},     // no such day
        {"00.13.0000#ALL#R_NEWYEAR" + names, false},
        {"pasha.x000#PRA#R_PASHA00" + names, false},
        {"pasha.p*07#PRA#R_PASHA00" + names, false},
        {"****6.2.01#USA#R_USAFLAG" + names, false},     // no sixth week
        {"****3.8.01#USA#R_USAFLAG" + names, false},     // no eighth weekday
        {"01.01.0000#ALLL#R_NEWYEAR" + names, false},
        {"01.01.0000#ALL#R_NEW" + names, false},
        {"01.01.0000#ALL#R_NEWYEAR#ru#en#de#", false},   // names missing
        {"", false},
        {"\xff\xfe#\x01##", false},
    };
    for (const Case& c : cases) {
        HolidayEntry e;
        std::string why;
        EXPECT_EQ(ParseHolidayEntry(c.Text, e, &why), c.Ok) << c.Text;
        if (!c.Ok) {
            // Every refusal must also fill the reason string passed by pointer.
            EXPECT_FALSE(why.empty()) << c.Text;
        }
    }
    // A table with a bad line keeps the good ones and says where the bad one is.
    const HolidayTableParse parsed =
        ParseHolidayTable("; comment\r\n\n07 01.01.0000#ALL#R_NEWYEAR" + names + "\r\nxx bad\n08 32.01.0000#ALL#R_NEWYEAR" + names);
    ASSERT_EQ(parsed.Entries.size(), 1u);
    EXPECT_EQ(parsed.Entries[0].Number, 7);
    ASSERT_EQ(parsed.Errors.size(), 2u);
    // rfind(prefix, 0) == 0 is a starts-with check, so each error must begin with the number of
    // its line.
    EXPECT_EQ(parsed.Errors[0].rfind("line 4:", 0), 0u) << parsed.Errors[0];
    EXPECT_EQ(parsed.Errors[1].rfind("line 5:", 0), 0u) << parsed.Errors[1];
}

}  // namespace
}  // namespace pelko
