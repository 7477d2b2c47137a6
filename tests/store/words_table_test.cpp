// The compiled-in word table: complete, translated, and looked up by language.
#include "lang.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pelko {
namespace {

struct LanguageGuard {
    int Saved = Language();
    ~LanguageGuard() { SetLanguage(Saved); }
};

bool HasLetter(std::string_view s) {
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Texts that stay as they are in some languages: fixed Latin texts, names, and words
// that are spelt the same in that language.
bool AllowedSameAsEnglish(std::string_view english, int language) {
    static const std::set<std::string_view> everywhere = {
        "Ok", "OK", "DLL", "Pelko", "PELKO", "Kavs", "GIF", "IP", "Email", "E-mail", "ICQ", "Skype",
    };
    if (everywhere.count(english)) return true;
    struct Same {
        std::string_view English;
        std::set<int> Languages;
    };
    static const Same same[] = {
        {"Radio", {kGerman, kItalian}},
        {"Online", {kGerman, kCzech}},
    };
    for (const auto& s : same)
        if (s.English == english && s.Languages.count(language)) return true;
    return false;
}

TEST(WordTable, NoEmptyTextWhereTheEnglishHasOne) {
    ASSERT_GT(WordCount(), 0);
    for (int i = 0; i < WordCount(); ++i) {
        const TLangWord w = WordAt(i);
        if (w.English().empty()) continue;
        for (int l = 1; l < kLanguageCount; ++l) EXPECT_FALSE(w[l].empty()) << w.English() << " in " << l;
    }
}

TEST(WordTable, EveryLanguageHasItsOwnText) {
    for (int i = 0; i < WordCount(); ++i) {
        const TLangWord w = WordAt(i);
        if (!HasLetter(w.English())) continue;  // numbers, marks and spaces only
        for (int l = 1; l < kLanguageCount; ++l) {
            if (w[l] == w.English() && !AllowedSameAsEnglish(w.English(), l))
                ADD_FAILURE() << "\"" << w.English() << "\" is not translated in language " << l << " ("
                              << WordGroup(i) << ")";
        }
    }
}

TEST(WordTable, LookupByLanguage) {
    LanguageGuard guard;
    struct Case {
        const char* English;
        int Language;
        const char* Text;
    };
    const Case cases[] = {
        {"Game", kRussian, "Кон"},
        {"I`ll be I", kRussian, "Буду I"},
        {"Pass", kRussian, "Пас"},
        {"Pass", kEnglish, "Pass"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tr(c.English, c.Language), c.Text) << c.English;
        SetLanguage(c.Language);
        EXPECT_EQ(Tr(c.English), c.Text) << c.English;
        EXPECT_EQ(TrQ(c.English), QString::fromUtf8(c.Text)) << c.English;
        EXPECT_EQ(TableWords().Word(c.English), c.Text) << c.English;
    }
    // A word missing from the table shows its English key, in every language.
    SetLanguage(kGerman);
    EXPECT_EQ(Tr("No such word in the table"), "No such word in the table");
    EXPECT_FALSE(FindWord("No such word in the table").Valid());
}

TEST(WordTable, TablesAreConsecutiveRowsOfAGroup) {
    const TLangTable game = LangTable("Game");
    ASSERT_GE(game.Rows(), 3);
    EXPECT_EQ(game.Row(0).English(), "Game");
    EXPECT_EQ(game[1 * 10 + kRussian], "Пас");
    EXPECT_EQ(game.Text(1, kRussian), "Пас");
    EXPECT_EQ(game[game.Rows() * 10], "");  // past the end
    EXPECT_EQ(game[-1], "");
    EXPECT_FALSE(game.Row(game.Rows()).Valid());
    EXPECT_TRUE(LangTable("NoSuchGroup").Empty());
    std::set<std::string_view> groups;
    for (auto g : WordGroups()) EXPECT_TRUE(groups.insert(g).second) << g;
}

}  // namespace
}  // namespace pelko
