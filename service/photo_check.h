// The members' photos: a JPEG of exactly 200 x 250 pixels that decodes whole,
// within a size bound. Nothing else reaches the photo folder.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelko::service {

constexpr int PhotoWidth = 200;
constexpr int PhotoHeight = 250;
constexpr qsizetype MostPhotoBytes = 96 * 1024;

// True when `jpeg` decodes as a complete baseline or progressive JPEG of the
// photo size.
bool GoodPhoto(const QByteArray& jpeg);

// Writes the photo of `nickKey`'s nick as NICK.jpg into `photoFolder` through a
// temporary file and a rename, so a reader never sees half a photo.
bool StorePhoto(const QString& photoFolder, const QString& nick, const QByteArray& jpeg);

}  // namespace pelko::service
