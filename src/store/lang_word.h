// The words of the program in ten languages, compiled in from data/words/words.tsv.
// A word (TLangWord) holds one text per language; a TLangTable is a run of consecutive
// words of one group (a list picked by number, or a message in several parts).
// All texts are UTF-8 and live as long as the program.
//
// Lists picked by number (LangTable(group), rows in this order):
//   ClubListMode      "Mode", then the club-list headers of modes 1 and 2
//   LeaveTable        the two exit questions and their shared second sentence
//   ClubAttributes    the two parts around the club file's path
//   OptionsTabs, WindowSizes, BackModes, FontKinds, Backgrounds, BackgroundColours,
//   GifSources, TableDesigns, AuxDesigns, RadioListSources, RuleOptions,
//   CardFaces (48), Backs (13)                  the options window's tabs and list items
//   HistoryColumns, CountFields, AccountTabs, Profile, WorldStats
//   Continents (0 "Unknown", 1 Europe .. 6 Africa), RadioCountries (28)
//   Months, ZodiacSigns (Aries first), ChineseYears (Rat first), HolidayKinds
//   (ENG, RUS, DEU, FRA, ISP, USA, PRA, KAT)
// Words found in more than one group with different wording: "Game" (one deal in play;
// TrIn("OptionsTabs"/"Account", ...) for the game itself), "No" (the answer; TrIn("Clocks",
// "No") for "none" after a figure's hint).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace pelko {

inline constexpr int kLanguageCount = 10;

class TLangWord {
public:
    TLangWord() = default;
    explicit TLangWord(const char* const* texts) : Texts(texts) {}
    // The text in language 0..9; an index outside that range reads English. An empty
    // text stays empty (no fallback to another language).
    std::string_view operator[](int language) const;
    std::string_view English() const { return (*this)[0]; }
    bool Valid() const { return Texts != nullptr; }

private:
    const char* const* Texts = nullptr;
};

class TLangTable {
public:
    TLangTable() = default;
    TLangTable(int firstRow, int rows) : First(firstRow), Count(rows) {}
    int Rows() const { return Count; }
    bool Empty() const { return Count == 0; }
    TLangWord Row(int row) const;  // an invalid word when row is out of range
    // The text of row r in language l as element r * 10 + l; "" when out of range.
    std::string_view operator[](int element) const;
    std::string_view Text(int row, int language) const { return Row(row)[language]; }

private:
    int First = 0;
    int Count = 0;
};

// Every word of the table, in file order.
int WordCount();
TLangWord WordAt(int index);
std::string_view WordGroup(int index);

// The first word whose English text is `english`; an invalid word when there is none.
TLangWord FindWord(std::string_view english);
// The word `english` within group `group` (for a text that is worded differently in
// another group).
TLangWord FindWord(std::string_view group, std::string_view english);
// The rows of a group as a table; empty when the group is unknown.
TLangTable LangTable(std::string_view group);
// The names of all groups, in file order.
std::vector<std::string_view> WordGroups();

}  // namespace pelko
