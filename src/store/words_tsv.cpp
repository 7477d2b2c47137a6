/*
 * Parses and checks the tab-separated word file line by line, turning each sound line into a
 * WordRow and each fault into a message that carries the line number. It also gives the escape
 * that writes a cell back. ReadWordFile passes every line through the helpers in turn: UTF-8
 * check, tab split, group-name check, unescape and line-break count. Then come the group rules,
 * which keep state across lines: the groups already finished and the English texts seen in the
 * current group. A faulty line is dropped and reading goes on, so one pass reports every fault.
 */
#include "words_tsv.h"

#include <set>

namespace pelko {
namespace {

// Walks the bytes and decodes each multi-byte sequence from its lead byte. The lead's low bits
// start the code point and each continuation byte, 10xxxxxx, adds six more bits.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence needs `extra` more bytes after position i, so one cut off at the end of the
        // string fails.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr unsigned kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin is indexed by the count of continuation bytes. C0 80 decodes to 0, which is under
        // 0x80, so it fails as overlong; ED A0 80 decodes to 0xD800, a surrogate, and also fails.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool Unescape(std::string_view cell, std::string& out) {
    out.clear();
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        // A backslash as the last character of the cell has nothing to escape, so the whole cell
        // is rejected.
        if (++i == cell.size()) return false;
        switch (cell[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        default: return false;
        }
    }
    return true;
}

// Number of LF CR pairs, or -1 when a LF or CR stands alone.
int LineBreaks(std::string_view s) {
    int pairs = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only LF followed by CR counts as a pair: "a\n\rb" gives 1, while "a\r\n" returns -1 at
        // the lone CR.
        if (s[i] == '\n' && i + 1 < s.size() && s[i + 1] == '\r') {
            ++pairs;
            ++i;
        } else if (s[i] == '\n' || s[i] == '\r') {
            return -1;
        }
    }
    return pairs;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            // Every tab ends a cell, so n tabs give n + 1 cells, and empty cells between adjacent
            // tabs are kept: "a\t\tb" gives three cells.
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

bool ValidGroup(std::string_view g) {
    if (g.empty()) return false;
    for (char c : g) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

WordFile ReadWordFile(std::string_view content) {
    WordFile file;
    std::set<std::string> closedGroups;
    std::set<std::string> englishInGroup;
    std::string currentGroup;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A CR before the LF is stripped, so files with CRLF endings read the same. This happens
        // before the blank and '#' tests, so a line holding only a CR counts as blank.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto fail = [&](const std::string& what) {
            file.Errors.push_back("line " + std::to_string(lineNo) + ": " + what);
        };
        if (line.empty() || line.front() == '#') continue;
        if (!ValidUtf8(line)) {
            fail("not UTF-8");
            continue;
        }
        const auto cells = SplitTabs(line);
        if (cells.size() != 1 + kWordLanguages) {
            fail("has " + std::to_string(cells.size()) + " cells, wants " + std::to_string(1 + kWordLanguages));
            continue;
        }
        WordRow row;
        row.Line = lineNo;
        row.Group = std::string(cells[0]);
        if (!ValidGroup(row.Group)) {
            fail("bad group name \"" + row.Group + "\"");
            continue;
        }
        bool ok = true;
        for (int l = 0; l < kWordLanguages; ++l) {
            if (!Unescape(cells[1 + l], row.Text[l])) {
                // Columns are counted from 1, with the group as column 1, so text index l = 1 is
                // reported as column 3.
                fail("bad escape in column " + std::to_string(l + 2));
                ok = false;
            }
        }
        // Every column is checked before the line is dropped, so one line can report several bad
        // escapes.
        if (!ok) continue;
        const int breaks = LineBreaks(row.Text[0]);
        if (breaks < 0) {
            fail("English has a line break that is not the pair \\n\\r");
            continue;
        }
        for (int l = 1; l < kWordLanguages; ++l) {
            // When the English is empty, breaks is 0, so the other columns may hold any text as
            // long as it has no line break.
            if (!row.Text[0].empty() && row.Text[l].empty()) {
                fail("empty text in column " + std::to_string(l + 2) + " (\"" + row.Text[0] + "\")");
                ok = false;
            } else if (LineBreaks(row.Text[l]) != breaks) {
                fail("column " + std::to_string(l + 2) + " has not the English line breaks (\"" + row.Text[0] + "\")");
                ok = false;
            }
        }
        if (!ok) continue;
        // A group may appear only as one run of consecutive rows. On a change of group, the old
        // group is closed, a closed name seen again is an error, and the duplicate set restarts
        // for the new group.
        if (row.Group != currentGroup) {
            if (closedGroups.count(row.Group)) {
                fail("group \"" + row.Group + "\" continues after another group");
                // A rejected row leaves currentGroup as it was, so the rows after it are still
                // compared with the open group.
                continue;
            }
            if (!currentGroup.empty()) closedGroups.insert(currentGroup);
            currentGroup = row.Group;
            englishInGroup.clear();
        }
        // Empty English texts are left out of the duplicate check, so a group may hold several of
        // them.
        if (!row.Text[0].empty() && !englishInGroup.insert(row.Text[0]).second) {
            fail("\"" + row.Text[0] + "\" twice in group " + row.Group);
            continue;
        }
        file.Rows.push_back(std::move(row));
    }
    return file;
}

// This is the inverse of Unescape for its four escapes: unescaping the result gives the text back,
// and every other byte passes through unchanged.
std::string EscapeWordCell(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace pelko
