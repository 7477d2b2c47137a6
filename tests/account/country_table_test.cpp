// The country table: six continents with "Unknown" at index 0, short names that
// travel between blanks, codes both ways, and a real flag for every row.
#include "country_table.h"

#include <QColor>
#include <QCoreApplication>
#include <QSet>

#include <gtest/gtest.h>

#include "qt_gtest_print.h"

using namespace pelko;

namespace {

TEST(CountryTable, ContinentsHoldTheirRows) {
    // Rows per continent 1..6, each counting "Unknown" at index 0. For example, continent 1's 49
    // rows are indexes 0..48.
    const int sizes[ContinentCount] = {49, 52, 36, 15, 24, 55};
    for (int k = 1; k <= ContinentCount; ++k) {
        const QList<TCountry>& rows = CountriesOf(k);
        ASSERT_EQ(rows.size(), sizes[k - 1]) << k;
        EXPECT_EQ(rows[0].English, QStringLiteral("Unknown")) << k;
        for (const TCountry& c : rows) {
            EXPECT_EQ(c.Continent, k);
            EXPECT_FALSE(c.Short.isEmpty()) << c.English.toStdString();
            // A blank inside a short name would split it wherever names are separated by blanks.
            EXPECT_FALSE(c.Short.contains(QLatin1Char(' '))) << c.Short.toStdString();
            EXPECT_FALSE(c.Russian.isEmpty()) << c.English.toStdString();
        }
    }
    // Continent numbers outside 1..ContinentCount give empty lists instead of failing.
    EXPECT_TRUE(CountriesOf(0).isEmpty());
    EXPECT_TRUE(CountriesOf(7).isEmpty());
}

TEST(CountryTable, NamedRows) {
    struct Row {
        int Continent, Index;
        const char *Short, *English;
    } rows[] = {{1, 1, "Russia", "Russia"},
                {1, 48, "United_Kingdom", "United Kingdom"},
                {2, 7, "B.I.O.T.", "British Indian Ocean Territory"},
                {3, 34, "USA", "USA"},
                {4, 14, "Venezuela", "Venezuela"},
                {5, 23, "Wallis-Futuna", "Wallis and Futuna"},
                {6, 12, "Congo_Republic", "Congo Republic"},  // the one row without a short name
                {6, 54, "Zimbabwe", "Zimbabwe"}};
    for (const Row& r : rows) {
        const TCountry& c = CountriesOf(r.Continent)[r.Index];
        EXPECT_EQ(c.Short, QString::fromUtf8(r.Short));
        EXPECT_EQ(c.English, QString::fromUtf8(r.English));
    }
    // The second argument picks the language: 1 gives the Russian name, 0 the English one.
    EXPECT_EQ(CountryName(CountriesOf(1)[1], 1), QStringLiteral("Россия"));
    EXPECT_EQ(CountryName(CountriesOf(1)[1], 0), QStringLiteral("Russia"));
}

TEST(CountryTable, CodesGoBothWays) {
    // A code is the continent digit, a hyphen, then the index padded to three digits: (1, 16)
    // gives "1-016".
    EXPECT_EQ(CountryCode(1, 16), QStringLiteral("1-016"));
    EXPECT_EQ(CountryCode(6, 0), QStringLiteral("6-000"));
    const auto c = CountryOfCode(QStringLiteral("1-016"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->English, QStringLiteral("Germany"));
    // Rejected codes include the empty and truncated forms, continents 0 and 7, non-digits, the
    // wrong separator and "#". "1-049" fails because continent 1 has only indexes 0..48.
    for (const char* bad : {"", "1", "1-", "0-001", "7-001", "1-049", "1-abc", "x-001", "1_016", "#"})
        EXPECT_FALSE(CountryOfCode(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(CountryTable, EveryRowHasItsOwnFlag) {
    // The flag images are resources of the Gui module.
    static int argc = 1;
    static char name[] = "account_tests";
    static char* argv[] = {name, nullptr};
    // Builds an application only if none exists yet, since an earlier test in the same run may
    // have made one. The static argc and argv outlive it.
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    for (int k = 1; k <= ContinentCount; ++k) {
        QSet<QByteArray> seen;
        for (const TCountry& c : CountriesOf(k)) {
            const QImage flag = CountryFlag(k, c.Index);
            ASSERT_FALSE(flag.isNull()) << c.English.toStdString();
            // Every flag, the "Unknown" one at index 0 included, is 16 by 11. Only index 0 skips
            // the colour and uniqueness checks.
            EXPECT_EQ(flag.size(), QSize(16, 11));
            if (c.Index == 0) continue;
            // A real flag has more than one colour, and no two rows share one.
            bool coloured = false;
            for (int y = 0; y < 11 && !coloured; ++y)
                for (int x = 1; x < 16 && !coloured; ++x) coloured = flag.pixel(x, y) != flag.pixel(0, 0);
            EXPECT_TRUE(coloured) << c.English.toStdString();
            // Converting to ARGB32 makes the byte comparison independent of each image's stored
            // format. seen is reset per continent, so uniqueness is checked within each continent.
            const QImage rgb = flag.convertToFormat(QImage::Format_ARGB32);
            const QByteArray bits(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
            EXPECT_FALSE(seen.contains(bits)) << c.English.toStdString() << " shares a flag";
            seen.insert(bits);
        }
        // An index equal to the row count is one past the last row and yields a null image.
        EXPECT_TRUE(CountryFlag(k, int(CountriesOf(k).size())).isNull());
    }
    EXPECT_FALSE(CountryFlagOfCode(QStringLiteral("2-020")).isNull());
    // Continent 9 is out of range, so the lookup by code gives no flag.
    EXPECT_TRUE(CountryFlagOfCode(QStringLiteral("9-001")).isNull());
}

}  // namespace
