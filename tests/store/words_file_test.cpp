// The reader of the word file: what the build step accepts and what stops it.
#include "words_tsv.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Builds one row ending in LF: the group, the English, then the same text in columns 1 to
// kWordLanguages-1. The ten-cell case below is one cell short, so a full row has eleven cells: the
// group plus ten texts.
std::string Row(const std::string& group, const std::string& english, const std::string& other = "x") {
    std::string line = group + "\t" + english;
    for (int l = 1; l < kWordLanguages; ++l) line += "\t" + other;
    return line + "\n";
}

// The note and the blank line are skipped but still counted. The \n and \r escapes become real
// characters, and EscapeWordCell turns them back; it also escapes tabs and backslashes.
TEST(WordFile, ReadsRowsEscapesAndSkipsNotes) {
    const std::string text = "# a note\n\n" + Row("Menu", "Options", "Optionen") +
                             Row("Exit", "You want?\\n\\rAll lost!", "Wirklich?\\n\\rAlles weg!") +
                             "Menu2\t\t\t\t\t\t\t\t\t\t\r\n";  // empty English, CR LF line end
    const WordFile file = ReadWordFile(text);
    ASSERT_TRUE(file.Errors.empty()) << file.Errors.front();
    ASSERT_EQ(file.Rows.size(), 3u);
    EXPECT_EQ(file.Rows[0].Group, "Menu");
    EXPECT_EQ(file.Rows[0].Text[9], "Optionen");
    EXPECT_EQ(file.Rows[0].Line, 3);
    EXPECT_EQ(file.Rows[1].Text[0], "You want?\n\rAll lost!");
    EXPECT_EQ(file.Rows[1].Text[2], "Wirklich?\n\rAlles weg!");
    // A row whose English is empty may have every translation empty. An empty translation under a
    // filled English is rejected below.
    EXPECT_EQ(file.Rows[2].Text[0], "");
    EXPECT_EQ(EscapeWordCell(file.Rows[1].Text[0]), "You want?\\n\\rAll lost!");
    EXPECT_EQ(EscapeWordCell("a\tb\\c"), "a\\tb\\\\c");
}

// Every case must fail. Its first error must hold the expected fragment and begin with "line ".
TEST(WordFile, MalformedRowsAreRejectedWithTheirLine) {
    struct Case {
        const char* What;
        std::string Text;
        const char* Message;
    };
    std::string tenCells = "G\tA\tb\tc\td\te\tf\tg\th\ti\n";  // one cell short
    std::string emptyCell = Row("G", "Word");
    // Replacing the first "\tx" with "\t" empties the first translation. Counting the group as
    // column 1 and the English as 2, that is column 3, as the message says.
    emptyCell.replace(emptyCell.find("\tx"), 2, "\t");
    const Case cases[] = {
        {"too few cells", tenCells, "cells"},
        {"too many cells", "G\tA\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n", "cells"},
        {"empty translation", emptyCell, "empty text in column 3"},
        {"bad group", Row("Bad group", "Word"), "group name"},
        {"no group", Row("", "Word"), "group name"},
        {"unknown escape", Row("G", "Word\\q"), "escape"},
        {"lone LF", Row("G", "One\\nTwo"), "pair"},
        {"lone CR", Row("G", "One\\r\\nTwo"), "pair"},
        {"break lost in a translation", Row("G", "One\\n\\rTwo", "Eins Zwei"), "line breaks"},
        {"not UTF-8", Row("G", "Caf\xE9"), "UTF-8"},
        {"overlong UTF-8", Row("G", "\xC0\xAF"), "UTF-8"},
        {"cut UTF-8", Row("G", "x", "\xD0"), "UTF-8"},
        {"group split", Row("A", "One") + Row("B", "Two") + Row("A", "Three"), "continues"},
        {"same English twice in a group", Row("A", "One") + Row("A", "One"), "twice"},
    };
    for (const auto& c : cases) {
        const WordFile file = ReadWordFile(c.Text);
        ASSERT_FALSE(file.Errors.empty()) << c.What;
        EXPECT_NE(file.Errors.front().find(c.Message), std::string::npos) << c.What << ": " << file.Errors.front();
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with "line ".
        EXPECT_EQ(file.Errors.front().rfind("line ", 0), 0u) << c.What;
    }
}

// The duplicate check works within one group only.
TEST(WordFile, SameEnglishInTwoGroupsIsAllowed) {
    const WordFile file = ReadWordFile(Row("A", "Game") + Row("B", "Game"));
    EXPECT_TRUE(file.Errors.empty());
    EXPECT_EQ(file.Rows.size(), 2u);
}

}  // namespace
}  // namespace pelko
