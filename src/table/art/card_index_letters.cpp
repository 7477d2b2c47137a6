/*
 * Builds the corner letters for each language once from a compiled-in tab-separated table, falling
 * back to the Latin letters for any language the table leaves out or gives badly. IndexLettersOf
 * reads that cached table, and IndexText turns a rank into its corner text with whichever letters
 * it is given.
 */
#include "card_index_letters.h"

#include <QFile>
#include <QStringList>

namespace pelko::art {

namespace {

IndexLetters Latin() { return {{QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"), QStringLiteral("A")}}; }

const std::array<IndexLetters, 10>& Table() {
    // Parsed on the first call and kept; if the resource cannot be opened, an empty text is
    // parsed, which matches no row and so leaves all ten languages Latin.
    static const std::array<IndexLetters, 10> table = [] {
        QFile file(QStringLiteral(":/pelko/data/card_indices.tsv"));
        if (!file.open(QIODevice::ReadOnly)) return ParseIndexTable(QString());
        return ParseIndexTable(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

}  // namespace

std::array<IndexLetters, 10> ParseIndexTable(const QString& text) {
    std::array<IndexLetters, 10> table;
    // Every language starts Latin, so a skipped row changes nothing, and a later good row for the
    // same index overwrites an earlier one.
    table.fill(Latin());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.trimmed().split(QLatin1Char('\t'));
        if (cells.size() < 6) continue;
        bool ok = false;
        const int language = cells[0].toInt(&ok);
        if (!ok || language < 0 || language > 9) continue;
        IndexLetters letters;
        // Cells 2..5 give jack, queen, king and ace; cell 1 is not read.
        for (int k = 0; k < 4; ++k) letters.Courts[size_t(k)] = cells[k + 2].trimmed();
        if (std::any_of(letters.Courts.begin(), letters.Courts.end(), [](const QString& s) { return s.isEmpty(); }))
            continue;
        table[size_t(language)] = letters;
    }
    return table;
}

IndexLetters IndexLettersOf(int language) {
    if (language < 0 || language > 9) language = 0;
    return Table()[size_t(language)];
}

IndexLetters CodeLetters() {
    return {{QString::fromUtf8("В"), QString::fromUtf8("Д"), QString::fromUtf8("К"), QString::fromUtf8("Т")}};
}

QString IndexText(int rank, const IndexLetters& letters) {
    if (rank >= 5 && rank <= 8) return letters.Courts[size_t(rank - 5)];
    // Ranks below 5 are clamped to 0..4 and offset by 6, so rank 3 gives "9", rank -2 gives "6"
    // and rank 9 gives "10".
    return QString::number(6 + std::clamp(rank, 0, 4));
}

}  // namespace pelko::art
