// The reply readers, number formats, bootstrap markers and the user file.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>

#include "reply_reader.h"
#include "string_cipher.h"
#include "user_file.h"
#include "web_endpoints.h"
#include "world_requests.h"

using namespace pelko;

// A token counts anywhere in the reply, even inside a word. When both tokens occur, the one later
// in the list wins: "this is ok" gives 1 although "ok" stands later in the text. "o k" gives -1
// because a token must be contiguous.
TEST(WebReply, TokensAnywhereAndTheLaterTestWins) {
    struct Case {
        const char* Reply;
        int Expected;  // index among {"ok", "is"}, -1 none
    } cases[] = {
        {"ok", 0},        {"cookie", 0},        {"Bookkeeper$okay", 0},  // inside and after other words
        {"is", 1},        {"this is ok", 1},    {"no", -1},
        {"", -1},         {"o k", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaterTokenWins(QString::fromUtf8(c.Reply), {QStringLiteral("ok"), QStringLiteral("is")}), c.Expected)
            << c.Reply;
    // A record carrying "no" in a city does not refuse a login: only the status part counts.
    EXPECT_FALSE(HasToken(StatusPart(QStringLiteral("ok$Kano Nigeria 6-038$")), QStringLiteral("no")));
    EXPECT_TRUE(HasToken(StatusPart(QStringLiteral("no")), QStringLiteral("no")));
}

// The digits right after the last "$" are read, and anything after them is ignored: "$12$7" gives
// 7 and "$0007x" gives 7. No "$", nothing after it, or a value too big for qint64 gives nullopt.
TEST(WebReply, NumberAfterTheLastDollar) {
    struct Case {
        const char* Reply;
        std::optional<qint64> Expected;
    } cases[] = {
        {"$12$7", 7}, {"$42", 42}, {"place $3 of 10", 3}, {"$12$", std::nullopt},
        {"12", std::nullopt}, {"", std::nullopt}, {"$0007x", 7}, {"$99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberAfterLastDollar(QString::fromUtf8(c.Reply)), c.Expected) << c.Reply;
}

TEST(WebReply, RecordsSplitIntoFieldsFromOne) {
    // Field 0 comes out empty, so real fields start at index 1, and the "*" end mark is dropped.
    const QStringList r = FirstRecord(QStringLiteral("$5 17 Mr.X*"), QStringLiteral("*"));
    ASSERT_GE(r.size(), 4);
    EXPECT_EQ(r[0], QString());
    EXPECT_EQ(r[1], QStringLiteral("5"));
    EXPECT_EQ(r[2], QStringLiteral("17"));
    EXPECT_EQ(r[3], QStringLiteral("Mr.X"));

    // The text before the first "$" is skipped, and reading stops at the given maximum of three,
    // so "$4 d*" is never returned.
    const auto records = RecordsAfterDollar(QStringLiteral("junk$1 a*$2 b*$3 c*$4 d*"), QStringLiteral("*"), 3);
    ASSERT_EQ(records.size(), 3);  // the table is full after three
    EXPECT_EQ(records[2][2], QStringLiteral("c"));

    // "$" as the end mark also opens the next record; the last one runs to the end.
    const auto dollars = RecordsAfterDollar(QStringLiteral("ok$a b$c d"), QStringLiteral("$"), 10);
    ASSERT_EQ(dollars.size(), 2);
    EXPECT_EQ(dollars[1][2], QStringLiteral("d"));

    const QStringList tilde = FirstRecord(QStringLiteral("ok$Ivan~Ivanov~I like cards~#$"), QStringLiteral("$"), QLatin1Char('~'));
    ASSERT_GE(tilde.size(), 5);
    EXPECT_EQ(tilde[3], QStringLiteral("I like cards"));
    EXPECT_EQ(Field(tilde, 20), QStringLiteral("#"));  // missing fields keep the placeholder
    // A reply with no record gives an empty list rather than placeholders.
    EXPECT_TRUE(FirstRecord(QStringLiteral("no"), QStringLiteral("$")).isEmpty());
}

// FormatRating prints magnitudes below the smallest kept digit as "0", without a minus sign, yet
// keeps five decimals for 0.00001. It writes no trailing zeros ("40", "12.5").
TEST(WebReply, NumberFormats) {
    struct Write {
        double Value;
        const char* Text;
    } writes[] = {{0.000001, "0"}, {-0.000009, "0"}, {0.00001, "0.00001"}, {12.5, "12.5"}, {-3.25, "-3.25"}, {40, "40"}};
    // A locale with a decimal comma must not change the wire format.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The locale name is copied because the pointer setlocale returns may be overwritten by the
    // next setlocale call. Restoring from the copy keeps later tests in the starting locale.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Write& w : writes) EXPECT_EQ(FormatRating(w.Value), QString::fromLatin1(w.Text)) << w.Value;

    struct Read {
        const char* Text;
        double Value;
    } reads[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"-3;25", -3.25}, {"", 0.0}, {" 7 ", 7.0}, {"abc", 0.0}, {"1 000,5", 1000.5}};
    for (const Read& r : reads) EXPECT_DOUBLE_EQ(ReadReal(QString::fromUtf8(r.Text)), r.Value) << r.Text;
    // The checks above use EXPECT, which does not leave the test, so these restores always run.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(Placeholder(QString()), QStringLiteral("#"));
}

TEST(WebReply, BootstrapMarkersAndPausedServices) {
    // The bootstrap page carries paths enciphered with EncipherString, and ApplyBootstrapPage
    // deciphers them, as the plain addresses read back below show.
    const QString top = QString::fromStdString(EncipherString("http://example.test/top10.php"));
    const QString acc = QString::fromStdString(EncipherString("http://example.test/account.php"));
    WebEndpoints endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:1"));
    EXPECT_FALSE(endpoints.ChatAvailable);  // nothing is available before the bootstrap read
    EXPECT_FALSE(endpoints.TopTenAvailable);
    // Both "=" and ":" end a marker name, and "#" ends its value. The bare RIDezozPause marks the
    // top ten unavailable while chat stays available. "ZZ" does not decipher, so the built-in
    // stats address stays and StatsEnciphered is left empty.
    const auto paths = endpoints.ApplyBootstrapPage(QStringLiteral("<p>RIDezozPatt=%1#</p> AccPath:%2# RIDezozPause StatPath=ZZ#")
                                                        .arg(top, acc));
    EXPECT_EQ(endpoints.Address(ServiceEndpoint::TopTen), QStringLiteral("http://example.test/top10.php"));
    EXPECT_EQ(endpoints.Address(ServiceEndpoint::Account), QStringLiteral("http://example.test/account.php"));
    EXPECT_EQ(endpoints.Address(ServiceEndpoint::Stats), QStringLiteral("http://127.0.0.1:1/pelko/stat.php"));  // bad value: kept
    EXPECT_EQ(paths.TopTenEnciphered, top);
    EXPECT_TRUE(paths.StatsEnciphered.isEmpty());
    EXPECT_TRUE(endpoints.ChatAvailable);
    EXPECT_FALSE(endpoints.TopTenAvailable);
    // Without the closing "#" the marker yields an empty value.
    EXPECT_EQ(MarkerValue(QStringLiteral("StatPath=abc"), QStringLiteral("StatPath")), QString());  // no closing "#"
}

// Exactly five digits must follow "KavNews": "00012" gives 12, while fewer digits or letters among
// them give 0. Only the first marker on the page counts.
TEST(WebReply, NewsNumbers) {
    struct Case {
        const char* Page;
        int Number;
    } cases[] = {{"<p>KavNews00012</p>", 12}, {"KavNews12", 0}, {"KavNews123ab", 0}, {"no marker", 0},
                 {"KavNews00003 KavNews00009", 3}};
    for (const Case& c : cases) EXPECT_EQ(NewsNumberOfPage(QString::fromUtf8(c.Page)), c.Number) << c.Page;
}

// WriteUserFile writes a header line, the nick and the password in scrambled form, each ending in
// CRLF. UnscramblePassword turns the stored form back into the password. StartupPassword replaces
// blanks, "#" and "$" with "-".
TEST(WebReply, UserFileKeepsNickAndScrambledPassword) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KavUser.kav"));
    ASSERT_TRUE(WriteUserFile(path, QStringLiteral("Mr.X"), QStringLiteral("se cr#t$")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    EXPECT_TRUE(bytes.startsWith("Kav User File\r\nMr.X\r\n"));
    EXPECT_FALSE(bytes.contains("se cr#t$"));  // never in plain text
    const auto entry = ReadUserFile(path);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->Nick, QStringLiteral("Mr.X"));
    EXPECT_EQ(UnscramblePassword(entry->PwC), QStringLiteral("se cr#t$"));
    EXPECT_EQ(StartupPassword(QStringLiteral("se cr#t$")), QStringLiteral("se-cr-t-"));

    // Opening write-only truncates the file, so the new content with a wrong header replaces it
    // entirely. ReadUserFile then refuses it, as it refuses a file that does not exist.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Some Other File\r\nMr.X\r\nABCD\r\n");
    f.close();
    EXPECT_FALSE(ReadUserFile(path).has_value());
    EXPECT_FALSE(ReadUserFile(dir.filePath(QStringLiteral("missing.kav"))).has_value());
}
