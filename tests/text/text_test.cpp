#include "cp1251.h"
#include "string_cipher.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(Cp1251, CardCodesAndRussianRoundTrip) {
    // The card characters of the deck: ranks В Д К Т and suits ч б к п.
    EXPECT_EQ(Utf8ToCp1251("Вч"), std::string("\xC2\xF7"));
    EXPECT_EQ(Utf8ToCp1251("Тп"), std::string("\xD2\xEF"));
    EXPECT_EQ(Utf8ToCp1251("1б"), std::string("1\xE1"));
    const std::string mixed = "Пелко: Ёлка ё №5 — «ok» €";
    EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251(mixed)), mixed);
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) continue;  // unassigned in the code page
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << b;
    }
}

TEST(Cp1251, UnmappableAndMalformedInputIsReplaced) {
    EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");
    EXPECT_EQ(Utf8ToCp1251(std::string("x\xFFy\xD0")), "x?y?");
    EXPECT_EQ(Utf8ToCp1251("😀"), "?");
}

TEST(StringCipher, RoundTripsAndAvoidsSeparators) {
    for (std::string plain : {std::string(), std::string("http://127.0.0.1:8650/kav/top10.php"),
                              std::string("aaaaaaaaaaaaaaaaaaaa"), std::string("Пелко#\r\n")}) {
        const std::string enc = EncipherString(plain);
        EXPECT_EQ(enc.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(DecipherString(enc), plain);
    }
    EXPECT_NE(EncipherString("aaaa").substr(0, 2), EncipherString("aaaa").substr(2, 2));
}

TEST(StringCipher, RejectsDamagedText) {
    EXPECT_FALSE(DecipherString("ABC").has_value());
    EXPECT_FALSE(DecipherString("zz").has_value());
    EXPECT_FALSE(DecipherString("a0").has_value());  // lower case is not our form
}

}  // namespace
}  // namespace pelko
