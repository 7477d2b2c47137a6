// Build step: checks the word file and writes it out as a C++ source, so the table is
// compiled into the program. Any malformed row stops the build with its line number.
//   words-check WORDS.tsv OUT.cpp
#include "words_tsv.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A C++ string literal holding the UTF-8 bytes as they are; only quotes, backslashes
// and control characters are escaped (octal, so no following digit is swallowed).
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: words-check WORDS.tsv OUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::stringstream content;
    content << in.rdbuf();
    const pelko::WordFile file = pelko::ReadWordFile(content.str());
    if (!file.Errors.empty()) {
        for (const auto& e : file.Errors) std::cerr << argv[1] << ": " << e << '\n';
        return 1;
    }
    std::ostringstream out;
    out << "// Generated from the word file by words-check. Do not edit.\n"
        << "#include \"words_data.h\"\n\nnamespace pelko::words_data {\n\n"
        << "const int kRowCount = " << file.Rows.size() << ";\n\n"
        << "const Row kRows[] = {\n";
    for (const auto& row : file.Rows) {
        out << "    {" << Literal(row.Group) << ", {";
        for (int l = 0; l < pelko::kWordLanguages; ++l) out << (l ? ", " : "") << Literal(row.Text[l]);
        out << "}},\n";
    }
    if (file.Rows.empty()) out << "    {\"\", {}},\n";
    out << "};\n\n}  // namespace pelko::words_data\n";
    const std::string text = out.str();
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o << text;
    if (!o) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
