// pelko-tool words: the whole word table as UTF-8 TSV, one word a line, the ten languages
// in table order (English first). Line breaks and tabs inside a text are written as
// escapes, so the LF CR pair reads \n\r.
#include "command.h"

#include "lang_word.h"
#include "words_tsv.h"

#include <iostream>

namespace {

int RunWords(const pelko::tool::Args& args) {
    if (!args.empty()) {
        std::cerr << "usage: pelko-tool words\n";
        return 2;
    }
    std::string out;
    for (int i = 0; i < pelko::WordCount(); ++i) {
        const pelko::TLangWord word = pelko::WordAt(i);
        for (int l = 0; l < pelko::kLanguageCount; ++l) {
            if (l) out += '\t';
            out += pelko::EscapeWordCell(word[l]);
        }
        out += '\n';
    }
    std::cout << out;
    std::cout.flush();
    return std::cout ? 0 : 1;
}

const pelko::tool::Registrar reg{{"words", "words                      print the word table (UTF-8 TSV, ten languages)", &RunWords}};

}  // namespace
