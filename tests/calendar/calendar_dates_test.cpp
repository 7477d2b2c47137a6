// Easter of both churches, the weekday rules, the leap-year move of the Programmer's
// day and the signs of the zodiac.
#include "calendar_dates.h"
#include "holiday_table.h"

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

namespace pelko {
namespace {

// Linear search by Number. On a miss it records a non-fatal failure and returns a shared static
// default entry, so the calling test still runs to its end.
const HolidayEntry& Entry(int number) {
    for (const HolidayEntry& e : HolidayTable())
        if (e.Number == number) return e;
    ADD_FAILURE() << "no entry " << number;
    static HolidayEntry none;
    return none;
}

TEST(CalendarDates, EasterOfBothChurches) {
    struct Case {
        int Year;
        QDate Orthodox, Catholic;
    };
    const Case cases[] = {
        {2022, {2022, 4, 24}, {2022, 4, 17}},
        {2029, {2029, 4, 8}, {2029, 4, 1}},
        {2024, {2024, 5, 5}, {2024, 3, 31}},
        {2025, {2025, 4, 20}, {2025, 4, 20}},  // both churches on one day
        {2019, {2019, 4, 28}, {2019, 4, 21}},
        {2038, {2038, 4, 25}, {2038, 4, 25}},  // latest possible Catholic Easter
        {2008, {2008, 4, 27}, {2008, 3, 23}},
        {2285, {2285, 4, 26}, {2285, 3, 22}},  // earliest possible Catholic Easter
        {2100, {2100, 5, 2}, {2100, 3, 28}},   // the Julian calendar is 14 days behind from 2100
    };
    // Besides matching the table, each computed Easter is checked to be a Sunday, a test that does
    // not depend on the expected dates.
    for (const Case& c : cases) {
        EXPECT_EQ(OrthodoxEaster(c.Year), c.Orthodox) << c.Year;
        EXPECT_EQ(CatholicEaster(c.Year), c.Catholic) << c.Year;
        EXPECT_EQ(OrthodoxEaster(c.Year).dayOfWeek(), Qt::Sunday) << c.Year;
        EXPECT_EQ(CatholicEaster(c.Year).dayOfWeek(), Qt::Sunday) << c.Year;
    }
}

TEST(CalendarDates, EasterEntriesMoveWithEaster) {
    // 2022: Orthodox Easter 24 April, Catholic 17 April.
    struct Case {
        int Number;
        QDate Day;
    };
    const Case cases[] = {
        {61, {2022, 4, 24}},  // Easter
        {62, {2022, 4, 17}},  // entry into Jerusalem, a week before
        {63, {2022, 6, 2}},   // Ascension: a Thursday
        {64, {2022, 6, 12}},  // Trinity: a Sunday
        {79, {2022, 4, 17}},  // Catholic Easter
    };
    // Checking the day after and the day before as well catches a rule that is off by one day.
    for (const Case& c : cases) {
        const HolidayEntry& e = Entry(c.Number);
        EXPECT_TRUE(FallsOn(e, c.Day)) << c.Number;
        EXPECT_FALSE(FallsOn(e, c.Day.addDays(1))) << c.Number;
        EXPECT_FALSE(FallsOn(e, c.Day.addDays(-1))) << c.Number;
    }
    // These checks confirm the expected dates themselves are the stated weekdays.
    EXPECT_EQ(QDate(2022, 6, 2).dayOfWeek(), Qt::Thursday);
    EXPECT_EQ(QDate(2022, 6, 12).dayOfWeek(), Qt::Sunday);
}

TEST(CalendarDates, WeekdayRulesMatchOnlyTheirDay) {
    const HolidayEntry& king = Entry(6);          // third Monday of January
    const HolidayEntry& thanksgiving = Entry(54);  // fourth Thursday of November
    struct Case {
        const HolidayEntry* E;
        QDate Day;
        bool Falls;
    };
    const Case cases[] = {
        {&king, {2022, 1, 17}, true},   {&king, {2022, 1, 10}, false},  // second Monday
        {&king, {2022, 1, 24}, false},  {&king, {2022, 1, 18}, false},  // fourth Monday; a Tuesday
        {&king, {2021, 1, 18}, true},   {&king, {2026, 1, 19}, true},
        {&king, {2022, 2, 21}, false},  // third Monday of another month
        {&thanksgiving, {2022, 11, 24}, true}, {&thanksgiving, {2023, 11, 23}, true},
        {&thanksgiving, {2024, 11, 28}, true}, {&thanksgiving, {2024, 11, 21}, false},
        {&thanksgiving, {2022, 11, 25}, false},
    };
    // A failure prints the entry number and the ISO date of the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(FallsOn(*c.E, c.Day), c.Falls) << c.E->Number << " " << c.Day.toString(Qt::ISODate).toStdString();
    // On other days the rule gives no date at all.
    EXPECT_EQ(HolidayDate(king, QDate(2022, 7, 4)), DayMonth{});
}

TEST(CalendarDates, LastWeekdayRule) {
    HolidayEntry lastSunday;
    // ASSERT stops the test if parsing fails, because the entry would otherwise be left unset.
    ASSERT_TRUE(ParseHolidayEntry("****l.1.02#ALL#R_NEWYEAR#ru#en#de#fr#es#zh#it#cs#ja#ko#", lastSunday));
    EXPECT_TRUE(FallsOn(lastSunday, QDate(2024, 2, 25)));   // leap February: 23..29
    // One week before the last Sunday is still a Sunday of the same month, so it is not the last
    // one.
    EXPECT_FALSE(FallsOn(lastSunday, QDate(2024, 2, 18)));
    EXPECT_TRUE(FallsOn(lastSunday, QDate(2026, 2, 22)));   // common February: 22..28
    EXPECT_FALSE(FallsOn(lastSunday, QDate(2026, 2, 15)));
    EXPECT_FALSE(FallsOn(lastSunday, QDate(2026, 3, 29)));  // another month
}

TEST(CalendarDates, ProgrammersDayMovesInLeapYears) {
    const HolidayEntry& day = Entry(43);
    // The name check confirms that entry number 43 is the intended one before its dates are
    // tested.
    ASSERT_EQ(day.Names[0], "День программиста");
    struct Case {
        int Year;
        int Day;
    };
    // Leap years give day 12 and common years day 13. The year 2000 is divisible by 400 and so is
    // leap, while 2100 is divisible by 100 but not by 400 and so is common.
    for (Case c : {Case{2024, 12}, Case{2000, 12}, Case{2023, 13}, Case{2100, 13}, Case{2026, 13}}) {
        EXPECT_TRUE(FallsOn(day, QDate(c.Year, 9, c.Day))) << c.Year;
        // 25 - Day is the other candidate day: 13 when Day is 12 and 12 when Day is 13. Each year
        // is therefore checked on both days.
        EXPECT_FALSE(FallsOn(day, QDate(c.Year, 9, 25 - c.Day))) << c.Year;
    }
}

TEST(CalendarDates, ZodiacSignsByDate) {
    struct Case {
        int Day, Month, Sign;
    };
    const Case cases[] = {
        {21, 3, 1},  {20, 3, 12}, {22, 12, 10}, {21, 12, 9}, {20, 1, 10}, {21, 1, 11}, {20, 4, 1},
        {21, 4, 2},  {21, 6, 3},  {22, 6, 4},   {23, 7, 5},  {24, 8, 6},  {23, 9, 6},  {24, 9, 7},
        {24, 10, 8}, {22, 11, 8}, {23, 11, 9},  {20, 2, 11}, {21, 2, 12}, {29, 2, 12}, {1, 1, 10},
    };
    // The cases sit on both sides of the sign boundaries, and include the leap day and the first
    // day of the year.
    for (const Case& c : cases) EXPECT_EQ(ZodiacSign(c.Day, c.Month), c.Sign) << c.Day << "." << c.Month;
    EXPECT_EQ(ZodiacPicture(1), "R_01");
    EXPECT_EQ(ZodiacPicture(12), "R_12");
    EXPECT_EQ(ZodiacWord(10), "Capricorn");
}

TEST(CalendarDates, ChineseYears) {
    // Neighbouring years in the cycle must give different pictures.
    EXPECT_EQ(ChineseYearOf(2016).Picture, "R_VOSMONK");
    EXPECT_EQ(ChineseYearOf(2020).Picture, "R_VOSKRIS");
    EXPECT_EQ(ChineseYearOf(2022).Word, "Year Of The Tiger");
    EXPECT_EQ(ChineseYearOf(2026).Picture, "R_VOSHORS");
    EXPECT_EQ(ChineseYearOf(2027).Picture, "R_VOSKOZA");
}

}  // namespace
}  // namespace pelko
