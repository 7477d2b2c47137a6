// The word table as compiled into the program (the source is generated from
// data/words/words.tsv at build time). Read it through lang_word.h.
#pragma once

namespace pelko::words_data {

struct Row {
    const char* Group;
    const char* Text[10];  // UTF-8, English first
};

extern const int kRowCount;
extern const Row kRows[];

}  // namespace pelko::words_data
