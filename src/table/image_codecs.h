// Decoding the picture formats of the resources into QImage, the one image type
// the painting code uses: PNG (libpng), JPEG (libjpeg), animated GIF (giflib)
// and the small built-in card bitmaps. Bad bytes give an error, never a crash.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace pelko {

// PNG colour types as the file states them.
inline constexpr int kPngColourRgb = 2;
inline constexpr int kPngColourRgbAlpha = 6;

struct PngPicture {
    QImage Image;        // Format_ARGB32 (not premultiplied)
    int ColourType = -1;  // colour type of the file (0, 2, 3, 4, 6)
};

std::optional<PngPicture> DecodePng(const QByteArray& bytes, QString* error = nullptr);
// Format_RGB32.
std::optional<QImage> DecodeJpeg(const QByteArray& bytes, QString* error = nullptr);
// A bitmap resource: a BMP (any depth Qt reads, 4-bit included) or, for the
// program's own small cards, the same picture kept as PNG. Format_ARGB32.
std::optional<QImage> DecodeBitmap(const QByteArray& bytes, QString* error = nullptr);

// Disposal methods of GIF frames.
enum class GifDisposal { Unspecified = 0, Keep = 1, Background = 2, Previous = 3 };

struct GifFrame {
    QImage Image;           // the whole canvas as it shows while this frame is up (ARGB32)
    QRect Area;             // the frame's own rectangle on the canvas
    int DelayMs = 0;        // as stored (hundredths of a second x 10)
    GifDisposal Disposal = GifDisposal::Unspecified;
    int TransparentIndex = -1;
};

struct GifAnimation {
    QSize Size;
    QList<GifFrame> Frames;
    int LoopCount = 0;  // 0 forever
};

// Reads every frame, honouring delay, disposal and transparency.
std::optional<GifAnimation> DecodeGif(const QByteArray& bytes, QString* error = nullptr);

// The text given when a PNG of another colour type is to be scaled.
inline constexpr const char* kPngColourTypeError = "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";

// Scales a PNG picture to w x h by the bilinear rule of the program: the target
// starts fully transparent; pixel (x, y) samples the source at
// sx = x (sw - 1) / w, sy = y (sh - 1) / h and blends the 2 x 2 neighbours by the
// fractional parts, per channel, rounded. Colour types other than RGB and RGB with
// alpha are refused with kPngColourTypeError. Sources or targets with a side of 1
// or less are left as the blank canvas. RGB sources give opaque pixels.
bool ScalePng(const PngPicture& source, int w, int h, QImage* target, QString* error = nullptr);
// The same for a decoded picture of any origin (treated as RGB with alpha).
QImage ScaleBilinear(const QImage& source, int w, int h);

// Makes every pixel of exactly `key` transparent (the silver of the suit symbols).
void MakeKeyTransparent(QImage& image, QRgb key = qRgb(192, 192, 192));

}  // namespace pelko
