// The readable source of a shipped club file (data/club/*.txt) and its
// translation into the 17-line file. The program never creates club files; the
// make-club tool does, at packaging time, from this source.
//
// Source (UTF-8), one entry per line, "#" starts a comment:
//   language: 0          0 English start, 1 Russian start (column 1 of the check line)
//   mark: lnx            the three-letter distribution mark (columns 7-9)
//   best: NAME | SCORE   exactly ten best-cycle lines, highest score first
// The five member places are shipped free.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko {

// The file bytes, or nothing with `error` set to what is wrong with the source.
std::optional<QByteArray> MakeClubFile(const QString& source, QString* error = nullptr);

}  // namespace pelko
