#include "graphics_source.h"

#include "picture_names.h"
#include "resource_loading.h"

namespace pelko {

GraphicsSource PackageGraphicsSource(std::function<void(const QStringList& lines)> attention) {
    GraphicsSource source;
    source.Png = [](const QString& name) {
        QImage image;
        return LoadPngFrom(name, kGraphicsPackage, &image) ? image : QImage();
    };
    source.Jpeg = [](const QString& name) {
        QImage image;
        return LoadJpegFrom(name, kGraphicsPackage, &image) ? image : QImage();
    };
    source.Attention = std::move(attention);
    return source;
}

}  // namespace pelko
