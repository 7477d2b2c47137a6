/*
 * Collects every file under a directory tree that loads as an image, in sorted path order, and
 * lays the images out in rows on a green sheet 1500 pixels wide. Each image gets its file name,
 * cut to 14 characters, under it. The sheet is saved to the output path; the function returns 0 if
 * saving succeeds and 1 if it fails.
 */
#include "drawing.h"

#include <QDirIterator>
#include <QFileInfo>

namespace assets {

int ContactSheet(const QString& dir, const QString& out, const QString& filter) {
    QList<QPair<QString, QImage>> images;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext()) paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        // The filter is matched case-insensitively against the file name only. An empty filter
        // keeps every file.
        if (!filter.isEmpty() && !QFileInfo(path).fileName().contains(filter, Qt::CaseInsensitive))
            continue;
        QImage image(path);
        if (!image.isNull()) images.append({QFileInfo(path).fileName(), image});
    }
    const int sheetW = 1500;
    int x = 4, y = 4, rowH = 0;
    QList<QPoint> at;
    for (const auto& [name, image] : images) {
        // The width is capped at 1492 for placement only; a wider image is still drawn at full
        // width. The extra 12 in h leaves room for the caption.
        const int w = std::min(image.width(), sheetW - 8), h = image.height() + 12;
        if (x + w > sheetW) { x = 4; y += rowH + 4; rowH = 0; }
        at << QPoint(x, y);
        // Each slot advances at least 40 pixels plus a 4-pixel gap, even for narrower images.
        x += std::max(w, 40) + 4;
        rowH = std::max(rowH, h);
    }
    QImage sheet(sheetW, y + rowH + 8, QImage::Format_RGB32);
    sheet.fill(QColor(22, 102, 58));
    QPainter p(&sheet);
    p.setFont(Font("DejaVu Sans", 9, false));
    p.setPen(Qt::white);
    for (int i = 0; i < images.size(); ++i) {
        p.drawImage(at[i], images[i].second);
        p.drawText(at[i] + QPoint(0, images[i].second.height() + 10), images[i].first.left(14));
    }
    p.end();
    return sheet.save(out) ? 0 : 1;
}

}  // namespace assets
