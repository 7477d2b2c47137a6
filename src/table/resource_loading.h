// Loading one picture from the built-in source (empty package name) or from a
// package opened by the search order and closed again. False, with no message,
// when the package cannot be opened or lacks the picture or it does not decode;
// the caller falls back (a decorated window to its plain look).
#pragma once

#include "image_codecs.h"

#include <QImage>
#include <QString>

namespace pelko {

class ResourceSource;

bool LoadPngFrom(const QString& resName, const QString& package, PngPicture* image);
bool LoadPngFrom(const QString& resName, const QString& package, QImage* image);
bool LoadJpegFrom(const QString& resName, const QString& package, QImage* image);
bool LoadGifFrom(const QString& resName, const QString& package, GifAnimation* animator);

// The same from a source that is already open (one batch, one opening).
std::optional<PngPicture> ReadPng(const ResourceSource& source, const QString& resName);
std::optional<QImage> ReadJpeg(const ResourceSource& source, const QString& resName);
std::optional<QImage> ReadBitmap(const ResourceSource& source, const QString& resName);
std::optional<GifAnimation> ReadGif(const ResourceSource& source, const QString& resName);

}  // namespace pelko
