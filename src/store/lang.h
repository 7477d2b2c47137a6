// The current language and the look-up of words in it.
//
//   Tr("Options")           the text of a word in the current language (UTF-8)
//   Tr("Options", 2)        ... in a given language
//   TrQ("Options")          ... as a QString
//   LangTable("Months")[r * 10 + Language()]   a row of a list (lang_word.h)
//
// A text is looked up at each use, so a change of language shows at the next look-up;
// window captions are set again through the relabel operation (lang_relabel.h).
// A word missing from the table comes back as its English key.
#pragma once

#include "lang_word.h"
#include "words.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace pelko {

// Language indexes, in the order of the table columns.
enum LanguageIndex : int {
    kEnglish = 0, kRussian, kGerman, kFrench, kSpanish, kChinese, kItalian, kCzech, kJapanese, kKorean
};

// The current language, 0..9. English (0) until the settings file has been read.
int Language();
// Sets the current language; a value outside 0..9 gives English.
void SetLanguage(int language);

// The three-letter code appended to the names of language pictures (captions, banners,
// dialog headers). Japanese and Korean use the English pictures: "Eng".
std::string_view LangCodes(int language);
// The suffix of the recorded voice: its own for Japanese ("Jap") and Korean ("Kor").
std::string_view VoiceSuffix(int language);
// The name of the large flag picture of the Options window ("FlagOEng" ... "FlagOKor").
std::string LargeFlagName(int language);
// The item text of the language list: each language in its own name ("English", "Русский").
std::string_view LanguageComboItem(int language);

// The small flag of the language list: which image list of the main window and its index.
enum class FlagList { Euro, Asia };
struct SmallFlag {
    FlagList List;
    int Index;
};
SmallFlag LanguageSmallFlag(int language);

// The line break inside a text: LF then CR.
inline constexpr std::string_view kLineBreak = "\n\r";

// Shown (in English only) before the help opens, which is not translated to English.
inline constexpr std::string_view kHelpNotInEnglish =
    "Excuse!\n\rThe file of the help is not translated to the English language.";

// The game-name word: "Pelko" in every language but Russian ("Пелко"), and its
// upper-case twin drawn on the start-up splash ("PELKO" / "ПЕЛКО").
std::string_view GameName(int language);
std::string_view GameNameUpper(int language);
inline std::string_view GameName() { return GameName(Language()); }
inline std::string_view GameNameUpper() { return GameNameUpper(Language()); }

// The text of `english` in the current language / in `language`.
std::string Tr(std::string_view english);
std::string Tr(std::string_view english, int language);
QString TrQ(std::string_view english);
QString TrQ(std::string_view english, int language);
// The same for a text that is worded per group (e.g. "Game" as a menu item).
std::string TrIn(std::string_view group, std::string_view english);
QString TrQIn(std::string_view group, std::string_view english);

// The text of a table row in the current language; "" when the row does not exist.
std::string Tr(const TLangTable& table, int row);
QString TrQ(const TLangTable& table, int row);
// Every row of a table in the current language, for the items of a list box.
QStringList TrQList(const TLangTable& table);
// Rows `first` .. `first + count - 1` of a table joined by `separator` (the line-break
// pair or a single space), in the current language.
std::string JoinRows(const TLangTable& table, int first, int count, std::string_view separator);

// The engine's word interface answered from the table in the current language.
class TableWords final : public Words {
public:
    std::string Word(std::string_view english) const override { return Tr(english); }
};

// The one TableWords of the program, for whoever is handed a Words reference (the engine).
const Words& ProgramWords();

}  // namespace pelko
