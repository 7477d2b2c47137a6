// What the calendar shows on a day: month, sign, year and holidays with their hints.
#include "calendar_model.h"

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

namespace pelko {
namespace {

// A small word table: Russian texts for the words the calendar uses, English otherwise.
std::string TestWords(std::string_view english, int language) {
    if (language == 1) {
        if (english == "January") return "Январь";
        if (english == "September") return "Сентябрь";
        if (english == "Capricorn") return "Козерог";
        if (english == "Russian Festival") return "Российский праздник";
        if (english == "-th anniversary") return "-летие";
    }
    return std::string(english);
}

std::vector<int> Numbers(const CalendarDay& day) {
    std::vector<int> out;
    for (const auto& h : day.Holidays) out.push_back(h.Number);
    return out;
}

TEST(CalendarModel, OrthodoxChristmasInEnglish) {
    const CalendarDay day = MakeCalendarDay(QDate(2026, 1, 7), 0, &TestWords);
    EXPECT_EQ(day.Day, 7);
    EXPECT_FALSE(day.Sunday);
    EXPECT_EQ(day.MonthName, "January");
    EXPECT_FALSE(day.SmallMonthFont);
    EXPECT_EQ(day.SignPicture, "R_10");
    EXPECT_EQ(day.SignName, "Capricorn");
    EXPECT_EQ(day.YearPicture, "R_VOSHORS");
    EXPECT_EQ(day.YearName, "Year Of The Horse");
    ASSERT_EQ(day.Holidays.size(), 1u);
    EXPECT_EQ(day.Holidays[0].Picture, "R_ROGDEST");
    EXPECT_EQ(day.Holidays[0].Hint, "Christmas (The Orthodox holiday)");
    EXPECT_EQ(day.PictureCount(), 3);
}

TEST(CalendarModel, HintsWithAnniversaryAndKind) {
    struct Case {
        QDate Date;
        int Language;
        int Number;
        std::string Hint;
    };
    const Case cases[] = {
        // Both an anniversary and a kind word.
        {{2022, 5, 9}, 0, 22, "Victory day in Great Patriotic war (77-th anniversary, Russian Festival)"},
        {{2022, 5, 9}, 1, 22, "День Победы в Великой Отечественной войне (77-летие, Российский праздник)"},
        // Only the kind word; "RU-" and "ALL" carry none.
        {{2022, 6, 22}, 0, 29, "Day of remembrance and mourning"},
        {{2022, 1, 1}, 0, 1, "New Year"},
        {{2022, 7, 4}, 0, 31, "Independence day (Holiday United States)"},
        // Easter rules never count years.
        {{2022, 4, 24}, 0, 61, "Easter (The Orthodox holiday)"},
        {{2022, 4, 17}, 0, 79, "Easter (Catholic feast)"},
        // A year before the first occurrence counts nothing.
        {{1900, 5, 9}, 0, 22, "Victory day in Great Patriotic war (Russian Festival)"},
    };
    for (const Case& c : cases) {
        const CalendarDay day = MakeCalendarDay(c.Date, c.Language, &TestWords);
        bool found = false;
        for (const auto& h : day.Holidays)
            if (h.Number == c.Number) {
                found = true;
                EXPECT_EQ(h.Hint, c.Hint);
            }
        EXPECT_TRUE(found) << c.Number;
    }
}

TEST(CalendarModel, HolidaysInTableOrderAndAtMostSix) {
    // 17 April 2022: Catholic Easter and the Orthodox entry into Jerusalem.
    EXPECT_EQ(Numbers(MakeCalendarDay(QDate(2022, 4, 17), 0, &TestWords)), (std::vector<int>{62, 79}));
    // A quiet day shows only the year.
    const CalendarDay quiet = MakeCalendarDay(QDate(2022, 3, 3), 0, &TestWords);
    EXPECT_TRUE(quiet.Holidays.empty());
    EXPECT_EQ(quiet.PictureCount(), 2);

    std::vector<HolidayEntry> crowded;
    for (int n = 1; n <= 8; ++n) {
        HolidayEntry e;
        ASSERT_TRUE(ParseHolidayEntry("03.03.0000#ALL#R_NEWYEAR#a#b#c#d#e#f#g#h#i#j#", e));
        e.Number = n;
        crowded.push_back(e);
    }
    EXPECT_EQ(Numbers(MakeCalendarDay(QDate(2022, 3, 3), 0, &TestWords, crowded)),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CalendarModel, MonthWordSizeAndSundays) {
    // "September" has nine letters: the smaller font. "Сентябрь" has eight letters
    // (sixteen bytes): the normal one.
    EXPECT_TRUE(MakeCalendarDay(QDate(2022, 9, 1), 0, &TestWords).SmallMonthFont);
    EXPECT_FALSE(MakeCalendarDay(QDate(2022, 9, 1), 1, &TestWords).SmallMonthFont);
    EXPECT_TRUE(MakeCalendarDay(QDate(2022, 4, 24), 0, &TestWords).Sunday);
    EXPECT_FALSE(MakeCalendarDay(QDate(2022, 4, 23), 0, &TestWords).Sunday);
}

}  // namespace
}  // namespace pelko
