/*
 * Turns drawn pictures into files under one root directory and keeps a list of their relative
 * paths for a Qt resource file. Png, Jpeg and Gif each encode in memory, then hand the bytes to
 * Raw, which creates the TYPE directory, writes TYPE/NAME and records the path. A write that
 * fails, an empty result or a path already drawn sets the failure flag but does not stop later
 * pictures. WriteQrc is meant to run after all drawing, since it lists only the paths recorded so
 * far. EncodeGif drives giflib with a fixed palette and a callback that appends to a byte array.
 */
#include "asset_sink.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>

#include <gif_lib.h>

#include <cstdio>
#include <cstring>

namespace assets {

namespace {

// A fixed 255-colour palette (6x7x6 cube + greys) plus the transparent index 255.
QList<QRgb> GifPalette() {
    // The cube gives 6*7*6 = 252 colours; red and blue step by 51, while green uses g*255/6,
    // giving 0, 42, 85, 127, 170, 212 and 255.
    QList<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b) colours << qRgb(r * 51, g * 255 / 6, b * 51);
    // This fills indices 252 to 254 with greys; v works out to 0, 85 and 170.
    while (colours.size() < 255) {
        const int v = (colours.size() - 252) * 255 / 3;
        colours << qRgb(v, v, v);
    }
    // Index 255 is the transparent slot; it is never offered to the quantiser, because only the
    // first 255 colours are passed at conversion.
    colours << qRgb(255, 0, 255);
    return colours;
}

// The giflib output callback; UserData is the byte array handed to EGifOpen, and returning length
// reports every byte as written.
int WriteToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

QByteArray EncodeGif(const QList<GifFrame>& frames) {
    QByteArray out;
    // No frames yields empty bytes, which Raw then reports as a file it cannot write.
    if (frames.isEmpty()) return out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToBuffer, &error);
    if (!gif) return {};
    const QList<QRgb> palette = GifPalette();
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i].Red = static_cast<GifByteType>(qRed(palette[i]));
        colours[i].Green = static_cast<GifByteType>(qGreen(palette[i]));
        colours[i].Blue = static_cast<GifByteType>(qBlue(palette[i]));
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);
    // The first frame fixes the screen size; every later frame is scaled to it, ignoring its
    // aspect ratio.
    const int w = frames[0].Image.width(), h = frames[0].Image.height();
    // Selects GIF89, which the graphics-control and application extensions written below require.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, w, h, 8, 0, map);
    // Netscape loop extension: loop forever.
    const unsigned char nsle[] = "NETSCAPE2.0";
    // Loop sub-block: id 1, then a little-endian loop count of 0, which means repeat forever.
    const unsigned char loop[] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, nsle);
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    QList<GifByteType> row(w);
    for (const GifFrame& f : frames) {
        const QImage src = f.Image.convertToFormat(QImage::Format_ARGB32).scaled(w, h);
        // Alpha is dropped before quantising so that transparency cannot sway the colour chosen;
        // threshold dither maps each pixel without error diffusion.
        QImage opaque = src.convertToFormat(QImage::Format_RGB32);
        const QImage indexed =
            opaque.convertToFormat(QImage::Format_Indexed8, palette.mid(0, 255), Qt::ThresholdDither);
        GraphicsControlBlock gcb{};
        // Each frame's area is cleared to background before the next one, so transparent pixels do
        // not show the earlier frame.
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.UserInputFlag = false;
        gcb.DelayTime = f.DelayCs;
        gcb.TransparentColor = 255;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        // Every frame covers the whole screen, is not interlaced and uses the global colour map.
        EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            const uchar* idx = indexed.constScanLine(y);
            // The alpha test reads the unflattened image: alpha 127 becomes index 255, while alpha
            // 128 keeps its quantised index.
            for (int x = 0; x < w; ++x) row[x] = qAlpha(line[x]) < 128 ? 255 : idx[x];
            EGifPutLine(gif, row.data(), w);
        }
    }
    GifFreeMapObject(map);
    // Closing writes the GIF trailer into the buffer before it is returned.
    EGifCloseFile(gif, &error);
    return out;
}

void AssetSink::Raw(const QString& type, const QString& name, const QByteArray& bytes) {
    // The TYPE directory is created on every call; mkpath succeeds when it already exists.
    QDir().mkpath(root_ + "/" + type);
    const QString rel = type + "/" + name;
    QFile f(root_ + "/" + rel);
    // Empty bytes count as a failure, which also catches a failed encode or save upstream.
    if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make-assets: cannot write %s\n", qPrintable(rel));
        failed_ = true;
        return;
    }
    // Paths are compared without regard to case, so "gif/A" clashes with "GIF/a"; the file is
    // still written and recorded again.
    if (files_.contains(rel, Qt::CaseInsensitive)) {
        std::fprintf(stderr, "make-assets: %s drawn twice\n", qPrintable(rel));
        failed_ = true;
    }
    files_ << rel;
}

void AssetSink::Png(const QString& name, const QImage& image, const QString& type) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Always 8-bit RGBA (colour type 6) or RGB (type 2): what the loader accepts.
    const QImage out = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                               : image.convertToFormat(QImage::Format_RGB32);
    // The save result is not checked here; an empty buffer is caught by Raw.
    out.save(&buffer, "PNG");
    Raw(type, name, bytes);
}

void AssetSink::Jpeg(const QString& name, const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha, so the image is flattened to RGB32 first; every JPEG lands under the JPEG
    // type.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", quality);
    Raw("JPEG", name, bytes);
}

void AssetSink::Gif(const QString& name, const QList<GifFrame>& frames) {
    Raw("GIF", name, EncodeGif(frames));
}

bool AssetSink::WriteQrc(const QString& qrcName) const {
    QFile f(root_ + "/" + qrcName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The prefix makes every entry reachable as :/pelko/TYPE/NAME, in the order the pictures were
    // drawn.
    QByteArray text = "<RCC>\n  <qresource prefix=\"/pelko\">\n";
    for (const QString& rel : files_)
        text += "    <file>" + rel.toUtf8() + "</file>\n";
    text += "  </qresource>\n</RCC>\n";
    // True only when the file opened and every byte of the text was written.
    return f.write(text) == text.size();
}

}  // namespace assets
