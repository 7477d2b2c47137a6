// The field checks and the body parsing of the service.
#include <gtest/gtest.h>

#include "cp1251.h"
#include "field_rules.h"
#include "form_fields.h"

using namespace pelko::service;

// Each case pairs a check function with a UTF-8 text and whether it should pass.
TEST(ServiceRules, FieldChecks) {
    struct Case {
        bool (*Check)(const QString&);
        const char* Text;
        bool Good;
    } cases[] = {
        {GoodAccountNick, "Mr.X", true},        {GoodAccountNick, "X", false},
        {GoodAccountNick, "Иван", false},       {GoodAccountNick, "abcdefghijklm", false},
        {GoodAccountNick, "a b", false},        {GoodAccountNick, "a$b", false},
        {GoodPassword, "abcd", true},           {GoodPassword, "abc", false},
        {GoodPassword, "пароль", false},        {GoodCity, "Москва", true},
        {GoodCity, "St.Petersburg", true},      {GoodCity, "M", false},
        {GoodCity, "New York", false},          {GoodCity, "Ёлки-Палки", true},
        {GoodEmail, "a@b", true},               {GoodEmail, "a@", false},
        {GoodEmail, "@ab", false},              {GoodEmail, "ab", false},
        {GoodCountryCode, "1-016", true},       {GoodCountryCode, "7-016", false},
        {GoodCountryCode, "1016", false},       {GoodPassportNick, "Иван", true},
        {GoodPassportNick, "Bad Nick", false},
    };
    // The texts are UTF-8 literals, so fromUtf8 is needed for the Cyrillic cases to reach the
    // checks as letters.
    for (const Case& c : cases) EXPECT_EQ(c.Check(QString::fromUtf8(c.Text)), c.Good) << c.Text;
    // The length limit is 50 in each call: a tilde, a line break and 51 letters are each refused.
    EXPECT_TRUE(GoodFreeText(QStringLiteral("I like cards"), 50, true));
    EXPECT_FALSE(GoodFreeText(QStringLiteral("a~b"), 50, true));
    EXPECT_FALSE(GoodFreeText(QStringLiteral("line\nbreak"), 50, true));
    EXPECT_FALSE(GoodFreeText(QString(51, QLatin1Char('a')), 50, true));
}

TEST(ServiceRules, NumbersOnTheWire) {
    // Out of range (101 above 100), a space inside and a value too large for qint64 all give
    // nullopt rather than a clamped or wrapped number.
    EXPECT_EQ(ParseInteger(QStringLiteral("42"), 0, 100), std::optional<qint64>(42));
    EXPECT_EQ(ParseInteger(QStringLiteral("101"), 0, 100), std::nullopt);
    EXPECT_EQ(ParseInteger(QStringLiteral("4 2"), 0, 100), std::nullopt);
    EXPECT_EQ(ParseInteger(QStringLiteral("99999999999999999999999"), 0, 100), std::nullopt);
    // A comma counts as the decimal point, empty text reads as 0.0, and two points are refused.
    EXPECT_EQ(ParseReal(QStringLiteral("12,5")), std::optional<double>(12.5));
    EXPECT_EQ(ParseReal(QStringLiteral("")), std::optional<double>(0.0));
    EXPECT_EQ(ParseReal(QStringLiteral("1.2.3")), std::nullopt);
    // A tiny rating prints as "0", and 12.5 keeps its fraction.
    EXPECT_EQ(FormatRating(0.000001), QStringLiteral("0"));
    EXPECT_EQ(FormatRating(12.5), QStringLiteral("12.5"));
}

TEST(ServiceRules, BodiesOfBothForms) {
    // Text post: Windows-1251 bytes as they are.
    const QByteArray text = QByteArray::fromStdString(pelko::Utf8ToCp1251("nick=Иван&city=Тверь&R10=#*&junk&=x"));
    const FormFields a = FormFields::Parse(text, "application/x-www-form-urlencoded");
    EXPECT_EQ(a.Value(QStringLiteral("nick")), QStringLiteral("Иван"));
    EXPECT_EQ(a.Value(QStringLiteral("city")), QStringLiteral("Тверь"));
    EXPECT_EQ(a.Value(QStringLiteral("r10")), QStringLiteral("#*"));  // names compare in lower case
    // Three, not five: "junk" has no '=' and "=x" has no name, and both are dropped.
    EXPECT_EQ(a.Count(), 3);
    // Form post: percent-encoded UTF-8, announced by its charset.
    const FormFields b = FormFields::Parse("nick=%D0%98%D0%B2%D0%B0%D0%BD&gid=2&about=a+b%26c",
                                           "application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_EQ(b.Value(QStringLiteral("nick")), QStringLiteral("Иван"));
    EXPECT_EQ(b.Value(QStringLiteral("about")), QStringLiteral("a b&c"));
    QString prefix, value;
    const FormFields c = FormFields::Parse("nick=a&crdpelkobest=0", "application/x-www-form-urlencoded");
    // Finds the field whose name ends in "best" and splits its name into the prefix before that
    // ending.
    ASSERT_TRUE(c.FindSuffix(QStringLiteral("best"), &prefix, &value));
    EXPECT_EQ(prefix, QStringLiteral("crdpelko"));
    EXPECT_EQ(value, QStringLiteral("0"));
    // A NUL, a 0xFF byte, empty pairs and empty names with no content type yield no field at all.
    EXPECT_EQ(FormFields::Parse(QByteArray("\x00\xff&&==", 6), "").Count(), 0);
}
