// The word file: one UTF-8 line per word, a group name then the ten texts in language
// order (English, Russian, German, French, Spanish, Chinese, Italian, Czech, Japanese,
// Korean), separated by tabs. Lines starting with '#' and blank lines are notes.
// In a cell, "\n", "\r", "\t" and "\\" stand for LF, CR, TAB and a backslash, so a line
// break of a text (the pair LF CR) is written as the four characters \n\r.
//
// The same reader serves the build step that compiles the table into the program and the
// tests, so a malformed row stops the build with the line it is on.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelko {

inline constexpr int kWordLanguages = 10;

struct WordRow {
    std::string Group;                            // the list a row belongs to ("Months", "Menu", ...)
    std::array<std::string, kWordLanguages> Text; // unescaped UTF-8 texts, English first
    int Line = 0;                                 // line number in the file, for messages
};

struct WordFile {
    std::vector<WordRow> Rows;
    std::vector<std::string> Errors;  // "line N: what is wrong"; empty when the file is sound
};

// Reads and checks the whole file. Rules: eleven tab-separated cells; a group name of
// letters, digits and '_'; valid UTF-8; known escapes only; no cell empty where the English
// is not; a bare LF or CR only as part of the LF CR pair; as many line breaks in every
// language as in the English; the rows of a group consecutive; no English text twice in
// one group.
WordFile ReadWordFile(std::string_view content);

// The escape of a cell as written in the file and by "pelko-tool words".
std::string EscapeWordCell(std::string_view text);

}  // namespace pelko
