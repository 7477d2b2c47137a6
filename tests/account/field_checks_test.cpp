// The lamps of the account and passport fields and their key filters.
#include "field_checks.h"

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

using namespace pelko;

namespace {

struct LampCase {
    AccountField Field;
    const char* Text;  // UTF-8
    FieldLamp Lamp;
};

std::ostream& operator<<(std::ostream& os, const LampCase& c) {
    return os << "field " << int(c.Field) << " \"" << c.Text << "\"";
}

class FieldLamps : public ::testing::TestWithParam<LampCase> {};

TEST_P(FieldLamps, ShowTheLampOfTheText) {
    const LampCase& c = GetParam();
    EXPECT_EQ(CheckField(c.Field, QString::fromUtf8(c.Text)), c.Lamp);
}

using F = AccountField;
using L = FieldLamp;

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldLamps,
    ::testing::Values(
        // A Russian letter: red in the nick, yellow (and good) in the city.
        LampCase{F::Nick, "Ivan", L::Green}, LampCase{F::Nick, "Ivaн", L::Red},
        LampCase{F::City, "Tver", L::Green}, LampCase{F::City, "Тверь", L::Yellow},
        LampCase{F::City, "Tverь", L::Yellow},
        // Lengths: one character or none is red; the limits hold.
        LampCase{F::Nick, "", L::Red}, LampCase{F::Nick, "I", L::Red}, LampCase{F::Nick, "Iv", L::Green},
        LampCase{F::Nick, "abcdefghijkl", L::Green}, LampCase{F::Nick, "abcdefghijklm", L::Red},
        LampCase{F::City, "abcdefghijklmno", L::Green}, LampCase{F::City, "abcdefghijklmnop", L::Red},
        LampCase{F::Password, "abc", L::Red}, LampCase{F::Password, "ab!_", L::Green},
        LampCase{F::Password, "abcЖ", L::Red},
        // Characters outside the three classes.
        LampCase{F::Nick, "Mr X", L::Red}, LampCase{F::City, "Tver#", L::Red}, LampCase{F::Nick, "Mr.X(1),-_!", L::Green},
        // E-mail: "@" at the second position or later with something after it.
        LampCase{F::EMail, "a@", L::Red}, LampCase{F::EMail, "@ab", L::Red}, LampCase{F::EMail, "a@b", L::Green},
        LampCase{F::EMail, "ab", L::Red}, LampCase{F::EMail, "a@б", L::Red},
        // The passport takes Russian letters in both.
        LampCase{F::PassportNick, "Иван", L::Yellow}, LampCase{F::PassportCity, "Тверь", L::Yellow},
        LampCase{F::PassportNick, "И", L::Red}, LampCase{F::PassportNick, "Ivan", L::Green}));

TEST(FieldKeys, RefuseCharactersTheFieldNeverTakes) {
    const QChar ru(0x0416);  // Ж
    EXPECT_TRUE(KeyAllowed(F::Nick, ru));  // typed, then shown red
    EXPECT_TRUE(KeyAllowed(F::City, ru));
    EXPECT_FALSE(KeyAllowed(F::Password, ru));
    EXPECT_FALSE(KeyAllowed(F::EMail, ru));
    for (F f : {F::Nick, F::City, F::Password, F::EMail}) {
        EXPECT_FALSE(KeyAllowed(f, QLatin1Char(' ')));
        EXPECT_FALSE(KeyAllowed(f, QLatin1Char('$')));
        EXPECT_TRUE(KeyAllowed(f, QLatin1Char('@')));
    }
    EXPECT_TRUE(KeyAllowed(F::Nick, QChar(0x0401)));  // Ё
    EXPECT_TRUE(KeyAllowed(F::Nick, QChar(0x0451)));  // ё
}

TEST(FieldLampPictures, AreTheThreeLamps) {
    EXPECT_EQ(LampPictureName(L::Red), QStringLiteral("LampR24"));
    EXPECT_EQ(LampPictureName(L::Yellow), QStringLiteral("LampY24"));
    EXPECT_EQ(LampPictureName(L::Green), QStringLiteral("LampG24"));
}

}  // namespace
