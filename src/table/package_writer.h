// Writing asset packages: a ZIP archive of TYPE/NAME entries.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pelko {

struct PackageEntry {
    QString Type;  // RCDATA, JPEG, GIF, BITMAP, ANICURSOR, CURSOR
    QString Name;
    QByteArray Bytes;
};

// Writes the entries to `path` (through a temporary file beside it, so a failed
// write never leaves a half package under the real name). Compressed formats
// (PNG, JPEG, GIF) are stored, everything else deflated. False with `error` set
// on failure.
bool WritePackage(const QString& path, const QList<PackageEntry>& entries, QString* error);

// Collects TYPE/NAME files from a folder laid out as TYPE/NAME (the type folder's
// name is matched without regard to case and written upper-case). A file name's
// extension is kept only when `keepExtensions` is set. False with `error` set when
// the folder holds something that is not a resource.
bool CollectPackageFolder(const QString& folder, QList<PackageEntry>* entries, QString* error,
                          bool keepExtensions = false);

}  // namespace pelko
