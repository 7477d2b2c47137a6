// Byte-level helpers shared by the settings, club and history files: the line
// rule of our text files, the Windows-1251 edge, and the safe way to replace a file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pelko {

// Splits file bytes into lines. A line ends at CR LF (a bare LF is accepted too;
// a bare CR stays part of the line). Text after the last line end counts as a
// last line when it is not empty.
QList<QByteArray> TextFileLines(const QByteArray& bytes);

// Reads a whole file. Nothing when it cannot be opened (after `tries` attempts).
bool ReadWholeFile(const QString& path, QByteArray& bytes, int tries = 1);

// Replaces `path` with `bytes`: the bytes go to a temporary file in the same folder,
// which is renamed over `path` only once it has been written completely. A failure
// (full disk, no rights, missing folder) leaves the old file exactly as it was and
// no temporary file behind. Tries `tries` times before giving up.
bool WriteFileReplacing(const QString& path, const QByteArray& bytes, int tries = 1);

// The Windows-1251 edge of the files (through the program's one codec).
QByteArray AnsiBytes(const QString& text);
QString AnsiText(const QByteArray& bytes);

}  // namespace pelko
