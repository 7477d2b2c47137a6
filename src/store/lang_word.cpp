/*
 * Builds hash indexes over the compiled-in word rows on first use: by English text, by group plus
 * English text, and by group to its first row and row count. FindWord, LangTable and WordAt answer
 * from these indexes. TLangWord and TLangTable hold only pointers and row numbers into that same
 * static table, so every view they return lives as long as the program.
 */
#include "lang_word.h"

#include "words_data.h"

#include <string>
#include <unordered_map>

namespace pelko {
namespace {

struct PairHash {
    // Combines the two string hashes into one for the pair key, since the standard library gives
    // no hash for std::pair.
    size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
        const size_t a = std::hash<std::string_view>{}(p.first);
        return a ^ (std::hash<std::string_view>{}(p.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};

// Built once on first use; the keys point into the compiled-in table.
struct Index {
    std::unordered_map<std::string_view, int> ByEnglish;
    std::unordered_map<std::pair<std::string_view, std::string_view>, int, PairHash> ByGroupEnglish;
    std::unordered_map<std::string_view, std::pair<int, int>> Groups;  // first row, count
    std::vector<std::string_view> GroupOrder;

    Index() {
        ByEnglish.reserve(words_data::kRowCount);
        ByGroupEnglish.reserve(words_data::kRowCount);
        for (int i = 0; i < words_data::kRowCount; ++i) {
            const auto& row = words_data::kRows[i];
            const std::string_view group = row.Group;
            const std::string_view english = row.Text[0];
            ByEnglish.emplace(english, i);  // the first row with this English wins
            ByGroupEnglish.emplace(std::make_pair(group, english), i);
            // emplace leaves an existing group untouched. The first row is therefore where the
            // group is first met, and the count grows with each of its rows: rows 5, 6 and 7 in
            // one group give (5, 3).
            auto [it, added] = Groups.emplace(group, std::make_pair(i, 0));
            if (added) GroupOrder.push_back(group);
            ++it->second.second;
        }
    }
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

}  // namespace

// A default-constructed word has no texts and reads empty in every language.
std::string_view TLangWord::operator[](int language) const {
    if (!Texts) return {};
    if (language < 0 || language >= kLanguageCount) language = 0;
    return Texts[language];
}

TLangWord TLangTable::Row(int row) const {
    if (row < 0 || row >= Count) return {};
    return WordAt(First + row);
}

// Element 23 reads row 2 in language 3. Negative elements and rows at or past Count read empty.
std::string_view TLangTable::operator[](int element) const {
    if (element < 0) return {};
    return Row(element / kLanguageCount)[element % kLanguageCount];
}

int WordCount() { return words_data::kRowCount; }

TLangWord WordAt(int index) {
    if (index < 0 || index >= words_data::kRowCount) return {};
    return TLangWord(words_data::kRows[index].Text);
}

std::string_view WordGroup(int index) {
    if (index < 0 || index >= words_data::kRowCount) return {};
    return words_data::kRows[index].Group;
}

TLangWord FindWord(std::string_view english) {
    const auto& map = TheIndex().ByEnglish;
    const auto it = map.find(english);
    return it == map.end() ? TLangWord() : WordAt(it->second);
}

TLangWord FindWord(std::string_view group, std::string_view english) {
    const auto& map = TheIndex().ByGroupEnglish;
    const auto it = map.find({group, english});
    return it == map.end() ? TLangWord() : WordAt(it->second);
}

TLangTable LangTable(std::string_view group) {
    const auto& map = TheIndex().Groups;
    const auto it = map.find(group);
    return it == map.end() ? TLangTable() : TLangTable(it->second.first, it->second.second);
}

std::vector<std::string_view> WordGroups() { return TheIndex().GroupOrder; }

}  // namespace pelko
