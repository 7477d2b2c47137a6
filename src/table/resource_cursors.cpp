/*
 * Decodes the program's cursor resources into images. A still .cur becomes one frame with delay 0.
 * An animated .ani is split by ReadAni into per-frame .cur chunks and rates, and each chunk is
 * decoded by DecodeCur. LoadProgramCursor maps the four known names to their resource type,
 * fetches the built-in bytes and passes them to DecodeCursorResource.
 */
#include "resource_cursors.h"

#include "asset_package.h"

namespace pelko {
namespace {

// Reads four bytes at pos as a little-endian value; every caller keeps pos + 4 within the bytes.
quint32 Le32At(const QByteArray& bytes, qsizetype pos) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + pos);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// One .cur file: its picture and the hot spot of its first directory entry.
bool DecodeCur(const QByteArray& data, QImage* image, QPoint* hotSpot) {
    // 22 bytes are the 6-byte header plus one 16-byte directory entry, which holds the hot spot
    // read below.
    if (data.size() < 22) return false;
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    // The reserved word must be 0 and the type must be 1 (icon) or 2 (cursor); only the low byte
    // of the type is tested.
    if (d[0] != 0 || d[1] != 0 || (d[2] != 1 && d[2] != 2)) return false;
    *hotSpot = d[2] == 2 ? QPoint(d[10] | d[11] << 8, d[12] | d[13] << 8) : QPoint();
    // A copy, so the caller's bytes stay unchanged when the type byte is rewritten.
    QByteArray asIcon = data;
    asIcon[2] = 1;  // read the picture as an icon; the hot spot is taken above
    // Qt's ICO reader decodes the picture; a null image counts as failure even when loading
    // reports success.
    return image->loadFromData(asIcon, "ICO") && !image->isNull();
}

// The "icon" chunks of a RIFF "ACON" file and the display rate in 1/60 s, from
// "anih" or per frame from "rate".
bool ReadAni(const QByteArray& ani, QList<QByteArray>* icons, QList<int>* jiffies) {
    // RIFF must be at 0 and the form type ACON at 8; the size word between them is not checked.
    if (ani.size() < 12 || !ani.startsWith("RIFF") || ani.mid(8, 4) != "ACON") return false;
    // Used for every frame that gets no rate from a "rate" chunk; 6 jiffies make 100 ms.
    int defaultRate = 6;
    qsizetype pos = 12;
    // Walks chunk headers (4-byte id, 4-byte little-endian size) as long as a whole header fits.
    while (pos + 8 <= ani.size()) {
        const QByteArray id = ani.mid(pos, 4);
        const quint32 size = Le32At(ani, pos + 4);
        if (id == "LIST") {
            pos += 12;  // descend: "LIST", size, list type ("fram")
            continue;
        }
        // A chunk that runs past the end rejects the whole file rather than being cut short.
        if (size > quint32(ani.size() - pos - 8)) return false;
        const QByteArray body = ani.mid(pos + 8, qsizetype(size));
        if (id == "icon") {
            *icons << body;
        } else if (id == "anih" && body.size() >= 36) {
            // The anih value at offset 28, clamped to 1..600 jiffies (about 17 ms to 10 s).
            defaultRate = int(qBound<quint32>(1, Le32At(body, 28), 600));
        } else if (id == "rate") {
            // Each 4-byte entry gives one frame's rate, clamped like the default.
            for (qsizetype i = 0; i + 4 <= body.size(); i += 4) *jiffies << int(qBound<quint32>(1, Le32At(body, i), 600));
        }
        // Bodies are padded to an even length, so a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + qsizetype(size) + (size & 1);
    }
    while (jiffies->size() < icons->size()) *jiffies << defaultRate;
    // At least one icon chunk is needed; by now each icon has a rate, and the missing ones took
    // the default.
    return !icons->isEmpty();
}

}  // namespace

std::optional<CursorPicture> DecodeCursorResource(const QByteArray& bytes) {
    CursorPicture cursor;
    // RIFF at the start selects the animated path; anything else is tried as a single .cur.
    if (bytes.startsWith("RIFF")) {
        QList<QByteArray> icons;
        QList<int> jiffies;
        if (!ReadAni(bytes, &icons, &jiffies)) return std::nullopt;
        for (qsizetype i = 0; i < icons.size(); ++i) {
            QImage frame;
            QPoint hot;
            if (!DecodeCur(icons[i], &frame, &hot)) return std::nullopt;
            // Only the first frame's hot spot is kept; the hot spots of the later frames are read
            // and dropped.
            if (i == 0) cursor.HotSpot = hot;
            cursor.Frames << frame;
            // Jiffies become milliseconds by integer division: 6 gives 100 ms, and 1 gives 16 ms.
            cursor.DelaysMs << jiffies[i] * 1000 / 60;
        }
        return cursor;
    }
    QImage still;
    if (!DecodeCur(bytes, &still, &cursor.HotSpot)) return std::nullopt;
    cursor.Frames << still;
    cursor.DelaysMs << 0;
    return cursor;
}

std::optional<CursorPicture> LoadProgramCursor(const QString& name) {
    // The upper-cased name makes the match case-insensitive and is also the key passed to
    // BuiltinResource.
    const QString upper = name.toUpper();
    ResourceType type;
    if (upper == QLatin1String("CURARROW"))
        type = ResourceType::Cursor;
    else if (upper == QLatin1String("CURHAND") || upper == QLatin1String("CURWAIT") || upper == QLatin1String("CUREDIT"))
        type = ResourceType::AniCursor;
    else
        return std::nullopt;
    const auto bytes = BuiltinResource(type, upper);
    // A known name whose resource is not built in gives nullopt, like an unknown name.
    if (!bytes) return std::nullopt;
    return DecodeCursorResource(*bytes);
}

}  // namespace pelko
