/*
 * Decodes PNG, JPEG, BMP and GIF bytes held in memory into QImage pictures with libpng, libjpeg,
 * Qt's BMP reader and giflib, and refuses anything over kMaxPixels. Each decoder reads from the
 * QByteArray through a small cursor or a memory source. Failure, including a library's error jump,
 * comes back as std::nullopt with an optional error text. DecodeGif composites the frames onto a
 * running canvas, so every frame is a full picture. ScalePng and ScaleBilinear share one bilinear
 * core, and MakeKeyTransparent clears the pixels of one colour.
 */
#include "image_codecs.h"

#include <QBuffer>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace pelko {

namespace {

// Pictures larger than this are refused: no resource of ours comes near it.
constexpr qint64 kMaxPixels = 32LL * 1024 * 1024;

void SetError(QString* error, const QString& text) {
    // Every error text goes through here, so callers may pass a null error pointer.
    if (error) *error = text;
}

// --- PNG ---

struct PngReader {
    const QByteArray* Bytes;
    size_t At = 0;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    // Reading past the end raises png_error, which does not return but jumps back to the setjmp in
    // DecodePng.
    if (r->At + length > static_cast<size_t>(r->Bytes->size())) png_error(png, "truncated PNG");
    std::memcpy(out, r->Bytes->constData() + r->At, length);
    r->At += length;
}

void PngWarning(png_structp, png_const_charp) {}

// --- JPEG ---

struct JpegError {
    // Manager must be the first member, so that the jpeg_error_mgr pointer libjpeg hands back can
    // be cast to JpegError.
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->Message);
    // libjpeg's error_exit must not return; the jump lands at the setjmp in DecodeJpeg with
    // Message filled in.
    std::longjmp(e->Jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// --- GIF ---

struct GifReader {
    const QByteArray* Bytes;
    qsizetype At = 0;
};

int GifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<GifReader*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, r->Bytes->size() - r->At);
    // At the end of the data the callback gives giflib fewer bytes than it asked for.
    if (n <= 0) return 0;
    std::memcpy(out, r->Bytes->constData() + r->At, static_cast<size_t>(n));
    r->At += n;
    return static_cast<int>(n);
}

}  // namespace

std::optional<PngPicture> DecodePng(const QByteArray& bytes, QString* error) {
    // The eight-byte PNG signature is checked before libpng is set up.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8)) {
        SetError(error, QStringLiteral("not a PNG picture"));
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngReader reader{&bytes};
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    int colourType = -1;
    // setjmp returns 0 on the first pass. Any later png_error, including the size check below,
    // comes back here, destroys the structs and reports a damaged picture.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        SetError(error, QStringLiteral("damaged PNG picture"));
        return std::nullopt;
    }
    png_set_read_fn(png, &reader, PngRead);
    png_read_info(png, info);
    int bitDepth = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
    // Zero-sized or over-limit pictures are refused before any buffer is allocated: 8192 x 8192 is
    // 64 M pixels, twice the limit.
    if (width == 0 || height == 0 || qint64(width) * height > kMaxPixels)
        png_error(png, "picture too large");
    // Everything becomes 8-bit BGRA in memory (QImage::Format_ARGB32 on little endian).
    if (bitDepth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // The filler gives RGB pictures an opaque fourth byte; RGBA pictures already have one.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    // Interlace handling makes png_read_image run all passes, so every row comes out complete.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    pixels.resize(size_t(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + size_t(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    PngPicture out;
    // The colour type from the file is kept, not the expanded one, so ScalePng can refuse palette
    // and grey pictures.
    out.ColourType = colourType;
    out.Image = QImage(int(width), int(height), QImage::Format_ARGB32);
    for (png_uint_32 y = 0; y < height; ++y)
        std::memcpy(out.Image.scanLine(int(y)), rows[y], size_t(width) * 4);
    return out;
}

std::optional<QImage> DecodeJpeg(const QByteArray& bytes, QString* error) {
    jpeg_decompress_struct info;
    JpegError err;
    std::vector<unsigned char> pixels;
    JDIMENSION width = 0, height = 0;
    info.err = jpeg_std_error(&err.Manager);
    err.Manager.error_exit = JpegErrorExit;
    err.Manager.emit_message = JpegQuiet;
    err.Message[0] = 0;
    // Error path for anything libjpeg rejects and for the size check below; JpegErrorExit has
    // already copied the message into err.Message.
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&info);
        SetError(error, QStringLiteral("damaged JPEG picture: %1").arg(QString::fromLatin1(err.Message)));
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Output is four bytes a pixel in blue, green, red, filler order; any other component count is
    // refused below.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    if (qint64(width) * height > kMaxPixels || info.output_components != 4) {
        std::strcpy(err.Message, "picture too large");
        std::longjmp(err.Jump, 1);
    }
    pixels.resize(size_t(width) * height * 4);
    while (info.output_scanline < height) {
        JSAMPROW row = pixels.data() + size_t(info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (JDIMENSION y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        const unsigned char* src = pixels.data() + size_t(y) * width * 4;
        for (JDIMENSION x = 0; x < width; ++x)
            line[x] = qRgb(src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
    }
    return image;
}

std::optional<QImage> DecodeBitmap(const QByteArray& bytes, QString* error) {
    // PNG data is accepted here too and goes through DecodePng; anything else must start with the
    // BMP signature "BM".
    if (bytes.startsWith("\x89PNG")) {
        auto png = DecodePng(bytes, error);
        if (!png) return std::nullopt;
        return png->Image;
    }
    if (!bytes.startsWith("BM")) {
        SetError(error, QStringLiteral("not a bitmap"));
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // The size comes from the header, before any pixels are read, so a bitmap over the limit is
    // never decoded.
    if (!reader.size().isValid() || qint64(reader.size().width()) * reader.size().height() > kMaxPixels) {
        SetError(error, QStringLiteral("damaged bitmap"));
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        SetError(error, QStringLiteral("damaged bitmap"));
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::optional<GifAnimation> DecodeGif(const QByteArray& bytes, QString* error) {
    GifReader reader{&bytes};
    int code = 0;
    GifFileType* gif = DGifOpen(&reader, GifRead, &code);
    if (!gif) {
        SetError(error, QStringLiteral("not a GIF picture"));
        return std::nullopt;
    }
    // DGifSlurp reads every frame at once; files without frames, or with an empty or oversized
    // screen, are refused.
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1 || gif->SWidth <= 0 || gif->SHeight <= 0 ||
        qint64(gif->SWidth) * gif->SHeight > kMaxPixels) {
        DGifCloseFile(gif, &code);
        SetError(error, QStringLiteral("damaged GIF picture"));
        return std::nullopt;
    }
    GifAnimation anim;
    anim.Size = QSize(gif->SWidth, gif->SHeight);
    QImage canvas(anim.Size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (int e = 0; e < gif->ExtensionBlockCount; ++e) {
        const ExtensionBlock& b = gif->ExtensionBlocks[e];
        // The loop count is the little-endian number in bytes 1 and 2 of the sub-block that
        // follows the NETSCAPE2.0 identifier; bytes 1, 0, 0 give a count of 0, which means loop
        // forever.
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && e + 1 < gif->ExtensionBlockCount &&
            gif->ExtensionBlocks[e + 1].ByteCount >= 3)
            anim.LoopCount = gif->ExtensionBlocks[e + 1].Bytes[1] | (gif->ExtensionBlocks[e + 1].Bytes[2] << 8);
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& img = gif->SavedImages[i];
        GraphicsControlBlock gcb{};
        // A frame without a graphics control extension keeps these defaults: no transparency and
        // zero delay.
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        // A frame's local colour map wins over the global one; with neither, the frame draws
        // nothing but is still stored as a frame.
        const ColorMapObject* map = img.ImageDesc.ColorMap ? img.ImageDesc.ColorMap : gif->SColorMap;
        GifFrame frame;
        frame.Area = QRect(img.ImageDesc.Left, img.ImageDesc.Top, img.ImageDesc.Width, img.ImageDesc.Height);
        frame.DelayMs = gcb.DelayTime * 10;
        frame.Disposal = static_cast<GifDisposal>(std::clamp(gcb.DisposalMode, 0, 3));
        frame.TransparentIndex = gcb.TransparentColor;
        // The canvas as it was before drawing is kept for the Previous disposal, which restores it
        // after this frame.
        const QImage before = canvas;
        // Only the part of the frame inside the screen is drawn, but source offsets still count
        // from the frame's own top left.
        const QRect area = frame.Area.intersected(canvas.rect());
        if (map && img.RasterBits) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
                const GifByteType* src =
                    img.RasterBits + size_t(y - frame.Area.top()) * size_t(img.ImageDesc.Width);
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int index = src[x - frame.Area.left()];
                    // A transparent index leaves the canvas pixel as it was, and an index past the
                    // end of the map is skipped.
                    if (index == gcb.TransparentColor || index >= map->ColorCount) continue;
                    const GifColorType& c = map->Colors[index];
                    line[x] = qRgb(c.Red, c.Green, c.Blue);
                }
            }
        }
        // QImage copies share their data until written, so each stored frame keeps its own picture
        // once the canvas changes.
        frame.Image = canvas;
        anim.Frames.append(frame);
        // Disposal runs after the frame is stored and affects only the frames after it; Background
        // clears the frame area to transparent.
        if (frame.Disposal == GifDisposal::Background) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
                for (int x = area.left(); x <= area.right(); ++x) line[x] = 0;
            }
        } else if (frame.Disposal == GifDisposal::Previous) {
            canvas = before;
        }
    }
    DGifCloseFile(gif, &code);
    return anim;
}

namespace {

// One channel of the bilinear blend, rounded to the nearest integer.
inline int Blend(int p00, int p10, int p01, int p11, double fx, double fy) {
    // With fx = 0.25 and fy = 0, between 100 and 200 the result is 0.75 * 100 + 0.25 * 200 = 125.
    const double v = (1 - fx) * (1 - fy) * p00 + fx * (1 - fy) * p10 + (1 - fx) * fy * p01 + fx * fy * p11;
    return static_cast<int>(v + 0.5);
}

QImage ScaleCore(const QImage& src, int w, int h, bool withAlpha) {
    QImage target(std::max(w, 0), std::max(h, 0), QImage::Format_ARGB32);
    target.fill(Qt::transparent);  // the blank canvas
    // A source or target one pixel wide or high gives the transparent canvas, which keeps the
    // neighbour rows and columns below inside the source.
    if (src.width() <= 1 || src.height() <= 1 || w <= 1 || h <= 1) return target;
    const QImage s = src.convertToFormat(QImage::Format_ARGB32);
    const int sw = s.width(), sh = s.height();
    for (int y = 0; y < h; ++y) {
        // Target row y samples source row y * (sh - 1) / h: scaling 10 rows to 5 samples rows 0,
        // 1.8, 3.6, 5.4 and 7.2.
        const double sy = double(y) * (sh - 1) / h;
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, sh - 1);
        const double fy = sy - y0;
        const QRgb* r0 = reinterpret_cast<const QRgb*>(s.constScanLine(y0));
        const QRgb* r1 = reinterpret_cast<const QRgb*>(s.constScanLine(y1));
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double sx = double(x) * (sw - 1) / w;
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, sw - 1);
            const double fx = sx - x0;
            const QRgb a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
            // Without alpha the result is fully opaque, whatever alpha the source has.
            const int alpha = withAlpha ? Blend(qAlpha(a), qAlpha(b), qAlpha(c), qAlpha(d), fx, fy) : 255;
            out[x] = qRgba(Blend(qRed(a), qRed(b), qRed(c), qRed(d), fx, fy),
                           Blend(qGreen(a), qGreen(b), qGreen(c), qGreen(d), fx, fy),
                           Blend(qBlue(a), qBlue(b), qBlue(c), qBlue(d), fx, fy), alpha);
        }
    }
    return target;
}

}  // namespace

bool ScalePng(const PngPicture& source, int w, int h, QImage* target, QString* error) {
    // Scaling is allowed only for the RGB and RGBA colour types recorded by DecodePng.
    if (source.ColourType != kPngColourRgb && source.ColourType != kPngColourRgbAlpha) {
        SetError(error, QString::fromLatin1(kPngColourTypeError));
        return false;
    }
    *target = ScaleCore(source.Image, w, h, source.ColourType == kPngColourRgbAlpha);
    return true;
}

QImage ScaleBilinear(const QImage& source, int w, int h) {
    return ScaleCore(source, w, h, source.hasAlphaChannel());
}

void MakeKeyTransparent(QImage& image, QRgb key) {
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    // The key's alpha byte is forced to opaque, so only fully opaque pixels of the key colour
    // match; they become transparent black (0).
    const QRgb opaqueKey = key | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == opaqueKey) line[x] = 0;
    }
}

}  // namespace pelko
