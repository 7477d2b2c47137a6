/*
 * Builds the missing-file message from the current language's words and hands it, as one line, to
 * the attention sink when one is given.
 */
#include "attention.h"

#include "words.h"

namespace pelko {

QString CantFindTheFile(const Words& words, const QString& fileName) {
    return QString::fromStdString(words.Word("Can`t find the file")) + QLatin1Char(' ') + fileName;
}

void ReportMissing(Attention* attention, const Words& words, const QString& fileName) {
    if (attention) attention->Show({CantFindTheFile(words, fileName)});
}

}  // namespace pelko
