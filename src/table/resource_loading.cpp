/*
 * Each Read function fetches one resource of its own type from an open source and decodes it,
 * giving nullopt when either step fails. Each Load function wraps one of them in LoadFrom.
 * LoadFrom opens the named package, reads, closes, and only then moves the result out, so the
 * output stays untouched on any failure.
 */
#include "resource_loading.h"

#include "asset_package.h"

namespace pelko {

// PNG pictures are stored as RcData resources, not under a type of their own.
std::optional<PngPicture> ReadPng(const ResourceSource& source, const QString& resName) {
    const auto bytes = source.Read(ResourceType::RcData, resName);
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes);
}

std::optional<QImage> ReadJpeg(const ResourceSource& source, const QString& resName) {
    const auto bytes = source.Read(ResourceType::Jpeg, resName);
    if (!bytes) return std::nullopt;
    return DecodeJpeg(*bytes);
}

std::optional<QImage> ReadBitmap(const ResourceSource& source, const QString& resName) {
    const auto bytes = source.Read(ResourceType::Bitmap, resName);
    if (!bytes) return std::nullopt;
    return DecodeBitmap(*bytes);
}

std::optional<GifAnimation> ReadGif(const ResourceSource& source, const QString& resName) {
    const auto bytes = source.Read(ResourceType::Gif, resName);
    if (!bytes) return std::nullopt;
    return DecodeGif(*bytes);
}

namespace {

template <typename T, typename Reader>
bool LoadFrom(const QString& resName, const QString& package, T* out, Reader read) {
    ResourceSource source;
    if (!source.Open(package)) return false;
    auto result = read(source, resName);
    // The source is closed before the result is checked, so it is also closed when the picture is
    // missing or does not decode.
    source.Close();
    if (!result) return false;
    *out = std::move(*result);
    return true;
}

}  // namespace

bool LoadPngFrom(const QString& resName, const QString& package, PngPicture* image) {
    return LoadFrom(resName, package, image, ReadPng);
}

// Keeps only the Image member of the decoded PngPicture.
bool LoadPngFrom(const QString& resName, const QString& package, QImage* image) {
    PngPicture png;
    if (!LoadPngFrom(resName, package, &png)) return false;
    *image = std::move(png.Image);
    return true;
}

bool LoadJpegFrom(const QString& resName, const QString& package, QImage* image) {
    return LoadFrom(resName, package, image, ReadJpeg);
}

bool LoadGifFrom(const QString& resName, const QString& package, GifAnimation* animator) {
    return LoadFrom(resName, package, animator, ReadGif);
}

}  // namespace pelko
