// The compiled-in word table: complete, translated, and looked up by language.
#include "lang.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pelko {
namespace {

// Saves the current language when built and restores it when destroyed, so a test that calls
// SetLanguage leaves the global language as it found it.
struct LanguageGuard {
    int Saved = Language();
    ~LanguageGuard() { SetLanguage(Saved); }
};

// Only ASCII letters count. A text of digits, marks or spaces has none and is skipped by the
// translation check.
bool HasLetter(std::string_view s) {
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Texts that are rightly the same as the English in some languages: fixed Latin texts,
// names, and words spelt the same there. Each entry names those languages
// (ru de fr es zh it cs ja ko); every other text must differ from the English.
bool AllowedSameAsEnglish(std::string_view english, int language) {
    // Languages holds two-letter codes separated by single spaces, in the order of kCodes.
    struct Same {
        std::string_view English;
        std::string_view Languages;
    };
    static const Same same[] = {
        {"Ok", "ru de fr es zh it cs ja ko"},
        {"OK", "ru de fr es zh it cs ja ko"},
        {"DLL", "ru de fr es zh it cs ja ko"},
        {"Mr.X", "ru de fr es zh it cs ja ko"},  // the default player name
        {"Kavs", "de fr es it"},                 // the club currency
        {"E-mail", "ru fr it cs"},
        {"No", "es it"},
        {"Mode", "fr"},
        {"Chat", "de fr es it cs"},
        {"Options", "fr"},
        {"Server / Client", "de it"},
        {"Europe", "fr"},
        {"Asia", "es it"},
        {"Oceania", "it"},
        {"Africa", "it"},
        {"Top 10", "de fr es it cs"},
        {"Account", "it"},
        {"Password", "it"},
        {"Continent", "fr"},
        {"Incognito", "fr it"},
        {"Likes", "de"},
        {"Table", "fr"},
        {"General", "es"},
        {"Multimedia", "de es it"},
        {"Casino", "fr es"},
        {"Ornament", "de cs"},
        {"Violet", "fr"},
        {"Modern", "de"},
        {"Royal", "fr"},
        {"Medieval-1", "es"},
        {"Medieval-2", "es"},
        // the online club's name, with a word that is the same in these languages
        {"CLUB \"VELMORA\"", "de fr es it"},
        // names of card designs
        {"Shakespeare", "de fr es it cs"},
        {"Big Ben", "de fr es it cs"},
        {"Doods", "de fr es it cs"},
        {"Playboy", "de fr es it cs"},
        {"Diana", "de es it cs"},
        {"Maya", "de fr es it"},
        {"File ", "it"},
        {"Date", "fr"},
        {"Type", "fr"},
        {"INFO", "de fr es it cs"},
        {"Radio", "de fr es it"},
        // countries
        {"Ukraine", "de fr"},
        {"Belarus", "de"},
        {"Estonia", "es it"},
        {"Armenia", "es it"},
        {"Georgia", "es it"},
        {"Kazakhstan", "fr"},
        {"Uzbekistan", "it"},
        {"USA", "de it cs"},
        {"Canada", "fr it"},
        {"Australia", "es it"},
        {"Deutschland", "de"},
        {"France", "fr"},
        {"India", "es it"},
        {"China", "de es"},
        {"Japan", "de"},
        // months and signs
        {"April", "de"},
        {"August", "de"},
        {"September", "de"},
        {"November", "de"},
        {"Aries", "es"},
        {"Cancer", "fr"},
        {"Leo", "es"},
        {"Virgo", "es"},
        {"Libra", "es"},
    };
    // The codes are in language-index order, English at 0. The English must match exactly, so
    // "File " with its trailing space is a different entry from "File".
    static constexpr std::string_view kCodes[kLanguageCount] = {"en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};
    for (const auto& s : same) {
        if (s.English != english) continue;
        // The loop steps three characters, a code plus its space, and at + 2 <= size lets the last
        // code, which has no trailing space, be read. For "es it" (size 5) it checks offsets 0 and
        // 3.
        for (size_t at = 0; at + 2 <= s.Languages.size(); at += 3)
            if (s.Languages.substr(at, 2) == kCodes[language]) return true;
    }
    return false;
}

// Rows with an empty English are skipped. Every other row must have text in each language.
TEST(WordTable, NoEmptyTextWhereTheEnglishHasOne) {
    ASSERT_GT(WordCount(), 0);
    for (int i = 0; i < WordCount(); ++i) {
        const TLangWord w = WordAt(i);
        if (w.English().empty()) continue;
        // l starts at 1 because index 0 is the English itself.
        for (int l = 1; l < kLanguageCount; ++l) EXPECT_FALSE(w[l].empty()) << w.English() << " in " << l;
    }
}

// A translation equal to the English fails unless the allow-list names that language for that
// exact text. The failure message gives the group of the row.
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

// Each case must agree across four lookups: Tr with an explicit language, Tr with the current
// language, TrQ as a QString, and ProgramWords().Word.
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
        // SetLanguage in the loop is undone by the guard when the test ends.
        EXPECT_EQ(ProgramWords().Word(c.English), c.Text) << c.English;
    }
    // A word missing from the table shows its English key, in every language.
    SetLanguage(kGerman);
    // A missing key comes back unchanged and FindWord reports it invalid, here with German
    // current.
    EXPECT_EQ(Tr("No such word in the table"), "No such word in the table");
    EXPECT_FALSE(FindWord("No such word in the table").Valid());
}

// Each group's rows keep their file order. First and Last pin the ends, so any row added, removed
// or moved shows up.
TEST(WordTable, ListsPickedByNumberHaveTheirRows) {
    struct List {
        const char* Group;
        int Rows;
        const char* First;
        const char* Last;
    };
    const List lists[] = {
        {"ClubListMode", 3, "Mode", " The members of club    Games   Rating "},
        {"LeaveTable", 3, "You want to leave in the main menu?", "You want to leave from game?"},
        {"ClubAttributes", 2, "The file", " has incorrect attributes!\n\rThe work of the program will be incorrect!"},
        {"OptionsTabs", 9, "General", "Design"},
        {"WindowSizes", 5, "Small window", "Large window"},
        {"BackModes", 3, "To change decks", "Random"},
        {"FontKinds", 3, "Large font", "Special font"},
        {"Backgrounds", 10, "Sun", "Ornament"},
        {"BackgroundColours", 7, "Green", "Violet"},
        {"GifSources", 2, "Save contents of only the main window", "Save screen contents"},
        {"TableDesigns", 2, "Customizable", "Purple"},
        {"AuxDesigns", 4, "Gray aristocratic", "Purple"},
        {"RadioListSources", 2, "From the server", "From disk"},
        {"RuleOptions", 3, "To fine, which has \"burned down\"", "Short Pelko"},
        {"CardFaces", 48, "Classical-1", "Czech"},
        {"Backs", 13, "Classical-1", "Russian"},
        {"HistoryColumns", 7, "Time", "Type"},
        {"CountFields", 7, "General number of game:", "The current rating:"},
        {"AccountTabs", 6, "My account", "President"},
        {"Profile", 14, "Your name", "Your YouTube"},
        {"WorldStats", 10, "Number of starts", "Games played Online"},
        {"Continents", 7, "Unknown", "Africa"},
        {"RadioCountries", 28, "Russian Federation", "South Korea"},
        {"Months", 12, "January", "December"},
        {"ZodiacSigns", 12, "Aries", "Pisces"},
        {"ChineseYears", 12, "Year Of The Rat", "Year Of The Pig"},
        {"HolidayKinds", 8, "Holiday UK", "Catholic feast"},
    };
    for (const auto& l : lists) {
        const TLangTable table = LangTable(l.Group);
        ASSERT_EQ(table.Rows(), l.Rows) << l.Group;
        // Cells are laid out ten per row, indexed row * 10 + language. Row 0 English is index
        // kEnglish, and for Months the last Russian cell is 11 * 10 + kRussian.
        EXPECT_EQ(table[0 * 10 + kEnglish], l.First) << l.Group;
        EXPECT_EQ(table[(l.Rows - 1) * 10 + kEnglish], l.Last) << l.Group;
    }
    const TLangTable months = LangTable("Months");
    EXPECT_EQ(months[11 * 10 + kRussian], "Декабрь");
    EXPECT_EQ(months.Text(4, kGerman), "Mai");
    // Indexing past the last row, or below zero, gives an empty text rather than failing.
    EXPECT_EQ(months[12 * 10], "");  // past the end
    EXPECT_EQ(months[-1], "");
    EXPECT_FALSE(months.Row(12).Valid());
    // An unknown group gives an empty table.
    EXPECT_TRUE(LangTable("NoSuchGroup").Empty());
    std::set<std::string_view> groups;
    // set::insert returns second == false on a repeat, so every group name may appear only once.
    for (auto g : WordGroups()) EXPECT_TRUE(groups.insert(g).second) << g;
}

TEST(WordTable, LineBreaksAndJoinedMessages) {
    LanguageGuard guard;
    const TLangTable leave = LangTable("LeaveTable");
    // JoinRows takes a first row and a count: (0, 2) joins rows 0 and 1 with kLineBreak, which
    // comes out as "\n\r".
    EXPECT_EQ(JoinRows(leave, 0, 2, kLineBreak),
              "You want to leave in the main menu?\n\rAll datas for want of it will be lost!");
    SetLanguage(kRussian);
    // With (1, 1) only row 1 is taken, so the separator is never used.
    EXPECT_EQ(JoinRows(leave, 1, 1, " "), "Все данные при этом будут потеряны!");
    // Every translation of a text with a line break keeps the LF CR pair.
    const TLangWord fonts = FindWord(
        "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!");
    ASSERT_TRUE(fonts.Valid());
    // The break is LF then CR, and the loop starts at 0, so English is checked too.
    for (int l = 0; l < kLanguageCount; ++l) EXPECT_NE(fonts[l].find("\n\r"), std::string_view::npos) << l;
    // A word worded differently per group: "Game" is one deal in play, the game itself on the options tab.
    EXPECT_EQ(Tr("Game", kRussian), "Кон");
    // TrIn takes the group's own row for the word. For an unknown group it falls back to the plain
    // lookup, here in Russian, set above.
    EXPECT_EQ(TrIn("OptionsTabs", "Game"), "Игра");
    EXPECT_EQ(TrIn("NoSuchGroup", "Game"), "Кон");
    // The rule options as the options window shows them.
    EXPECT_EQ(Tr("To fine, which has \"burned down\""), "Штрафовать \"сгоревших\"");
    // Tr(table, row) gives row 2 of RuleOptions in the current language.
    EXPECT_EQ(Tr(LangTable("RuleOptions"), 2), "Короткий Пелко");
    // TrQList gives one QString per row of the table, in the current language.
    const QStringList sizes = TrQList(LangTable("WindowSizes"));
    ASSERT_EQ(sizes.size(), 5);
    EXPECT_EQ(sizes[1], QString::fromUtf8("Весь экран"));
}

}  // namespace
}  // namespace pelko
