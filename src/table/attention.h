// The attention message for missing files: the loaders report through this small
// interface; the program shows AttentionWindow (attention_window.h), tests record.
#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

class Words;

class Attention {
public:
    virtual ~Attention() = default;
    // Up to three lines; the third, when present, is shown as a link.
    virtual void Show(const QStringList& lines) = 0;
};

// "Can`t find the file" in the current language, one blank, the file name.
QString CantFindTheFile(const Words& words, const QString& fileName);

// Reports a missing file when `attention` is set.
void ReportMissing(Attention* attention, const Words& words, const QString& fileName);

}  // namespace pelko
