#include "table_pictures.h"

#include <QFile>
#include <QHash>

#if __has_include("asset_package.h")
#include "asset_package.h"
#define PELKO_HAVE_ASSET_LOOKUP 1
#endif

namespace pelko {

QImage BuiltinPicture(const QString& name) {
    static QHash<QString, QImage> cache;
    const QString key = name.toUpper();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QImage image;
#ifdef PELKO_HAVE_ASSET_LOOKUP
    if (const auto bytes = BuiltinResource(ResourceType::RcData, name)) image.loadFromData(*bytes);
#else
    QFile file(QStringLiteral(":/pelko/RCDATA/") + name);
    if (file.open(QIODevice::ReadOnly)) image.loadFromData(file.readAll());
#endif
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32);
    cache.insert(key, image);
    return image;
}

}  // namespace pelko
