/*
 * Keeps the current language in one file-level variable and answers every text look-up from it.
 * The Tr family finds a word through the word index and reads the column of the requested or
 * current language, falling back to the English key when the word is unknown. A fixed ten-row
 * table, in LanguageIndex order, supplies each language's picture code, voice suffix, flags and
 * list text. Texts are looked up on every call, so a SetLanguage shows at the next call.
 */
#include "lang.h"

#include <array>

namespace pelko {
namespace {

// Held as the program's one current language; the program runs its windows on one thread.
int currentLanguage = kEnglish;

// Valid indexes are 0 .. kLanguageCount - 1; SetLanguage and Row both rely on this test.
bool InRange(int language) { return language >= 0 && language < kLanguageCount; }

struct LanguageRow {
    std::string_view ComboItem;
    std::string_view Code;
    std::string_view Voice;
    SmallFlag Flag;
    std::string_view FlagCode;  // the large flag's own code (Japanese and Korean differ from Code)
};

// Row order must match LanguageIndex. Row 8 is Japanese: its Code "Eng" borrows the English
// pictures, while Voice and FlagCode keep "Jap".
constexpr std::array<LanguageRow, kLanguageCount> kLanguages{{
    {"English", "Eng", "Eng", {FlagList::Euro, 48}, "Eng"},
    {"Русский", "Rus", "Rus", {FlagList::Euro, 1}, "Rus"},
    {"Deutsche", "Deu", "Deu", {FlagList::Euro, 16}, "Deu"},
    {"Français", "Fra", "Fra", {FlagList::Euro, 15}, "Fra"},
    {"Español", "Spa", "Spa", {FlagList::Euro, 43}, "Spa"},
    {"中文", "Chi", "Chi", {FlagList::Asia, 10}, "Chi"},
    {"Italiano", "Ita", "Ita", {FlagList::Euro, 24}, "Ita"},
    {"Čeština", "Cze", "Cze", {FlagList::Euro, 10}, "Cze"},
    {"日本", "Eng", "Jap", {FlagList::Asia, 20}, "Jap"},
    {"한국인", "Eng", "Kor", {FlagList::Asia, 40}, "Kor"},
}};

// An out-of-range index reads row 0, so LargeFlagName(12) gives "FlagOEng".
const LanguageRow& Row(int language) { return kLanguages[InRange(language) ? language : 0]; }

// An unknown word yields the English key itself. A known word returns its column even when that
// text is empty.
std::string Text(TLangWord word, std::string_view english, int language) {
    return word.Valid() ? std::string(word[language]) : std::string(english);
}

}  // namespace

int Language() { return currentLanguage; }
void SetLanguage(int language) { currentLanguage = InRange(language) ? language : kEnglish; }

std::string_view LangCodes(int language) { return Row(language).Code; }
std::string_view VoiceSuffix(int language) { return Row(language).Voice; }
std::string LargeFlagName(int language) { return "FlagO" + std::string(Row(language).FlagCode); }
std::string_view LanguageComboItem(int language) { return Row(language).ComboItem; }
SmallFlag LanguageSmallFlag(int language) { return Row(language).Flag; }

std::string_view GameName(int language) { return language == kRussian ? "Пелко" : "Pelko"; }
std::string_view GameNameUpper(int language) { return language == kRussian ? "ПЕЛКО" : "PELKO"; }

std::string Tr(std::string_view english) { return Tr(english, currentLanguage); }
std::string Tr(std::string_view english, int language) { return Text(FindWord(english), english, language); }
QString TrQ(std::string_view english) { return QString::fromStdString(Tr(english)); }
QString TrQ(std::string_view english, int language) { return QString::fromStdString(Tr(english, language)); }

// The group's own wording wins. Failing that, the first row with this English text in any group is
// used, and failing that, the key.
std::string TrIn(std::string_view group, std::string_view english) {
    TLangWord word = FindWord(group, english);
    if (!word.Valid()) word = FindWord(english);
    return Text(word, english, currentLanguage);
}
QString TrQIn(std::string_view group, std::string_view english) { return QString::fromStdString(TrIn(group, english)); }

// An out-of-range row gives an invalid word, whose text reads as empty.
std::string Tr(const TLangTable& table, int row) { return std::string(table.Row(row)[currentLanguage]); }
QString TrQ(const TLangTable& table, int row) { return QString::fromStdString(Tr(table, row)); }

QStringList TrQList(const TLangTable& table) {
    QStringList items;
    items.reserve(table.Rows());
    for (int r = 0; r < table.Rows(); ++r) items << TrQ(table, r);
    return items;
}

const Words& ProgramWords() {
    static const TableWords words;
    return words;
}

// The separator goes only between rows: first 2, count 3 gives row 2, sep, row 3, sep, row 4. A
// count of 0 or less gives an empty string.
std::string JoinRows(const TLangTable& table, int first, int count, std::string_view separator) {
    std::string out;
    for (int r = first; r < first + count; ++r) {
        if (r > first) out += separator;
        out += table.Row(r)[currentLanguage];
    }
    return out;
}

}  // namespace pelko
