/*
 * Holds the byte-level file helpers: line splitting, retried whole-file reads, replacing writes
 * through QSaveFile, and Windows-1251 conversion through the cp1251 codec.
 */
#include "file_write.h"

#include "cp1251.h"

#include <QFile>
#include <QSaveFile>

namespace pelko {

QList<QByteArray> TextFileLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            lines.append(bytes.mid(start));
            break;
        }
        qsizetype end = lf;
        // Only a CR right before the LF is dropped, so "a\r\nb" gives "a" and "b". A final line
        // end adds no empty line.
        if (end > start && bytes.at(end - 1) == '\r') --end;
        lines.append(bytes.mid(start, end - start));
        start = lf + 1;
    }
    return lines;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, int tries) {
    // Only opening is retried; once the file is open, the result of the single read decides.
    for (int i = 0; i < tries; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            return file.error() == QFileDevice::NoError;
        }
    }
    return false;
}

bool WriteFileReplacing(const QString& path, const QByteArray& bytes, int tries) {
    for (int i = 0; i < tries; ++i) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) continue;
        // QSaveFile::commit does not notice a failed flush of its buffer (a full disk
        // would pass as success), so the flush is checked here.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            // Cancelling discards the temporary file, so the next try starts fresh.
            file.cancelWriting();
            continue;
        }
        if (file.commit()) return true;
    }
    return false;
}

QByteArray AnsiBytes(const QString& text) {
    // Both conversions pass through UTF-8 on the QString side.
    const std::string bytes = Utf8ToCp1251(text.toStdString());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString AnsiText(const QByteArray& bytes) {
    return QString::fromStdString(Cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

}  // namespace pelko
