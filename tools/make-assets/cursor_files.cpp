/*
 * Builds cursor files in memory. EncodeCur has Qt write an ICO and then patches its header into a
 * .cur. EncodeAni wraps one such .cur per frame in a RIFF "ACON" container made of an anih header,
 * a rate chunk and a LIST of icon chunks. Both return an empty array when encoding fails.
 */
#include "cursor_files.h"

#include <QBuffer>

namespace assets {
namespace {

// Writes v as four little-endian bytes; 36 becomes 24 00 00 00.
QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i));
    return b;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray out = QByteArray(id, 4) + Le32(quint32(body.size())) + body;
    // RIFF chunks are padded to an even length, while the size field keeps the unpadded size.
    if (body.size() % 2) out.append('\0');
    return out;
}

}  // namespace

QByteArray EncodeCur(const QImage& image, int hotX, int hotY) {
    QByteArray ico;
    QBuffer buffer(&ico);
    buffer.open(QIODevice::WriteOnly);
    // 22 bytes is the 6-byte file header plus one 16-byte directory entry, which covers every byte
    // patched below.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "ICO") || ico.size() < 22) return {};
    // An icon file becomes a cursor file: type 2, and the hot spot where an icon
    // keeps its planes and bit count.
    ico[2] = 2;
    // Each hot-spot coordinate is written as a little-endian 16-bit value.
    ico[10] = char(hotX & 0xff);
    ico[11] = char(hotX >> 8);
    ico[12] = char(hotY & 0xff);
    ico[13] = char(hotY >> 8);
    return ico;
}

QByteArray EncodeAni(const QList<GifFrame>& frames, int hotX, int hotY) {
    if (frames.isEmpty()) return {};
    // Converts hundredths of a second to 1/60 s steps, rounding and never going below 1. For
    // example, 15 cs gives (900 + 50) / 100 = 9, and 1 cs gives 1.
    const auto jiffies = [](int centiseconds) { return quint32(qMax(1, (centiseconds * 60 + 50) / 100)); };
    QByteArray header;
    for (quint32 v : {36u, quint32(frames.size()), quint32(frames.size()), 32u, 32u, 32u, 1u,
                      jiffies(frames.first().DelayCs), 1u /* frames are icons */})
        header += Le32(v);
    QByteArray rate, icons;
    for (const GifFrame& f : frames) {
        const QByteArray cur = EncodeCur(f.Image, hotX, hotY);
        if (cur.isEmpty()) return {};
        rate += Le32(jiffies(f.DelayCs));
        icons += Chunk("icon", cur);
    }
    const QByteArray body = QByteArray("ACON") + Chunk("anih", header) + Chunk("rate", rate) +
                            QByteArray("LIST") + Le32(quint32(4 + icons.size())) + QByteArray("fram") + icons;
    // The RIFF size covers everything after its own field, starting with "ACON".
    return QByteArray("RIFF") + Le32(quint32(body.size())) + body;
}

}  // namespace assets
