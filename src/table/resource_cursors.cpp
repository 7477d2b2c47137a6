#include "resource_cursors.h"

#include "asset_package.h"
#include "image_codecs.h"

namespace pelko {

std::optional<CursorPicture> LoadProgramCursor(const QString& name) {
    const QString upper = name.toUpper();
    CursorPicture cursor;
    if (upper == QLatin1String("CURARROW")) {
        const auto bytes = BuiltinResource(ResourceType::Cursor, upper);
        if (!bytes) return std::nullopt;
        auto png = DecodePng(*bytes);
        if (!png) return std::nullopt;
        cursor.Frames << png->Image;
        cursor.HotSpot = QPoint(1, 1);
        return cursor;
    }
    QPoint hotSpot;
    if (upper == QLatin1String("CURHAND")) hotSpot = QPoint(11, 1);
    else if (upper == QLatin1String("CURWAIT")) hotSpot = QPoint(16, 16);
    else if (upper == QLatin1String("CUREDIT")) hotSpot = QPoint(16, 16);
    else return std::nullopt;
    const auto bytes = BuiltinResource(ResourceType::AniCursor, upper);
    if (!bytes) return std::nullopt;
    auto gif = DecodeGif(*bytes);
    if (!gif) return std::nullopt;
    for (const GifFrame& f : gif->Frames) {
        cursor.Frames << f.Image;
        cursor.DelaysMs << std::max(f.DelayMs, 20);
    }
    cursor.HotSpot = hotSpot;
    return cursor;
}

}  // namespace pelko
