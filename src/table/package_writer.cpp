/*
 * Builds asset packages as ZIP archives with libzip, one entry per TYPE/NAME resource.
 * CollectPackageFolder reads a folder tree into PackageEntry values, ordered by relative path.
 * WritePackage writes such a list into a ".part" file beside the target and renames it into place
 * only after the archive has closed successfully. Both accept only the six types in KnownTypes,
 * matched without regard to case and stored upper-case.
 */
#include "package_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <zip.h>

namespace pelko {

namespace {

// Function-local static, so the list is built once on first use.
const QStringList& KnownTypes() {
    static const QStringList types{"RCDATA", "JPEG", "GIF", "BITMAP", "ANICURSOR", "CURSOR"};
    return types;
}

// Matches the PNG, JPEG and GIF file signatures, whose data gains little from deflating.
bool AlreadyCompressed(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8") ||
           bytes.startsWith("GIF8");
}

}  // namespace

bool WritePackage(const QString& path, const QList<PackageEntry>& entries, QString* error) {
    const QString temp = path + QStringLiteral(".part");
    // Any leftover ".part" file is removed before the archive is created.
    QFile::remove(temp);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        if (error) *error = QStringLiteral("cannot create %1").arg(temp);
        return false;
    }
    QSet<QString> seen;
    for (const PackageEntry& e : entries) {
        const QString type = e.Type.toUpper();
        const QString entryName = type + QLatin1Char('/') + e.Name;
        // Rejected entries are unknown types, empty names, names containing a slash, and repeats
        // compared upper-cased ("jpeg/A" and "JPEG/a" clash). Any rejection discards the whole
        // archive and its temporary file.
        if (!KnownTypes().contains(type) || e.Name.isEmpty() || e.Name.contains(QLatin1Char('/')) ||
            seen.contains(entryName.toUpper())) {
            if (error) *error = QStringLiteral("bad or repeated entry %1").arg(entryName);
            zip_discard(archive);
            QFile::remove(temp);
            return false;
        }
        seen.insert(entryName.toUpper());
        // zip_source_buffer keeps a pointer until zip_close; the entries outlive it.
        zip_source_t* src = zip_source_buffer(archive, e.Bytes.constData(),
                                              static_cast<zip_uint64_t>(e.Bytes.size()), 0);
        // Names are stored as UTF-8. When adding fails, the source still belongs to this code and
        // is freed below.
        const zip_int64_t at = src ? zip_file_add(archive, entryName.toUtf8().constData(), src,
                                                  ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                   : -1;
        if (at < 0) {
            if (src) zip_source_free(src);
            if (error) *error = QStringLiteral("cannot add %1").arg(entryName);
            zip_discard(archive);
            QFile::remove(temp);
            return false;
        }
        // Compression is chosen by content, not by type: a PNG under RCDATA is stored, while a WAV
        // is deflated.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(at),
                                 AlreadyCompressed(e.Bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // zip_close is where the buffers are read and the archive written. On failure the archive
    // stays open and has to be discarded.
    if (zip_close(archive) != 0) {
        if (error) *error = QStringLiteral("cannot write %1").arg(temp);
        zip_discard(archive);
        QFile::remove(temp);
        return false;
    }
    // The old package is removed because QFile::rename does not replace an existing file.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        if (error) *error = QStringLiteral("cannot rename %1 to %2").arg(temp, path);
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool CollectPackageFolder(const QString& folder, QList<PackageEntry>* entries, QString* error,
                          bool keepExtensions) {
    const QDir root(folder);
    if (!root.exists()) {
        if (error) *error = QStringLiteral("no folder %1").arg(folder);
        return false;
    }
    QStringList files;
    // Recursive walk over regular files. Each one must sit exactly one folder below the root.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << root.relativeFilePath(it.next());
    // Sorting gives a fixed entry order whatever order the file system lists in.
    files.sort();
    for (const QString& rel : files) {
        const QStringList parts = rel.split(QLatin1Char('/'));
        const QString type = parts.value(0).toUpper();
        // A file directly in the root, or two folders deep, fails the test. Example:
        // "jpeg/sky.png" passes as type JPEG with name "sky".
        if (parts.size() != 2 || !KnownTypes().contains(type)) {
            if (error) *error = QStringLiteral("%1 is not TYPE/NAME").arg(rel);
            return false;
        }
        QFile file(root.filePath(rel));
        if (!file.open(QIODevice::ReadOnly)) {
            if (error) *error = QStringLiteral("cannot read %1").arg(rel);
            return false;
        }
        QString name = parts[1];
        // Only the last extension is cut: "a.b.png" becomes "a.b".
        if (!keepExtensions && name.contains(QLatin1Char('.')))
            name = name.left(name.lastIndexOf(QLatin1Char('.')));
        // Entries are appended to what the list already holds. On a later error, entries appended
        // before it stay in the list.
        entries->append({type, name, file.readAll()});
    }
    return true;
}

}  // namespace pelko
