// The letters in the corners of the program's own deck, by language (the table
// data/cards/card_indices.tsv, compiled in). Only the pictures follow the
// language: card codes keep their own rank letters everywhere else.
#pragma once

#include <QString>

#include <array>

namespace pelko::art {

struct IndexLetters {
    std::array<QString, 4> Courts;  // jack, queen, king, ace
    bool operator==(const IndexLetters&) const = default;
};

// The letters of a language 0..9 (English for any other index).
IndexLetters IndexLettersOf(int language);
// The letters of the card codes themselves: В Д К Т.
IndexLetters CodeLetters();
// The corner text of rank 0..8 (six ... ace): "6" ... "10", then the letters.
QString IndexText(int rank, const IndexLetters& letters);

// Reads the table's text (rows of index, language, jack, queen, king, ace, note;
// '#' starts a comment). Rows that are not well formed are skipped.
std::array<IndexLetters, 10> ParseIndexTable(const QString& text);

}  // namespace pelko::art
