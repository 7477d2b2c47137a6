/*
 * Builds a GraphicsSource whose loaders each read one named picture from the graphics package. A
 * failed read gives a null image or an empty frame list, and the attention callback is passed
 * through unchanged.
 */
#include "graphics_source.h"

#include "asset_package.h"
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
    source.Gif = [](const QString& name) {
        AnimationFrames frames;
        ResourceSource package;
        // A package that cannot be opened gives no frames, the same result as a missing picture;
        // only each frame's image and delay are kept.
        if (!package.Open(kGraphicsPackage)) return frames;
        if (const auto animation = ReadGif(package, name)) {
            for (const GifFrame& frame : animation->Frames) {
                frames.Frames << frame.Image;
                frames.DelaysMs << frame.DelayMs;
            }
        }
        return frames;
    };
    source.Attention = std::move(attention);
    return source;
}

}  // namespace pelko
