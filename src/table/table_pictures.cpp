/*
 * Decodes built-in PNG pictures on first request and caches each result under its upper-cased
 * name, null results included. Later lookups that differ only in case, or that ask for a missing
 * name, never read the resource again.
 */
#include "table_pictures.h"

#include <QFile>
#include <QHash>

#include "asset_package.h"

namespace pelko {

QImage BuiltinPicture(const QString& name) {
    static QHash<QString, QImage> cache;
    const QString key = name.toUpper();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QImage image;
    if (const auto bytes = BuiltinResource(ResourceType::RcData, name)) image.loadFromData(*bytes);
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32);
    cache.insert(key, image);
    return image;
}

}  // namespace pelko
